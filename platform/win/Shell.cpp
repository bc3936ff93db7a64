/*
 * Turns a ShellExecuteW request into a journal record that holds its own copies of the texts, so
 * the caller's buffers may go after the call.
 */
#include <win/DesktopJournal.h>
#include <win/Shell.h>

#include <cstdint>

namespace {

std::optional<com::WString> textOf(LPCWSTR text) {
    // A null argument stays distinct from an empty string in the record.
    if (text == nullptr) {
        return std::nullopt;
    }
    return com::WString(text);
}

} // namespace

HINSTANCE ShellExecuteW(HWND owner, LPCWSTR operation, LPCWSTR file, LPCWSTR parameters,
                        LPCWSTR directory, INT showCommand) {
    win::desktopJournal().shellExecutions.push_back({owner, textOf(operation), textOf(file),
                                                     textOf(parameters), textOf(directory),
                                                     showCommand});
    constexpr std::intptr_t launched = 42;
    return reinterpret_cast<HINSTANCE>(launched);
}
