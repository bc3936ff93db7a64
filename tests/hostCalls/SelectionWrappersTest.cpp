/*
 * Selects sketches and sketch points under a mark, reads them back, finds their components and
 * clears or deselects them, all through the wrappers. The selection belongs to the open document,
 * so later calls in a test see what earlier ones selected. Armed faults replace the answer of one
 * host call and show how a failure code, a false flag or a null object becomes an exception.
 */
#include "HostCallsTest.h"

#include "utils/ComponentWrappers.h"
#include "utils/Exceptions.h"
#include "utils/SelectionWrappers.h"
#include "utils/StringConvertion.h"

#include <gsl/gsl>

#include <functional>

namespace {

using SldWorks::IModelDoc2;
using SldWorks::ISketch;
using SldWorks::ISketchPoint;
using swhost::Fault;

// Two different marks keep sketches and points apart within one selection: a query for one mark
// leaves out entries made with the other.
constexpr LONG kSketchMark = 64;
constexpr LONG kPointMark = 128;

class SelectionWrappers : public HostCallsTest {
protected:
    // Counts the entries with the given mark; tests pass swSelMarkAny when the whole selection has
    // to be empty.
    LONG selectedCount(IModelDoc2* document, LONG mark) {
        return getSelectedObjectCount(getSelectionManager(document).get(), mark);
    }

    swhost::Document* part = open("part.json");
    CComPtr<ISketch> sketch1 = object<ISketch>(part, {3});
    CComPtr<ISketch> sketch2 = object<ISketch>(part, {21});
    CComPtr<ISketchPoint> point = object<ISketchPoint>(part, {5});
};

TEST_F(SelectionWrappers, SelectingWithoutAppendReplacesTheSelection) {
    selectSketch(part, sketch1, false, kSketchMark);
    selectSketch(part, sketch2, true, kSketchMark);
    EXPECT_EQ(selectedCount(part, kSketchMark), 2);
    // With append false the two entries are cleared first, so the count goes from 2 to 1 although
    // sketch2 was already selected.
    selectSketch(part, sketch2, false, kSketchMark);
    const auto selected = getSelectedObjects(part, kSketchMark);
    ASSERT_EQ(selected.size(), 1u);
    // IsEqualObject compares COM identity, which holds even where two interface pointers to the
    // same object differ.
    EXPECT_TRUE(CComPtr<IDispatch>(selected[0].get()).IsEqualObject(sketch2));
}

TEST_F(SelectionWrappers, SketchPointSelectionLeavesClearingToTheHost) {
    selectSketchSegment(part, point, false, kPointMark);
    const auto points = getSelectedObjects(part, kPointMark);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_TRUE(CComPtr<IDispatch>(points[0].get()).IsEqualObject(point));
    // A clear would meet the armed failure; only the entity selection makes one.
    session().faults.inject("IModelDoc2::ClearSelection2", Fault::failure(E_FAIL));
    // This call must leave the armed clear failure unused. The sketch selection after it runs into
    // the failure and uses it up, which is why clearSelection then succeeds.
    EXPECT_NO_THROW(selectSketchSegment(part, point, false, kPointMark));
    EXPECT_THROW(selectSketch(part, sketch1, false, kSketchMark), Utils::ComStatusError);
    clearSelection(part, true);
    EXPECT_EQ(selectedCount(part, SldWorks::swSelMarkAny), 0);
}

TEST_F(SelectionWrappers, FalseSelectAnswerIsAFailure) {
    // The host call succeeds with S_OK but answers false, so a check of the status code alone
    // would miss that nothing was selected.
    inject("IEntity::Select4", Fault::falseFlag());
    EXPECT_EQ(thrownText<Utils::Failed>([&] { selectSketch(part, sketch1, true, kSketchMark); }),
              "Failed to select an entity. ::SldWorks::IEntity::Select4 has returned false and "
              "S_OK");
    inject("ISketchPoint::Select4", Fault::falseFlag());
    EXPECT_EQ(
        thrownText<Utils::Failed>([&] { selectSketchSegment(part, point, true, kPointMark); }),
        "Failed to select sketch point. ::SldWorks::ISketchSegment::Select4 has returned "
        "false and S_OK");
}

TEST_F(SelectionWrappers, SelectDataNeedsAnObject) {
    inject("ISelectionMgr::CreateSelectData", Fault::nullObject());
    EXPECT_EQ(thrownText<Utils::NullPtr>([&] { createSelectData(part, kSketchMark); }),
              "Failed to create select data. CreateSelectData function returned nullptr.");
    // The null answer comes with E_FAIL here, and the wrapper still reports the missing object
    // instead of the code.
    inject("IModelDoc2::get_SelectionManager", Fault::nullObject(E_FAIL));
    EXPECT_EQ(thrownText<Utils::NullPtr>([&] { getSelectionManager(part); }),
              "Failed to get the selection manager. get_SelectionManager function returned "
              "nullptr.");
}

TEST_F(SelectionWrappers, SelectedObjectFailureNamesItsIndex) {
    selectSketch(part, sketch1, false, kSketchMark);
    selectSketch(part, sketch2, true, kSketchMark);
    // Faults on one member are used in the order they were armed, one for each call. Index 1 gets
    // S_OK and index 2 gets E_FAIL, so the text names 2; indices count from 1.
    inject("ISelectionMgr::GetSelectedObject6", Fault::failure(S_OK));
    inject("ISelectionMgr::GetSelectedObject6", Fault::failure(E_FAIL));
    EXPECT_EQ(thrownText<Utils::ComStatusError>([&] { getSelectedObjects(part, kSketchMark); }),
              "Can't get selected object with index = 2 error code : -2147467259");
    // A null object with a success code breaks a gsl contract and ends in fail_fast, not in one of
    // the Utils exceptions.
    inject("ISelectionMgr::GetSelectedObject6", Fault::nullObject());
    EXPECT_THROW(getSelectedObjects(part, kSketchMark), gsl::fail_fast);
}

TEST_F(SelectionWrappers, SelectedComponentsSkipEntriesOutsideComponents) {
    swhost::Document* assembly = open("assembly.json");
    const auto inComponent = object<ISketch>(assembly, {1, 3});
    selectSketch(assembly, inComponent, false, kSketchMark);
    // The point carries the other mark, so the query for the sketch mark gives one component and
    // not two.
    selectSketchSegment(assembly, object<ISketchPoint>(assembly, {1, 5}), true, kPointMark);
    const auto components = getSelectedComponents(assembly, kSketchMark);
    ASSERT_EQ(components.size(), 1u);
    EXPECT_EQ(toUtf8(getComponentName(components[0])), "Part1-1");

    // A sketch selected in a plain part lies in no component, and the result is then empty instead
    // of holding a null entry.
    selectSketch(part, sketch1, false, kSketchMark);
    EXPECT_TRUE(getSelectedComponents(part, kSketchMark).empty());
}

TEST_F(SelectionWrappers, NoSelectionMakesNoComponentLookup) {
    inject("ISelectionMgr::GetSelectedObjectsComponent4", Fault::failure(E_FAIL));
    EXPECT_TRUE(getSelectedComponents(part, kSketchMark).empty());
    // The fault is still pending, which shows that the host was not asked for a component. It is
    // cleared by hand because no call used it up.
    EXPECT_EQ(session().faults.pending("ISelectionMgr::GetSelectedObjectsComponent4"), 1);
    session().faults.clear();
}

TEST_F(SelectionWrappers, DeselectingAComponentDropsWhatLiesInIt) {
    swhost::Document* assembly = open("assembly.json");
    selectSketch(assembly, object<ISketch>(assembly, {1, 3}), false, kSketchMark);
    const auto component = getComponent(object<SldWorks::IEntity>(assembly, {1, 3}));
    // The sketch was selected, not the component itself, yet deselecting the component removes it
    // from the selection.
    deSelectComponent(assembly, component);
    EXPECT_EQ(selectedCount(assembly, SldWorks::swSelMarkAny), 0);
}

// One row of the failure table: the host member that fails, the start of the expected text and the
// wrapper call that reaches the member.
struct FailingCall {
    const char* member;
    const char* message;
    std::function<void()> call;
};

TEST_F(SelectionWrappers, FailuresCarryTheHostsCode) {
    swhost::Document* assembly = open("assembly.json");
    const auto component = getComponent(object<SldWorks::IEntity>(assembly, {1, 3}));
    // Without a selected sketch the component lookup would not be reached. The select calls in the
    // table append, so they do not clear this selection beforehand.
    selectSketch(part, sketch1, false, kSketchMark);
    const std::vector<FailingCall> calls{
        {"IModelDoc2::get_SelectionManager",
         "Failed to get selection manager. Function getSelectionManager",
         [&] { getSelectionManager(part); }},
        {"ISelectionMgr::CreateSelectData", "Failed to create select data.",
         [&] { createSelectData(part, kSketchMark); }},
        {"ISelectData::put_Mark", "Failed to set apropriate selection mark into select data.",
         [&] { createSelectData(part, kSketchMark); }},
        {"ISelectionMgr::GetSelectedObjectCount2",
         "Failed to get selected object count. Function getSelectedObjectCount",
         [&] { getSelectedObjects(part, kSketchMark); }},
        {"ISelectionMgr::GetSelectedObjectsComponent4",
         "Failed to get selected object. Function getSelectedComponents",
         [&] { getSelectedComponents(part, kSketchMark); }},
        {"IModelDoc2::ClearSelection2", "Failed to clear selection.",
         [&] { clearSelection(part, false); }},
        {"IEntity::Select4", "Failed to select an entity",
         [&] { selectSketch(part, sketch1, true, kSketchMark); }},
        {"ISketchPoint::Select4", "Failed to select sketch segment",
         [&] { selectSketchSegment(part, point, true, kPointMark); }},
        {"IModelDoc2::DeSelectByID", "Failed to deselect component. Function deSelectComponent",
         [&] { deSelectComponent(assembly, component); }},
    };
    for (const FailingCall& c : calls) {
        // The call in the same pass uses the fault up, so the next row starts with a host that
        // answers normally again.
        inject(c.member, Fault::failure(E_FAIL));
        EXPECT_EQ(thrownText<Utils::ComStatusError>(c.call),
                  std::string(c.message) + " error code : -2147467259");
    }
}

TEST_F(SelectionWrappers, FailedSelectionLeavesTheClearedSelection) {
    selectSketch(part, sketch1, false, kSketchMark);
    inject("ISelectionMgr::CreateSelectData", Fault::failure(E_FAIL));
    // Clearing comes before the select data is created, so a failure there leaves neither sketch1
    // nor sketch2 selected.
    EXPECT_THROW(selectSketch(part, sketch2, false, kSketchMark), Utils::ComStatusError);
    EXPECT_EQ(selectedCount(part, SldWorks::swSelMarkAny), 0);
}

} // namespace
