// The document's file read again while the add-in is connected: a page open on the toolpath or
// on one of its segments meanwhile, the tree drawn after the reload, and when the user is told
// that the stored toolpath could not be read. Under ASan, anything that read the toolpath the
// reload deleted would fail here.
#include "AddinObjectFixture.h"
#include "StoredStreams.h"

#include "session/ContextMenu.h"
#include "ui/PropertyPage.h"

#include <win/DesktopJournal.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace AddinObjectTest {

namespace {

// The stored toolpath cut short after the archive header: reading it deletes the held one.
std::string damagedStream() {
    return goldenStream().substr(0, behindArchiveHeader + 12);
}

class Reload : public AddinObjectFixture {
protected:
    void SetUp() override {
        AddinObjectFixture::SetUp();
        document = application->open(partFileWithToolPath(fileName));
        const auto before = treeControls();
        ASSERT_TRUE(connect());
        view = newTreeView(before);
    }

    // The stream the next reload finds in the document's file.
    void storeInFile(const std::string& bytes) { partFileWithStream(fileName, bytes); }
    void repaint() {
        view->expandAll();
        view->window()->grab();
    }
    QModelIndex item(int row, const QModelIndex& parent = {}) const {
        return view->model()->index(row, 0, parent);
    }
    swhost::ui::PropertyPage* page() const { return document->state().pages().openPage(); }
    static std::size_t warnings() { return win::desktopJournal().messageBoxes.size(); }

    static constexpr const char* fileName = "part.json";
    swhost::Document* document = nullptr;
    QTreeView* view = nullptr;
};

TEST_F(Reload, APageOpenDuringTheReloadEditsTheReloadedItemOrRefusesOKOnceItIsGone) {
    struct OpenPage {
        const char* name;
        // Whether a segment's "Edit" opens the page, and how the renamed item is stored.
        bool segment;
        const char* storedName;
        const char16_t* goneText;
    };
    const OpenPage pages[] = {
        {"toolpath page", false, " 7 Renamed 2.0",
         u"The toolpath is no longer in the document: it was removed or loaded again. Cancel "
         u"the page."},
        {"segment page", true, " 7 Renamed 5.0",
         u"The segment A is no longer in the toolpath: it was removed or the toolpath was "
         u"loaded again. Cancel the page."},
    };
    for (const OpenPage& open : pages) {
        for (const bool readable : {true, false}) {
            SCOPED_TRACE(std::string(open.name) + (readable ? ", same file" : ", damaged file"));
            storeInFile(goldenStream());
            application->reload(document);
            ASSERT_EQ(itemNames(view), QStringList{"Toolpath"});
            view->expandAll();
            swhost::session::chooseFromContextMenu(*view, open.segment ? item(0, item(0)) : item(0),
                                                   "Edit");
            ASSERT_NE(page(), nullptr);
            ASSERT_EQ(page()->typeText(0, u"Renamed"), S_OK);
            storeInFile(readable ? goldenStream() : damagedStream());

            application->reload(document);
            repaint();

            if (readable) {
                EXPECT_EQ(page()->pressOK(), S_OK);
                // The rebuilt tree kept the item the page was opened on.
                EXPECT_EQ(open.segment ? itemNames(view, item(0)) : itemNames(view),
                          open.segment ? QStringList({"Renamed", "B"}) : QStringList{"Renamed"});
                application->save(document);
                EXPECT_NE(storedBytes(document).find(open.storedName), std::string::npos);
            } else {
                EXPECT_EQ(itemNames(view), QStringList{});
                EXPECT_EQ(page()->pressOK(), S_FALSE);
                EXPECT_EQ(page()->message().caption, u"Error");
                EXPECT_EQ(page()->message().text, open.goneText);
                EXPECT_EQ(page()->pressCancel(), S_OK);
            }
            EXPECT_EQ(page(), nullptr);
            repaint();
        }
    }
}

// A reload over the loaded toolpath that finds the stream unreadable leaves the document as an
// open over that stream would: an empty tree, both exports disabled, and the stream kept at the
// next save.
TEST_F(Reload, AnUnreadableStreamLeavesTheDocumentAsAnOpenOfItWould) {
    const struct {
        const char* name;
        std::string bytes;
    } streams[] = {
        {"cut within Boost's header", goldenStream().substr(0, 40)},
        {"cut after the archive header", damagedStream()},
        {"newer format", replaced(goldenStream(), versionHeader(0), versionHeader(1))},
        {"newer Boost library", replaced(goldenStream(), "archive 18 ", "archive 99 ")},
        {"tolerance 0",
         replaced(goldenStream(), "1.00000000000000008e-05", "0.00000000000000000e+00")},
        {"bytes after the archive", goldenStream() + "0"},
    };
    for (const auto& stream : streams) {
        SCOPED_TRACE(stream.name);
        storeInFile(goldenStream());
        application->reload(document);
        ASSERT_EQ(itemNames(view), QStringList{"Toolpath"});
        ASSERT_EQ(enabled(), 1);

        storeInFile(stream.bytes);
        application->reload(document);
        repaint();

        EXPECT_EQ(itemNames(view), QStringList{});
        EXPECT_EQ(enabled(), 0);
        application->save(document);
        EXPECT_EQ(storedBytes(document), stream.bytes);

        const auto before = treeControls();
        swhost::Document* opened =
            application->open(partFileWithStream("opened.json", stream.bytes));
        EXPECT_EQ(newTreeNames(before), QStringList{});
        EXPECT_EQ(enabled(), 0);
        application->close(opened);
        application->activate(document);
    }
}

// A reload that finds the stream unreadable where the document held a readable one, or the
// user's own toolpath, is told; one that finds the same stream still kept unchanged is not.
TEST_F(Reload, TheUserIsToldWhenAReloadFindsTheStreamNewlyUnreadable) {
    storeInFile(damagedStream());
    application->reload(document);
    EXPECT_EQ(warnings(), 1u);
    application->reload(document);
    EXPECT_EQ(warnings(), 1u) << "the same stream is still kept";

    swhost::session::chooseFromContextMenu(*view, {}, "Add Toolpath");
    ASSERT_NE(page(), nullptr);
    ASSERT_EQ(page()->typeText(0, u"Mine"), S_OK);
    ASSERT_EQ(page()->pressOK(), S_OK);
    application->reload(document);
    EXPECT_EQ(warnings(), 2u) << "the reload drops the user's unsaved toolpath";
    EXPECT_EQ(itemNames(view), QStringList{});

    storeInFile(goldenStream());
    application->reload(document);
    storeInFile(damagedStream());
    application->reload(document);
    EXPECT_EQ(warnings(), 3u);
}

} // namespace

} // namespace AddinObjectTest
