/*
 * Checks points and vectors against the host's math objects: comparison, arithmetic, transforms,
 * copying and behaviour on host failures. Point and Vector keep their coordinates beside a host
 * object, so several tests read both and compare them. The fixture supplies a published
 * application, without which neither type can be constructed, and its session takes the injected
 * faults. In the failure tests the operands are made first and the fault is injected afterwards,
 * so that the operation under test is the one to meet it.
 */
#include "MathApplication.h"

#include "toolPathModel/Point.h"
#include "toolPathModel/Vector.h"
#include "utils/Exceptions.h"
#include "utils/MathWrappers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

using swhost::Fault;

namespace {

// Googletest builds a new fixture for each test, so an injected fault does not carry over into the
// next one.
class PointAndVector : public ::testing::Test {
protected:
    TestSupport::PublishedMathApplication application;
};

// Reads the coordinates through the getters alone; expectHostCoordinates adds the host's view.
void expectCoordinates(const Point& point, double x, double y, double z) {
    EXPECT_DOUBLE_EQ(point.getX(), x);
    EXPECT_DOUBLE_EQ(point.getY(), y);
    EXPECT_DOUBLE_EQ(point.getZ(), z);
}

// The cache and the host's own numbers agree.
void expectHostCoordinates(const Point& point, double x, double y, double z) {
    expectCoordinates(point, x, y, z);
    const auto held = getPointVertex(point.getComPtr());
    EXPECT_DOUBLE_EQ(held[0], x);
    EXPECT_DOUBLE_EQ(held[1], y);
    EXPECT_DOUBLE_EQ(held[2], z);
}

} // namespace

// isEqual takes its bound from the caller, while operator== has a fixed one: a difference of
// 0.000009 passes it and 0.00001 does not. The row with 3 against 3.5 within 0.5 shows the
// strictness, as a difference equal to the bound is already unequal. For the same reason a bound
// of 0 rejects even identical points.
TEST_F(PointAndVector, EqualityIsStrictlyBelowTheBoundOnEveryAxis) {
    // Comparisons with NaN are false, so a point holding one is not equal even to a point with the
    // same coordinates.
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double ax, ay, az, bx, by, bz;
        double tolerance;
        bool isEqualResult;
        bool operatorResult;
    };
    const Case cases[] = {
        {1, 2, 3, 1.000009, 2, 3, 1e-5, true, true},
        {1, 2, 3, 1.00001, 2, 3, 1e-5, false, false},
        {1, 2, 3, 1, 2.5, 3, 1.0, true, false},
        {1, 2, 3, 1, 2, 3.5, 0.5, false, false},
        {1, 2, 3, 1, 2, 3, 0.0, false, true},
        {notANumber, 2, 3, notANumber, 2, 3, 1.0, false, false},
        {1, 2, 3, 1, 2, notANumber, 1.0, false, false},
    };
    for (const auto& c : cases) {
        const Point a(c.ax, c.ay, c.az);
        const Point b(c.bx, c.by, c.bz);
        EXPECT_EQ(isEqual(a, b, c.tolerance), c.isEqualResult)
            << c.bx << " " << c.by << " " << c.bz << " within " << c.tolerance;
        // The row with 2 against 2.5 is equal within 1.0 but not for the operator, whose bound
        // does not depend on the row.
        EXPECT_EQ(a == b, c.operatorResult) << c.bx << " " << c.by << " " << c.bz;
    }
}

TEST_F(PointAndVector, DistanceIsEuclideanBothWays) {
    const Point origin(0, 0, 0);
    const Point corner(3, 4, 0);
    EXPECT_DOUBLE_EQ(origin.distance(corner), 5.0);
    EXPECT_DOUBLE_EQ(corner.distance(origin), 5.0);
    EXPECT_DOUBLE_EQ(Point(1, 1, 1).distance(Point(1, 1, 3)), 2.0);
}

TEST_F(PointAndVector, ArithmeticIsTheHostsAndReadBack) {
    const Point a(1, 2, 3);
    const Point b(0.5, -1, 4);
    const Vector step = a - b;
    EXPECT_DOUBLE_EQ(step.getX(), 0.5);
    EXPECT_DOUBLE_EQ(step.getY(), 3.0);
    EXPECT_DOUBLE_EQ(step.getZ(), -1.0);
    // The step (0.5, 3, -1) added to b must lead back to a, in the getters and in the host's
    // point.
    expectHostCoordinates(b + step, 1, 2, 3);

    const Vector doubled = Vector(1, -2, 0.5) * 2.0;
    EXPECT_DOUBLE_EQ(doubled.getX(), 2.0);
    EXPECT_DOUBLE_EQ(doubled.getY(), -4.0);
    EXPECT_DOUBLE_EQ(doubled.getZ(), 1.0);
    EXPECT_DOUBLE_EQ(Vector(3, 0, 4).getLength(), 5.0);

    Vector unit(3, 0, 4);
    unit.normalize();
    // The length is 5, so (3, 0, 4) becomes (0.6, 0, 0.8).
    EXPECT_DOUBLE_EQ(unit.getX(), 0.6);
    EXPECT_DOUBLE_EQ(unit.getY(), 0.0);
    EXPECT_DOUBLE_EQ(unit.getZ(), 0.8);
    // Comparing arrays is exact, without the few units in the last place that EXPECT_DOUBLE_EQ
    // allows.
    EXPECT_EQ(getVector(unit.get()), (std::array<double, 3>{0.6, 0.0, 0.8}));

    // A default vector has length zero and no direction; normalising it must neither throw nor
    // change its length.
    Vector zero;
    zero.normalize();
    EXPECT_EQ(zero.getLength(), 0.0);
}

TEST_F(PointAndVector, TransformMovesPointsButOnlyTurnsVectors) {
    const auto utility = SldAppWrapper::getMathUtility();
    // A quarter turn about z, then a move by (1, 2, 3).
    const auto turnAndMove =
        createTransform(utility.get(), {0, 1, 0, -1, 0, 0, 0, 0, 1, 1, 2, 3, 1, 0, 0, 0});
    Point point(1, 0, 0);
    point.transform(turnAndMove.get());
    // The point is multiplied as a row: (1, 0, 0) picks the first row of the rotation, (0, 1, 0),
    // and the move by (1, 2, 3) makes it (1, 3, 3).
    expectHostCoordinates(point, 1, 3, 3);
    Vector vector(1, 0, 0);
    vector.transform(turnAndMove.get());
    // The same turn without the move: a vector has a direction but no place.
    EXPECT_DOUBLE_EQ(vector.getX(), 0.0);
    EXPECT_DOUBLE_EQ(vector.getY(), 1.0);
    EXPECT_DOUBLE_EQ(vector.getZ(), 0.0);
}

// A copy shares the host object until one of the two is changed. The change must give the changed
// one an object of its own; writing into the shared one would alter the other value behind its
// cached coordinates.
TEST_F(PointAndVector, ChangingACopyLeavesTheOriginalAndItsMathObject) {
    Point original(1, 2, 3);
    Point copy = original;
    EXPECT_EQ(copy.getComPtr(), original.getComPtr());
    copy.set(7, 8, 9);
    EXPECT_NE(copy.getComPtr(), original.getComPtr());
    expectHostCoordinates(copy, 7, 8, 9);
    expectHostCoordinates(original, 1, 2, 3);

    Vector vector(1, 0, 0);
    const Vector earlier = vector;
    vector.set(0, 5, 0);
    // Two changes in a row, set and then normalize, must both leave the earlier copy alone.
    vector.normalize();
    EXPECT_DOUBLE_EQ(vector.getY(), 1.0);
    EXPECT_DOUBLE_EQ(earlier.getX(), 1.0);
    EXPECT_EQ(getVector(earlier.get()), (std::array<double, 3>{1, 0, 0}));
}

// Runs without the fixture, and the reset withdraws an application that might still be published.
// The constructors need the host's math utility, so the failure comes from construction itself and
// not from a later use.
TEST(PointAndVectorWithoutApplication, CannotBeMade) {
    SldAppWrapper::reset();
    const std::string message = "Failed to use ISldWorks object. SldAppWrapper class.";
    try {
        Point point(1, 2, 3);
        FAIL() << "a point was made";
    } catch (const Utils::Failed& failure) {
        EXPECT_EQ(failure.what(), message);
    }
    try {
        // Even a vector without arguments has a host object behind it.
        Vector vector;
        FAIL() << "a vector was made";
    } catch (const Utils::Failed& failure) {
        EXPECT_EQ(failure.what(), message);
    }
}

// Each operation against each way the host can answer it wrongly: the failure code style
// (Utils::ComStatusError, S_FALSE passes) or the exact-success style (Utils::Failed).
TEST_F(PointAndVector, HostFailuresThrowInTheOperationsStyle) {
    // E_FAIL, 0x80004005, printed as a signed 32-bit number.
    const std::string eFail = " error code : -2147467259";
    struct Case {
        const char* member;
        Fault fault;
        std::function<void(const Point&, const Vector&)> operation;
        // Empty: the operation succeeds.
        std::string failedMessage;
        // S_FALSE is 1 and thus not a failure code, which is why scaling and measuring accept it.
        // Subtracting and adding want S_OK and an object, so for them S_FALSE and a null result
        // end in the same message.
        std::string statusMessage;
    };
    // Also checks the value, since with S_FALSE the operation has to go on and deliver the scaled
    // vector.
    const auto scale = [](const Point&, const Vector& v) { EXPECT_EQ((v * 2.0).getX(), 2.0); };
    const auto length = [](const Point&, const Vector& v) { v.getLength(); };
    const auto subtract = [](const Point& p, const Vector&) { p - Point(0, 0, 0); };
    const auto add = [](const Point& p, const Vector& v) { p + v; };
    const Case cases[] = {
        {"IMathVector::Scale", Fault::failure(E_FAIL), scale, "",
         "Failed to scale vector. Function Vector::operator*." + eFail},
        {"IMathVector::Scale", Fault::failure(S_FALSE), scale, "", ""},
        {"IMathVector::GetLength", Fault::failure(E_FAIL), length, "",
         "Failed to get vector length. Function Vector::getLength." + eFail},
        {"IMathVector::GetLength", Fault::failure(S_FALSE), length, "", ""},
        {"IMathPoint::Subtract", Fault::failure(S_FALSE), subtract,
         "Failed to substract point. Function Point::operator-.", ""},
        {"IMathPoint::Subtract", Fault::nullObject(), subtract,
         "Failed to substract point. Function Point::operator-.", ""},
        {"IMathPoint::AddVector", Fault::failure(S_FALSE), add,
         "Failed to add vector to point. Function Point::operator+.", ""},
        {"IMathPoint::AddVector", Fault::nullObject(), add,
         "Failed to add vector to point. Function Point::operator+.", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        const Point point(1, 2, 3);
        const Vector vector(1, 0, 0);
        application.session->faults.inject(c.member, c.fault);
        try {
            c.operation(point, vector);
            // Reached when nothing was thrown, which is right just for rows with both messages
            // empty.
            EXPECT_TRUE(c.failedMessage.empty() && c.statusMessage.empty());
        } catch (const Utils::ComStatusError& error) {
            // An exception of the wrong style is compared with the message its row leaves empty,
            // so the type is checked along with the text.
            EXPECT_EQ(error.what(), c.statusMessage);
        } catch (const Utils::Failed& failure) {
            EXPECT_EQ(failure.what(), c.failedMessage);
        }
        // A fault still pending would mean that the operation never asked the host for this
        // member.
        EXPECT_EQ(application.session->faults.pending(c.member), 0);
    }
}

// A failed call must keep both halves of the value, the host object and the coordinates read from
// it.
TEST_F(PointAndVector, FailedNormaliseOrTransformLeavesTheValueAsItWas) {
    // The identity would not alter the coordinates even if it were applied, so for the transform
    // rows it is the pointer comparison below that reveals a replaced object.
    const auto identity = createIdentityTransform(SldAppWrapper::getMathUtility().get());
    const char* transformMessage =
        "Failed to multiply transform to object. Function getTransformed().";
    const char* normaliseMessage = "Failed to normalise vector. Function Vector::normalize.";
    struct Case {
        const char* member;
        Fault fault;
        bool onPoint;
        const char* message;
    };
    const Case cases[] = {
        {"IMathVector::Normalise", Fault::failure(S_FALSE), false, normaliseMessage},
        {"IMathVector::Normalise", Fault::nullObject(), false, normaliseMessage},
        {"IMathVector::MultiplyTransform", Fault::failure(S_FALSE), false, transformMessage},
        {"IMathPoint::MultiplyTransform", Fault::nullObject(), true, transformMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        Point point(3, 0, 4);
        Vector vector(3, 0, 4);
        const auto pointObject = point.getComPtr();
        const auto vectorObject = vector.getComPtr();
        application.session->faults.inject(c.member, c.fault);
        try {
            if (c.onPoint) {
                point.transform(identity.get());
            } else if (std::string(c.member) == "IMathVector::Normalise") {
                // The member's name selects the operation; it is wrapped in a string because
                // comparing the bare pointers would compare addresses.
                vector.normalize();
            } else {
                vector.transform(identity.get());
            }
            ADD_FAILURE() << "no failure";
        } catch (const Utils::Failed& failure) {
            EXPECT_EQ(failure.what(), std::string(c.message));
        }
        EXPECT_EQ(point.getComPtr(), pointObject);
        EXPECT_EQ(vector.getComPtr(), vectorObject);
        expectCoordinates(point, 3, 0, 4);
        EXPECT_DOUBLE_EQ(vector.getX(), 3.0);
        EXPECT_DOUBLE_EQ(vector.getZ(), 4.0);
    }
}

// Unlike a failed normalise or transform, a failed set does leave a trace: the getters answer (4,
// 5, 6) while the host object is still the one made for (1, 2, 3). Code that catches the failure
// cannot count on the two agreeing.
TEST_F(PointAndVector, FailedSetKeepsTheNewCoordinatesAndTheOldObject) {
    Point point(1, 2, 3);
    const auto before = point.getComPtr();
    application.session->faults.inject("IMathUtility::CreatePoint", Fault::failure(S_FALSE));
    try {
        point.set(4, 5, 6);
        FAIL() << "the point was set";
    } catch (const Utils::Failed& failure) {
        EXPECT_EQ(failure.what(),
                  std::string("Failed to create math point. Function createMathPoint."));
    }
    // Asks the getters alone, as the host object holds other numbers at this point.
    expectCoordinates(point, 4, 5, 6);
    EXPECT_EQ(point.getComPtr(), before);
}
