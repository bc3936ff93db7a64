/*
 * Checks a coordinate system handle against a simulated host: how it is made from a selection or
 * from a stored text, resolved, named, transformed and selected. A handle made from a selection is
 * live at once, while one made from text stays invalid until validate() finds its feature, so many
 * tests take the text from the first kind and feed it to the second. Host failures are injected by
 * member name just before the call that should meet them, and the tests tell apart failures that
 * throw from those that merely make the handle invalid.
 */
#include "HandleFixture.h"

#include "swImplementation/HandleFactories.h"
#include "utils/Exceptions.h"
#include "utils/VariantConversion.h"

#include <atl/ComVariant.h>
#include <mfc/Exceptions.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace SolidWorksImplementation;
using Status = CadAbstractionLayer::ValidityStatus;
using swhost::Fault;

std::vector<double> arrayData(SldWorks::IMathTransform* transform) {
    CComVariant data;
    EXPECT_EQ(transform->get_ArrayData(&data), S_OK);
    return variantToVector<double>(data);
}

void expectNear(const std::vector<double>& actual, const std::vector<double>& expected) {
    // ASSERT leaves this function when the sizes differ, which keeps the loop from reading past
    // the end of actual.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-12) << "value " << i;
    }
}

// The definition of Coordinate System1: a quarter turn about x, then moved by (1, 2, 3) cm.
const std::vector<double> definition{1, 0, 0, 0, 0, 1, 0, -1, 0, 0.01, 0.02, 0.03, 1, 0, 0, 0};

class CoordinateSystemTest : public HandleFixture {
protected:
    // The ids form a path: {CoordinateSystem1} names a feature of the document itself, {Part1,
    // CoordinateSystem1} the same feature inside a component.
    std::unique_ptr<CoordinateSystem> selected(swhost::Document* document,
                                               const std::vector<swhost::model::ObjectId>& ids) {
        return makeCoordinateSystemFromSelection(document, object(document, ids));
    }
};

TEST_F(CoordinateSystemTest, ValidateFindsTheFeatureOfAStoredTextAndLosesItWhenItIsDeleted) {
    swhost::Document* document = part();
    const std::string text = selected(document, {CoordinateSystem1})->getPersistentReference();
    const auto system = makeCoordinateSystem(document, text);
    EXPECT_EQ(system->getValidityStatus(), Status::Invalid) << "made from text, unresolved";

    EXPECT_EQ(system->validate(), Status::Valid);
    EXPECT_EQ(system->getName(), "Coordinate System1");

    // The handle still holds its feature from the first validate(), so only a new lookup can
    // notice the deletion.
    document->model().remove(CoordinateSystem1);
    EXPECT_EQ(system->validate(), Status::Invalid);
    EXPECT_EQ(system->getPersistentReference(), text) << "the last known text is kept";
}

TEST_F(CoordinateSystemTest, ASuppressedFeatureIsInvalidAndKeepsTheFreshText) {
    swhost::Document* document = part();
    const std::string text =
        selected(document, {SuppressedCoordinateSystem})->getPersistentReference();
    // Differs from the host's text in white space alone. When the handle later returns the form
    // with blanks, that text must have come from the host and not from the constructor.
    std::string spaced = text;
    for (char& c : spaced) {
        c = c == ' ' ? '\t' : c;
    }
    const auto system = makeCoordinateSystem(document, spaced);

    // The feature is found but suppressed. It counts as invalid, yet the lookup has succeeded far
    // enough to refresh the text.
    EXPECT_EQ(system->validate(), Status::Invalid);
    EXPECT_EQ(system->getPersistentReference(), text);

    // The same handle recovers once the feature is active again; no new one has to be made.
    swhost::model::setSuppressed(document->model(), SuppressedCoordinateSystem, false);
    EXPECT_EQ(system->validate(), Status::Valid);
}

TEST_F(CoordinateSystemTest, TheStoredTextFindsTheFeatureAgainAfterSavingAndReopening) {
    const std::string text = selected(part(), {CoordinateSystem1})->getPersistentReference();
    swhost::Document* reopened = saveAndReopen(part());

    const auto system = makeCoordinateSystem(reopened, text);
    EXPECT_EQ(system->validate(), Status::Valid);
    // The name shows that the text led to the right feature, not just to some valid one.
    EXPECT_EQ(system->getName(), "Coordinate System1");
}

TEST_F(CoordinateSystemTest, ALiveFeatureGivesAFreshTextAndFallsBackWhenTheHostFails) {
    swhost::Document* document = part();
    const auto system = selected(document, {CoordinateSystem1});
    const std::string text = system->getPersistentReference();
    ASSERT_FALSE(text.empty());

    for (const char* member :
         {"IModelDoc2::get_Extension", "IModelDocExtension::GetPersistReference3",
          "IModelDocExtension::GetPersistReferenceCount3"}) {
        // S_FALSE passes the SUCCEEDED test, so the fallback has to take anything but S_OK as a
        // failure.
        faults().inject(member, Fault::failure(S_FALSE));
        EXPECT_EQ(system->getPersistentReference(), text) << member;
        // No fault left pending proves that the host was asked and that the text came from the
        // fallback. A leftover fault would also disturb the next round.
        EXPECT_EQ(faults().pending(member), 0) << member << " was asked";
    }
}

TEST_F(CoordinateSystemTest, AFailedLookupIsInvalidAndKeepsTheText) {
    swhost::Document* document = part();
    const std::string text = selected(document, {CoordinateSystem1})->getPersistentReference();
    const auto system = makeCoordinateSystem(document, text);
    ASSERT_EQ(system->validate(), Status::Valid);

    // The handle was valid a moment ago; a failed lookup must not leave it so on the strength of
    // the feature it held.
    faults().inject("IModelDocExtension::GetObjectByPersistReference3", Fault::failure(E_FAIL));
    EXPECT_EQ(system->validate(), Status::Invalid);
    EXPECT_EQ(system->getPersistentReference(), text);

    // This time the feature is found and the question after it fails. A feature whose suppression
    // is unknown is treated as invalid.
    faults().inject("IFeature::IsSuppressed", Fault::failure(E_FAIL));
    EXPECT_EQ(system->validate(), Status::Invalid);

    const std::string pointText =
        makeSketchPointFromSelection(document, object(document, {TrianglePoint}))
            ->getPersistentReference();
    // The text resolves to a live object, but one of another kind, so the check has to look beyond
    // the success of the lookup.
    EXPECT_EQ(makeCoordinateSystem(document, pointText)->validate(), Status::Invalid)
        << "a sketch point is no feature";
}

TEST_F(CoordinateSystemTest, InsideAComponentTheNameEndsWithTheComponentName) {
    swhost::Document* document = assembly();
    EXPECT_EQ(selected(document, {Part1, CoordinateSystem1})->getName(),
              "Coordinate System1@Part1-1");
    EXPECT_EQ(selected(part(), {CoordinateSystem1})->getName(), "Coordinate System1");
}

TEST_F(CoordinateSystemTest, InAPartTheTransformIsTheDefinition) {
    expectNear(arrayData(selected(part(), {CoordinateSystem1})->getTransform()), definition);
}

// Row by row, the turn about z takes (x, y) to (-y, x): (1, 0, 0) becomes (0, 1, 0), (0, 0, 1)
// stays, and (0, -1, 0) becomes (1, 0, 0). In the opposite order the origin would land at (1.01,
// 0.02, 0.03), so the expected values also fix the order of the product.
TEST_F(CoordinateSystemTest, InAComponentTheComponentTransformIsAppliedAfterTheDefinition) {
    // The component turns a quarter about z and moves by 1 m along x: the frame's rows are
    // turned, and its origin (0.01, 0.02, 0.03) lands at (1 - 0.02, 0.01, 0.03).
    expectNear(arrayData(selected(assembly(), {Part1, CoordinateSystem1})->getTransform()),
               {0, 1, 0, 0, 0, 1, 1, 0, 0, 0.98, 0.01, 0.03, 1, 0, 0, 0});
}

TEST_F(CoordinateSystemTest, TransformFailuresOfTheHost) {
    swhost::Document* document = assembly();
    // Taken from inside a component, because the last cases below need the product with the
    // component's transform.
    const auto system = selected(document, {Part1, CoordinateSystem1});

    faults().inject("IFeature::GetDefinition", Fault::failure(E_FAIL));
    try {
        system->getTransform();
        FAIL() << "no failure";
    } catch (const Utils::ComStatusError& e) {
        EXPECT_EQ(e.code(), E_FAIL);
        // The message carries the code as a signed decimal: E_FAIL is 0x80004005, which is
        // -2147467259 in 32 bits.
        EXPECT_EQ(std::string(e.what()), "Failed to get definition error code : -2147467259");
    }

    faults().inject("ICoordinateSystemFeatureData::get_Transform", Fault::failure(E_FAIL));
    EXPECT_THROW(system->getTransform(), Utils::ComStatusError);

    // The call succeeds here but hands out no object, which is reported as Utils::Failed and not
    // as a status error.
    faults().inject("ICoordinateSystemFeatureData::get_Transform", Fault::nullObject());
    try {
        system->getTransform();
        FAIL() << "no failure";
    } catch (const Utils::Failed& e) {
        EXPECT_STREQ(e.what(), "IMathTransform is nullptr");
    }

    // The product's answer code is not looked at; only the missing product fails.
    faults().inject("IMathTransform::Multiply", Fault::failure(S_FALSE));
    EXPECT_NO_THROW(system->getTransform());
    faults().inject("IMathTransform::Multiply", Fault::nullObject());
    EXPECT_THROW(system->getTransform(), Utils::NullPtr);
}

TEST_F(CoordinateSystemTest, AnyFeatureIsAcceptedButOnlyACoordinateSystemHasATransform) {
    // A sketch is a feature too, so the selection is accepted and the name works. The difference
    // appears only when its definition is asked for a transform.
    const auto sketch = selected(part(), {Triangle});
    EXPECT_EQ(sketch->getName(), "Triangle");
    EXPECT_THROW(sketch->getTransform(), Utils::NullPtr);
}

TEST_F(CoordinateSystemTest, SelectionOfAnObjectThatIsNoFeatureIsRefused) {
    swhost::Document* document = part();
    EXPECT_THROW(makeCoordinateSystemFromSelection(document, object(document, {TrianglePoint})),
                 Utils::Failed);
    // Null breaks a precondition and is not an ordinary refusal. Catching gsl::fail_fast requires
    // GSL to be set to throw on contract violations; otherwise the process would terminate.
    EXPECT_THROW(makeCoordinateSystemFromSelection(document, nullptr), gsl::fail_fast);
}

TEST_F(CoordinateSystemTest, AReferenceTheHostCannotGiveFailsTheConstruction) {
    swhost::Document* document = part();
    // A handle made from a selection has no earlier text to fall back on, so the failure that a
    // live handle survives is fatal during construction.
    faults().inject("IModelDocExtension::GetPersistReferenceCount3", Fault::failure(S_FALSE));
    EXPECT_THROW(selected(document, {CoordinateSystem1}), Utils::ComStatusError);
}

TEST_F(CoordinateSystemTest, UnresolvedItHasNoNameNorTransformAndSelectsNothing) {
    swhost::Document* document = part();
    const auto system = makeCoordinateSystem(document, "");
    ASSERT_EQ(system->validate(), Status::Invalid);

    // Each lambda has a type of its own, so both are wrapped in std::function to give the list a
    // single element type.
    for (const auto& call : {std::function<void()>([&] { system->getName(); }),
                             std::function<void()>([&] { system->getTransform(); })}) {
        try {
            call();
            FAIL() << "no failure";
        } catch (const COleException& e) {
            EXPECT_EQ(e.m_sc, E_FAIL);
        }
    }
    // Selecting an unresolved handle is silently ignored, whereas asking for its name or transform
    // throws.
    EXPECT_NO_THROW(system->select({true, 32}));
    EXPECT_EQ(system->getPersistentReference(), "");
}

TEST_F(CoordinateSystemTest, SelectAddsToTheSelectionOrClearsItFirst) {
    swhost::Document* document = part();
    const auto system = selected(document, {CoordinateSystem1});
    const CComPtr<IDispatch> feature = object(document, {CoordinateSystem1});
    const CComPtr<IDispatch> sketch = object(document, {Triangle});
    // Puts another object with a different mark into the selection first, so that adding and
    // clearing give different results below.
    makeSketchItemFromSelection(document, sketch)->select({true, 64});

    // The first value says whether to clear the selection beforehand, the second is the mark. With
    // false the sketch keeps its place and its mark 64, and the feature follows with 32.
    system->select({false, 32});
    EXPECT_EQ(selection(document),
              (std::vector<std::pair<IDispatch*, LONG>>{{sketch.p, 64}, {feature.p, 32}}));

    system->select({true, 32});
    EXPECT_EQ(selection(document), (std::vector<std::pair<IDispatch*, LONG>>{{feature.p, 32}}));
}

TEST_F(CoordinateSystemTest, ARefusedSelectionFails) {
    swhost::Document* document = part();
    const auto system = selected(document, {CoordinateSystem1});

    // The host can refuse in two ways: a successful call that answers false gives Utils::Failed
    // with a message, and a failing status gives Utils::ComStatusError.
    faults().inject("IFeature::Select2", Fault::falseFlag());
    try {
        system->select({false, 32});
        FAIL() << "no failure";
    } catch (const Utils::Failed& e) {
        EXPECT_STREQ(e.what(), "Failed to select coordinate system defined by the Reference "
                               "coordinate system feature");
    }
    faults().inject("IFeature::Select2", Fault::failure(E_FAIL));
    EXPECT_THROW(system->select({false, 32}), Utils::ComStatusError);
}

} // namespace
