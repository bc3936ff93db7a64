/*
 * Shows and removes a drag arrow in a simulated host and checks which manipulators the host's view
 * lists afterwards. The fixture opens a part, wraps it as a document and keeps one arrow object;
 * the tests call show() and remove() on it and read the result from the host's side through
 * shown(). Faults injected by member name make single host calls fail, which tells what show()
 * throws and whether the arrow can still be removed. Other tests follow the object's interfaces,
 * its module lock and the references it gives back.
 */
#include "HostSketches.h"

#include "swImplementation/Document.h"
#include "ui/DragArrowManipulator.h"
#include "ui/Manipulator.h"
#include "utils/Exceptions.h"
#include "utils/MathWrappers.h"
#include "utils/SldAppWrapper.h"

#include <atl/ComObject.h>
#include <atl/ComPtr.h>
#include <atl/Module.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace SldWorks;
using swhost::Fault;
using swhost::ui::Manipulator;

namespace {

using Arrow = ATL::CComObject<DragArrowManipulator>;

// The member order matters: the module must exist before the arrow that locks it, and the host
// document before its wrapper. Destruction runs backwards, so the arrow goes first and the module
// last.
class DragArrow : public HostSketches {
protected:
    // CreateInstance hands out an object with a reference count of zero. The pointer returned here
    // takes the first reference, so releasing the fixture's arrow destroys the object unless a
    // test holds another one.
    static CComPtr<Arrow> makeArrow() {
        Arrow* made = nullptr;
        EXPECT_EQ(Arrow::CreateInstance(&made), S_OK);
        return CComPtr<Arrow>(made);
    }
    CComPtr<IMathPoint> point(double x, double y, double z) {
        // Needs the connected application, which the base class sets in its constructor, before
        // the members that call this are initialised.
        return createMathPoint(SldAppWrapper::getMathUtility().get().p, x, y, z).get();
    }
    CComPtr<IMathVector> vector(double x, double y, double z) {
        return createMathVector(SldAppWrapper::getMathUtility().get().p, x, y, z).get();
    }
    // The entries are raw pointers. A test that looks at a manipulator after it has left the list
    // must hold a reference of its own.
    const std::vector<Manipulator*>& shown() const {
        return hostDocument->view()->manipulators().shown();
    }
    void show() { arrow->show(&document, direction, origin); }

    ATL::CAtlModule module;
    swhost::Document* hostDocument = open("part.json");
    SolidWorksImplementation::Document document{CComPtr<IModelDoc2>(hostDocument)};
    CComPtr<IMathPoint> origin = point(0.01, 0.02, 0);
    CComPtr<IMathVector> direction = vector(0, 0.02, 0);
    CComPtr<Arrow> arrow = makeArrow();
};

} // namespace

TEST_F(DragArrow, ShowingTwiceLeavesOneArrowOfFixedLengthAtTheOriginAlongTheDirection) {
    show();
    ASSERT_EQ(shown().size(), 1u);
    // Keeps the first manipulator alive so that isShown() can be asked after the second show, and
    // so that its address cannot be reused by the second one.
    const CComPtr<Manipulator> first(shown().front());

    const CComPtr<IMathPoint> secondOrigin = point(0, 0, 0);
    const CComPtr<IMathVector> secondDirection = vector(0.01, 0, 0);
    arrow->show(&document, secondDirection, secondOrigin);

    EXPECT_FALSE(first->isShown());
    ASSERT_EQ(shown().size(), 1u);
    const Manipulator& second = *shown().front();
    EXPECT_NE(&second, first.p);
    EXPECT_EQ(second.document(), static_cast<IModelDoc2*>(hostDocument));
    // The length does not follow the direction vector, which is 0.01 long here and 0.02 long in
    // the fixture.
    EXPECT_EQ(second.dragArrow().length(), 0.001);
    EXPECT_TRUE(second.dragArrow().fixedLength());
    // Pointers are compared: the host must have been given these very objects, not points or
    // vectors with equal values.
    EXPECT_EQ(second.dragArrow().origin(), secondOrigin.p);
    EXPECT_EQ(second.dragArrow().direction(), secondDirection.p);
}

TEST_F(DragArrow, RemoveTakesTheArrowAwayAndDoesNothingWithoutOne) {
    // Nothing has been shown yet; the third call below covers an arrow that was already removed.
    arrow->remove();
    show();
    arrow->remove();
    EXPECT_TRUE(shown().empty());
    arrow->remove();
    EXPECT_TRUE(shown().empty());
}

TEST_F(DragArrow, EveryManipulatorCallbackAnswersNotImplementedAndTheLengthStays) {
    show();
    ASSERT_EQ(shown().size(), 1u);
    Manipulator& shownArrow = *shown().front();
    // The parentheses mean a count and a value: eleven answers, each of them E_NOTIMPL.
    EXPECT_EQ(shownArrow.fireHandlerCallbacks(), std::vector<HRESULT>(11, E_NOTIMPL));
    EXPECT_EQ(shownArrow.dragArrow().length(), 0.001);
    EXPECT_EQ(shown().size(), 1u);
}

TEST_F(DragArrow, AnswersItsInterfacesWithIUnknownThroughIDispatchAndLocksTheModule) {
    // The lock is the one held by the fixture's arrow object.
    EXPECT_EQ(module.GetLockCount(), 1);
    CComPtr<IUnknown> unknown;
    CComPtr<IDispatch> dispatch;
    CComPtr<SWPublished::ISwManipulatorHandler2> handler;
    CComPtr<IDragArrowManipulator> notOffered;
    EXPECT_EQ(arrow->QueryInterface(com::iidOf<IUnknown>(), reinterpret_cast<void**>(&unknown)),
              S_OK);
    EXPECT_EQ(arrow.QueryInterface(&dispatch), S_OK);
    EXPECT_EQ(arrow.QueryInterface(&handler), S_OK);
    // The object drives a manipulator of this kind but does not offer its interface.
    EXPECT_EQ(arrow.QueryInterface(&notOffered), E_NOINTERFACE);
    // COM identity: asking for IUnknown must give the same address each time, here the one reached
    // through IDispatch.
    EXPECT_EQ(unknown.p, static_cast<IUnknown*>(dispatch.p));

    unknown.Release();
    dispatch.Release();
    handler.Release();
    // The last reference. Only now is the object destroyed and its lock given back; any pointer
    // above left unreleased would keep the count at 1.
    arrow.Release();
    EXPECT_EQ(module.GetLockCount(), 0);
}

// Destroying the object gives back the manipulator it held; with nobody holding it the host
// takes the arrow from the view.
TEST_F(DragArrow, DestroyedWithAnArrowShownItGivesBackEverythingItTook) {
    // Taken after the fixture has built its objects, so a difference can come only from showing
    // and releasing the arrow.
    const auto before = session().ledger.snapshot();
    show();
    arrow.Release();
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(session().ledger.changesSince(before), std::vector<std::string>{});
}

TEST_F(DragArrow, AManipulatorTheViewDoesNotCreateFailsWithItsCodeAfterTheOldArrowWent) {
    struct Case {
        const char* name;
        Fault fault;
        HRESULT code;
    };
    // S_FALSE counts as a failure even though SUCCEEDED accepts it, and S_OK without an object
    // fails too, with a message that ends in code 0.
    const Case cases[] = {
        {"failure", Fault::failure(E_FAIL), E_FAIL},
        {"S_FALSE with a manipulator", Fault::failure(S_FALSE), S_FALSE},
        {"S_OK without a manipulator", Fault::nullObject(S_OK), S_OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts up the old arrow that the failing call below must take away. No fault is cleared in
        // this loop, so it relies on each one being used up by the failing call.
        show();
        session().faults.inject("IModelView::CreateManipulator", c.fault);
        try {
            show();
            ADD_FAILURE() << "no exception";
        } catch (const Utils::ComStatusError& e) {
            EXPECT_EQ(e.code(), c.code);
            EXPECT_EQ(std::string(e.what()),
                      "Failed to create manipulator. error code : " + std::to_string(c.code));
        }
        EXPECT_TRUE(shown().empty());
        // Nothing is held after the failed creation, so this must do nothing.
        arrow->remove();
    }
}

// The manipulator made before the failure stays held: removing takes it from the view even
// where the host showed it and then answered a failure.
TEST_F(DragArrow, AFailedSettingOrShowThrowsTheCallsErrorAndRemoveStillTakesTheArrowAway) {
    struct Case {
        const char* member;
        const char* message;
    };
    // One row for each host call whose failure has its own message; the number expected below is
    // E_FAIL as a signed decimal.
    const Case cases[] = {
        {"IDragArrowManipulator::put_Length", "Failed to set length of DragArrowManipulator."},
        {"IDragArrowManipulator::put_FixedLength",
         "Failed to put fixed length in IDragArrowManipulator."},
        {"IDragArrowManipulator::put_Origin", "Failed to put origin of manipulator."},
        {"IDragArrowManipulator::put_Direction", "Failed to put direction of manipulator."},
        {"IManipulator::Show", "Failed to show manipulator."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        session().faults.inject(c.member, Fault::failure(E_FAIL));
        try {
            show();
            ADD_FAILURE() << "no exception";
        } catch (const Utils::ComStatusError& e) {
            EXPECT_EQ(std::string(e.what()), std::string(c.message) + " error code : -2147467259");
        }
        arrow->remove();
        EXPECT_TRUE(shown().empty());
    }
}

TEST_F(DragArrow, ANullSpecificManipulatorFailsFast) {
    // The call reports success but gives no object. That ends in gsl::fail_fast, not in a
    // ComStatusError with a code.
    session().faults.inject("IManipulator::GetSpecificManipulator", Fault::nullObject(S_OK));
    EXPECT_THROW(show(), gsl::fail_fast);
}
