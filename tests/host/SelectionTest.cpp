/*
 * Selects objects of a part through their own interfaces and reads the result back from the
 * document's selection manager. Each test starts with a freshly opened part, and the helpers
 * create select data with a mark, count entries and fetch them by index and mark. Select calls
 * report in two ways, by their result code and by a flag, and the tests look at both, because a
 * selection that did not happen still answers S_OK.
 */
#include "HostApplication.h"
#include "HostValues.h"

#include <sldworks/Constants.h>
#include <sldworks/Features.h>
#include <sldworks/Selection.h>
#include <sldworks/Sketch.h>

using namespace swhost;
using SldWorks::ISelectionMgr;

namespace {

class Selection : public TestSupport::HostApplication {
protected:
    void SetUp() override {
        part = open("part-with-sketch.json");
        CComPtr<IDispatch> manager;
        ASSERT_EQ(part->get_SelectionManager(&manager), S_OK);
        // The assignment adds a reference of its own before the temporary returned by the cast
        // goes away at the end of the line.
        selection = as<ISelectionMgr>(manager).p;
        ASSERT_NE(selection, nullptr);
    }
    CComPtr<SldWorks::ISelectData> dataWithMark(LONG mark) {
        CComPtr<SldWorks::ISelectData> data;
        EXPECT_EQ(selection->CreateSelectData(&data), S_OK);
        EXPECT_EQ(data->put_Mark(mark), S_OK);
        return data;
    }
    LONG count(LONG mark) {
        // Starts at -1, so a count that was never written cannot pass for an empty selection.
        LONG n = -1;
        EXPECT_EQ(selection->GetSelectedObjectCount2(mark, &n), S_OK);
        return n;
    }
    CComPtr<IDispatch> selected(LONG index, LONG mark) {
        CComPtr<IDispatch> object;
        EXPECT_EQ(selection->GetSelectedObject6(index, mark, &object), S_OK);
        return object;
    }

    // A plain pointer without a reference, to be left alone once the document is closed.
    Document* part = nullptr;
    CComPtr<ISelectionMgr> selection;
};

} // namespace

TEST_F(Selection, EntriesKeepTheirMarksAndOrder) {
    const auto sketch = object<SldWorks::IEntity>(part, {3});
    const auto point = object<SldWorks::ISketchPoint>(part, {5});
    const auto system = object<SldWorks::IFeature>(part, {2});
    VARIANT_BOOL done = VARIANT_FALSE;
    // The first argument says whether to append. FALSE starts a new selection, and the two calls
    // below pass TRUE to add to it.
    ASSERT_EQ(sketch->Select4(VARIANT_FALSE, dataWithMark(64), &done), S_OK);
    EXPECT_EQ(done, VARIANT_TRUE);
    ASSERT_EQ(point->Select4(VARIANT_TRUE, dataWithMark(128), &done), S_OK);
    ASSERT_EQ(system->Select2(VARIANT_TRUE, 32, &done), S_OK);

    EXPECT_EQ(count(SldWorks::swSelMarkAny), 3);
    EXPECT_EQ(count(128), 1);
    // Indexes start at 1 and count within the given mark: the point is the second entry overall
    // but the first with mark 128, and index 2 finds nothing there.
    EXPECT_EQ(as<SldWorks::ISketchPoint>(selected(1, 128)), point);
    EXPECT_EQ(as<SldWorks::IFeature>(selected(1, 32)), system);
    EXPECT_EQ(as<SldWorks::IEntity>(selected(1, SldWorks::swSelMarkAny)), sketch);
    EXPECT_EQ(selected(2, 128), nullptr);

    ASSERT_EQ(point->Select4(VARIANT_FALSE, dataWithMark(128), &done), S_OK);
    // Selecting without appending dropped the three earlier entries, the same point among them,
    // and left the new one.
    EXPECT_EQ(count(SldWorks::swSelMarkAny), 1);
    ASSERT_EQ(part->ClearSelection2(VARIANT_TRUE), S_OK);
    EXPECT_EQ(count(SldWorks::swSelMarkAny), 0);
}

TEST_F(Selection, ObjectsOfAPartLieInNoComponent) {
    const auto segment = object<SldWorks::ISketchSegment>(part, {8});
    VARIANT_BOOL done = VARIANT_FALSE;
    ASSERT_EQ(segment->Select4(VARIANT_FALSE, dataWithMark(0), &done), S_OK);
    CComPtr<IDispatch> component;
    ASSERT_EQ(selection->GetSelectedObjectsComponent4(1, 0, &component), S_OK);
    // In a part the answer is S_OK with a null component, so callers have to test the pointer and
    // not the result code.
    EXPECT_EQ(component, nullptr);
}

TEST_F(Selection, DeletedObjectsAndClosedDocumentsSelectNothing) {
    const auto point = object<SldWorks::ISketchPoint>(part, {4});
    const auto sketch = object<SldWorks::IEntity>(part, {3});
    // Removes the point in the model while its interface is still held, so the call below reaches
    // a live COM object for a deleted point.
    part->model().remove(4);
    // Starts as TRUE to show that the member itself writes FALSE.
    VARIANT_BOOL done = VARIANT_TRUE;
    ASSERT_EQ(point->Select4(VARIANT_FALSE, dataWithMark(128), &done), S_OK);
    EXPECT_EQ(done, VARIANT_FALSE);
    application->close(part);
    // The sketch was not deleted, so the refusal comes from the closed document alone. The
    // selection manager is still held and can still create the select data.
    ASSERT_EQ(sketch->Select4(VARIANT_FALSE, dataWithMark(64), &done), S_OK);
    EXPECT_EQ(done, VARIANT_FALSE);
}

TEST_F(Selection, FalseFlagFaultAnswersAsIfNothingWasSelected) {
    // The fault is found by interface and member name, so the call has to go through IEntity to
    // meet it.
    session().faults.inject("IEntity::Select4", Fault::falseFlag());
    VARIANT_BOOL done = VARIANT_TRUE;
    ASSERT_EQ(object<SldWorks::IEntity>(part, {3})->Select4(VARIANT_FALSE, dataWithMark(64), &done),
              S_OK);
    EXPECT_EQ(done, VARIANT_FALSE);
}
