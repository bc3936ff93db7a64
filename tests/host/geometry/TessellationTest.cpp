#include "SampleCurves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>
#include <utility>

namespace swhost::geometry::test {
namespace {

struct Tolerances {
    double chord;
    double length;
};

// The parameters of tessellation points, unwrapped so that they run monotonically.
std::vector<double> parametersOf(const Curve& curve, const std::vector<Vec3>& points) {
    const double period = curve.endParameter() - curve.startParameter();
    std::vector<double> ts;
    for (const Vec3& p : points) {
        double t = curve.reverseEvaluate(p);
        if (curve.isClosed() && !ts.empty() && t <= ts.back()) {
            t += period;
        }
        ts.push_back(t);
    }
    return ts;
}

double distanceToChord(const Vec3& p, const Vec3& a, const Vec3& b) {
    const Vec3 ab = b - a;
    const double s = std::clamp(dot(p - a, ab) / dot(ab, ab), 0.0, 1.0);
    return distance(p, a + ab * s);
}

// Measures every piece far more finely than the tessellation itself does.
void expectWithinTolerances(const Curve& curve, const std::vector<Vec3>& points,
                            Tolerances tolerances) {
    const std::vector<double> ts = parametersOf(curve, points);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        ASSERT_LT(ts[i], ts[i + 1]) << "point " << i;
        double deviation = 0.0;
        double pieceLength = 0.0;
        Vec3 previous = points[i];
        const int samples = 256;
        for (int k = 1; k <= samples; ++k) {
            const Vec3 q = k == samples
                               ? points[i + 1]
                               : curve.evaluate(ts[i] + (ts[i + 1] - ts[i]) * k / samples).point;
            deviation = std::max(deviation, distanceToChord(q, points[i], points[i + 1]));
            pieceLength += distance(previous, q);
            previous = q;
        }
        EXPECT_LE(deviation, tolerances.chord) << "piece " << i;
        EXPECT_LE(pieceLength - distance(points[i], points[i + 1]), tolerances.length)
            << "piece " << i;
    }
}

struct TessellationCase {
    SampleCurve sample;
    Tolerances tolerances;
};

void PrintTo(const TessellationCase& c, std::ostream* os) {
    *os << c.sample.name << " chord " << c.tolerances.chord << " length " << c.tolerances.length;
}

std::vector<TessellationCase> tessellationCases() {
    std::vector<TessellationCase> cases;
    // The defaults, a coarse chord, and a length tolerance that binds before the chord one.
    for (Tolerances tolerances : {Tolerances{1e-5, 1e-5}, {1e-3, 1e-5}, {1e-5, 1e-9}}) {
        for (const SampleCurve& sample : sampleCurves()) {
            cases.push_back({sample, tolerances});
        }
    }
    return cases;
}

std::string caseName(const testing::TestParamInfo<TessellationCase>& info) {
    return info.param.sample.name + "_" + std::to_string(info.index / sampleCurves().size());
}

class TessellationTest : public testing::TestWithParam<TessellationCase> {
protected:
    const Curve& curve() const { return *GetParam().sample.curve; }
    Tolerances tolerances() const { return GetParam().tolerances; }
    Vec3 pointAt(double fraction) const {
        const double t0 = curve().startParameter();
        return curve().evaluate(t0 + fraction * (curve().endParameter() - t0)).point;
    }
    std::vector<Vec3> tessellate(const Vec3& from, const Vec3& to) const {
        return curve().tessellate(tolerances().chord, tolerances().length, from, to);
    }
};

TEST_P(TessellationTest, WholeCurveRunsFromStartToEndWithinBothTolerances) {
    const Vec3 start = pointAt(0.0);
    const Vec3 end = pointAt(1.0);
    const std::vector<Vec3> points = tessellate(start, end);
    ASSERT_GE(points.size(), 2u);
    EXPECT_EQ(points.front(), start);
    EXPECT_EQ(points.back(), end);
    for (const Vec3& p : points) {
        EXPECT_LT(distance(curve().evaluate(curve().reverseEvaluate(p)).point, p), 1e-12);
    }
    expectWithinTolerances(curve(), points, tolerances());
}

TEST_P(TessellationTest, PartRunsBetweenTheGivenPointsInTheirOrder) {
    const Vec3 from = pointAt(0.2);
    const Vec3 to = pointAt(0.7);
    const std::vector<Vec3> forward = tessellate(from, to);
    EXPECT_EQ(forward.front(), from);
    EXPECT_EQ(forward.back(), to);
    expectWithinTolerances(curve(), forward, tolerances());
    if (!curve().isClosed()) {
        // An open curve is run backwards when asked to; a closed one goes round the other part.
        std::vector<Vec3> backward = tessellate(to, from);
        EXPECT_EQ(backward.front(), to);
        EXPECT_EQ(backward.back(), from);
        std::reverse(backward.begin(), backward.end());
        expectWithinTolerances(curve(), backward, tolerances());
    }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, TessellationTest, testing::ValuesIn(tessellationCases()),
                         caseName);

TEST(ClosedTessellationTest, RunsOnceAroundFromAnyPointBackToItself) {
    for (const SampleCurve& sample : sampleCurves()) {
        const Curve& curve = *sample.curve;
        if (!curve.isClosed()) {
            continue;
        }
        for (double fraction : {0.0, 0.4}) {
            const double t0 = curve.startParameter();
            const Vec3 from = curve.evaluate(t0 + fraction * (curve.endParameter() - t0)).point;
            const std::vector<Vec3> points = curve.tessellate(1e-5, 1e-5, from, from);
            EXPECT_EQ(points.front(), from) << sample.name;
            EXPECT_EQ(points.back(), from) << sample.name;
            double polyline = 0.0;
            for (std::size_t i = 0; i + 1 < points.size(); ++i) {
                polyline += distance(points[i], points[i + 1]);
            }
            EXPECT_NEAR(polyline, curve.length(), 1e-5 * points.size()) << sample.name;
            EXPECT_GT(polyline, 0.99 * curve.length()) << sample.name;
        }
    }
}

TEST(LineTessellationTest, GivesJustItsTwoEndPoints) {
    const Vec3 a{0.001, 0.002, 0.0};
    const Vec3 b{0.3, -0.1, 0.0};
    const Line line(a, b);
    EXPECT_EQ(line.tessellate(1e-5, 1e-5, a, b), (std::vector<Vec3>{a, b}));
    EXPECT_EQ(line.tessellate(1e-5, 1e-5, b, a), (std::vector<Vec3>{b, a}));
}

TEST(CircleTessellationTest, FiftyMillimetreCircleAtTheDefaultsGivesAboutOneHundredSixtyPoints) {
    const Vec3 seam{0.05, 0.0, 0.0};
    const CircularArc circle({0, 0, 0}, {0, 0, 1}, seam, seam);
    const std::vector<Vec3> points = circle.tessellate(1e-5, 1e-5, seam, seam);
    EXPECT_GE(points.size(), 150u);
    EXPECT_LE(points.size(), 175u);
}

// The same arc, measuring every part of a split piece as any other curve does.
class MeasuredArc : public CircularArc {
public:
    using CircularArc::CircularArc;

protected:
    bool splitPartsFit(double, double) const override { return false; }
};

TEST(CircleTessellationTest, TakingSplitPartsUnmeasuredGivesThePointsMeasuringGives) {
    struct Case {
        Vec3 center;
        double radius;
        double sweep; // 0 for a full circle
        Tolerances tolerances;
    };
    // Tolerances far above rounding, at and below the margin under which parts are measured
    // again, and pieces split into more parts than one split may make (the small circle at 1.1e-8).
    std::vector<Case> cases = {
        {{0, 0, 0}, 0.001, 0.0, {1e-5, 1e-5}},         {{0, 0, 0}, 0.001, 0.0, {2e-9, 2e-9}},
        {{0, 0, 0}, 0.001, 0.0, {1e-12, 1e-5}},        {{0.01, -0.02, 0}, 0.05, 0.0, {1e-5, 1e-9}},
        {{0.01, -0.02, 0}, 0.05, 0.0, {1e-5, 1.1e-8}}, {{0, 0, 0}, 1.0, 0.01, {1e-12, 1e-5}},
        {{3, 4, 0}, 1.0, 1.5, {1e-3, 1e-5}},           {{3, 4, 0}, 1.0, 1.5, {1.1e-8, 1e-3}},
        {{-2, 1, 0.5}, 1.0, 3.0, {2e-9, 2e-9}},        {{0, 0, 0}, 250.0, 5.0, {1e-5, 1e-5}},
        {{1e5, 0, 0}, 1e3, 0.0, {1e-3, 1e-5}},         {{0, 0, 0}, 1e6, 0.2, {1e-5, 1e-5}},
        {{1e6, -1e6, 0}, 0.02, 4.0, {1e-5, 1e-5}},     {{1e6, -1e6, 0}, 0.02, 4.0, {2e-9, 2e-9}},
        {{0, 0, 0}, 2e6, 0.01, {2e-6, 1e-3}},          {{0, 0, 0}, 2e6, 0.01, {1.9e-6, 1e-3}},
    };
    // Then arcs of every size and place, with tolerances from the margin up, of a few thousand
    // points at most.
    std::mt19937_64 random(20270102);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 200; ++i) {
        const double radius = std::pow(10.0, -3.0 + 9.0 * unit(random));
        const double offset = std::pow(10.0, -3.0 + 9.0 * unit(random));
        const Vec3 center{offset * (unit(random) - 0.5), offset * (unit(random) - 0.5), 0.0};
        const double sweep = 0.01 + 6.2 * unit(random);
        const double extent = std::max(std::abs(center.x), std::abs(center.y)) + radius;
        const double fewestPoints = radius * std::pow(sweep / 3000.0, 2.0);
        const auto tolerance = [&] {
            return std::max(fewestPoints, 1e-12 * extent * std::pow(10.0, 4.0 * unit(random)));
        };
        cases.push_back({center, radius, sweep, {tolerance(), tolerance()}});
    }
    for (const Case& c : cases) {
        const Vec3 start = c.center + Vec3{c.radius, 0, 0};
        const Vec3 end = c.sweep == 0.0 ? start
                                        : c.center + Vec3{c.radius * std::cos(c.sweep),
                                                          c.radius * std::sin(c.sweep), 0};
        const CircularArc taken(c.center, {0, 0, 1}, start, end);
        const MeasuredArc measured(c.center, {0, 0, 1}, start, end);
        const Vec3 inside = taken.evaluate(0.3 * taken.endParameter()).point;
        for (const auto& [from, to] : {std::pair{start, end}, std::pair{inside, end}}) {
            const Tolerances& t = c.tolerances;
            const std::vector<Vec3> a = taken.tessellate(t.chord, t.length, from, to);
            const std::vector<Vec3> b = measured.tessellate(t.chord, t.length, from, to);
            const auto differ = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
            EXPECT_TRUE(a.size() == b.size() && differ.first == a.end())
                << "first difference at point " << (differ.first - a.begin()) << " of " << a.size()
                << " and " << b.size() << ", radius " << c.radius << " sweep " << c.sweep
                << " chord " << t.chord << " length " << t.length;
        }
    }
}

TEST(TessellationToleranceTest, RejectsToleranceThatIsNotPositive) {
    const Line line({0, 0, 0}, {1, 0, 0});
    for (double bad : {0.0, -1e-5, std::nan(""), double(INFINITY)}) {
        EXPECT_THROW(line.tessellate(bad, 1e-5, {0, 0, 0}, {1, 0, 0}), std::invalid_argument);
        EXPECT_THROW(line.tessellate(1e-5, bad, {0, 0, 0}, {1, 0, 0}), std::invalid_argument);
    }
}

struct Oversized {
    const char* what;
    std::shared_ptr<const Curve> curve;
    Vec3 from;
    Vec3 to;
    double lengthTolerance;
};

TEST(TessellationLimitTest, CurveNeedingTooManyPointsIsRefusedAtTheLimit) {
    const Vec3 far{1e16, 0, 0};
    const Vec3 huge{4294967296.0, 0, 0};
    const Vec3 seam{0.01, 0, 0};
    const Oversized cases[] = {
        {"line from 1e16 m", std::make_shared<Line>(far, Vec3{}), far, {}, 1e-5},
        {"circle of 2^32 m", std::make_shared<CircularArc>(Vec3{}, Vec3{0, 0, 1}, huge, huge), huge,
         huge, 1e-5},
        {"ellipse of minor radius 1e308",
         std::make_shared<EllipticalArc>(Vec3{}, seam, 1e308, Vec3{0, 0, 1}, seam, seam), seam,
         seam, 1e-5},
        {"length tolerance 1e-300",
         std::make_shared<CircularArc>(Vec3{}, Vec3{0, 0, 1}, seam, seam), seam, seam, 1e-300},
    };
    for (const Oversized& c : cases) {
        try {
            c.curve->tessellate(1e-5, c.lengthTolerance, c.from, c.to);
            ADD_FAILURE() << c.what << " was tessellated";
        } catch (const TessellationLimit& refused) {
            EXPECT_STREQ(refused.what(), "A tessellation may give at most 100000 points.")
                << c.what;
        }
    }
}

} // namespace
} // namespace swhost::geometry::test
