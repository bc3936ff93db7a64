#pragma once

#include <com/TestHooks.h>
#include <win/FileDialog.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace swhost::desktop {

// The steps of choosing a folder, each of which a test can make fail.
enum class DialogStep { Create, SetOptions, Show, GetResult, GetDisplayName };

// What the dialogs created from now on do: hand out a folder, be cancelled, or fail at a step.
struct DialogOutcome {
    static DialogOutcome folder(std::string path) { return {std::move(path), false, {}, S_OK}; }
    static DialogOutcome cancel() { return {{}, true, {}, S_OK}; }
    static DialogOutcome failure(DialogStep step, HRESULT result) {
        return {{}, false, step, result};
    }

    // UTF-8, handed out as the file-system path exactly as given.
    std::string path;
    bool cancelled;
    std::optional<DialogStep> failingStep;
    HRESULT result;
};

// What one dialog was asked, in the order of creation.
struct DialogRecord {
    bool created = false;
    // Every SetOptions value, accepted or not.
    std::vector<FILEOPENDIALOGOPTIONS> optionsSet;
    int shows = 0;
    HWND owner = nullptr;
    // The calling thread's COM apartment while Show ran.
    com::test::ApartmentState apartmentDuringShow{com::test::ApartmentKind::None, 0};
    int namesHandedOut = 0;
};

// The folder dialog of the desktop: while this lives, CLSID_FileOpenDialog creates scripted
// dialogs that show nothing. Without a script they are cancelled.
class FolderDialogs {
public:
    FolderDialogs();
    ~FolderDialogs();
    FolderDialogs(const FolderDialogs&) = delete;
    FolderDialogs& operator=(const FolderDialogs&) = delete;

    void script(DialogOutcome outcome);
    const std::vector<DialogRecord>& journal() const;

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
    DWORD registration_ = 0;
};

} // namespace swhost::desktop
