/*
 * Drives a scripted folder dialog through the ordinary COM calls and checks both the caller's
 * result and the journal the desktop keeps. A test scripts an outcome, then creates the dialog,
 * since the outcome is fixed at creation. The helper goes through options, show, result and name,
 * and stops at the first step that fails. The dialog class can be created only while a
 * FolderDialogs object exists, so the fixture holds one for the length of each test.
 */
#include "desktop/FolderDialogs.h"

#include <atl/ComPtr.h>
#include <com/Apartment.h>
#include <com/ComCreation.h>
#include <com/TaskMemory.h>

#include <gtest/gtest.h>

#include <string>

using swhost::desktop::DialogOutcome;
using swhost::desktop::DialogStep;
using swhost::desktop::FolderDialogs;

namespace {

constexpr DWORD allContexts = 23;
// An arbitrary value, passed through so that the journal can show which owner the dialog was
// given.
const HWND owner = reinterpret_cast<HWND>(0x10002);

// The folder choice as the export command makes it: every step checked, "" on any failure.
std::u16string chooseFolder(HRESULT* failure = nullptr) {
    // Reports the result if the caller asked for it and yields the empty string, so each failing
    // step can leave in one statement.
    const auto fail = [&](HRESULT hr) {
        if (failure != nullptr) {
            *failure = hr;
        }
        return std::u16string();
    };
    CComPtr<IFileOpenDialog> dialog;
    HRESULT hr = CoCreateInstance(CLSID_FileOpenDialog, nullptr, allContexts,
                                  com::iidOf<IFileOpenDialog>(), reinterpret_cast<void**>(&dialog));
    if (FAILED(hr)) {
        return fail(hr);
    }
    // Cancelling is reported by Show as a failure code, so it leaves by the same way as a real
    // error.
    if (FAILED(hr = dialog->SetOptions(FOS_PICKFOLDERS)) || FAILED(hr = dialog->Show(owner))) {
        return fail(hr);
    }
    CComPtr<IShellItem> item;
    if (FAILED(hr = dialog->GetResult(&item))) {
        return fail(hr);
    }
    LPWSTR name = nullptr;
    if (FAILED(hr = item->GetDisplayName(SIGDN_FILESYSPATH, &name))) {
        return fail(hr);
    }
    std::u16string chosen(name);
    // The name's buffer belongs to the caller. It is copied first, as the pointer is no longer
    // valid after this call.
    CoTaskMemFree(name);
    // Called only to report success; the empty string it returns is dropped.
    fail(S_OK);
    return chosen;
}

class FolderDialog : public ::testing::Test {
protected:
    // Show is expected to run in a single threaded apartment, which the journal records. S_OK also
    // means that the thread had not been initialised before; S_FALSE would fail here.
    void SetUp() override { ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK); }
    void TearDown() override { CoUninitialize(); }

    FolderDialogs dialogs;
};

TEST_F(FolderDialog, TheScriptedFolderIsHandedOutAndTheCallsAreJournalled) {
    dialogs.script(DialogOutcome::folder("C:\\"));
    // A baseline for the leak check: the count must be the same once the name has been read and
    // freed.
    const long blocks = com::test::liveTaskMemoryBlocks();

    EXPECT_EQ(chooseFolder(), u"C:\\");

    EXPECT_EQ(com::test::liveTaskMemoryBlocks(), blocks) << "the name's buffer is freed";
    ASSERT_EQ(dialogs.journal().size(), 1u);
    const auto& record = dialogs.journal()[0];
    EXPECT_TRUE(record.created);
    EXPECT_EQ(record.optionsSet, std::vector<FILEOPENDIALOGOPTIONS>{FOS_PICKFOLDERS});
    EXPECT_EQ(record.shows, 1);
    EXPECT_EQ(record.owner, owner);
    EXPECT_EQ(record.apartmentDuringShow.kind, com::test::ApartmentKind::SingleThreaded);
    EXPECT_EQ(record.namesHandedOut, 1);
}

TEST_F(FolderDialog, CancelAndEveryFailingStepGiveNoFolderAndStopTheSteps) {
    const HRESULT cancelled = HRESULT_FROM_WIN32(ERROR_CANCELLED);
    // Each row stops one step later than the one before, apart from the cancel. A refused creation
    // gives no dialog and no show, refused options a dialog but no show, and from Show onwards one
    // show is counted, even if Show itself fails.
    const struct {
        DialogOutcome outcome;
        HRESULT expected;
        bool created;
        int shows;
    } cases[] = {
        {DialogOutcome::cancel(), cancelled, true, 1},
        {DialogOutcome::failure(DialogStep::Create, E_OUTOFMEMORY), E_OUTOFMEMORY, false, 0},
        {DialogOutcome::failure(DialogStep::SetOptions, E_INVALIDARG), E_INVALIDARG, true, 0},
        {DialogOutcome::failure(DialogStep::Show, E_FAIL), E_FAIL, true, 1},
        {DialogOutcome::failure(DialogStep::GetResult, E_UNEXPECTED), E_UNEXPECTED, true, 1},
        {DialogOutcome::failure(DialogStep::GetDisplayName, E_ACCESSDENIED), E_ACCESSDENIED, true,
         1},
    };
    for (const auto& c : cases) {
        dialogs.script(c.outcome);
        const long blocks = com::test::liveTaskMemoryBlocks();
        HRESULT failure = S_OK;
        EXPECT_EQ(chooseFolder(&failure), u"");
        EXPECT_EQ(failure, c.expected);
        EXPECT_EQ(dialogs.journal().back().created, c.created);
        EXPECT_EQ(dialogs.journal().back().shows, c.shows);
        // No name counts as handed out, not even when GetDisplayName is the step that fails.
        EXPECT_EQ(dialogs.journal().back().namesHandedOut, 0);
        EXPECT_EQ(com::test::liveTaskMemoryBlocks(), blocks);
    }
    // One entry for each attempt, including the one whose creation failed.
    EXPECT_EQ(dialogs.journal().size(), std::size(cases));
}

TEST_F(FolderDialog, ADialogKeepsTheOutcomeScriptedWhenItWasMade) {
    dialogs.script(DialogOutcome::folder("/home/user/out"));
    CComPtr<IFileOpenDialog> dialog;
    ASSERT_EQ(CoCreateInstance(CLSID_FileOpenDialog, nullptr, allContexts,
                               com::iidOf<IFileOpenDialog>(), reinterpret_cast<void**>(&dialog)),
              S_OK);
    // Scripted after the dialog was made, so it must not affect it: Show below still succeeds and
    // yields the folder.
    dialogs.script(DialogOutcome::cancel());

    CComPtr<IShellItem> early;
    EXPECT_EQ(dialog->GetResult(&early), E_UNEXPECTED) << "nothing chosen before Show";
    FILEOPENDIALOGOPTIONS options = 0;
    ASSERT_EQ(dialog->GetOptions(&options), S_OK);
    // Picking folders is not preset; a caller has to ask for it through SetOptions.
    EXPECT_EQ(options & FOS_PICKFOLDERS, 0u);
    ASSERT_EQ(dialog->Show(nullptr), S_OK);
    CComPtr<IShellItem> item;
    ASSERT_EQ(dialog->GetResult(&item), S_OK);
    LPWSTR name = nullptr;
    ASSERT_EQ(item->GetDisplayName(SIGDN_FILESYSPATH, &name), S_OK);
    EXPECT_EQ(std::u16string(name), u"/home/user/out");
    CoTaskMemFree(name);
}

// A plain TEST without the fixture, because the class must be unknown at first and no apartment
// may be entered. That is why the journal later shows the kind None.
TEST(FolderDialogClass, IsKnownOnlyWhileTheDesktopOffersIt) {
    CComPtr<IFileOpenDialog> dialog;
    EXPECT_EQ(CoCreateInstance(CLSID_FileOpenDialog, nullptr, allContexts,
                               com::iidOf<IFileOpenDialog>(), reinterpret_cast<void**>(&dialog)),
              REGDB_E_CLASSNOTREG);
    {
        FolderDialogs dialogs;
        EXPECT_EQ(CoCreateInstance(CLSID_FileOpenDialog, nullptr, allContexts,
                                   com::iidOf<IFileOpenDialog>(),
                                   reinterpret_cast<void**>(&dialog)),
                  S_OK);
        // Without a script the dialog behaves as if the user had cancelled.
        ASSERT_EQ(dialog->Show(owner), HRESULT_FROM_WIN32(ERROR_CANCELLED)) << "unscripted";
        EXPECT_EQ(dialogs.journal()[0].apartmentDuringShow.kind, com::test::ApartmentKind::None);
    }
    // The reference taken inside the block is still held, and the dialog must answer as before
    // although the desktop object is gone.
    EXPECT_EQ(dialog->Show(owner), HRESULT_FROM_WIN32(ERROR_CANCELLED)) << "outlives its desktop";
}

} // namespace
