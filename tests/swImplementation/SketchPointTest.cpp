/*
 * Tests the sketch point handle, which like the sketch handle is made from a live object or from
 * stored text and needs validate() in the second case. Beyond that it gives coordinates, and these
 * tests compare them to be sure that the right point was found. Validation also reads the point's
 * identifier from the host, and after success the handle holds freshly written reference text.
 * Faults are injected at the identifier and at a coordinate to see what the handle keeps and what
 * it throws.
 */
#include "HandleFixture.h"

#include "swImplementation/HandleFactories.h"
#include "utils/Exceptions.h"

#include <mfc/Exceptions.h>

#include <gtest/gtest.h>

namespace {

using namespace SolidWorksImplementation;
using Status = CadAbstractionLayer::ValidityStatus;
using swhost::Fault;
using Selection = std::vector<std::pair<IDispatch*, LONG>>;

class SketchPointTest : public HandleFixture {
protected:
    // Gives a handle that is live at once: the tests below select with it and read its coordinates
    // without calling validate() first.
    std::unique_ptr<SketchPoint> selected(swhost::Document* document,
                                          swhost::model::ObjectId point) {
        return makeSketchPointFromSelection(document, object(document, {point}));
    }
};

TEST_F(SketchPointTest, ValidateFindsThePointAndLosesItWhenItIsDeleted) {
    swhost::Document* document = part();
    const std::string text = selected(document, TrianglePoint)->getPersistentReference();
    const auto point = makeSketchPoint(document, text);
    EXPECT_EQ(point->getValidityStatus(), Status::Invalid) << "made from text, unresolved";

    EXPECT_EQ(point->validate(), Status::Valid);
    // Compared exactly, so the host's values must arrive without rounding or conversion.
    EXPECT_EQ(point->getCoordinates(), (std::array<double, 3>{0.02, 0, 0}));

    document->model().remove(TrianglePoint);
    // The text stays for a later attempt, but the live point is dropped and asking for it breaks a
    // precondition.
    EXPECT_EQ(point->validate(), Status::Invalid);
    EXPECT_EQ(point->getPersistentReference(), text);
    EXPECT_THROW(point->getPoint(), gsl::fail_fast);
}

TEST_F(SketchPointTest, TheStoredTextFindsThePointAgainAfterSavingAndReopening) {
    const std::string text = selected(part(), LineAPoint)->getPersistentReference();
    const auto point = makeSketchPoint(saveAndReopen(part()), text);
    EXPECT_EQ(point->validate(), Status::Valid);
    // LineA's point differs from the Triangle's in the test above, so finding just some point
    // would not do.
    EXPECT_EQ(point->getCoordinates(), (std::array<double, 3>{0, 0.03, 0}));
}

TEST_F(SketchPointTest, APointWhoseIdentifierTheHostCannotGiveIsInvalid) {
    swhost::Document* document = part();
    const std::string text = selected(document, TrianglePoint)->getPersistentReference();
    // The added tab does not change the bytes that are read, but it makes the stored text differ
    // from what the handle would write itself. That shows whether validate() has replaced the
    // text.
    const auto point = makeSketchPoint(document, text + "\t");

    faults().inject("ISketchPoint::GetID", Fault::failure(E_FAIL));
    EXPECT_EQ(point->validate(), Status::Invalid);
    EXPECT_EQ(point->getPersistentReference(), text + "\t") << "the text is replaced only "
                                                               "once the identifier is read";

    // The fault was used up by the first attempt, so this one gets the identifier, and the text
    // comes back without the tab.
    EXPECT_EQ(point->validate(), Status::Valid);
    EXPECT_EQ(point->getPersistentReference(), text);
}

TEST_F(SketchPointTest, AnObjectThatIsNoPointIsInvalidAndRefusedAsASelection) {
    swhost::Document* document = part();
    const CComPtr<IDispatch> sketch = object(document, {Triangle});
    const std::string sketchText =
        makeSketchItemFromSelection(document, sketch)->getPersistentReference();

    // The text leads to an existing object, which is a sketch and no point. Validation answers
    // Invalid, whereas making a handle from the same object throws.
    EXPECT_EQ(makeSketchPoint(document, sketchText)->validate(), Status::Invalid);
    EXPECT_THROW(makeSketchPointFromSelection(document, sketch), Utils::Failed);
    EXPECT_THROW(makeSketchPointFromSelection(document, nullptr), gsl::fail_fast);
}

TEST_F(SketchPointTest, UnresolvedItHasNoCoordinatesAndSelectsNothing) {
    swhost::Document* document = part();
    const auto point = makeSketchPoint(document, "");
    try {
        point->getCoordinates();
        FAIL() << "no failure";
    } catch (const COleException& e) {
        // Reading coordinates without a live point throws a COleException, unlike getPoint(),
        // which ends in fail_fast.
        EXPECT_EQ(e.m_sc, E_FAIL);
    }
    EXPECT_NO_THROW(point->select({true, 128}));
    EXPECT_TRUE(selection(document).empty());
}

TEST_F(SketchPointTest, SelectAddsToTheSelectionOrReplacesIt) {
    swhost::Document* document = part();
    const CComPtr<IDispatch> sketch = object(document, {Triangle});
    const CComPtr<IDispatch> live = object(document, {TrianglePoint});
    makeSketchItemFromSelection(document, sketch)->select({true, 64});
    const auto point = selected(document, TrianglePoint);

    point->select({false, 128});
    // Sketch and point keep their own marks, 64 and 128, side by side in one selection.
    EXPECT_EQ(selection(document), (Selection{{sketch.p, 64}, {live.p, 128}}));

    // The point is already selected at this time; clearing first leaves it in the list once, not
    // twice.
    point->select({true, 128});
    EXPECT_EQ(selection(document), (Selection{{live.p, 128}}));
}

TEST_F(SketchPointTest, ACoordinateTheHostCannotGiveFails) {
    const auto point = selected(part(), TrianglePoint);
    // One coordinate that cannot be read is enough to fail the whole call, so no partly filled
    // result gets out.
    faults().inject("ISketchPoint::get_Y", Fault::failure(E_FAIL));
    EXPECT_THROW(point->getCoordinates(), Utils::ComStatusError);
}

} // namespace
