// Applying the pages' values to the host document's model and to the real tree control, whose
// items are read back after each apply.
#include "ControllerFixture.h"

#include "ui/ModifySegmentController.h"
#include "ui/ModifyToolPathController.h"

#include <gmock/gmock.h>

using namespace ControllersTest;
using ::testing::ElementsAre;

namespace {

// Runs the add and modify controllers through apply and then compares the stored toolpath, the
// tree's item names and the host's selection. An empty string from apply means success. Tests that
// end by expecting an empty selection select something first, because that check would otherwise
// hold without the controller clearing anything. segmentNames reduces the segments to their names,
// so that one ElementsAre checks both their number and their order.
std::vector<std::string> segmentNames(const ToolPathModel::ToolPath& toolPath) {
    std::vector<std::string> names;
    for (const auto& segment : toolPath.getSegments()) {
        names.push_back(segment.getName());
    }
    return names;
}

TEST_F(ControllerFixture, AddingAToolPathStoresItReportsItAndAddsItsItem) {
    std::vector<ToolPathModel::ToolPath*> reported;
    document.setToolPathChangedCallback(
        [&](ToolPathModel::ToolPath* changed) { reported.push_back(changed); });
    selectSomething();
    const ToolPathValues values = toolPathValues("Toolpath 1");

    EXPECT_EQ(AddToolPathController(&document, tree.dispatch()).apply(values), "");

    ToolPathModel::ToolPath& added = toolPath();
    // One entry means that the callback ran exactly once, and its pointer is the address of the
    // toolpath the document now holds.
    EXPECT_EQ(reported, std::vector<ToolPathModel::ToolPath*>{&added});
    EXPECT_EQ(added.getNameString(), "Toolpath 1");
    // The numbers come from the fixture's toolPathValues. Each is different, so two fields swapped
    // on the way into the model would show up here.
    EXPECT_EQ(added.getClearanceHeight(), 0.04);
    EXPECT_EQ(added.getRetractHeight(), 0.03);
    EXPECT_EQ(added.getTcpSpeed(), 0.06);
    EXPECT_EQ(added.getToolHeight(), 0.002);
    EXPECT_EQ(added.getFreeMovementSpeed(), 0.2);
    EXPECT_EQ(added.getTolerance(), 1e-4);
    ASSERT_TRUE(added.hasCoordinateSystem());
    // Shared pointers compare by address, so this holds only if the toolpath keeps the very object
    // that was passed in.
    EXPECT_EQ(added.getCoordinateSystem(), values.coordinateSystem);
    EXPECT_TRUE(added.getSegments().empty());
    EXPECT_THAT(tree.names(), ElementsAre("Toolpath 1"));
    EXPECT_TRUE(nothingSelected());
}

TEST_F(ControllerFixture, AddedSegmentsFollowEachOtherInTheToolPathAndUnderItsItem) {
    addToolPathWithSegmentsAAndB();
    selectSomething();
    AddSegmentController(&document, tree.dispatch())
        .apply(SegmentValues{"C", 0.01, false, true, sketch(10), nullptr});

    EXPECT_THAT(segmentNames(toolPath()), ElementsAre("A", "B", "C"));
    // B differs from A in its speed, both flags and its start point, so reading it back shows that
    // adding C left an earlier segment's values alone.
    const auto& b = toolPath().getSegments()[1];
    EXPECT_EQ(b.getTcpSpeed(), 0.07);
    EXPECT_TRUE(b.getFlipTravelDirection());
    EXPECT_FALSE(b.getUseSharedTcpSpeed());
    EXPECT_TRUE(b.hasStartPoint());
    EXPECT_FALSE(toolPath().getSegments()[0].hasStartPoint());
    EXPECT_THAT(tree.names(), ElementsAre("Toolpath"));
    EXPECT_THAT(tree.names(tree.item(0)), ElementsAre("A", "B", "C"));
    EXPECT_TRUE(nothingSelected());
}

TEST_F(ControllerFixture, ModifyingTheToolPathKeepsTheObjectAndItsSegmentsAndRenamesItsItem) {
    addToolPathWithSegmentsAAndB();
    ToolPathModel::ToolPath* before = &toolPath();
    int reports = 0;
    // Set after the fixture has added its toolpath, so that addition is not counted and the 0
    // expected below speaks of the modification alone.
    document.setToolPathChangedCallback([&](ToolPathModel::ToolPath*) { ++reports; });
    ModifyToolPathController controller(&document, tree.dispatch());
    // The edit starts from the stored values and changes three of them; the clearance height is
    // still 0.04 at the end because initialValues carried it through.
    ToolPathValues values = controller.initialValues();
    EXPECT_EQ(values.name, "Toolpath");
    EXPECT_EQ(values.coordinateSystem, before->getCoordinateSystem());
    values.name = "Renamed";
    values.tcpSpeed = 0.5;
    values.coordinateSystem = nullptr;
    selectSomething();
    tree.makeCurrent(tree.item(0));

    EXPECT_EQ(controller.apply(values), "");

    // The same address as before apply: the object was changed, not replaced, so a pointer to it
    // taken earlier can still be used.
    EXPECT_EQ(document.getToolPath(), before);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(before->getNameString(), "Renamed");
    EXPECT_EQ(before->getTcpSpeed(), 0.5);
    EXPECT_EQ(before->getClearanceHeight(), 0.04);
    EXPECT_FALSE(before->hasCoordinateSystem());
    EXPECT_THAT(segmentNames(*before), ElementsAre("A", "B"));
    EXPECT_THAT(tree.names(), ElementsAre("Renamed"));
    EXPECT_THAT(tree.names(tree.item(0)), ElementsAre("A", "B"));
    EXPECT_TRUE(nothingSelected());
}

TEST_F(ControllerFixture, ModifyingASegmentChangesItInPlaceAndRenamesOnlyItsItem) {
    addToolPathWithSegmentsAAndB();
    // Points at the second element of the toolpath's own segment list. apply changes that element
    // in place, which is why b can still be read afterwards although its name is then C.
    ToolPathModel::Segment* b = toolPath().findSegment("B");
    ModifySegmentController controller(&document, tree.dispatch(), b);
    SegmentValues values = controller.initialValues();
    EXPECT_EQ(values.name, "B");
    EXPECT_EQ(values.tcpSpeed, 0.07);
    EXPECT_TRUE(values.flipTravelDirection);
    EXPECT_FALSE(values.useSharedTcpSpeed);
    EXPECT_EQ(values.sketch, b->getSketch());
    EXPECT_EQ(values.startPoint, b->getStartPoint());
    values.name = "C";
    values.sketch = sketch(10);
    // A null start point takes away the one B had (point 21); it does not mean "leave as it is".
    values.startPoint = nullptr;
    values.useSharedTcpSpeed = true;
    selectSomething();
    // Row 1 under the first top-level item is B, the segment the controller was made for.
    tree.makeCurrent(tree.item(1, tree.item(0)));

    EXPECT_EQ(controller.apply(values), "");

    EXPECT_THAT(segmentNames(toolPath()), ElementsAre("A", "C"));
    EXPECT_EQ(&toolPath().getSegments()[1], b);
    EXPECT_EQ(b->getSketch(), values.sketch);
    EXPECT_FALSE(b->hasStartPoint());
    EXPECT_TRUE(b->getUseSharedTcpSpeed());
    EXPECT_THAT(tree.names(), ElementsAre("Toolpath"));
    EXPECT_THAT(tree.names(tree.item(0)), ElementsAre("A", "C"));
    EXPECT_TRUE(nothingSelected());
}

TEST_F(ControllerFixture, AddingAToolPathAgainReplacesTheStoredOne) {
    AddToolPathController controller(&document, tree.dispatch());
    controller.apply(toolPathValues("First"));
    EXPECT_EQ(controller.apply(toolPathValues("Second")), "");
    EXPECT_EQ(toolPath().getNameString(), "Second");
    // The document holds one toolpath, so Second takes the place of First there, but the tree
    // keeps the old item and shows the new one before it.
    EXPECT_THAT(tree.names(), ElementsAre("Second", "First"));
}

} // namespace
