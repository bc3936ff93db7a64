/*
 * Checks that Transform's array form, inverse, product and its point and vector mappings agree
 * with one another. The parameterised tests build a transform from each row of kCases, push
 * kPoints through it and compare two routes to the same result, such as a product against two
 * mappings in turn. The plain tests at the end compare against literal numbers instead, which ties
 * down the array layout and the refusal to invert a singular transform.
 */
#include "geometry/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace swhost::geometry::test {
namespace {

struct TransformCase {
    const char* name;
    Transform::Array values;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TransformCase; a failing case then prints its name instead of its raw bytes.
void PrintTo(const TransformCase& c, std::ostream* os) {
    *os << c.name;
}

// Globals of one file are initialised from top to bottom, so these two must stay above kCases,
// whose initialiser reads them directly and through obliqueRotation().
const double kC = std::cos(0.7);
const double kS = std::sin(0.7);

// Rotation about an oblique axis, built from two rotations so that it is orthonormal.
Transform::Array obliqueRotation() {
    const Transform aboutZ({kC, kS, 0, -kS, kC, 0, 0, 0, 1}, {}, 1.0);
    const Transform aboutX({1, 0, 0, 0, kC, kS, 0, -kS, kC}, {}, 1.0);
    Transform::Array values = aboutX.multiply(aboutZ).toArray();
    // Elements 0 to 8 keep the product's rotation, 9 to 11 take the translation and 12 the scale.
    values[9] = -0.3;
    values[10] = 0.25;
    values[11] = 0.125;
    values[12] = 1.5;
    return values;
}

const TransformCase kCases[] = {
    {"Identity", {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}},
    {"Translation", {1, 0, 0, 0, 1, 0, 0, 0, 1, 0.01, 0, 0, 1, 0, 0, 0}},
    {"QuarterTurnAboutZ", {0, 1, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}},
    {"RotatedScaledMoved", {kC, kS, 0, -kS, kC, 0, 0, 0, 1, 0.1, -0.2, 0.3, 2.0, 0, 0, 0}},
    {"Oblique", obliqueRotation()},
};

class TransformTest : public testing::TestWithParam<TransformCase> {
protected:
    Transform transform() const { return Transform::fromArray(GetParam().values); }
};

void expectNear(const Vec3& actual, const Vec3& expected) {
    // The bound is absolute, which suits the small coordinates used here; much larger ones would
    // need a relative bound.
    EXPECT_LT(distance(actual, expected), 1e-12)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

const Vec3 kPoints[] = {{0, 0, 0}, {1, 0, 0}, {0.2, -0.7, 1.3}};

TEST_P(TransformTest, ArrayRoundTripsExactly) {
    EXPECT_EQ(transform().toArray(), GetParam().values);
}

TEST_P(TransformTest, InverseUndoesTheTransformFromBothSides) {
    const Transform t = transform();
    const Transform inverse = t.inverse();
    for (const Vec3& p : kPoints) {
        expectNear(inverse.applyToPoint(t.applyToPoint(p)), p);
        expectNear(t.applyToPoint(inverse.applyToPoint(p)), p);
        expectNear(t.multiply(inverse).applyToPoint(p), p);
        expectNear(inverse.applyToVector(t.applyToVector(p)), p);
    }
}

TEST_P(TransformTest, MultiplyAppliesItsArgumentFirst) {
    const Transform a = transform();
    const Transform b = Transform::fromArray(obliqueRotation());
    for (const Vec3& p : kPoints) {
        expectNear(a.multiply(b).applyToPoint(p), a.applyToPoint(b.applyToPoint(p)));
        expectNear(b.multiply(a).applyToPoint(p), b.applyToPoint(a.applyToPoint(p)));
        expectNear(a.multiply(b).applyToVector(p), a.applyToVector(b.applyToVector(p)));
    }
}

TEST_P(TransformTest, VectorsIgnoreTheTranslation) {
    const Transform t = transform();
    for (const Vec3& v : kPoints) {
        // Subtracting the image of the origin cancels the translation and leaves rotation and
        // scale.
        expectNear(t.applyToVector(v), t.applyToPoint(v) - t.applyToPoint({0, 0, 0}));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TransformTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TransformCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(TransformLayoutTest, RowsAreTheImagesOfTheAxesThenScaleThenTranslation) {
    // The x axis maps to the first row, (0, 1, 0), times the scale 2, which gives (0, 2, 0); as a
    // point it also gets (10, 20, 30) and lands on (10, 22, 30).
    const Transform t = Transform::fromArray({0, 1, 0, -1, 0, 0, 0, 0, 1, 10, 20, 30, 2, 0, 0, 0});
    expectNear(t.applyToVector({1, 0, 0}), {0, 2, 0});
    expectNear(t.applyToVector({0, 1, 0}), {-2, 0, 0});
    expectNear(t.applyToPoint({1, 0, 0}), {10, 22, 30});
    expectNear(t.applyToPoint({0, 0, 1}), {10, 20, 32});
}

TEST(TransformLayoutTest, InverseOfACoordinateSystemTranslationMovesTheOriginBack) {
    const Transform frame =
        Transform::fromArray({1, 0, 0, 0, 1, 0, 0, 0, 1, 0.01, 0, 0, 1, 0, 0, 0});
    expectNear(frame.inverse().applyToPoint({0, 0, 0}), {-0.01, 0, 0});
}

TEST(TransformLayoutTest, SingularTransformHasNoInverse) {
    // A scale of zero maps the whole space onto one point, so there is nothing to invert.
    EXPECT_THROW(Transform({1, 0, 0, 0, 1, 0, 0, 0, 1}, {}, 0.0).inverse(), std::domain_error);
    // The second row is twice the first, so the determinant is zero although the scale is 1.
    EXPECT_THROW(Transform({1, 0, 0, 2, 0, 0, 0, 0, 1}, {}, 1.0).inverse(), std::domain_error);
}

} // namespace
} // namespace swhost::geometry::test
