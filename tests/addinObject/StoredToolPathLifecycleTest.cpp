// A document's stored toolpath through its life with the add-in that the host starts from its
// registry entry: the document opened while connected in either order of the host's two open
// events, or before the host starts the add-in (whose connect reads it twice); its stream valid or
// one the system cannot read; saved right away or after the user made a toolpath in the tree. What
// was stored survives unless the user changed it, the user is told once of a stream that cannot be
// read, and nothing of the add-in holds the host after the disconnect.
#include "AddinObjectFixture.h"
#include "StoredStreams.h"

#include "core/FaultTable.h"
#include "files/DocumentFile.h"
#include "objects/ApplicationAddins.h"
#include "session/ContextMenu.h"
#include "ui/PropertyPage.h"

#include <win/DesktopJournal.h>

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace AddinObjectTest {

namespace {

enum class Opening { StorageEventFirst, ApplicationEventFirst, BeforeTheConnect };

struct StoredStream {
    const char* name;
    std::string (*bytes)();
    bool readable;
    // Every read of the storage fails while the add-in reads the document.
    bool failingRead;
};

const StoredStream storedStreams[] = {
    {"valid", [] { return goldenStream(); }, true, false},
    {"cut after the archive header",
     [] { return goldenStream().substr(0, behindArchiveHeader + 12); }, false, false},
    {"newer header version",
     [] { return replaced(goldenStream(), versionHeader(0), versionHeader(1)); }, false, false},
    {"failed storage read", [] { return goldenStream(); }, false, true},
    {"non-finite values", [] { return replaced(goldenStream(), "1.00000000000000002e-03", "inf"); },
     false, false},
    {"class version above ours",
     [] { return replaced(goldenStream(), "18 0 1 0\n", "18 0 1 1\n"); }, false, false},
    {"bytes after the archive", [] { return goldenStream() + "0"; }, false, false},
};

const com::WString unreadableNotice =
    u"The toolpath stored in this document could not be read. It is kept unchanged in the "
    u"document until you create a new toolpath.";

using Case = std::tuple<Opening, int, bool>;

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    const auto [opening, stream, edited] = info.param;
    const char* openings[] = {"StorageEventFirst", "ApplicationEventFirst", "BeforeTheConnect"};
    std::string name = std::string(openings[static_cast<int>(opening)]) + "_";
    bool upper = true;
    for (const char c : std::string(storedStreams[stream].name)) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return name + (edited ? "_EditedThenSaved" : "_SavedRightAway");
}

class StoredToolPathLifecycle : public AddinObjectFixture,
                                public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        AddinObjectFixture::SetUp();
        // The host creates the add-in itself.
        addin.Release();
    }

    // The host creates and connects the add-ins its registry lists: ours alone.
    void startAddins() {
        EXPECT_EQ(addins.start(), std::vector<std::string>{});
        ASSERT_EQ(addins.addins().size(), 1u);
        addin = addins.addins().front().object;
    }
    void stopAddins() {
        addins.stop();
        addin.Release();
    }

    // Opens the file with the add-in connected; the storage fails for every read meanwhile
    // when `failingRead`.
    swhost::Document* openConnected(Opening opening, const std::string& file, bool failingRead) {
        const auto failReads = [&] {
            if (failingRead) {
                session().faults.inject("IModelDoc2::IGet3rdPartyStorage",
                                        swhost::Fault::failure(E_FAIL), 2);
            }
        };
        swhost::Document* document = nullptr;
        if (opening == Opening::BeforeTheConnect) {
            document = application->open(file);
            failReads();
            startAddins();
        } else {
            startAddins();
            application->setOpenEvents(opening == Opening::StorageEventFirst
                                           ? swhost::Application::OpenEvents::StorageFirst
                                           : swhost::Application::OpenEvents::ApplicationFirst);
            failReads();
            document = application->open(file);
        }
        session().faults.clear();
        return document;
    }

    // The user names the shown toolpath "Mine", or makes one of that name in an empty tree.
    static void makeMine(swhost::Document* document, QTreeView* view) {
        const bool empty = view->model()->rowCount() == 0;
        swhost::session::chooseFromContextMenu(*view,
                                               empty ? QModelIndex() : view->model()->index(0, 0),
                                               empty ? "Add Toolpath" : "Edit");
        swhost::ui::PropertyPage* page = document->state().pages().openPage();
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->typeText(0, u"Mine"), S_OK);
        ASSERT_EQ(page->pressOK(), S_OK);
    }

    static std::vector<std::pair<com::WString, com::WString>> messageBoxes() {
        std::vector<std::pair<com::WString, com::WString>> shown;
        for (const auto& box : win::desktopJournal().messageBoxes) {
            shown.emplace_back(box.caption.value_or(u""), box.text.value_or(u""));
        }
        return shown;
    }

    static std::string storedInFile(const std::string& file) {
        const auto model = swhost::files::loadDocument(file);
        const auto& bytes = model->storage["ToolPathPluginStorage"];
        return std::string(bytes.begin(), bytes.end());
    }

    swhost::ApplicationAddins addins{application};
};

TEST_P(StoredToolPathLifecycle, TheSaveKeepsWhatWasStoredUnlessTheUserChangedItAndTellsOnce) {
    const auto [opening, streamIndex, edited] = GetParam();
    const StoredStream& stored = storedStreams[streamIndex];
    const std::string bytes = stored.bytes();
    const std::string file = partFileWithStream("part.json", bytes);
    const auto before = session().ledger.snapshot();
    const auto controls = treeControls();

    swhost::Document* document = openConnected(opening, file, stored.failingRead);

    QTreeView* view = newTreeView(controls);
    const auto toldOnce =
        stored.readable
            ? std::vector<std::pair<com::WString, com::WString>>{}
            : std::vector<std::pair<com::WString, com::WString>>{{u"Warning", unreadableNotice}};
    EXPECT_EQ(itemNames(view), stored.readable ? QStringList{"Toolpath"} : QStringList{});
    EXPECT_EQ(messageBoxes(), toldOnce);
    EXPECT_EQ(enabled(), stored.readable ? 1 : 0);

    if (edited) {
        makeMine(document, view);
    }
    application->save(document);

    EXPECT_EQ(messageBoxes(), toldOnce) << "the save tells nothing";
    if (!edited) {
        EXPECT_EQ(storedBytes(document), bytes);
        EXPECT_EQ(storedInFile(file), bytes);
    }
    application->close(document);

    if (edited) {
        const auto beforeReopening = treeControls();
        swhost::Document* reopened = application->open(file);
        QTreeView* reread = newTreeView(beforeReopening);
        EXPECT_EQ(itemNames(reread), QStringList{"Mine"});
        EXPECT_EQ(itemNames(reread, reread->model()->index(0, 0)),
                  stored.readable ? QStringList({"A", "B"}) : QStringList{});
        EXPECT_EQ(messageBoxes(), toldOnce);
        application->close(reopened);
    }
    stopAddins();
    EXPECT_EQ(heldSince(before), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    , StoredToolPathLifecycle,
    ::testing::Combine(::testing::Values(Opening::StorageEventFirst, Opening::ApplicationEventFirst,
                                         Opening::BeforeTheConnect),
                       ::testing::Range(0, static_cast<int>(std::size(storedStreams))),
                       ::testing::Bool()),
    caseName);

} // namespace

} // namespace AddinObjectTest
