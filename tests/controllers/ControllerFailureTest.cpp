// A failing step ends apply with the controller's text naming the step; what the steps before
// it did stays done, and nothing the calls took is kept.
#include "ControllerFixture.h"
#include "RecordingDispatch.h"

#include "ui/ModifySegmentController.h"
#include "ui/ModifyToolPathController.h"
#include "utils/ToolPathTreeDispatchIds.h"

#include <com/TestHooks.h>

#include <gmock/gmock.h>

using namespace ControllersTest;
using ::testing::ElementsAre;

namespace {

// Makes one step of apply fail at a time and checks the returned text against what was left
// behind. The order these tests pin down is: build or change the model, call the tree, clear the
// host's selection. A null sketch or a removed toolpath breaks the first step, failingTree breaks
// the second and records the attempt, and the injected host fault breaks the third. The real tree
// is used where a test must see that its items changed or stayed.
class ControllerFailureTest : public ControllerFixture {
protected:
    ControllerFailureTest() {
        failingTree.answer = DISP_E_EXCEPTION;
        failingTree.exceptionCode = E_FAIL;
    }
    // The fault is keyed by the host's method name and set on the fixture's session, so it has to
    // be injected before the apply whose clearing should fail.
    void failNextSelectionClearing() {
        session().faults.inject("IModelDoc2::ClearSelection2", swhost::Fault::failure(E_FAIL));
    }

    RecordingDispatch failingTree;
};

TEST_F(ControllerFailureTest, FailingTreeCallWhileAddingAToolPathKeepsTheStoredToolPath) {
    // Counted before the controller runs, so that an equal count afterwards shows that the strings
    // made for the tree call are freed on the failing path as well.
    const long bstrsBefore = com::test::liveBstrs();
    EXPECT_EQ(AddToolPathController(&document, &failingTree).apply(toolPathValues("Toolpath 1")),
              "Can't update Toolpath Tree tab. Toolpath will not be created.");
    // The toolpath is stored before the tree is called, and the failure does not take it back.
    EXPECT_EQ(toolPath().getNameString(), "Toolpath 1");
    EXPECT_EQ(com::test::liveBstrs(), bstrsBefore);
    // Stops the test before calls[0] is read from an empty list, and shows that the failed call
    // was not tried again.
    ASSERT_EQ(failingTree.calls.size(), 1u);
    EXPECT_EQ(failingTree.calls[0].id, ToolPathTreeDispatchId::addToolPathToTree);
    EXPECT_EQ(failingTree.calls[0].arguments[0].text, u"Toolpath 1");
}

TEST_F(ControllerFailureTest, FailingSelectionClearingIsReportedAfterTheTreeChanged) {
    failNextSelectionClearing();
    EXPECT_EQ(AddToolPathController(&document, tree.dispatch()).apply(toolPathValues("T")),
              "Can't clear selection. Toolpath will not be created.");
    EXPECT_THAT(tree.names(), ElementsAre("T"));

    // The segment is to go under T, so T's item is made current first, as the fixture does before
    // it adds its segments.
    tree.makeCurrent(tree.item(0));
    failNextSelectionClearing();
    EXPECT_EQ(AddSegmentController(&document, tree.dispatch())
                  .apply(SegmentValues{"A", 0.05, false, true, sketch(10), nullptr}),
              "Can't clear selection. Sketch segment will not be created.");
    EXPECT_THAT(tree.names(tree.item(0)), ElementsAre("A"));
}

TEST_F(ControllerFailureTest, SegmentWithoutSketchIsNeitherAddedNorSwappedIn) {
    addToolPathWithSegmentsAAndB();
    // The first null is the sketch and the second the start point. Only the sketch is required:
    // the fixture's segment A has no start point either.
    const SegmentValues noSketch{"C", 0.05, false, true, nullptr, nullptr};
    EXPECT_EQ(AddSegmentController(&document, tree.dispatch()).apply(noSketch),
              "Can't construct segment. Sketch segment will not be created.");
    // The text names A, not the requested C, because building the replacement fails before the
    // stored segment is touched.
    EXPECT_EQ(ModifySegmentController(&document, tree.dispatch(), toolPath().findSegment("A"))
                  .apply(noSketch),
              "Can't construct modified segment. Changes to the segment A will not be applied");
    ASSERT_EQ(toolPath().getSegments().size(), 2u);
    EXPECT_EQ(toolPath().getSegments()[0].getName(), "A");
    EXPECT_THAT(tree.names(tree.item(0)), ElementsAre("A", "B"));
}

TEST_F(ControllerFailureTest, FailingTreeCallAfterAModificationNamesTheItemAsItNowIs) {
    addToolPathWithSegmentsAAndB();
    const long bstrsBefore = com::test::liveBstrs();
    ModifySegmentController segment(&document, &failingTree, toolPath().findSegment("A"));
    SegmentValues values = segment.initialValues();
    values.name = "C";
    // Here the text already says C: the model was renamed before the tree call failed, and the
    // message uses the segment's name at that moment.
    EXPECT_EQ(segment.apply(values),
              "Can't update Toolpath Tree tab. Changes to the segment C will not be applied");
    EXPECT_EQ(toolPath().getSegments()[0].getName(), "C");

    ModifyToolPathController modifyToolPath(&document, &failingTree);
    ToolPathValues toolPathValues = modifyToolPath.initialValues();
    toolPathValues.name = "Renamed";
    EXPECT_EQ(
        modifyToolPath.apply(toolPathValues),
        "Can't update Toolpath Tree tab. Changes to the toolpath Renamed will not be applied");
    EXPECT_EQ(toolPath().getNameString(), "Renamed");
    EXPECT_EQ(com::test::liveBstrs(), bstrsBefore);
    // Both controllers share failingTree, so the first call is the segment's and the second the
    // toolpath's.
    ASSERT_EQ(failingTree.calls.size(), 2u);
    EXPECT_EQ(failingTree.calls[0].id, ToolPathTreeDispatchId::changeItemInTree);
    EXPECT_EQ(failingTree.calls[1].id, ToolPathTreeDispatchId::changeItemInTree);
}

TEST_F(ControllerFailureTest, ApplyingToARemovedToolPathFailsInItsFirstStep) {
    addToolPathWithSegmentsAAndB();
    ModifyToolPathController modifyToolPath(&document, tree.dispatch());
    AddSegmentController addSegment(&document, tree.dispatch());
    document.removeToolPath();
    // The two spaces before "will" surround an empty name: with the toolpath gone there is none to
    // put into the text.
    EXPECT_EQ(modifyToolPath.apply(toolPathValues("Renamed")),
              "Can't construct modified Toolpath. Changes to the toolpath  will not be applied");
    EXPECT_EQ(addSegment.apply(SegmentValues{"C", 0.05, false, true, sketch(10), nullptr}),
              "Can't construct segment. Sketch segment will not be created.");
    EXPECT_EQ(document.getToolPath(), nullptr);
    // The items outlive the removed toolpath: neither removing it from the document nor the two
    // failed applies, which ended before their tree step, changed the tree.
    EXPECT_THAT(tree.names(tree.item(0)), ElementsAre("A", "B"));
}

} // namespace
