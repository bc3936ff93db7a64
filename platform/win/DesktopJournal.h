// What the programs of this process asked of the desktop, in order. Nothing reaches a real
// desktop; tests read the journal and clear it.
#pragma once

#include <com/Types.h>
#include <win/Handles.h>

#include <optional>
#include <vector>

namespace win {

// A shell request as the caller made it; a null text is left unset.
struct ShellExecution {
    HWND owner = nullptr;
    std::optional<com::WString> operation;
    std::optional<com::WString> file;
    std::optional<com::WString> parameters;
    std::optional<com::WString> directory;
    INT show = 0;
};

// A message box as the caller asked for it; a null text is left unset.
struct MessageBoxRecord {
    HWND owner = nullptr;
    std::optional<com::WString> text;
    std::optional<com::WString> caption;
    UINT style = 0;
};

struct DesktopJournal {
    std::vector<ShellExecution> shellExecutions;
    std::vector<MessageBoxRecord> messageBoxes;

    void clear() {
        shellExecutions.clear();
        messageBoxes.clear();
    }
};

// One journal for the whole process, the host and every module it loads.
DesktopJournal& desktopJournal();

} // namespace win
