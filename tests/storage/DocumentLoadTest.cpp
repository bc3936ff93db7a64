/*
 * Drives one Document through loading, saving, replacing and removing its toolpath, and checks the
 * returned outcome, the held pointer, what the callbacks heard and the bytes left in storage. The
 * fixture saves a sample toolpath first, so its tests start with both a stored stream and a held
 * toolpath. Failures are injected into the host's storage request or into the stream, and
 * comparing request and release counts shows whether a failing path still gives the storage back.
 */
#include "StorageFixture.h"

#include "utils/Exceptions.h"

#include <com/TestHooks.h>
#include <mfc/Exceptions.h>

#include <cstdint>

using SolidWorksImplementation::Document;
using SolidWorksImplementation::LoadOutcome;
using ToolPathModel::ToolPath;

// A document that holds the sample toolpath and records what it reports.
class DocumentLoadTest : public StorageFixture {
protected:
    // The order matters: saving before reading the stream gives `saved` its bytes, and registering
    // the callbacks last keeps this setup's own change out of `changes`.
    DocumentLoadTest() {
        document.setToolPath(sampleToolPath());
        document.saveToolPath();
        saved = stream();
        held = document.getToolPath();
        document.setToolPathChangedCallback(
            [this](ToolPath* toolPath) { changes.push_back(toolPath); });
        document.setToolPathUpdatedCallback([this] { ++updates; });
    }

    // As a document first opened over the stream: no toolpath, and the tree told so.
    void expectDropped() {
        EXPECT_EQ(document.getToolPath(), nullptr);
        EXPECT_EQ(changes, std::vector<ToolPath*>{nullptr});
        // Emptied so that a loop can call this each round and again expect exactly one null.
        changes.clear();
    }

    std::string saved;
    // Points at the document's own object, so tests read through it only before that toolpath is
    // replaced or removed.
    ToolPath* held = nullptr;
    std::vector<ToolPath*> changes;
    int updates = 0;
};

TEST_F(StorageFixture, DocumentWithoutStreamLoadsNothing) {
    std::vector<ToolPath*> changes;
    document.setToolPathChangedCallback([&](ToolPath* toolPath) { changes.push_back(toolPath); });
    ASSERT_FALSE(hasStream());
    // A missing stream is an ordinary outcome, not an unreadable one. With nothing held there is
    // no change to report, yet the storage was still requested and released once.
    EXPECT_EQ(document.loadToolPath(), LoadOutcome::NothingStored);
    EXPECT_FALSE(document.storedToolPathUnreadable());
    EXPECT_EQ(document.getToolPath(), nullptr);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(requests(), 1);
    EXPECT_EQ(releases(), 1);
}

TEST_F(DocumentLoadTest, LoadReplacesTheHeldToolPathAndReportsTheNewOne) {
    EXPECT_EQ(document.loadToolPath(), LoadOutcome::Loaded);
    ASSERT_NE(document.getToolPath(), nullptr);
    // One report only: the old toolpath goes without a null of its own. The updated callback
    // belongs to notifyToolPathUpdated() and stays silent during a load.
    ASSERT_EQ(changes, std::vector<ToolPath*>{document.getToolPath()});
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(requests(), releases());
}

TEST_F(DocumentLoadTest, StreamWithoutToolPathRemovesTheHeldOne) {
    // Shares the host document, so its save overwrites the sample's stream with an archive of a
    // null pointer. That stream reads without error, hence Loaded rather than NothingStored,
    // although no toolpath results.
    Document empty{CComPtr<SldWorks::IModelDoc2>(hostDocument)};
    empty.saveToolPath();
    EXPECT_EQ(document.loadToolPath(), LoadOutcome::Loaded);
    EXPECT_EQ(document.getToolPath(), nullptr);
    EXPECT_EQ(changes, std::vector<ToolPath*>{nullptr});
}

TEST_F(DocumentLoadTest, ArchiveCutShortAfterItsHeaderLeavesNoToolPathAndReportsTheLoss) {
    // The version header takes 28 bytes and Boost's signature text 29, so the cut falls at 57 + 12
    // = 69. The twelve bytes kept are "0 1 0", a newline and "0 8 To": the name claims eight
    // characters and has two.
    const std::size_t archiveHeader = 28 + std::string("22 serialization::archive 18 ").size();
    setStream(saved.substr(0, archiveHeader + 12));
    EXPECT_EQ(document.loadToolPath(), LoadOutcome::Unreadable);
    EXPECT_EQ(document.getToolPath(), nullptr);
    EXPECT_EQ(changes, std::vector<ToolPath*>{nullptr});
    EXPECT_EQ(requests(), releases());
}

TEST_F(DocumentLoadTest, ArchiveCutShortWithinItsHeaderDropsTheHeldToolPath) {
    // A copy, because the first setToolPath() below replaces the object `held` points at.
    const ToolPath sample = *held;
    // The cuts fall inside the version key (10), right behind the version with no archive
    // following (28), and twelve characters into Boost's signature (40).
    for (const std::size_t length : {std::size_t(10), std::size_t(28), std::size_t(40)}) {
        document.setToolPath(sample);
        changes.clear();
        setStream(saved.substr(0, length));
        EXPECT_EQ(document.loadToolPath(), LoadOutcome::Unreadable);
        expectDropped();
    }
    // The 40-byte stream is still stored, but the last round already dropped the toolpath, so a
    // second failure has no change to tell.
    EXPECT_EQ(document.loadToolPath(), LoadOutcome::Unreadable);
    EXPECT_TRUE(changes.empty()) << "nothing held, nothing reported";
}

TEST_F(DocumentLoadTest, NewerVersionIsLeftUnreadAndNegativeIsReadAsCurrent) {
    // Only the 28-byte header is exchanged; the archive behind it stays as saved.
    setStream(versionHeader(-1) + saved.substr(28));
    EXPECT_EQ(document.loadToolPath(), LoadOutcome::Loaded);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(document.getStorageVersion(), -1);
    const ToolPath sample = *document.getToolPath();
    changes.clear();

    // 1 is the lowest version refused, since saving writes 0; the last one is the largest a signed
    // 64-bit number holds.
    for (const std::int64_t version :
         {std::int64_t(1), std::int64_t(2), std::int64_t(0x7FFFFFFFFFFFFFFF)}) {
        document.setToolPath(sample);
        changes.clear();
        setStream(versionHeader(version) + saved.substr(28));
        EXPECT_EQ(document.loadToolPath(), LoadOutcome::Unreadable);
        expectDropped();
        // Still -1 from the load that succeeded: a refused stream does not change the remembered
        // version.
        EXPECT_EQ(document.getStorageVersion(), -1);
        // With no toolpath held, saving must not put an empty archive over a stream the document
        // could not read.
        document.saveToolPath();
        EXPECT_EQ(stream(), versionHeader(version) + saved.substr(28));
        EXPECT_EQ(document.getStorageVersion(), -1);
    }
    // Once a toolpath is set, saving does replace the newer stream, and the remembered version
    // becomes the written one, 0.
    document.setToolPath(sample);
    document.saveToolPath();
    EXPECT_EQ(stream(), saved);
    EXPECT_EQ(document.getStorageVersion(), 0);
}

TEST_F(DocumentLoadTest, StorageAnsweringNoStreamLeavesNoToolPath) {
    // S_FALSE is a success code in COM, so this counts as an answer without a stream and not as a
    // failure. The held toolpath is dropped all the same.
    session().faults.inject("IModelDoc2::IGet3rdPartyStorage", swhost::Fault::failure(S_FALSE));
    // The constructor's save has already released once, so the count is compared with this start
    // value.
    const int before = releases();
    EXPECT_EQ(document.loadToolPath(), LoadOutcome::NothingStored);
    expectDropped();
    EXPECT_FALSE(document.storedToolPathUnreadable());
    EXPECT_EQ(releases(), before + 1);
    EXPECT_EQ(requests(), releases());
}

TEST_F(DocumentLoadTest, FailingStorageRequestEndsTheLoadSilentlyWithoutToolPath) {
    session().faults.inject("IModelDoc2::IGet3rdPartyStorage", swhost::Fault::failure(E_FAIL));
    // Loading turns the failed request into an outcome, while saveToolPath() throws for the same
    // fault.
    EXPECT_EQ(document.loadToolPath(), LoadOutcome::Unreadable);
    expectDropped();
    EXPECT_EQ(requests(), releases());
}

TEST_F(DocumentLoadTest, FailureInsideTheCallbackKeepsTheNewToolPath) {
    document.setToolPathChangedCallback([this](ToolPath* toolPath) {
        changes.push_back(toolPath);
        // Thrown after recording the pointer. The load must have installed the toolpath before
        // calling out, and must neither undo it nor pass the exception on.
        throw Utils::Failed("tree gone");
    });
    EXPECT_EQ(document.loadToolPath(), LoadOutcome::Loaded);
    EXPECT_FALSE(document.storedToolPathUnreadable());
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(document.getToolPath(), changes.front());
    EXPECT_NE(changes.front(), nullptr);
}

TEST_F(DocumentLoadTest, FailedSaveKeepsThePreviousStream) {
    ToolPath broken = *held;
    // This sets a coordinate system whose pointer is null, which differs from having none. The
    // save rejects it before requesting storage, so the request count and the stored bytes stay as
    // they were.
    broken.setCoordinateSystem(std::shared_ptr<SolidWorksImplementation::CoordinateSystem>());
    document.setToolPath(broken);
    const int before = requests();
    EXPECT_THROW(document.saveToolPath(), Utils::IncorrectUsage);
    EXPECT_EQ(stream(), saved);
    EXPECT_EQ(requests(), before);
}

TEST_F(DocumentLoadTest, FailedStorageRequestFailsTheSaveAfterReleasingIt) {
    session().faults.inject("IModelDoc2::IGet3rdPartyStorage", swhost::Fault::failure(E_FAIL));
    try {
        document.saveToolPath();
        ADD_FAILURE() << "saved";
    } catch (const Utils::ComStatusError& failure) {
        // The number is E_FAIL, 0x80004005, printed as a signed decimal.
        EXPECT_STREQ(failure.what(), "Failed to get 3rdPartyStorage. In function "
                                     "get3rdPartyStorage(). error code : -2147467259");
    }
    EXPECT_EQ(requests(), releases());
}

TEST_F(DocumentLoadTest, FailingStreamWriteFailsTheSave) {
    // Here the request succeeds and the write fails, so the storage has to be released while the
    // exception leaves the save.
    com::test::failNextStreamCall(com::test::StreamCall::Write, E_FAIL);
    EXPECT_THROW(document.saveToolPath(), std::exception);
    EXPECT_EQ(requests(), releases());
}

TEST_F(DocumentLoadTest, SetToolPathHoldsADistinctCopyAndReportsIt) {
    ToolPath value = sampleToolPath();
    document.setToolPath(value);
    ToolPath* copy = document.getToolPath();
    ASSERT_NE(copy, &value);
    EXPECT_EQ(changes, std::vector<ToolPath*>{copy});
    // Changing the caller's object afterwards must not reach the document, whose copy keeps both
    // segments.
    value.removeSegment("A");
    EXPECT_EQ(copy->getSegmentCount(), 2u);
}

TEST_F(DocumentLoadTest, RemoveReportsNullAlsoWithoutToolPath) {
    document.removeToolPath();
    // Removing reports null even when nothing is held, unlike a failed load, which then stays
    // silent.
    document.removeToolPath();
    EXPECT_EQ(document.getToolPath(), nullptr);
    EXPECT_EQ(changes, (std::vector<ToolPath*>{nullptr, nullptr}));
}

TEST_F(DocumentLoadTest, UpdateValidatesTheHeldToolPathAndReportsIt) {
    document.loadToolPath();
    // Loading does not validate; notifyToolPathUpdated() does, and then runs the updated callback.
    // Without a toolpath it runs nothing, so the count below stays at 1.
    ASSERT_EQ(document.getToolPath()->getStatus(), CadAbstractionLayer::ValidityStatus::Invalid);
    document.notifyToolPathUpdated();
    EXPECT_EQ(document.getToolPath()->getStatus(), CadAbstractionLayer::ValidityStatus::Valid);
    EXPECT_EQ(updates, 1);

    document.removeToolPath();
    document.notifyToolPathUpdated();
    EXPECT_EQ(updates, 1);
}

TEST_F(DocumentLoadTest, DestructionRunsNoCallback) {
    {
        Document other{CComPtr<SldWorks::IModelDoc2>(hostDocument)};
        other.setToolPath(*held);
        // Registered after the toolpath is set, so that a call recorded here could only come from
        // the destructor.
        other.setToolPathChangedCallback(
            [this](ToolPath* toolPath) { changes.push_back(toolPath); });
        other.setToolPathUpdatedCallback([this] { ++updates; });
    }
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(updates, 0);
}

// Each operation must throw when the document pointer is null. That holds for loadToolPath() too,
// which does not turn this failure into Unreadable as it does a failed storage request.
TEST(DocumentWithoutCadDocument, OperationsNeedingItFailWithTheClassLibraryFailure) {
    Document document{CComPtr<SldWorks::IModelDoc2>()};
    const std::function<void()> operations[] = {
        [&] { document.loadToolPath(); },     [&] { document.saveToolPath(); },
        [&] { document.getModelView(); },     [&] { document.getSelectedObject(64); },
        [&] { document.clearSelection(-1); }, [&] { document.getSketch("1 "); },
    };
    for (const auto& operation : operations) {
        try {
            operation();
            ADD_FAILURE() << "no failure";
        } catch (const COleException& failure) {
            EXPECT_EQ(failure.m_sc, E_FAIL);
        }
    }
    EXPECT_EQ(document.getToolPath(), nullptr);
}

TEST_F(StorageFixture, ClearSelectionWithMinusOneClearsEverythingElseOnlyComponents) {
    hostDocument->state().select(hostObject(10), {}, true, 64);
    hostDocument->state().select(hostObject(2), {}, true, 32);
    // Neither selected object is a component, so a mark other than -1 removes nothing, not even
    // the object selected with mark 64.
    document.clearSelection(64);
    EXPECT_EQ(hostDocument->state().selection().size(), 2u);
    document.clearSelection(-1);
    EXPECT_TRUE(hostDocument->state().selection().empty());
}
