// What the user changed in the toolpath and has not saved: the document knows it, a save that
// cannot store the toolpath says what failed and leaves the document modified, and a
// disconnect tells each such document that its changes are lost. The boxes belong to the
// document's window.
#include "AddinObjectFixture.h"
#include "StoredStreams.h"

#include "core/FaultTable.h"
#include "files/DocumentFile.h"
#include "session/ContextMenu.h"

#include <com/TestHooks.h>
#include <win/DesktopJournal.h>
#include <win/WideText.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace AddinObjectTest {

namespace {

// One message box reduced to what the tests compare. Whole vectors of these are compared, so a
// missing box, an extra one or a different order fails as well as a wrong text.
struct Box {
    HWND owner;
    com::WString caption;
    com::WString text;

    bool operator==(const Box& other) const {
        return owner == other.owner && caption == other.caption && text == other.text;
    }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Box;
// without it a failed comparison would print raw bytes.
void PrintTo(const Box& box, std::ostream* out) {
    *out << box.owner << " " << win::toUtf8(box.caption) << ": " << win::toUtf8(box.text);
}

class UnsavedChanges : public AddinObjectFixture {
protected:
    // A part with the stored two-segment toolpath, opened while connected, its tree shown.
    swhost::Document* openShown(const std::string& name) {
        // Taken before the open, because the new tree is recognised as the control that was not
        // there yet.
        const auto before = treeControls();
        swhost::Document* document = application->open(partFileWithToolPath(name));
        // Assignment replaces an entry left by a closed document, should a later one get the same
        // address. Entries are not removed on close, so look up open documents only.
        views[document] = newTreeView(before);
        return document;
    }
    // The user removes segment B in the document's tree.
    void removeSegment(swhost::Document* document) {
        // Throws for a document that was not opened through openShown.
        QTreeView* view = views.at(document);
        view->expandAll();
        const QModelIndex toolPath = view->model()->index(0, 0);
        // Row 1 under the toolpath is B, the second of the two stored segments A and B.
        swhost::session::chooseFromContextMenu(*view, view->model()->index(1, 0, toolPath),
                                               "Remove");
    }
    static bool modified(swhost::Document* document) {
        // A failed call is reported but does not stop the test; the answer is then whatever the
        // flag holds, initially false.
        VARIANT_BOOL flag = VARIANT_FALSE;
        EXPECT_EQ(document->GetSaveFlag(&flag), S_OK);
        return flag != VARIANT_FALSE;
    }
    static HWND windowOf(swhost::Document* document) {
        return reinterpret_cast<HWND>(static_cast<std::intptr_t>(document->view()->window()));
    }
    static std::vector<Box> boxes() {
        std::vector<Box> shown;
        for (const auto& box : win::desktopJournal().messageBoxes) {
            // An absent caption or text becomes an empty one, so the comparison cannot tell the
            // two apart.
            shown.push_back({box.owner, box.caption.value_or(u""), box.text.value_or(u"")});
        }
        return shown;
    }
    std::string storedInFile(const std::string& name) const {
        // Loads the file from disk again, so the result shows what a save wrote and not what the
        // open document holds.
        const auto model = swhost::files::loadDocument(folder.file(name));
        const auto& bytes = model->storage["ToolPathPluginStorage"];
        return std::string(bytes.begin(), bytes.end());
    }

    std::map<swhost::Document*, QTreeView*> views;
};

TEST_F(UnsavedChanges,
       AFailedToolPathSaveShowsWhatFailedKeepsTheOldStreamAndTheDocumentStaysModified) {
    struct Failure {
        const char* name;
        // Run just before the save, since a failure set up earlier could be used up by opening the
        // document.
        std::function<void()> arrange;
        const char16_t* text;
    };
    const Failure failures[] = {
        {"storage refused",
         [&] {
             // E_FAIL is 0x80004005, which as a signed 32-bit number is the -2147467259 in the
             // expected text.
             session().faults.inject("IModelDoc2::IGet3rdPartyStorage",
                                     swhost::Fault::failure(E_FAIL));
         },
         u"The toolpath could not be saved into the document: Failed to get 3rdPartyStorage. In "
         u"function get3rdPartyStorage(). error code : -2147467259"},
        {"failed write",
         [] { com::test::failNextStreamCall(com::test::StreamCall::Write, E_FAIL); },
         u"The toolpath could not be saved into the document: The document's storage did not take "
         u"the toolpath's bytes."},
    };
    ASSERT_TRUE(connect());
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.name);
        // The journal outlives a round; without this the boxes of the previous failure would be
        // counted in this one.
        win::desktopJournal().clear();
        swhost::Document* document = openShown("part.json");
        const std::string stored = storedInFile("part.json");
        removeSegment(document);
        ASSERT_TRUE(modified(document));

        failure.arrange();
        application->save(document);

        EXPECT_EQ(boxes(), (std::vector<Box>{{windowOf(document), u"Error", failure.text}}));
        EXPECT_TRUE(modified(document));
        // The host saves the document with the stream it held before the failed save.
        EXPECT_EQ(storedInFile("part.json"), stored);

        // The arranged failure is spent, so the same edit is now stored: the flag clears, the
        // stream differs by the removed segment, and the box count stays at 1.
        application->save(document);
        EXPECT_FALSE(modified(document));
        EXPECT_NE(storedInFile("part.json"), stored);
        EXPECT_EQ(boxes().size(), 1u);
        application->close(document);
    }
    EXPECT_FALSE(disconnect());
}

TEST_F(UnsavedChanges, ADisconnectTellsEachDocumentWithUnsavedToolPathChangesThatTheyAreLost) {
    ASSERT_TRUE(connect());
    swhost::Document* changed = openShown("changed.json");
    swhost::Document* saved = openShown("saved.json");
    swhost::Document* untouched = openShown("untouched.json");
    swhost::Document* closed = openShown("closed.json");
    // The untouched document is left out: it shows that being open with a toolpath is not enough
    // for a warning.
    for (swhost::Document* document : {changed, saved, closed}) {
        removeSegment(document);
    }
    application->save(saved);
    application->close(closed);
    // Only boxes shown by the disconnect itself are to be compared below.
    win::desktopJournal().clear();

    EXPECT_FALSE(disconnect());

    // Of four documents just one gets a box: the others were saved, never edited, or closed before
    // the disconnect.
    EXPECT_EQ(boxes(), (std::vector<Box>{{windowOf(changed), u"Warning",
                                          u"The add-in was disconnected: the toolpath changes "
                                          u"not saved in this document are lost."}}));
    EXPECT_FALSE(modified(untouched));
}

} // namespace

} // namespace AddinObjectTest
