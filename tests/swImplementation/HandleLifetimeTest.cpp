/*
 * Makes sure that handles leave the session's ledger of host objects as they found it, and that no
 * handle can be built around an empty pointer.
 */
#include "HandleFixture.h"

#include "swImplementation/HandleFactories.h"

#include <mfc/Exceptions.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace SolidWorksImplementation;
using Status = CadAbstractionLayer::ValidityStatus;
using HandleLifetime = HandleFixture;

TEST_F(HandleLifetime, HandlesGiveBackEveryHostObjectTheyTook) {
    swhost::Document* document = part();
    // Taken once the document is open, so that opening it does not count as a change.
    const auto before = application->session().ledger.snapshot();
    {
        const auto system =
            makeCoordinateSystemFromSelection(document, object(document, {CoordinateSystem1}));
        const auto sketch = makeSketchItemFromSelection(document, object(document, {Triangle}));
        const auto point =
            makeSketchPointFromSelection(document, object(document, {TrianglePoint}));
        EXPECT_EQ(system->validate(), Status::Valid);
        EXPECT_EQ(sketch->validate(), Status::Valid);
        EXPECT_EQ(point->validate(), Status::Valid);
        system->getTransform();
        system->getName();
        point->getCoordinates();
    }
    // The handles must be destroyed before this comparison, which is why they live in the block
    // above. The calls on them are there so that references taken while validating and reading are
    // counted too.
    EXPECT_EQ(application->session().ledger.changesSince(before), std::vector<std::string>{});
}

TEST_F(HandleLifetime, AHandleCannotBeMadeOfAnEmptyObject) {
    swhost::Document* document = part();
    const std::function<void()> constructions[] = {
        [&] { CoordinateSystem(document, CComPtr<SldWorks::IFeature>()); },
        [&] { SketchItem(document, CComPtr<SldWorks::ISketch>()); },
        [&] { SketchPoint(document, CComPtr<SldWorks::ISketchPoint>()); },
    };
    // ADD_FAILURE records the problem without leaving the test, so one constructor that accepts an
    // empty pointer does not hide the result of the next.
    for (const auto& construct : constructions) {
        try {
            construct();
            ADD_FAILURE() << "no failure";
        } catch (const COleException& e) {
            EXPECT_EQ(e.m_sc, E_FAIL);
        }
    }
}

} // namespace
