/*
 * Records each message box in the desktop journal and answers IDOK at once, whatever type asks
 * for.
 */
#include <win/DesktopJournal.h>
#include <win/MessageBox.h>

INT MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
    const auto textOf = [](LPCWSTR value) {
        return value == nullptr ? std::optional<com::WString>() : com::WString(value);
    };
    win::desktopJournal().messageBoxes.push_back({owner, textOf(text), textOf(caption), type});
    return IDOK;
}
