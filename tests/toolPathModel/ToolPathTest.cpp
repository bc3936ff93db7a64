/*
 * Exercises a toolpath built by the fixture: name lookup, validation, status queries, editing,
 * swapping and copying. Tests register sketches, points and features under plain names, and
 * handles made from the same names resolve against them when validate() runs. A name that was
 * never registered therefore stands for an object that is missing from the document. The fixture
 * records each lookup, which lets a test tell a real resolution from a status that was merely
 * remembered.
 */
#include "ModelFixture.h"

#include "utils/Failed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using ToolPathModel::Segment;
using ToolPathModel::ToolPath;
using Status = CadAbstractionLayer::ValidityStatus;
using Names = std::vector<std::string>;

using ToolPathTest = ModelFixture;

// Nothing calls validate() here: with no coordinate system and no segments there is nothing that
// could be unresolved, so the status is Valid from the start. Index 0 is already beyond the count
// and gives an empty string, not null.
TEST_F(ToolPathTest, AnEmptyToolPathIsValidAndHasNoSegmentNames) {
    const ToolPath path = makeToolPath("Toolpath");
    EXPECT_EQ(path.getStatus(), Status::Valid);
    EXPECT_EQ(path.getSegmentCount(), 0u);
    EXPECT_STREQ(path.getSegmentName(0), "");
}

TEST_F(ToolPathTest, SegmentNamesAreReadByIndexAndEmptyBeyondTheCount) {
    const ToolPath path = makeToolPath("Toolpath", {makeSegment("A", "a"), makeSegment("B", "b")});
    const IToolPathModelAdapter& adapter = path;
    EXPECT_EQ(adapter.getSegmentCount(), 2u);
    EXPECT_STREQ(adapter.getSegmentName(0), "A");
    EXPECT_STREQ(adapter.getSegmentName(1), "B");
    EXPECT_STREQ(adapter.getSegmentName(2), "");
    // The largest index catches a bounds check that computes index + 1, which would wrap to 0 and
    // pass.
    EXPECT_STREQ(adapter.getSegmentName(std::numeric_limits<std::uint64_t>::max()), "");
    EXPECT_EQ(adapter.getName(), path.getNameString().c_str());
}

// One combination of what the toolpath refers to and what the document holds. hasCoordinateSystem
// says whether the toolpath has a handle at all, coordinateSystemFound whether that handle
// resolves. Sketch "a" is present in every case, so the first segment resolves.
struct ToolPathStatusCase {
    const char* description;
    bool hasCoordinateSystem;
    bool coordinateSystemFound;
    bool secondSketchFound;
    Status expected;
};

// GoogleTest finds this operator through the argument's namespace and prints the description for a
// failing case; without it the struct would be printed as raw bytes.
std::ostream& operator<<(std::ostream& out, const ToolPathStatusCase& c) {
    return out << c.description;
}

class ToolPathStatus : public ModelFixture,
                       public ::testing::WithParamInterface<ToolPathStatusCase> {};

TEST_P(ToolPathStatus, CombinesTheCoordinateSystemWithEverySegment) {
    const ToolPathStatusCase& c = GetParam();
    addSketch("a");
    if (c.secondSketchFound) {
        addSketch("b");
    }
    if (c.coordinateSystemFound) {
        addFeature("frame");
    }
    // The handle refers to "frame" whether or not that feature was added, which is how the missing
    // case comes about.
    ToolPath path =
        makeToolPath("Toolpath", {makeSegment("A", "a"), makeSegment("B", "b")},
                     c.hasCoordinateSystem ? coordinateSystemHandle("frame") : boost::none);

    EXPECT_EQ(path.validate(), c.expected);
    EXPECT_EQ(path.getStatus(), c.expected);
}

// In the last row the coordinate system and segment A resolve and only sketch "b" is absent, so
// Invalid can come from nowhere but the final segment. A validation that kept only the first
// result would pass the other rows and fail this one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToolPathStatus,
    ::testing::Values(
        ToolPathStatusCase{"no coordinate system", false, false, true, Status::Valid},
        ToolPathStatusCase{"coordinate system found", true, true, true, Status::Valid},
        ToolPathStatusCase{"coordinate system missing", true, false, true, Status::Invalid},
        ToolPathStatusCase{"last segment invalid", true, true, false, Status::Invalid}));

TEST_F(ToolPathTest, ValidateResolvesEveryHandleInOrderWithoutStopping) {
    addSketch("a");
    // The inner call registers sketch "b" and makes it the owner of the point, while segment A
    // pairs that point with sketch "a".
    addPoint("a point", addSketch("b"));
    addSketch("c");
    ToolPath path =
        makeToolPath("Toolpath", {makeSegment("A", "a", "a point"), makeSegment("C", "c")},
                     coordinateSystemHandle("missing frame"));

    EXPECT_EQ(path.validate(), Status::Invalid);

    // The coordinate system comes first and is already missing, yet everything after it is still
    // looked up. Stopping at the first invalid handle would leave segment C with the status it had
    // before, and the next check would fail.
    EXPECT_EQ(lookups(), (Names{"missing frame", "a", "a point", "c"}));
    EXPECT_EQ(path.getSegments()[1].getStatus(), Status::Valid);
}

TEST_F(ToolPathTest, GetStatusReportsTheLastValidationWithoutResolving) {
    addSketch("a");
    ToolPath path = makeToolPath("Toolpath", {makeSegment("A", "a")});
    ASSERT_EQ(path.validate(), Status::Valid);
    // The sketch disappears without the toolpath being told, so the remembered status and the
    // document now disagree until the next validate().
    remove("a");
    // Drops the lookups made by the first validate(), so that an empty list speaks for getStatus()
    // alone.
    clearLookups();

    EXPECT_EQ(path.getStatus(), Status::Valid);
    EXPECT_TRUE(lookups().empty());
    EXPECT_EQ(path.validate(), Status::Invalid);
}

// The adapter reports a status as a number, 0 for Valid and 1 for Invalid. An unknown name also
// gives 0, so a 0 does not prove that the item exists. The near misses "tool", "To" and "Tool "
// would give 1 if the comparison ignored case, accepted a prefix or trimmed spaces, since the
// toolpath itself is invalid.
TEST_F(ToolPathTest, ItemStatusIsThatOfTheNamedItemAndValidForUnknownNames) {
    addSketch("a");
    ToolPath path = makeToolPath("Tool", {makeSegment("A", "a"), makeSegment("B", "missing")});
    path.validate();
    const IToolPathModelAdapter& adapter = path;

    struct Case {
        const char* name;
        std::int32_t status;
    };
    const Case cases[] = {
        {"Tool", 1}, // the whole toolpath, invalid through B
        {"A", 0},    {"B", 1}, {"Nothing", 0}, {"tool", 0}, {"To", 0}, {"Tool ", 0}, {"", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(adapter.getItemStatus(c.name), c.status) << '"' << c.name << '"';
    }
}

// Toolpath and segment share a name but differ in status: the missing frame makes the toolpath
// invalid while its segment is valid. The answer 1 can therefore come only from the toolpath.
TEST_F(ToolPathTest, TheToolPathNameIsAskedBeforeASegmentOfTheSameName) {
    addSketch("a");
    ToolPath path =
        makeToolPath("Same", {makeSegment("Same", "a")}, coordinateSystemHandle("missing frame"));
    path.validate();
    ASSERT_EQ(path.getSegments()[0].getStatus(), Status::Valid);

    EXPECT_EQ(path.getItemStatus("Same"), 1);
}

// A null name breaks a precondition and throws, unlike an unknown name, which is answered with
// Valid.
TEST_F(ToolPathTest, ItemStatusRejectsANullName) {
    const ToolPath path = makeToolPath("Toolpath");
    EXPECT_THROW(path.getItemStatus(nullptr), gsl::fail_fast);
}

TEST_F(ToolPathTest, ItemStatusLetsAFailingSketchPointQueryThrough) {
    addSketch("a");
    // The point is registered with a null sketch, so it can be found but the query for its sketch
    // fails.
    addPoint("point", nullptr);
    ToolPath path = makeToolPath("Toolpath", {makeSegment("A", "a", "point")});

    // A failed query is not the same as an unresolved handle: it leaves as an exception instead of
    // being turned into Invalid, from validation as well as from a status query by segment or
    // toolpath name.
    EXPECT_THROW(path.validate(), Utils::Failed);
    EXPECT_THROW(path.getItemStatus("A"), Utils::Failed);
    EXPECT_THROW(path.getItemStatus("Toolpath"), Utils::Failed);
}

// A toolpath accepts several segments of one name; lookup and removal then act on the first match,
// and case counts.
TEST_F(ToolPathTest, RemoveSegmentTakesOnlyTheFirstOfThatName) {
    ToolPath path = makeToolPath("Toolpath");
    path.addSegment(makeSegment("A", "first"));
    path.addSegment(makeSegment("B", "b"));
    path.addSegment(makeSegment("A", "second"));

    EXPECT_FALSE(path.removeSegment("a"));
    EXPECT_EQ(segmentNames(path), (Names{"A", "B", "A"}));

    EXPECT_TRUE(path.removeSegment("A"));
    EXPECT_EQ(segmentNames(path), (Names{"B", "A"}));
    // The result points into the toolpath's own list. With the first "A" gone, "B" has moved to
    // index 0 and the second "A" to index 1.
    EXPECT_EQ(path.findSegment("A"), &path.getSegments()[1]);
    EXPECT_EQ(path.findSegment("b"), nullptr);
}

TEST_F(ToolPathTest, ContainsNameMatchesTheToolPathAndSegmentNamesExactly) {
    const ToolPath path = makeToolPath("Toolpath", {makeSegment("A", "a"), makeSegment("B", "b")});
    for (const char* name : {"Toolpath", "A", "B"}) {
        EXPECT_TRUE(path.containsName(name)) << name;
    }
    for (const char* name : {"toolpath", "a", "b", "C", ""}) {
        EXPECT_FALSE(path.containsName(name)) << name;
    }
}

TEST_F(ToolPathTest, SwapParametersKeepsEachSegmentList) {
    const auto frame = coordinateSystemHandle("frame");
    // The six numbers all differ so that two exchanged fields would show up in the checks below.
    // The constructor takes free movement speed (5) before tolerance (6).
    ToolPath edited("Edited", 1, 2, 3, 4, 5, 6, frame, {});
    ToolPath current = makeToolPath("Current", {makeSegment("A", "a")});
    // Raises the count of current to 1 while edited stays at 0, so the two counts can be told
    // apart after the swap.
    current.AddRef();

    current.swapParameters(edited);

    EXPECT_EQ(current.getNameString(), "Edited");
    EXPECT_EQ(current.getClearanceHeight(), 1);
    EXPECT_EQ(current.getRetractHeight(), 2);
    EXPECT_EQ(current.getTcpSpeed(), 3);
    EXPECT_EQ(current.getToolHeight(), 4);
    EXPECT_EQ(current.getFreeMovementSpeed(), 5);
    EXPECT_EQ(current.getTolerance(), 6);
    ASSERT_TRUE(current.hasCoordinateSystem());
    EXPECT_EQ(current.getCoordinateSystem(), *frame);
    EXPECT_EQ(segmentNames(current), Names{"A"});
    // AddRef() returns the new count. The 0 that came over from edited becomes 1 here, and the 1
    // that went to edited becomes 2 at the end of the test.
    EXPECT_EQ(current.AddRef(), 1u) << "the count goes with the parameters";

    EXPECT_EQ(edited.getNameString(), "Current");
    EXPECT_EQ(edited.getClearanceHeight(), 0.05);
    EXPECT_EQ(edited.getRetractHeight(), 0.02);
    EXPECT_EQ(edited.getTcpSpeed(), 0.05);
    EXPECT_EQ(edited.getToolHeight(), 0.001);
    EXPECT_EQ(edited.getFreeMovementSpeed(), 0.1);
    EXPECT_EQ(edited.getTolerance(), 1e-5);
    EXPECT_FALSE(edited.hasCoordinateSystem());
    EXPECT_TRUE(edited.getSegments().empty());
    EXPECT_EQ(edited.AddRef(), 2u);
}

// Unlike swapParameters(), the full swap moves the segments as well. The count of 1 given to b
// ends up in a, whose next AddRef() returns 2.
TEST_F(ToolPathTest, SwapExchangesEverythingIncludingSegmentsAndCounts) {
    ToolPath a = makeToolPath("A", {makeSegment("A1", "a")});
    ToolPath b = makeToolPath("B", {}, coordinateSystemHandle("frame"));
    b.AddRef();

    swap(a, b);

    EXPECT_EQ(a.getNameString(), "B");
    EXPECT_TRUE(a.hasCoordinateSystem());
    EXPECT_TRUE(a.getSegments().empty());
    EXPECT_EQ(a.AddRef(), 2u);
    EXPECT_EQ(b.getNameString(), "A");
    EXPECT_FALSE(b.hasCoordinateSystem());
    EXPECT_EQ(segmentNames(b), Names{"A1"});
    EXPECT_EQ(b.AddRef(), 1u);
}

// Copying a toolpath does not duplicate the handles it holds, and the resolved state lives in the
// handles. Validating the copy therefore changes the status the original reports.
TEST_F(ToolPathTest, ACopySharesItsHandlesWithTheOriginal) {
    addSketch("a");
    addFeature("frame");
    const ToolPath original =
        makeToolPath("Toolpath", {makeSegment("A", "a")}, coordinateSystemHandle("frame"));
    ToolPath copy = original;
    // Both objects exist in the document, but a handle counts as invalid until it has been
    // resolved once.
    ASSERT_EQ(original.getStatus(), Status::Invalid);

    copy.validate();

    EXPECT_EQ(original.getStatus(), Status::Valid);
    EXPECT_EQ(original.getSegments()[0].getSketch(), copy.getSegments()[0].getSketch());
}

TEST_F(ToolPathTest, SetCoordinateSystemReplacesOrRemovesIt) {
    addFeature("frame");
    ToolPath path = makeToolPath("Toolpath", {}, coordinateSystemHandle("missing frame"));
    path.validate();

    const auto frame = coordinateSystemHandle("frame");
    path.setCoordinateSystem(frame);
    EXPECT_EQ(path.getCoordinateSystem(), *frame);
    // The replacement brings a handle that has not been resolved yet, so the toolpath is validated
    // again before it counts as valid.
    EXPECT_EQ(path.validate(), Status::Valid);

    path.setCoordinateSystem(boost::none);
    EXPECT_FALSE(path.hasCoordinateSystem());
}

} // namespace
