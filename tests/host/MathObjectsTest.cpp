/*
 * Drives the math objects through their COM interfaces, from creation out of number arrays to
 * arithmetic, transforms, refused input and injected faults. The fixture creates one utility on a
 * session, and its helpers turn plain numbers into points, vectors and transforms. Results come
 * back as raw IDispatch pointers with a reference, which are passed to taken or released by hand
 * so that the ledger counts stay right. Faults and reference counts are kept in that same session.
 */
#include "HostValues.h"

#include "objects/MathUtility.h"

#include <cmath>

using namespace swhost;
using SldWorks::IMathPoint;
using SldWorks::IMathTransform;
using SldWorks::IMathVector;

namespace {

class MathObjects : public ::testing::Test {
protected:
    // Hands the numbers over as a variant array and takes over the reference in the answer. The
    // two helpers below work the same way for vectors and transforms.
    CComPtr<IMathPoint> point(const std::vector<double>& at) {
        IDispatch* made = nullptr;
        EXPECT_EQ(utility->CreatePoint(arrayOf(at), &made), S_OK);
        return taken<IMathPoint>(made);
    }
    CComPtr<IMathVector> vector(const std::vector<double>& along) {
        IDispatch* made = nullptr;
        EXPECT_EQ(utility->CreateVector(arrayOf(along), &made), S_OK);
        return taken<IMathVector>(made);
    }
    CComPtr<IMathTransform> transform(const geometry::Transform& value) {
        IDispatch* made = nullptr;
        EXPECT_EQ(utility->CreateTransform(arrayOf(transformArray(value)), &made), S_OK);
        return taken<IMathTransform>(made);
    }

    std::shared_ptr<Session> session = std::make_shared<Session>();
    // Built on the fixture's session, which is why faults injected there reach the objects made
    // here. Declared after the session because members are initialised in order.
    CComPtr<SldWorks::IMathUtility> utility{new MathUtility(session)};
};

void expectNear(const std::vector<double>& actual, const std::vector<double>& expected) {
    // Must stop here on different sizes, or the loop would read past the end of the shorter list.
    // It ends this helper only, and the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-12) << "value " << i;
    }
}

// A quarter turn about z, scaled by 2 and moved by (1, 2, 3).
const geometry::Transform turnScaleMove({0, 1, 0, -1, 0, 0, 0, 0, 1}, {1, 2, 3}, 2.0);
// Rotation by rows, then the translation, then the scale: no turn, a shift of 0.01 along x and a
// scale of 1.
const geometry::Transform moveAlongX({1, 0, 0, 0, 1, 0, 0, 0, 1}, {0.01, 0, 0}, 1.0);

} // namespace

TEST_F(MathObjects, PointAndVectorArithmeticAnswersNewObjects) {
    const auto p = point({1, 2, 3});
    const auto q = point({0.5, 0, -1});
    const auto v = vector({3, 0, 4});

    IDispatch* difference = nullptr;
    ASSERT_EQ(p->Subtract(q, &difference), S_OK);
    // Point minus point is a vector: (1 - 0.5, 2 - 0, 3 - (-1)) is (0.5, 2, 4).
    EXPECT_EQ(arrayDataOf(taken<IMathVector>(difference).p), (std::vector<double>{0.5, 2, 4}));

    IDispatch* moved = nullptr;
    ASSERT_EQ(p->AddVector(v, &moved), S_OK);
    const auto movedPoint = taken<IMathPoint>(moved);
    EXPECT_EQ(arrayDataOf(movedPoint.p), (std::vector<double>{4, 2, 7}));
    // The sum is a new object, and the point it was added to still reads (1, 2, 3).
    EXPECT_NE(movedPoint.p, p.p);
    EXPECT_EQ(arrayDataOf(p.p), (std::vector<double>{1, 2, 3}));

    IDispatch* scaled = nullptr;
    ASSERT_EQ(v->Scale(-0.5, &scaled), S_OK);
    EXPECT_EQ(arrayDataOf(taken<IMathVector>(scaled).p), (std::vector<double>{-1.5, 0, -2}));

    IDispatch* sum = nullptr;
    ASSERT_EQ(v->Add(vector({1, 1, 1}), &sum), S_OK);
    EXPECT_EQ(arrayDataOf(taken<IMathVector>(sum).p), (std::vector<double>{4, 1, 5}));

    double length = 0.0;
    ASSERT_EQ(v->GetLength(&length), S_OK);
    // The square root of 9 + 0 + 16, exact in doubles, so no tolerance is needed.
    EXPECT_EQ(length, 5.0);
}

TEST_F(MathObjects, NormalisingGivesTheUnitVectorAndZeroStaysZero) {
    const struct {
        std::vector<double> vector;
        // The zero vector has no direction and comes back as zero, with S_OK. A length of 2e-9 is
        // small but not zero and must still give a full unit vector.
        std::vector<double> unit;
    } cases[] = {{{3, 0, 4}, {0.6, 0, 0.8}}, {{0, 0, 0}, {0, 0, 0}}, {{0, -2e-9, 0}, {0, -1, 0}}};
    for (const auto& c : cases) {
        IDispatch* unit = nullptr;
        ASSERT_EQ(vector(c.vector)->Normalise(&unit), S_OK);
        ASSERT_NE(unit, nullptr);
        expectNear(arrayDataOf(taken<IMathVector>(unit).p), c.unit);
    }
}

TEST_F(MathObjects, TransformsComposeAndInvert) {
    const auto first = transform(moveAlongX);
    const auto second = transform(turnScaleMove);
    IDispatch* product = nullptr;
    // The argument acts first: the product applies the move along x and then the turn, scale and
    // move.
    ASSERT_EQ(second->Multiply(first, &product), S_OK);
    const auto composed = taken<IMathTransform>(product);

    // (1, 1, 1) moves to (1.01, 1, 1), turns to (-1, 1.01, 1), scales and moves.
    IDispatch* mapped = nullptr;
    ASSERT_EQ(point({1, 1, 1})->MultiplyTransform(composed, &mapped), S_OK);
    const auto mappedPoint = taken<IMathPoint>(mapped);
    // From (-1, 1.01, 1) the scale gives (-2, 2.02, 2), and adding (1, 2, 3) gives (-1, 4.02, 5).
    // In the opposite order x would differ.
    expectNear(arrayDataOf(mappedPoint.p), {-1, 4.02, 5});

    IDispatch* inverse = nullptr;
    ASSERT_EQ(composed->Inverse(&inverse), S_OK);
    IDispatch* back = nullptr;
    ASSERT_EQ(mappedPoint->MultiplyTransform(taken<IMathTransform>(inverse), &back), S_OK);
    expectNear(arrayDataOf(taken<IMathPoint>(back).p), {1, 1, 1});

    IDispatch* turned = nullptr;
    ASSERT_EQ(vector({1, 0, 0})->MultiplyTransform(second, &turned), S_OK);
    // A vector is turned and scaled but not moved: (1, 0, 0) turns to (0, 1, 0) and doubles to (0,
    // 2, 0).
    expectNear(arrayDataOf(taken<IMathVector>(turned).p), {0, 2, 0});
}

TEST_F(MathObjects, TransformArrayDataComesBackAsCreated) {
    // Nine rotation values, three for the translation, the scale 1 and three zeros at the end,
    // sixteen in all.
    const std::vector<double> identity{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    IDispatch* made = nullptr;
    ASSERT_EQ(utility->CreateTransform(arrayOf(identity), &made), S_OK);
    EXPECT_EQ(arrayDataOf(taken<IMathTransform>(made).p), identity);
}

TEST_F(MathObjects, SingularTransformHasNoInverse) {
    IDispatch* inverse = nullptr;
    EXPECT_EQ(
        transform(geometry::Transform({1, 0, 0, 0, 1, 0, 0, 0, 1}, {}, 0.0))->Inverse(&inverse),
        E_FAIL);
    EXPECT_EQ(inverse, nullptr);
}

TEST_F(MathObjects, CreationRefusesArraysOfTheWrongShape) {
    std::vector<CComVariant> shapes{arrayOf({1, 2}), arrayOf({1, 2, 3, 4}), CComVariant(1.0),
                                    CComVariant()};
    // Fills the last, empty variant with three whole numbers: the count is right but the element
    // type is not. The others are too short, too long and not an array.
    ASSERT_EQ(putLongs({1, 2, 3}, &shapes.back()), S_OK);
    for (const auto& shape : shapes) {
        IDispatch* made = nullptr;
        EXPECT_EQ(utility->CreatePoint(shape, &made), E_INVALIDARG);
        EXPECT_EQ(made, nullptr);
        EXPECT_EQ(utility->CreateVector(shape, &made), E_INVALIDARG);
    }
    IDispatch* made = nullptr;
    EXPECT_EQ(utility->CreateTransform(arrayOf({1, 0, 0}), &made), E_INVALIDARG);
    EXPECT_EQ(point({0, 0, 0})->Subtract(nullptr, &made), E_INVALIDARG);
}

TEST_F(MathObjects, InjectedFaultsKeepOrDropTheResult) {
    // S_FALSE is a success code, and with this fault the point is still created. It carries a
    // reference that has to be released below, or it would show up in the ledger comparison.
    session->faults.inject("IMathUtility::CreatePoint", Fault::failure(S_FALSE));
    session->faults.inject("IMathVector::Normalise", Fault::nullObject());
    const auto before = session->ledger.snapshot();

    IDispatch* made = nullptr;
    EXPECT_EQ(utility->CreatePoint(arrayOf({1, 2, 3}), &made), S_FALSE);
    ASSERT_NE(made, nullptr);
    made->Release();

    const auto v = vector({3, 0, 4});
    IDispatch* unit = nullptr;
    EXPECT_EQ(v->Normalise(&unit), S_OK);
    EXPECT_EQ(unit, nullptr);
    // Release returns the remaining count, so this pair reads it without changing it. A count of 1
    // means that the faulted call left no reference on the vector.
    v.p->AddRef();
    EXPECT_EQ(v.p->Release(), 1u);
    EXPECT_EQ(session->ledger.changesSince(before),
              (std::vector<std::string>{"MathVector: 0 -> 1 references"}));
}
