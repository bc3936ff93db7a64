#include "SampleCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace swhost::geometry::test {
namespace {

constexpr double kTwoPi = 6.283185307179586;

class CurveTest : public testing::TestWithParam<SampleCurve> {
protected:
    const Curve& curve() const { return *GetParam().curve; }
    double span() const { return curve().endParameter() - curve().startParameter(); }
    double at(double fraction) const { return curve().startParameter() + fraction * span(); }
};

TEST_P(CurveTest, EndParametersGiveTheEndPointsBackExactly) {
    const Vec3 start = curve().evaluate(curve().startParameter()).point;
    const Vec3 end = curve().evaluate(curve().endParameter()).point;
    EXPECT_EQ(curve().reverseEvaluate(start), curve().startParameter());
    if (curve().isClosed()) {
        EXPECT_EQ(start, end);
    } else {
        EXPECT_EQ(curve().reverseEvaluate(end), curve().endParameter());
    }
}

TEST_P(CurveTest, ReverseEvaluationInvertsEvaluation) {
    for (double fraction : {0.001, 0.13, 0.5, 0.77, 0.999}) {
        const double t = at(fraction);
        EXPECT_NEAR(curve().reverseEvaluate(curve().evaluate(t).point), t, 1e-9 * span())
            << "fraction " << fraction;
    }
}

TEST_P(CurveTest, ReverseEvaluationOfAPointOffTheCurveFindsTheClosestPoint) {
    for (double fraction : {0.2, 0.6}) {
        const CurvePoint c = curve().evaluate(at(fraction));
        // Off the curve along its in-plane normal, less than the smallest radius of curvature.
        const Vec3 offset = normalized(cross(Vec3{0.0, 0.0, 1.0}, c.derivative)) * 0.002;
        EXPECT_NEAR(curve().reverseEvaluate(c.point + offset + Vec3{0.0, 0.0, 0.001}), at(fraction),
                    1e-7 * span())
            << "fraction " << fraction;
    }
}

TEST_P(CurveTest, DerivativeMatchesTheChangeOfThePoint) {
    const double h = 1e-6 * span();
    for (double fraction : {0.0, 0.3, 0.9, 1.0}) {
        const double t = at(fraction);
        const Vec3 slope =
            (curve().evaluate(t + h).point - curve().evaluate(t - h).point) / (2 * h);
        const Vec3 derivative = curve().evaluate(t).derivative;
        EXPECT_LT(distance(slope, derivative), 1e-5 * length(derivative))
            << "fraction " << fraction;
    }
}

TEST_P(CurveTest, EvaluationContinuesPastBothEnds) {
    // The step the travel direction takes, in the curve's own parameter units.
    const double step = 0.02;
    for (double t : {curve().startParameter(), curve().endParameter()}) {
        const double sign = t == curve().startParameter() ? -1.0 : 1.0;
        const CurvePoint end = curve().evaluate(t);
        const Vec3 beyond = curve().evaluate(t + sign * step).point;
        // A small step away from the end moves along the end tangent.
        EXPECT_NEAR(dot(normalized(beyond - end.point), normalized(end.derivative) * sign), 1.0,
                    0.01);
    }
}

TEST_P(CurveTest, LengthIsTheLimitOfFineChords) {
    const int pieces = 20000;
    double chords = 0.0;
    for (int k = 0; k < pieces; ++k) {
        chords += distance(curve().evaluate(at(double(k) / pieces)).point,
                           curve().evaluate(at(double(k + 1) / pieces)).point);
    }
    EXPECT_NEAR(curve().length(), chords, 1e-7 * chords);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, CurveTest, testing::ValuesIn(sampleCurves()), sampleName);

TEST(CircularArcTest, ParameterIsTheAngleFromTheStartInTheArcsSense) {
    const Vec3 c{1.0, 2.0, 0.0};
    const CircularArc counter(c, {0, 0, 1}, c + Vec3{0.5, 0, 0}, c + Vec3{0, 0.5, 0});
    const CircularArc clockwise(c, {0, 0, -1}, c + Vec3{0.5, 0, 0}, c + Vec3{0, 0.5, 0});
    EXPECT_NEAR(counter.endParameter(), 0.25 * kTwoPi, 1e-15);
    EXPECT_NEAR(clockwise.endParameter(), 0.75 * kTwoPi, 1e-15);
    EXPECT_LT(distance(counter.evaluate(0.125 * kTwoPi).point, c + Vec3{0.3535534, 0.3535534, 0}),
              1e-7);
    EXPECT_LT(
        distance(clockwise.evaluate(0.125 * kTwoPi).point, c + Vec3{0.3535534, -0.3535534, 0}),
        1e-7);
    EXPECT_NEAR(counter.length(), 0.125 * kTwoPi, 1e-15);
}

TEST(CircularArcTest, FullCircleSeamAnswersExactlyZeroAndOtherPointsDoNot) {
    const Vec3 seam{0.03, 0.04, 0.0};
    const CircularArc circle({0, 0, 0}, {0, 0, 1}, seam, seam);
    EXPECT_TRUE(circle.isClosed());
    EXPECT_NEAR(circle.endParameter(), kTwoPi, 0.0);
    EXPECT_EQ(circle.reverseEvaluate(seam), 0.0);
    const Vec3 justBefore = circle.evaluate(kTwoPi - 1e-9).point;
    EXPECT_GT(circle.reverseEvaluate(justBefore), 0.0);
    EXPECT_NEAR(circle.reverseEvaluate(justBefore), kTwoPi, 1e-8);
    // Periodic beyond its end parameters: the backward step from the seam stays on the circle.
    EXPECT_NEAR(distance(circle.evaluate(-0.02).point, {0, 0, 0}), 0.05, 1e-15);
    EXPECT_LT(distance(circle.evaluate(-0.02).point, circle.evaluate(kTwoPi - 0.02).point), 1e-15);
}

TEST(CircularArcTest, PointBeyondAnOpenArcAnswersTheNearerEnd) {
    const CircularArc quarter({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0});
    EXPECT_EQ(quarter.reverseEvaluate({-1, 0.2, 0}), quarter.endParameter());
    EXPECT_EQ(quarter.reverseEvaluate({0.2, -1, 0}), 0.0);
}

TEST(EllipticalArcTest, OnlyTheStartAnswersZero) {
    const Vec3 start{0.0, 0.02, 0.0};
    const EllipticalArc ellipse({0, 0, 0}, {0.08, 0, 0}, 0.02, {0, 0, 1}, start, start);
    EXPECT_EQ(ellipse.reverseEvaluate(start), 0.0);
    EXPECT_GT(ellipse.reverseEvaluate(ellipse.evaluate(kTwoPi - 1e-9).point), 0.0);
    EXPECT_GT(ellipse.reverseEvaluate(ellipse.evaluate(1e-9).point), 0.0);
    // The centre lies off the curve and still gets an answer on it.
    const double t = ellipse.reverseEvaluate({0, 0, 0});
    EXPECT_GE(t, 0.0);
    EXPECT_LE(t, kTwoPi);
    EXPECT_NEAR(distance(ellipse.evaluate(t).point, {0, 0, 0}), 0.02, 1e-12);
}

TEST(EllipticalArcTest, RunsCounterClockwiseFromItsStartPoint) {
    const EllipticalArc arc({0, 0, 0}, {0.1, 0, 0}, 0.05, {0, 0, 1}, {0.1, 0, 0}, {0, 0.05, 0});
    EXPECT_NEAR(arc.endParameter(), 0.25 * kTwoPi, 1e-15);
    EXPECT_LT(distance(arc.evaluate(0.125 * kTwoPi).point, {0.0707107, 0.0353553, 0}), 1e-7);
}

TEST(SplineTest, PassesExactlyThroughItsDefiningPoints) {
    const std::vector<Vec3> points{{0, 0, 0}, {0.01, 0.02, 0}, {0.03, 0.0, 0}, {0.05, 0.01, 0}};
    const Spline spline(points);
    double previous = -1.0;
    for (const Vec3& p : points) {
        const double t = spline.reverseEvaluate(p);
        EXPECT_GT(t, previous);
        EXPECT_EQ(spline.evaluate(t).point, p);
        previous = t;
    }
    EXPECT_EQ(previous, 1.0);
}

TEST(SplineTest, IsSmoothAcrossItsDefiningPointsAndAClosedOnesSeam) {
    const Spline open({{0, 0, 0}, {0.01, 0.02, 0}, {0.03, 0.0, 0}, {0.05, 0.01, 0}});
    const Spline closed({{0, 0, 0}, {0.04, 0, 0}, {0.04, 0.03, 0}, {0, 0.03, 0}, {0, 0, 0}});
    const double h = 1e-9;
    for (const Spline* spline : {&open, &closed}) {
        for (const Vec3& p : spline->points()) {
            const double t = spline->reverseEvaluate(p);
            const Vec3 left = spline->evaluate(t - h).derivative;
            const Vec3 right = spline->evaluate(t + h).derivative;
            EXPECT_LT(distance(left, right), 1e-6 * length(left)) << "t " << t;
        }
    }
    EXPECT_LT(distance(closed.evaluate(0.0).derivative, closed.evaluate(1.0).derivative), 1e-12);
}

TEST(SplineTest, ClosedSplineThroughPointsOfACircleStaysCloseToIt) {
    std::vector<Vec3> points;
    for (int k = 0; k < 12; ++k) {
        points.push_back({0.05 * std::cos(kTwoPi * k / 12), 0.05 * std::sin(kTwoPi * k / 12), 0});
    }
    points.push_back(points.front());
    const Spline spline(points);
    EXPECT_TRUE(spline.isClosed());
    for (int k = 0; k < 240; ++k) {
        EXPECT_NEAR(length(spline.evaluate(k / 240.0).point), 0.05, 1e-4) << "k " << k;
    }
}

TEST(SplineTest, OpenSplineContinuesAlongItsEndTangents) {
    const Spline spline({{0, 0, 0}, {0.01, 0.02, 0}, {0.03, 0.0, 0}});
    for (double end : {0.0, 1.0}) {
        const CurvePoint c = spline.evaluate(end);
        const double step = end == 0.0 ? -0.02 : 0.02;
        EXPECT_LT(distance(spline.evaluate(end + step).point, c.point + c.derivative * step),
                  1e-15);
    }
}

TEST(CurveConstructionTest, RejectsDegenerateGeometry) {
    const Vec3 o{0, 0, 0};
    const Vec3 x{1, 0, 0};
    const Vec3 z{0, 0, 1};
    EXPECT_THROW(Line(x, x), std::invalid_argument);
    EXPECT_THROW(CircularArc(o, z, o, x), std::invalid_argument);
    EXPECT_THROW(CircularArc(o, x, x, z), std::invalid_argument);
    EXPECT_THROW(CircularArc(o, o, x, z), std::invalid_argument);
    EXPECT_THROW(EllipticalArc(o, x, 0.0, z, x, x), std::invalid_argument);
    EXPECT_THROW(EllipticalArc(o, x, 0.5, x, x, x), std::invalid_argument);
    EXPECT_THROW(Spline({x}), std::invalid_argument);
    EXPECT_THROW(Spline({o, x, x, z}), std::invalid_argument);
    EXPECT_THROW(Spline({o, x, o}), std::invalid_argument);
}

} // namespace
} // namespace swhost::geometry::test
