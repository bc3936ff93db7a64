/*
 * Exercises drag arrow manipulators from creation through settings and display to their callbacks.
 * A ManipulatorShelf stands for one view: it makes manipulators for a given handler and lists
 * those shown in it. The tests act through the COM interfaces and cast to Manipulator or DragArrow
 * to read the state behind them. The fixture owns the handler as a plain member, so it outlives
 * the manipulators that a test body holds.
 */
#include "ui/Manipulator.h"
#include "objects/MathUtility.h"

#include "IdleDocument.h"
#include "TestComObject.h"

#include <atl/ComPtr.h>
#include <atl/ComVariant.h>
#include <com/SafeArray.h>
#include <sldworks/Constants.h>

#include <gtest/gtest.h>

using namespace swhost;
using namespace swhost::ui;
using namespace SldWorks;

namespace {

// Answers every callback with E_NOTIMPL and counts them.
class IdleHandler final
    : public TestSupport::CountedObject<IDispatch, SWPublished::ISwManipulatorHandler2> {
public:
    HRESULT OnDelete(IDispatch*) override { return idle(); }
    HRESULT OnDirectionFlipped(IDispatch*) override { return idle(); }
    HRESULT OnDoubleValueChanged(IDispatch*, LONG, double*, VARIANT_BOOL*) override {
        return idle();
    }
    HRESULT OnEndDrag(IDispatch*, LONG) override { return idle(); }
    HRESULT OnEndNoDrag(IDispatch*, LONG) override { return idle(); }
    HRESULT OnHandleRmbSelected(IDispatch*, LONG) override { return idle(); }
    HRESULT OnHandleSelected(IDispatch*, LONG) override { return idle(); }
    HRESULT OnItemSetFocus(IDispatch*, LONG) override { return idle(); }
    HRESULT OnStringValueChanged(IDispatch*, LONG, BSTR*, VARIANT_BOOL*) override { return idle(); }
    HRESULT OnUpdateDrag(IDispatch*, LONG, IDispatch*) override { return idle(); }
    HRESULT OnHandleLmbSelected(IDispatch*) override { return idle(); }

    int calls = 0;

private:
    // Each override ends here, so the counter is a total over all callbacks and does not tell them
    // apart.
    HRESULT idle() {
        ++calls;
        return E_NOTIMPL;
    }
};

class ManipulatorTest : public ::testing::Test {
protected:
    // Takes the view as an argument because one test compares two views; the handler is the
    // fixture's in both.
    CComPtr<IManipulator> create(ManipulatorShelf& view) {
        CComPtr<IManipulator> manipulator;
        EXPECT_EQ(view.create(swDragArrowManipulator, &handler, &manipulator), S_OK);
        return manipulator;
    }
    // CreatePoint hands out an IDispatch, so the typed interface has to be queried for. Failures
    // are not checked on the way: a null result from CreatePoint would be dereferenced by the
    // query.
    CComPtr<IMathPoint> point(double x, double y, double z) {
        CComVariant values = doubles({x, y, z});
        CComPtr<IDispatch> made;
        math->CreatePoint(values, &made);
        CComPtr<IMathPoint> result;
        made->QueryInterface(com::iidOf<IMathPoint>(), reinterpret_cast<void**>(&result));
        return result;
    }
    // Builds the array of VT_R8 values that the math utility takes for coordinates.
    static CComVariant doubles(const std::vector<double>& values) {
        SAFEARRAY* array = SafeArrayCreateVector(VT_R8, 0, static_cast<ULONG>(values.size()));
        for (LONG i = 0; i < static_cast<LONG>(values.size()); ++i) {
            double value = values[static_cast<std::size_t>(i)];
            // SafeArrayPutElement copies from the address it gets, so a local value will do, and
            // it takes its index by pointer to LONG.
            SafeArrayPutElement(array, &i, &value);
        }
        // The variant makes its own copy of the array, which is why the original has to be
        // destroyed here and may be without harming the result.
        CComVariant result(static_cast<const SAFEARRAY*>(array));
        SafeArrayDestroy(array);
        return result;
    }

    // The session comes first because the view, the math utility and the document are all built
    // from it.
    std::shared_ptr<Session> session = std::make_shared<Session>();
    IdleHandler handler;
    std::shared_ptr<ManipulatorShelf> view = std::make_shared<ManipulatorShelf>(session);
    CComPtr<MathUtility> math{new MathUtility(session)};
    CComPtr<IModelDoc2> document{new TestSupport::IdleDocument(session)};
};

} // namespace

TEST_F(ManipulatorTest, OnlyDragArrowsWithAManipulatorHandlerAreMade) {
    CComPtr<IManipulator> made;
    EXPECT_EQ(view->create(swTriadManipulator, &handler, &made), E_NOTIMPL);
    // A math object is a valid IDispatch but does not answer the handler interface, so it reaches
    // the interface check rather than the null check.
    CComPtr<IDispatch> notAHandler(math->canonical());
    EXPECT_EQ(view->create(swDragArrowManipulator, notAHandler, &made), E_INVALIDARG);
    EXPECT_EQ(view->create(swDragArrowManipulator, nullptr, &made), E_INVALIDARG);
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(handler.references, 0u) << "the manipulator does not keep its handler";
}

TEST_F(ManipulatorTest, TheDragArrowIsOneObjectThatKeepsItsSettings) {
    CComPtr<IManipulator> manipulator = create(*view);
    CComPtr<IDispatch> first;
    CComPtr<IDispatch> second;
    // Asked twice to show that the arrow belongs to the manipulator: both calls must give the same
    // object, or settings made through one pointer would be lost to the other.
    ASSERT_EQ(manipulator->GetSpecificManipulator(&first), S_OK);
    ASSERT_EQ(manipulator->GetSpecificManipulator(&second), S_OK);
    EXPECT_EQ(first, second);
    CComPtr<IDragArrowManipulator> arrow;
    ASSERT_EQ(first->QueryInterface(com::iidOf<IDragArrowManipulator>(),
                                    reinterpret_cast<void**>(&arrow)),
              S_OK);

    CComPtr<IMathPoint> origin = point(0.01, 0.02, 0);
    CComPtr<IDispatch> direction;
    math->CreateVector(doubles({0, 0, 1}), &direction);
    CComPtr<IMathVector> directionVector;
    direction->QueryInterface(com::iidOf<IMathVector>(),
                              reinterpret_cast<void**>(&directionVector));
    EXPECT_EQ(arrow->put_Length(0.001), S_OK);
    EXPECT_EQ(arrow->put_FixedLength(VARIANT_TRUE), S_OK);
    EXPECT_EQ(arrow->put_Origin(origin), S_OK);
    EXPECT_EQ(arrow->put_Direction(directionVector), S_OK);
    // The refused null must leave the earlier origin in place, which the check of held.origin()
    // below confirms.
    EXPECT_EQ(arrow->put_Origin(nullptr), E_INVALIDARG);

    // Reads the stored settings from the host object, so the test does not depend on the
    // interface's own getters.
    const DragArrow& held = static_cast<Manipulator*>(manipulator.p)->dragArrow();
    EXPECT_EQ(held.length(), 0.001);
    EXPECT_TRUE(held.fixedLength());
    EXPECT_EQ(held.origin(), origin.p);
    EXPECT_EQ(held.direction(), directionVector.p);
}

TEST_F(ManipulatorTest, AViewCountsEachShownArrowOnceUntilRemovedOrReleased) {
    auto otherView = std::make_shared<ManipulatorShelf>(session);
    CComPtr<IManipulator> first = create(*view);
    CComPtr<IManipulator> second = create(*view);
    CComPtr<IManipulator> elsewhere = create(*otherView);
    IModelDoc2* doc = document;
    // Without a document there is nothing to show the arrow in, and the failed call must not put
    // it on the view's list.
    EXPECT_EQ(first->Show(nullptr), E_INVALIDARG);
    EXPECT_TRUE(view->shown().empty());

    EXPECT_EQ(first->Show(doc), S_OK);
    // Showing an arrow again succeeds but does not list it twice; the size stays 1.
    EXPECT_EQ(first->Show(doc), S_OK);
    EXPECT_EQ(view->shown().size(), 1u);
    EXPECT_EQ(static_cast<Manipulator*>(first.p)->document(), doc);
    second->Show(doc);
    // This arrow came from the other view, so it is listed there although the document is the
    // same: the count goes to 2 here and 1 there.
    elsewhere->Show(doc);
    EXPECT_EQ(view->shown().size(), 2u);
    EXPECT_EQ(otherView->shown().size(), 1u);

    EXPECT_EQ(first->Remove(), S_OK);
    // Removing an arrow that is no longer shown succeeds too and leaves the other one listed.
    EXPECT_EQ(first->Remove(), S_OK);
    EXPECT_EQ(view->shown(), std::vector<Manipulator*>{static_cast<Manipulator*>(second.p)});
    // This is the only reference to the second arrow, so releasing it destroys an arrow that is
    // still shown. It has to leave the list by itself, since shown() gives plain pointers that
    // would otherwise dangle.
    second.Release();
    EXPECT_TRUE(view->shown().empty());
}

TEST_F(ManipulatorTest, FiringTheCallbacksReachesEveryHandlerMethodOnce) {
    CComPtr<IManipulator> manipulator = create(*view);
    const std::vector<HRESULT> answers =
        static_cast<Manipulator*>(manipulator.p)->fireHandlerCallbacks();
    // IdleHandler overrides eleven callbacks. Each answer is collected even though it is a failure
    // code, so one refusal does not stop the rest; a callback added to the interface changes both
    // numbers.
    EXPECT_EQ(answers, std::vector<HRESULT>(11, E_NOTIMPL));
    EXPECT_EQ(handler.calls, 11);
}
