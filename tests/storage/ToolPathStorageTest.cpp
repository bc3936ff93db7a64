/*
 * Pins down the stored format of a toolpath and checks that it comes back unchanged. Tests save
 * through one Document, compare the bytes with a golden file or literal text, and read them
 * through a second Document, so that the stream or saved file alone carries the values. The last
 * tests give the document toolpaths that must not be stored and check the message and, for bad
 * numbers, that the earlier stream and the request count are untouched.
 */
#include "GoldenFile.h"
#include "StorageFixture.h"
#include "TempFolder.h"

#include "swImplementation/CoordinateSystem.h"
#include "swImplementation/SketchItem.h"
#include "swImplementation/SketchPoint.h"
#include "toolPathModel/ValidityStatus.h"
#include "utils/Exceptions.h"

#include <limits>

using CadAbstractionLayer::ValidityStatus;
using SolidWorksImplementation::Document;
using TestSupport::testData;
using ToolPathModel::ToolPath;

namespace {

const std::string header = "PelkoDocumentVersion" + std::string(8, '\0');

// Doubles are compared exactly, because the archive writes enough digits to restore them.
// References stand in for the handles, which a loaded toolpath has not resolved yet. The ASSERTs
// guard the accesses behind them, but a failing one leaves only this helper, not the calling test.
void expectSameValues(const ToolPath& read, const ToolPath& written) {
    EXPECT_EQ(read.getNameString(), written.getNameString());
    EXPECT_EQ(read.getClearanceHeight(), written.getClearanceHeight());
    EXPECT_EQ(read.getRetractHeight(), written.getRetractHeight());
    EXPECT_EQ(read.getTcpSpeed(), written.getTcpSpeed());
    EXPECT_EQ(read.getToolHeight(), written.getToolHeight());
    EXPECT_EQ(read.getFreeMovementSpeed(), written.getFreeMovementSpeed());
    EXPECT_EQ(read.getTolerance(), written.getTolerance());
    ASSERT_EQ(read.hasCoordinateSystem(), written.hasCoordinateSystem());
    if (read.hasCoordinateSystem()) {
        EXPECT_EQ(read.getCoordinateSystem()->getPersistentReference(),
                  written.getCoordinateSystem()->getPersistentReference());
    }
    ASSERT_EQ(read.getSegments().size(), written.getSegments().size());
    for (std::size_t i = 0; i < read.getSegments().size(); ++i) {
        const auto& r = read.getSegments()[i];
        const auto& w = written.getSegments()[i];
        EXPECT_EQ(r.getName(), w.getName());
        EXPECT_EQ(r.getTcpSpeed(), w.getTcpSpeed());
        EXPECT_EQ(r.getFlipTravelDirection(), w.getFlipTravelDirection());
        EXPECT_EQ(r.getUseSharedTcpSpeed(), w.getUseSharedTcpSpeed());
        EXPECT_EQ(r.getSketch()->getPersistentReference(), w.getSketch()->getPersistentReference());
        ASSERT_EQ(r.hasStartPoint(), w.hasStartPoint());
        if (r.hasStartPoint()) {
            EXPECT_EQ(r.getStartPoint()->getPersistentReference(),
                      w.getStartPoint()->getPersistentReference());
        }
    }
}

} // namespace

TEST_F(StorageFixture, SavedStreamIsTheHeaderAndTheArchiveByteForByte) {
    document.setToolPath(sampleToolPath());
    document.saveToolPath();
    EXPECT_TRUE(
        TestSupport::matchesGolden(stream(), testData("storage/toolpath-two-segments.stream")));
    EXPECT_EQ(requests(), 1);
    EXPECT_EQ(releases(), 1);
}

// The tokens the golden stream holds, spelled out: retract before clearance, 17-digit doubles,
// references as length and text, the optional's flag, the segment preamble once.
TEST_F(StorageFixture, SavedArchiveTokensAreAsStored) {
    document.setToolPath(sampleToolPath());
    document.saveToolPath();
    const std::string text = stream();
    ASSERT_EQ(text.substr(0, 28), header);
    // A reference is its length and then its text: "165 0 2 0 0 0 " is 14 characters including the
    // last space, and the separator after it makes the double space. In segment B the start point,
    // 21, comes before the sketch, 20.
    EXPECT_EQ(text.substr(28),
              "22 serialization::archive 18 0 1 0\n"
              "0 8 Toolpath 2.00000000000000004e-02 5.00000000000000028e-02 "
              "5.00000000000000028e-02 1.00000000000000002e-03 1.00000000000000006e-01 "
              "1.00000000000000008e-05 0 1 1 0 1 14 165 0 2 0 0 0  0 0 2 0 "
              "1 A 5.00000000000000028e-02 0 1 0 1 0 15 165 0 10 0 0 0  0 0 "
              "1 B 7.00000000000000067e-02 1 0 1 0 1 15 165 0 21 0 0 0  15 165 0 20 0 0 0 \n");
}

TEST_F(StorageFixture, DocumentWithoutToolPathStoresHeaderAndNullPointer) {
    document.saveToolPath();
    // A null pointer is written as -1 in place of a class id, so a document without a toolpath
    // still stores a readable stream.
    EXPECT_EQ(stream(), header + "22 serialization::archive 18 -1\n");
}

TEST_F(StorageFixture, LoadGivesBackEveryFieldWithHandlesUnresolvedUntilValidated) {
    const ToolPath written = sampleToolPath();
    document.setToolPath(written);
    document.saveToolPath();

    Document reopened{CComPtr<SldWorks::IModelDoc2>(hostDocument)};
    reopened.loadToolPath();
    ToolPath* read = reopened.getToolPath();
    ASSERT_NE(read, nullptr);
    expectSameValues(*read, written);
    // Values and references are there, but no handle has been looked up in the model yet.
    EXPECT_EQ(read->getStatus(), ValidityStatus::Invalid);
    EXPECT_EQ(read->getCoordinateSystem()->getValidityStatus(), ValidityStatus::Invalid);

    // Validates in place, so `read` stays usable and the handles inside it become valid.
    reopened.notifyToolPathUpdated();
    EXPECT_EQ(read->getStatus(), ValidityStatus::Valid);
    EXPECT_EQ(read->getSegments()[1].getStartPoint()->getValidityStatus(), ValidityStatus::Valid);
    EXPECT_EQ(reopened.getStorageVersion(), 0);
}

TEST_F(StorageFixture, ToolPathSurvivesSavingAndReopeningTheFile) {
    const ToolPath written = sampleToolPath();
    document.setToolPath(written);
    document.saveToolPath();
    const TestSupport::TempFolder folder;
    const std::string path = folder.file("storage-reopen.json");
    application->save(hostDocument, path);

    // A separate application opens the saved file, so validation has to find the objects again
    // through their references alone.
    CComPtr<swhost::Application> other = swhost::Application::create();
    Document reopened{CComPtr<SldWorks::IModelDoc2>(other->open(path))};
    reopened.loadToolPath();
    ASSERT_NE(reopened.getToolPath(), nullptr);
    expectSameValues(*reopened.getToolPath(), written);
    EXPECT_EQ(reopened.getToolPath()->validate(), ValidityStatus::Valid);
}

TEST_F(StorageFixture, StreamHoldingOnlyTheArchiveIsReadCompletely) {
    document.setToolPath(sampleToolPath());
    document.saveToolPath();
    // Without the 28-byte header the key is not found; the version then counts as 0 and the
    // archive is read from the first byte.
    setStream(stream().substr(28));

    Document reopened{CComPtr<SldWorks::IModelDoc2>(hostDocument)};
    reopened.loadToolPath();
    ASSERT_NE(reopened.getToolPath(), nullptr);
    expectSameValues(*reopened.getToolPath(), *document.getToolPath());
}

TEST_F(StorageFixture, EngagedNullHandleFailsTheSaveWithItsMessage) {
    using SolidWorksImplementation::CoordinateSystem;
    using SolidWorksImplementation::SketchPoint;
    // A null shared_ptr is a coordinate system that is present but empty, which the save refuses.
    // The {} given to setCoordinateSystem() below means none at all, which is allowed, so that
    // case fails on its start point.
    ToolPath noSystem("Toolpath", 0.05, 0.02, 0.05, 0.001, 0.1, 1e-5,
                      std::shared_ptr<CoordinateSystem>(), {});
    ToolPath noPoint = sampleToolPath();
    noPoint.setCoordinateSystem({});
    noPoint.findSegment("B")->setStartPoint(std::shared_ptr<SketchPoint>());
    const struct {
        const ToolPath& toolPath;
        const char* message;
    } cases[] = {
        {noSystem, "Coordinate System pointer may not be empty. Some code upstream creates "
                   "coordinate system incorrectly."},
        {noPoint, "Sketch point pointer may not be empty. Some code upstream creates sketch "
                  "point incorrectly."},
    };
    for (const auto& c : cases) {
        document.setToolPath(c.toolPath);
        try {
            document.saveToolPath();
            ADD_FAILURE() << "saved " << c.message;
        } catch (const Utils::IncorrectUsage& failure) {
            EXPECT_STREQ(failure.what(), c.message);
        }
    }
}

// The reader refuses such a tolerance, so the writer does not write it.
TEST_F(StorageFixture, ToleranceNotAboveZeroFailsTheSaveBeforeAnythingIsWritten) {
    document.setToolPath(sampleToolPath());
    document.saveToolPath();
    const std::string stored = stream();
    // Taken after the good save, so an unchanged count shows that the refusal comes before storage
    // is requested.
    const int before = requests();
    // -0.0 equals 0, so it is not above zero either.
    for (const double tolerance : {0.0, -0.0, -1e-5}) {
        SCOPED_TRACE(tolerance);
        // No coordinate system and no segments, which leaves the tolerance as the only reason to
        // refuse.
        document.setToolPath(ToolPath("Toolpath", 0.05, 0.02, 0.05, 0.001, 0.1, tolerance, {}, {}));
        try {
            document.saveToolPath();
            ADD_FAILURE() << "saved";
        } catch (const Utils::IncorrectUsage& failure) {
            EXPECT_STREQ(failure.what(), "Toolpath tolerance must be above 0. Some code upstream "
                                         "creates toolpath incorrectly.");
        }
        EXPECT_EQ(stream(), stored);
        EXPECT_EQ(requests(), before);
    }
}

TEST_F(StorageFixture, NumberThatIsNotFiniteFailsTheSaveBeforeAnythingIsWritten) {
    document.setToolPath(sampleToolPath());
    document.saveToolPath();
    const std::string stored = stream();
    const int before = requests();
    // A copy, because the loop replaces the document's toolpath while the sketch of its first
    // segment is still needed.
    const ToolPath sample = *document.getToolPath();
    const ToolPathModel::Segment& a = sample.getSegments().front();
    for (const double wrong :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        // Numbers 0 to 5 go to the toolpath and 6 is the segment's speed, so each save has exactly
        // one number that is not finite.
        for (std::size_t field = 0; field < 7; ++field) {
            SCOPED_TRACE(::testing::Message() << wrong << " in number " << field);
            double numbers[] = {0.05, 0.02, 0.05, 0.001, 0.1, 1e-5, 0.05};
            numbers[field] = wrong;
            const ToolPathModel::Segment segment("A", numbers[6], false, false, a.getSketch(), {});
            document.setToolPath(ToolPath("Toolpath", numbers[0], numbers[1], numbers[2],
                                          numbers[3], numbers[4], numbers[5], {}, {segment}));
            try {
                document.saveToolPath();
                ADD_FAILURE() << "saved";
            } catch (const Utils::IncorrectUsage& failure) {
                EXPECT_STREQ(failure.what(),
                             field < 6 ? "Toolpath numbers must be finite. Some code upstream "
                                         "creates toolpath incorrectly."
                                       : "Segment TCP speed must be a finite number. Some code "
                                         "upstream creates segment incorrectly.");
            }
            EXPECT_EQ(stream(), stored);
            EXPECT_EQ(requests(), before);
        }
    }
}
