// What the pages ask the controllers before applying: the values to show, whether a name may
// be used, and the tree disabled while a page is open.
#include "ControllerFixture.h"
#include "RecordingDispatch.h"

#include "ui/ModifySegmentController.h"
#include "ui/ModifyToolPathController.h"
#include "utils/Exceptions.h"
#include "utils/ToolPathTreeDispatchIds.h"

#include <comsupport/ComError.h>

#include <functional>
#include <memory>

using namespace ControllersTest;

namespace {

// Checks the questions a page puts to a controller outside apply: initialValues, isNameValid and
// setTreeDisabled. The add controllers offer defaults, while the modify controllers and the
// segment name check read the document's current toolpath, so those tests first let the fixture
// add one. Where apply turns a failing step into text, these calls let the exception out to the
// caller.
TEST_F(ControllerFixture, NewItemsStartFromTheDefaults) {
    const ToolPathValues toolPath =
        AddToolPathController(&document, tree.dispatch()).initialValues();
    EXPECT_EQ(toolPath.name, "Toolpath");
    EXPECT_EQ(toolPath.clearanceHeight, 0.03);
    EXPECT_EQ(toolPath.retractHeight, 0.02);
    EXPECT_EQ(toolPath.tcpSpeed, 0.05);
    EXPECT_EQ(toolPath.toolHeight, 0.001);
    EXPECT_EQ(toolPath.freeMovementSpeed, 0.1);
    EXPECT_EQ(toolPath.tolerance, 1e-5);
    EXPECT_EQ(toolPath.coordinateSystem, nullptr);

    const SegmentValues segment = AddSegmentController(&document, tree.dispatch()).initialValues();
    EXPECT_EQ(segment.name, "");
    EXPECT_EQ(segment.tcpSpeed, 0.05);
    EXPECT_FALSE(segment.flipTravelDirection);
    EXPECT_TRUE(segment.useSharedTcpSpeed);
    EXPECT_EQ(segment.sketch, nullptr);
    EXPECT_EQ(segment.startPoint, nullptr);
}

// The names in use are Toolpath, A and B. A controller that edits an item leaves that item's own
// name out of the comparison, so that a page can be confirmed without renaming.
TEST_F(ControllerFixture, NamesAreCheckedExactlyAgainstEveryItemButTheOneEdited) {
    addToolPathWithSegmentsAAndB();
    AddToolPathController addToolPath(&document, tree.dispatch());
    ModifyToolPathController modifyToolPath(&document, tree.dispatch());
    AddSegmentController addSegment(&document, tree.dispatch());
    ModifySegmentController modifyA(&document, tree.dispatch(), toolPath().findSegment("A"));
    struct Case {
        const char* controller;
        std::function<bool(const std::string&)> isNameValid;
        const char* name;
        bool valid;
    };
    // Captures the controller by reference, so the controllers must outlive the cases; they do,
    // being locals declared above the table.
    const auto of = [](const auto& controller) {
        return [&controller](const std::string& name) { return controller.isNameValid(name); };
    };
    // Adding a toolpath accepts even names in use, as the new toolpath replaces the stored one
    // together with its segments. For the others, "toolpath" and "A " pass beside Toolpath and A
    // because neither case nor trailing spaces are evened out.
    const Case cases[] = {
        {"add toolpath", of(addToolPath), "A", true},
        {"add toolpath", of(addToolPath), "Toolpath", true},
        {"modify toolpath", of(modifyToolPath), "Toolpath", true},
        {"modify toolpath", of(modifyToolPath), "C", true},
        {"modify toolpath", of(modifyToolPath), "A", false},
        {"add segment", of(addSegment), "Toolpath", false},
        {"add segment", of(addSegment), "A", false},
        {"add segment", of(addSegment), "B", false},
        {"add segment", of(addSegment), "C", true},
        {"add segment", of(addSegment), "toolpath", true},
        {"add segment", of(addSegment), "A ", true},
        {"modify segment A", of(modifyA), "A", true},
        {"modify segment A", of(modifyA), "C", true},
        {"modify segment A", of(modifyA), "B", false},
        {"modify segment A", of(modifyA), "Toolpath", false},
    };
    // The name is printed in quotes so that the trailing space of "A " can be seen when that case
    // fails.
    for (const auto& c : cases) {
        EXPECT_EQ(c.isNameValid(c.name), c.valid) << c.controller << " \"" << c.name << '"';
    }
}

TEST_F(ControllerFixture, EveryControllerDisablesAndEnablesTheTree) {
    addToolPathWithSegmentsAAndB();
    std::vector<std::pair<const char*, std::function<void(bool)>>> controllers;
    // Takes the shared pointer by value, unlike the helper in the name test: these controllers are
    // created inside the calls below, and the stored function is what keeps each alive until the
    // loop has used it.
    const auto of = [](auto controller) {
        return [controller](bool disabled) { controller->setTreeDisabled(disabled); };
    };
    controllers.emplace_back(
        "add toolpath", of(std::make_shared<AddToolPathController>(&document, tree.dispatch())));
    controllers.emplace_back("modify toolpath", of(std::make_shared<ModifyToolPathController>(
                                                    &document, tree.dispatch())));
    controllers.emplace_back(
        "add segment", of(std::make_shared<AddSegmentController>(&document, tree.dispatch())));
    controllers.emplace_back("modify segment",
                             of(std::make_shared<ModifySegmentController>(
                                 &document, tree.dispatch(), toolPath().findSegment("B"))));
    // Each round ends with the tree enabled again, so the next controller's disabling is seen as a
    // change and not as a leftover.
    for (const auto& [name, setTreeDisabled] : controllers) {
        setTreeDisabled(true);
        EXPECT_FALSE(tree.isEnabled()) << name;
        setTreeDisabled(false);
        EXPECT_TRUE(tree.isEnabled()) << name;
    }
}

TEST_F(ControllerFixture, QuestionsToAControllerWhoseToolPathIsGoneFailAsMissingObjects) {
    addToolPathWithSegmentsAAndB();
    ModifyToolPathController modifyToolPath(&document, tree.dispatch());
    AddSegmentController addSegment(&document, tree.dispatch());
    // Removed only after both controllers exist, so the calls below fail when they look for the
    // toolpath and not during construction.
    document.removeToolPath();
    EXPECT_THROW(modifyToolPath.initialValues(), Utils::NullPtr);
    EXPECT_THROW(modifyToolPath.isNameValid("C"), Utils::NullPtr);
    EXPECT_THROW(addSegment.isNameValid("C"), Utils::NullPtr);
}

TEST_F(ControllerFixture, NullModelTreeOrSegmentIsRefused) {
    // Typed variables let the null reach the run-time check that throws gsl::fail_fast;
    // gsl::not_null rejects a literal nullptr at compile time. Each statement below passes a
    // single null, so the refusal can only concern that argument.
    SolidWorksImplementation::Document* noModel = nullptr;
    IDispatch* noTree = nullptr;
    ToolPathModel::Segment* noSegment = nullptr;
    EXPECT_THROW(AddToolPathController(noModel, tree.dispatch()), gsl::fail_fast);
    EXPECT_THROW(AddSegmentController(&document, noTree), gsl::fail_fast);
    EXPECT_THROW(ModifySegmentController(&document, tree.dispatch(), noSegment), gsl::fail_fast);
}

TEST_F(ControllerFixture, FailingTreeCallWhenDisablingThrowsTheComSupportError) {
    RecordingDispatch failing;
    // The call itself fails with DISP_E_EXCEPTION and carries E_FAIL as the code of the exception.
    // The error caught below must hold E_FAIL, the inner code, not the general one.
    failing.answer = DISP_E_EXCEPTION;
    failing.exceptionCode = E_FAIL;
    AddToolPathController controller(&document, &failing);
    try {
        controller.setTreeDisabled(true);
        // Reached only when setTreeDisabled returns normally; without it the test would go on and
        // miss the absent exception.
        FAIL() << "no exception";
    } catch (const _com_error& error) {
        EXPECT_EQ(error.Error(), E_FAIL);
    }
    // Guards the reads of calls[0]. The recorded flag 1 is the true passed to setTreeDisabled, so
    // the request had reached the tree before it failed.
    ASSERT_EQ(failing.calls.size(), 1u);
    EXPECT_EQ(failing.calls[0].id, ToolPathTreeDispatchId::setDisableTree);
    EXPECT_EQ(failing.calls[0].arguments[0].flag, 1);
}

} // namespace
