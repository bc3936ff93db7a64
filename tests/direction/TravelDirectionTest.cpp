/*
 * Walks sketches of a simulated host from a given point and checks the start point and the up to
 * two directions that the walk leaves in a shared state. findStartPointDirections says whether the
 * point is a usable segment end and writes directionState(); getDirectionVariant reads that state,
 * so a walk has to come first. The state outlives a walk, so several tests fill it with a known
 * direction to see whether the next walk resets or keeps it. The cases cover accepted points,
 * refused points and host calls that fail part way.
 */
#include "HostSketches.h"

#include "ui/DirectionState.h"
#include "ui/TravelDirection.h"
#include "utils/CurveWrappers.h"
#include "utils/Exceptions.h"
#include "utils/SketchSegmentWrappers.h"
#include "utils/VariantConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using SldWorks::ISketch;
using SldWorks::ISketchPoint;
using SldWorks::ISketchSegment;
using swhost::Fault;
using swhost::model::ObjectId;

namespace {

// Ids as the opened documents know them. The component is the first step of a path in the
// assembly; the others are sketches, whose points and segments appear in the cases as literals,
// such as 101 in corner.
constexpr ObjectId component = 1;
constexpr ObjectId corner = 100;
constexpr ObjectId star = 110;
constexpr ObjectId constructionOnly = 120;
constexpr ObjectId circle = 130;
constexpr ObjectId quarterArc = 140;
constexpr ObjectId ellipse = 150;
constexpr ObjectId lineAndSpline = 160;
constexpr ObjectId tilted = 170;
constexpr ObjectId sketch3D = 180;

constexpr double pi = 3.14159265358979323846;

struct Xyz {
    double x;
    double y;
    double z;
};

// Gives the vector from b to a, so the order of the operands decides which way an expected
// direction points.
Xyz operator-(const Xyz& a, const Xyz& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Xyz operator-(const Xyz& a) {
    return {-a.x, -a.y, -a.z};
}

template <class Value> Xyz xyzOf(const Value& value) {
    return {value.getX(), value.getY(), value.getZ()};
}

// Chosen over the template for vectors. The expectation reports a wrong size without stopping;
// at() then throws if a value is missing.
Xyz xyzOf(const std::vector<double>& values) {
    EXPECT_EQ(values.size(), 3u);
    return {values.at(0), values.at(1), values.at(2)};
}

// The tolerance is absolute and lies far below the shortest expected direction, which is about
// 0.0002 long.
void expectNear(const Xyz& actual, const Xyz& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-12) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-12) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-12) << what;
}

// Stands for a reset point and for a direction that was not found.
const Xyz none{0, 0, 0};

class TravelDirection : public HostSketches {
protected:
    // The pointers made by object() live until the end of the full expression, so the borrowed .p
    // values stay valid during the walk.
    bool walk(swhost::Document* document, ObjectId sketch, ObjectId point) {
        return findStartPointDirections(object<ISketch>(document, {sketch}).p,
                                        object<ISketchPoint>(document, {point}).p);
    }

    // The curve point of a segment of the part at a parameter, in sketch space.
    Xyz curveAt(ObjectId segment, double parameter) {
        // The wrapper is kept in a local because the next line only borrows its pointer.
        const auto curve = getSketchSegmentCurve(object<ISketchSegment>(part, {segment}).p);
        const auto p = getCurvePointEvaluate(curve.get().p, parameter);
        return {p[0], p[1], p[2]};
    }

    // Gives the state a direction that a later walk must clear.
    void fillState() { ASSERT_TRUE(walk(part, corner, 101)); }

    swhost::Document* part = open("part.json");
    swhost::Document* assembly = open("assembly.json");
};

} // namespace

// Each expected direction runs from the point into its segment: lines over their whole
// length, curves to the curve point 0.02 away in parameter. The arrow shows the first
// direction, and with flip the second one or else the first reversed.
TEST_F(TravelDirection, DirectionsLeaveTheStartPointIntoItsSegmentsAndFlipPicksTheSecond) {
    // These are 0.01 times the cosine and sine of 1, the circle's point at parameter 1. p152 is
    // the same on an ellipse with half axes 0.02 and 0.01.
    const Xyz p132{0.005403023058681398, 0.008414709848078965, 0};
    const Xyz p141{0.01, 0, 0};
    const Xyz p142{0, 0.01, 0};
    const Xyz p152{0.010806046117362796, 0.008414709848078966, 0};
    const Xyz p162{0, 0, 0};
    const Xyz p164{0.02, 0, 0};
    struct Case {
        const char* name;
        swhost::Document* document;
        std::vector<ObjectId> sketch;
        std::vector<ObjectId> point;
        Xyz at;
        Xyz first;
        std::optional<Xyz> second;
    };
    // For curves the expected vector is the point minus a curve point 0.02 to the other side, and
    // so points into the segment. At the start of the arc, curveAt(143, -0.02) is about {0.009998,
    // -0.0002, 0}; taken from {0.01, 0, 0} it leaves about {0.000002, 0.0002, 0}, up along the
    // arc. In the assembly the component turns y into z and z into -y and shifts x by 0.1: {0, 0,
    // 0.05} becomes {0.1, -0.05, 0}, while directions are turned but not shifted.
    const Case cases[] = {
        {"free start of an open chain", part, {corner}, {101}, {0, 0, 0}, {0.01, 0, 0}, {}},
        {"free end of an open chain", part, {corner}, {103}, {0.01, 0.02, 0}, {0, -0.02, 0}, {}},
        {"end of one line meeting the start of the next",
         part,
         {corner},
         {102},
         {0.01, 0, 0},
         {-0.01, 0, 0},
         Xyz{0, 0.02, 0}},
        {"three lines and a construction line at one point: the first two count",
         part,
         {star},
         {111},
         {0, 0, 0},
         {0.01, 0, 0},
         Xyz{0, 0.01, 0}},
        {"circle away from its seam: increasing parameter",
         part,
         {circle},
         {132},
         p132,
         p132 - curveAt(133, 1.0 - 0.02),
         {}},
        {"start of an open arc: into the arc",
         part,
         {quarterArc},
         {141},
         p141,
         p141 - curveAt(143, -0.02),
         {}},
        {"end of an open arc: into the arc",
         part,
         {quarterArc},
         {142},
         p142,
         p142 - curveAt(143, pi / 2 + 0.02),
         {}},
        {"ellipse at a non-zero parameter: increasing parameter",
         part,
         {ellipse},
         {152},
         p152,
         p152 - curveAt(154, 1.0 - 0.02),
         {}},
        {"line end meeting the first point of a spline",
         part,
         {lineAndSpline},
         {162},
         p162,
         {-0.01, 0, 0},
         p162 - curveAt(166, -0.02)},
        {"last point of an open spline: into the spline",
         part,
         {lineAndSpline},
         {164},
         p164,
         p164 - curveAt(166, 1.0 + 0.02),
         {}},
        {"sketch on a tilted, shifted plane",
         part,
         {tilted},
         {171},
         {0, 0, 0.05},
         {0, 0, 0.01},
         {}},
        {"sketch in a component: sketch transform, then the component's",
         assembly,
         {component, tilted},
         {component, 171},
         {0.1, -0.05, 0},
         {0, -0.01, 0},
         {}},
        {"junction in a component",
         assembly,
         {component, corner},
         {component, 102},
         {0.11, 0, 0},
         {-0.01, 0, 0},
         Xyz{0, 0, 0.02}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sketch = c.document->object(c.sketch);
        const auto point = c.document->object(c.point);
        CComPtr<ISketch> s;
        CComPtr<ISketchPoint> p;
        // Stops the whole test if an id path leads nowhere, since the walk below would get null
        // pointers.
        ASSERT_TRUE(SUCCEEDED(sketch.QueryInterface(&s)) && SUCCEEDED(point.QueryInterface(&p)));

        ASSERT_TRUE(findStartPointDirections(s.p, p.p));

        const DirectionState& state = directionState();
        expectNear(xyzOf(state.point), c.at, "start point");
        expectNear(xyzOf(state.firstDirection), c.first, "first direction");
        // Without a second direction the state must hold the zero vector, not one left by the
        // previous case.
        expectNear(xyzOf(state.secondDirection), c.second.value_or(none), "second direction");
        expectNear(xyzOf(variantToVector<double>(getDirectionVariant(false))), c.first,
                   "arrow direction");
        // A second direction wins; otherwise the first is reversed. At the junction, flipping
        // {-0.01, 0, 0} gives {0, 0.02, 0}; at the free start, flipping {0.01, 0, 0} gives {-0.01,
        // 0, 0}.
        expectNear(xyzOf(variantToVector<double>(getDirectionVariant(true))),
                   c.second.value_or(-c.first), "flipped arrow direction");
    }
}

// Each refusal also leaves the state reset, whatever the previous walk found.
TEST_F(TravelDirection, PointsOnNoUsableSegmentEndAreRefused) {
    struct Case {
        const char* name;
        ObjectId sketch;
        ObjectId point;
    };
    // The distance limit is strict: point 104, exactly 1e-15 away, is refused, while point 105 in
    // the next test is nearer and is accepted.
    const Case cases[] = {
        {"inside the sketch, on no segment", corner, 106},
        {"exactly 1e-15 from a line's start", corner, 104},
        {"end of construction lines only", constructionOnly, 121},
        {"seam of a circle: parameter exactly 0.0", circle, 131},
        {"beside an ellipse's seam: parameter 0.0, not on its ends", ellipse, 153},
        {"seam of a closed ellipse", ellipse, 151},
        {"inner defining point of a spline", lineAndSpline, 163},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the checks for zero below could pass on a state that was never written.
        fillState();
        EXPECT_FALSE(walk(part, c.sketch, c.point));
        EXPECT_EQ(directionState().firstDirection.getLength(), 0.0);
        expectNear(xyzOf(directionState().point), none, "start point");
    }
}

TEST_F(TravelDirection, APointLessThan1e15FromALineEndIsOnIt) {
    EXPECT_TRUE(walk(part, corner, 105));
}

TEST_F(TravelDirection, AWalkThatCannotListTheSegmentsKeepsThePreviousState) {
    // The values differ on purpose: point 101 leaves {0.01, 0, 0}, while a completed walk from 102
    // would leave {-0.01, 0, 0}. The last check therefore shows that the segments are listed
    // before the state is reset.
    fillState();
    session().faults.inject("ISketch::GetSketchSegments", Fault::failure(E_FAIL));
    try {
        walk(part, corner, 102);
        FAIL() << "no exception";
    } catch (const Utils::ComStatusError& e) {
        EXPECT_STREQ(e.what(), "Can't get sketch segment. Function ISketch::GetSketchSegments. "
                               "error code : -2147467259");
    }
    expectNear(xyzOf(directionState().firstDirection), {0.01, 0, 0}, "first direction");
}

// A failing walk has reset the state and keeps what it found before the failure.
TEST_F(TravelDirection, FailuresAfterTheResetKeepWhatWasFoundSoFar) {
    struct Case {
        const char* name;
        ObjectId sketch;
        ObjectId point;
        const char* member;
        Fault fault;
        std::string message;
        Xyz first;
    };
    // The 3D sketch fails by itself, so its row names no member and its fault is never injected.
    // In the second row the line at point 162 is handled before the spline, so its direction
    // {-0.01, 0, 0} survives the failure. The end parameters need both S_OK and a true flag:
    // S_FALSE fails, and so does S_OK with a false flag.
    const Case cases[] = {
        {"3D sketch", sketch3D, 181, nullptr, Fault::failure(S_OK),
         "Support only 2D sketch. Function get2DSketchTransformationMatrix().", none},
        {"spline's end parameters unreadable after a line's direction",
         lineAndSpline,
         162,
         "ICurve::GetEndParams",
         Fault::failure(S_FALSE),
         "Can't get curve parameters. In function isPointStartOrEndOnCurve().",
         {-0.01, 0, 0}},
        {"curve end parameters answer S_FALSE", lineAndSpline, 164, "ICurve::GetEndParams",
         Fault::failure(S_FALSE),
         "Can't get curve parameters. In function "
         "isPointStartOrEndOnCurve().",
         none},
        {"curve end parameters without success", lineAndSpline, 164, "ICurve::GetEndParams",
         Fault::falseFlag(S_OK),
         "Can't get curve parameters. In function "
         "isPointStartOrEndOnCurve().",
         none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves {0.01, 0, 0}, a value no row expects, so a walk that fails before resetting the
        // state is noticed.
        fillState();
        if (c.member != nullptr) {
            session().faults.inject(c.member, c.fault);
        }
        try {
            walk(part, c.sketch, c.point);
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            // One side is a std::string, so the texts are compared and not the pointers.
            EXPECT_EQ(e.what(), c.message);
        }
        expectNear(xyzOf(directionState().firstDirection), c.first, "first direction");
        EXPECT_EQ(directionState().secondDirection.getLength(), 0.0);
        // Keeps a fault from reaching the next case, whose first walk must succeed.
        session().faults.clear();
    }
}
