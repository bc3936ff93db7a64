/*
 * Drives the manipulator wrappers against host objects that share one session and reads the
 * results back from those objects. Settings travel from the wrapper through the
 * IDragArrowManipulator interface into the arrow held by the manipulator, and showing the
 * manipulator enters it in the view's shelf. The failure cases arm one fault per call in the
 * session. Unlike the wrappers for boolean answers, these accept S_FALSE and throw only for real
 * failure codes.
 */
#include "HostCallRow.h"
#include "IdleDocument.h"
#include "objects/MathUtility.h"
#include "ui/Manipulator.h"
#include "utils/ManipulatorWrappers.h"
#include "utils/QueryInterface.h"
#include "utils/VariantConversion.h"

#include <atl/ComPtr.h>

#include <gtest/gtest.h>

using namespace swhost;
using namespace swhost::ui;
using namespace SldWorks;

namespace {

class ManipulatorCalls : public ::testing::Test {
protected:
    std::shared_ptr<Session> session = std::make_shared<Session>();
    // Declared before the manipulator, which is built from it and from the session. The first test
    // reads the shelf to see what is shown.
    std::shared_ptr<ManipulatorShelf> view = std::make_shared<ManipulatorShelf>(session);
    CComPtr<Manipulator> manipulator{new Manipulator(session, view, nullptr)};
    CComPtr<IModelDoc2> document{new TestSupport::IdleDocument(session)};
    CComPtr<MathUtility> math{new MathUtility(session)};

    // The specific manipulator has to be queried for the drag-arrow interface. This goes through
    // GetSpecificManipulator, so a fault armed for that member would also hit this helper.
    CComPtr<IDragArrowManipulator> arrow() {
        return queryInterface<IDragArrowManipulator>(getSpecificManipulator(manipulator)).get();
    }
    CComPtr<IMathPoint> origin() {
        CComPtr<IDispatch> made;
        math->CreatePoint(vectorDoubleToSafeArray({0.01, 0, 0}), &made);
        return queryInterface<IMathPoint>(made).get();
    }
    CComPtr<IMathVector> direction() {
        CComPtr<IDispatch> made;
        math->CreateVector(vectorDoubleToSafeArray({0, 1, 0}), &made);
        return queryInterface<IMathVector>(made).get();
    }
};

} // namespace

TEST_F(ManipulatorCalls, TheArrowGetsItsSettingsAndIsShownInTheDocument) {
    CComPtr<IDragArrowManipulator> dragArrow = arrow();
    const CComPtr<IMathPoint> at = origin();
    const CComPtr<IMathVector> along = direction();
    putLength(dragArrow, 0.001);
    putFixedLength(dragArrow, true);
    putOrigin(dragArrow, at);
    putDirection(dragArrow, along);
    showManipulator(manipulator, document);

    // The host's own arrow, read directly so that the check does not lean on the wrappers under
    // test.
    const DragArrow& held = manipulator->dragArrow();
    EXPECT_EQ(held.length(), 0.001);
    EXPECT_TRUE(held.fixedLength());
    // Compares pointers: the arrow has to hold the very point and vector it was given, not equal
    // copies.
    EXPECT_EQ(held.origin(), at.p);
    EXPECT_EQ(held.direction(), along.p);
    EXPECT_EQ(view->shown(), std::vector<Manipulator*>{manipulator.p});
    EXPECT_EQ(manipulator->document(), document.p);
}

TEST_F(ManipulatorCalls, ANullSpecificManipulatorThatPassedTheTestFailsFast) {
    // S_FALSE passes the status test, so the null object gets as far as the wrapper's non-null
    // result and fails fast there instead of giving a ComStatusError.
    session->faults.inject("IManipulator::GetSpecificManipulator", Fault::nullObject(S_FALSE));
    EXPECT_THROW(getSpecificManipulator(manipulator), gsl::fail_fast);
}

TEST_F(ManipulatorCalls, AFailureThrowsWithTheCallsMessageWhileSFalsePasses) {
    // Fetched before any fault is armed. This pointer and the fixture's members own the objects
    // behind the raw pointers that the table's lambdas copy, so they have to outlive the table.
    const CComPtr<IDragArrowManipulator> heldArrow = arrow();
    IDragArrowManipulator* dragArrow = heldArrow;
    IManipulator* target = manipulator;
    IModelDoc2* doc = document;
    const CComPtr<IMathPoint> at = origin();
    const CComPtr<IMathVector> along = direction();
    const std::vector<HostCallRow> rows = {
        {"IManipulator::GetSpecificManipulator", [=] { getSpecificManipulator(target); },
         "Failed to get specific manipulator."},
        {"IDragArrowManipulator::put_Direction", [=] { putDirection(dragArrow, along); },
         "Failed to put direction of manipulator."},
        {"IDragArrowManipulator::put_FixedLength", [=] { putFixedLength(dragArrow, true); },
         "Failed to put fixed length in IDragArrowManipulator."},
        {"IDragArrowManipulator::put_Length", [=] { putLength(dragArrow, 0.001); },
         "Failed to set length of DragArrowManipulator."},
        {"IDragArrowManipulator::put_Origin", [=] { putOrigin(dragArrow, at); },
         "Failed to put origin of manipulator."},
        {"IManipulator::Show", [=] { showManipulator(target, doc); },
         "Failed to show manipulator."},
    };
    for (const HostCallRow& row : rows) {
        SCOPED_TRACE(row.member);
        session->faults.inject(row.member, Fault::failure(E_FAIL));
        expectComStatusError(row.call, row.message, E_FAIL);
        // The E_FAIL fault was used up by the call before, so this one alone decides the second
        // answer.
        session->faults.inject(row.member, Fault::failure(S_FALSE));
        EXPECT_NO_THROW(row.call());
    }
}
