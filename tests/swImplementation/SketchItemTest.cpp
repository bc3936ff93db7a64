/*
 * Tests the sketch handle through its two ways of being made: from a live selected object, and
 * from stored reference text. A handle made from text starts out invalid and has no live sketch
 * until validate() finds one in the document. Each validate() asks the host afresh, so the tests
 * change the model, close the document or inject a fault between calls and look at the new status.
 * The reference text outlives a failed validation, whereas the live sketch does not. The remaining
 * tests cover selecting and the objects from which no handle may be made.
 */
#include "HandleFixture.h"

#include "swImplementation/HandleFactories.h"
#include "utils/Exceptions.h"

#include <gtest/gtest.h>

namespace {

using namespace SolidWorksImplementation;
using Status = CadAbstractionLayer::ValidityStatus;
using swhost::Fault;
using Selection = std::vector<std::pair<IDispatch*, LONG>>;

class SketchItemTest : public HandleFixture {
protected:
    // Takes the text from a short-lived handle on the live object, which gives the tests a
    // reference to store without writing its bytes down.
    std::string textOf(swhost::Document* document, swhost::model::ObjectId sketch) {
        return makeSketchItemFromSelection(document, object(document, {sketch}))
            ->getPersistentReference();
    }
};

struct SketchCase {
    const char* description;
    swhost::model::ObjectId sketch;
    Status expected;
};

// Shows the description instead of raw bytes when GoogleTest prints a parameter.
std::ostream& operator<<(std::ostream& out, const SketchCase& c) {
    return out << c.description;
}

class SketchValidity : public SketchItemTest, public ::testing::WithParamInterface<SketchCase> {};

// The status is checked both as the result of validate() and as what the handle remembers. The
// text must come through unchanged even when the sketch is refused, since a later validate()
// depends on it.
TEST_P(SketchValidity, OnlyAFoundSketchOfOneContourThatIsNotSuppressedIsValid) {
    swhost::Document* document = part();
    const SketchCase& c = GetParam();
    const std::string text = textOf(document, c.sketch);
    const auto sketch = makeSketchItem(document, text);
    EXPECT_EQ(sketch->getValidityStatus(), Status::Invalid) << "made from text, unresolved";

    EXPECT_EQ(sketch->validate(), c.expected);
    EXPECT_EQ(sketch->getValidityStatus(), c.expected);
    EXPECT_EQ(sketch->getPersistentReference(), text);
}

// The two refused sketches do exist in the document, so being found is not enough to be valid.
INSTANTIATE_TEST_SUITE_P(
    Cases, SketchValidity,
    ::testing::Values(SketchCase{"one contour", HandleFixture::Triangle, Status::Valid},
                      SketchCase{"two contours", HandleFixture::TwoLines, Status::Invalid},
                      SketchCase{"suppressed", HandleFixture::SuppressedLine, Status::Invalid}));

TEST_F(SketchItemTest, ASketchBecomesValidWhenOneOfItsTwoContoursIsRemoved) {
    swhost::Document* document = part();
    const auto sketch = makeSketchItem(document, textOf(document, TwoLines));
    ASSERT_EQ(sketch->validate(), Status::Invalid);

    // Leaves one contour. The same handle must notice, so an earlier Invalid may not be kept as a
    // final answer.
    document->model().remove(SecondLine);

    EXPECT_EQ(sketch->validate(), Status::Valid);
}

// Goes through the life of a stored reference: valid, lost with its closed document, found again
// by the same text in the reopened one, and lost once the sketch is deleted.
TEST_F(SketchItemTest, ValidateLosesADeletedSketchAndFindsItAfterSavingAndReopening) {
    swhost::Document* document = part();
    const std::string text = textOf(document, Triangle);
    const auto sketch = makeSketchItem(document, text);
    ASSERT_EQ(sketch->validate(), Status::Valid);

    swhost::Document* reopened = saveAndReopen(document);
    // The fixture keeps the closed document alive, so the handle's pointer to it can still be used
    // here and the answer is Invalid, not a crash.
    EXPECT_EQ(sketch->validate(), Status::Invalid) << "its document is closed";
    const auto again = makeSketchItem(reopened, text);
    EXPECT_EQ(again->validate(), Status::Valid);

    reopened->model().remove(Triangle);
    EXPECT_EQ(again->validate(), Status::Invalid);
    EXPECT_EQ(again->getPersistentReference(), text);
    // Saving after the deletion writes a file without the sketch, so the text no longer leads to
    // one there either.
    EXPECT_EQ(makeSketchItem(saveAndReopen(reopened), text)->validate(), Status::Invalid)
        << "deleted for good";
}

TEST_F(SketchItemTest, AnObjectThatIsNoSketchIsInvalid) {
    swhost::Document* document = part();
    // A proper reference to an existing object of another kind: the lookup can succeed, and the
    // refusal has to come from the check of what was found.
    const std::string systemText =
        makeCoordinateSystemFromSelection(document, object(document, {CoordinateSystem1}))
            ->getPersistentReference();
    EXPECT_EQ(makeSketchItem(document, systemText)->validate(), Status::Invalid);
}

TEST_F(SketchItemTest, HostFailuresWhileValidatingGiveInvalid) {
    swhost::Document* document = part();
    const auto sketch = makeSketchItem(document, textOf(document, Triangle));

    // The host calls that validation depends on: finding the object, getting the sketch from its
    // feature, counting contours and asking for suppression.
    for (const char* member :
         {"IModelDocExtension::GetObjectByPersistReference3", "IFeature::GetSpecificFeature2",
          "ISketch::GetSketchContourCount", "IFeature::IsSuppressed"}) {
        // Must hold in each round before the next fault is set. From the second round on it also
        // shows that the handle recovers from the failure before.
        ASSERT_EQ(sketch->validate(), Status::Valid);
        faults().inject(member, Fault::failure(E_FAIL));
        EXPECT_EQ(sketch->validate(), Status::Invalid) << member;
        // After a failed validation the sketch found earlier must be gone, so that nobody goes on
        // working with it.
        EXPECT_THROW(sketch->getSketch(), gsl::fail_fast) << member;
    }
}

TEST_F(SketchItemTest, SelectAddsToTheSelectionOrClearsItFirst) {
    swhost::Document* document = part();
    // Held for the whole test, because the selection is compared by raw pointer and these
    // references keep the addresses valid.
    const CComPtr<IDispatch> triangle = object(document, {Triangle});
    const CComPtr<IDispatch> line = object(document, {LineA});
    makeSketchItemFromSelection(document, triangle)->select({true, 64});

    const auto sketch = makeSketchItemFromSelection(document, line);
    sketch->select({false, 64});
    // With false the line joins the triangle, oldest first; with true, below, the line alone is
    // left.
    EXPECT_EQ(selection(document), (Selection{{triangle.p, 64}, {line.p, 64}}));

    sketch->select({true, 64});
    EXPECT_EQ(selection(document), (Selection{{line.p, 64}}));
}

TEST_F(SketchItemTest, AnUnresolvedSketchSelectsNothingAndHasNoLiveSketch) {
    swhost::Document* document = part();
    makeSketchItemFromSelection(document, object(document, {Triangle}))->select({true, 64});
    const auto sketch = makeSketchItem(document, "");

    // The request asks for clearing, yet the triangle stays selected: a handle without a live
    // sketch leaves the selection entirely alone.
    EXPECT_NO_THROW(sketch->select({true, 64}));
    EXPECT_EQ(selection(document).size(), 1u);
    EXPECT_THROW(sketch->getSketch(), gsl::fail_fast);
}

TEST_F(SketchItemTest, TheLiveSketchIsTheOneSelected) {
    swhost::Document* document = part();
    const CComPtr<IDispatch> selected = object(document, {Triangle});
    CComPtr<SldWorks::ISketch> expected;
    ASSERT_EQ(selected.QueryInterface(&expected), S_OK);

    // Compared by pointer, so a different sketch with equal content would not pass.
    EXPECT_EQ(makeSketchItemFromSelection(document, selected)->getSketch().get(), expected);
}

TEST_F(SketchItemTest, ASelectionThatIsNoSketchIsRefused) {
    swhost::Document* document = part();
    const CComPtr<IDispatch> system = object(document, {CoordinateSystem1});
    const CComPtr<IDispatch> point = object(document, {TrianglePoint});
    const CComPtr<IDispatch> sketch = object(document, {Triangle});

    // An object of the wrong kind is an error the caller can catch as Utils::Failed, while a null
    // object breaks a precondition and ends in fail_fast.
    EXPECT_THROW(makeSketchItemFromSelection(document, system), Utils::Failed);
    EXPECT_THROW(makeSketchItemFromSelection(document, point), Utils::Failed);
    EXPECT_THROW(makeSketchItemFromSelection(document, nullptr), gsl::fail_fast);

    faults().inject("IFeature::GetSpecificFeature2", Fault::failure(E_FAIL));
    try {
        makeSketchItemFromSelection(document, sketch);
        FAIL() << "no failure";
    } catch (const Utils::ComStatusError& e) {
        EXPECT_EQ(e.code(), E_FAIL);
        // The number is E_FAIL, 0x80004005, written as a signed 32-bit decimal.
        EXPECT_EQ(std::string(e.what()),
                  "Failed in function IFeature::GetSpecificFeature2(). error code : -2147467259");
    }
    // Here the call reports success but hands back no object, which is told apart from a failing
    // call by its own exception type.
    faults().inject("IFeature::GetSpecificFeature2", Fault::nullObject());
    try {
        makeSketchItemFromSelection(document, sketch);
        FAIL() << "no failure";
    } catch (const Utils::NullPtr& e) {
        EXPECT_STREQ(e.what(), "Can't query interface of nullptr object");
    }
}

} // namespace
