/*
 * Keeps a host math point and a cached copy of its coordinates in step. Coordinates given as
 * numbers go into a new math point through createMathPoint; a math point that comes from the host
 * goes the other way, through update. Subtraction, addition and transforms call the host and have
 * the answer tested by checkedResult, while comparison and distance read the cache alone. Whoever
 * changes the math point through getComPtr must call update afterwards, or the two disagree.
 */
#include "toolPathModel/Point.h"

#include "utils/Exceptions.h"
#include "utils/MathWrappers.h"
#include "utils/QueryInterface.h"
#include "utils/SldAppWrapper.h"

#include <cmath>

using SldWorks::IMathPoint;
using SldWorks::IMathTransform;
using SldWorks::IMathVector;

namespace {

constexpr double equalityBound = 1e-5;

// A host result that must be exactly S_OK with an object, then of the wanted interface.
template <class Result>
gsl::not_null<CComPtr<Result>> checkedResult(HRESULT hr, const CComPtr<IDispatch>& object,
                                             const char* message) {
    // Success codes other than S_OK, such as S_FALSE, count as failure here, and so does S_OK
    // without an object.
    if (hr != S_OK || !object) {
        throw Utils::Failed(message);
    }
    return queryInterface<Result>(object);
}

} // namespace

Point::Point(double x, double y, double z)
    : comObject(createMathPoint(SldAppWrapper::getMathUtility().get(), x, y, z)), x(x), y(y), z(z) {
}

Point::Point() : Point(0.0, 0.0, 0.0) {}

Point::Point(const double (&coordinates)[3])
    : Point(coordinates[0], coordinates[1], coordinates[2]) {}

// The zeros only stand in until update has read the real coordinates; if that throws, no point
// comes into being.
Point::Point(gsl::not_null<CComPtr<IMathPoint>> comObject)
    : comObject(comObject), x(0.0), y(0.0), z(0.0) {
    update();
}

bool Point::operator==(const Point& other) const {
    // Each axis is tested alone, so points 0.000009 apart on all three axes are equal although
    // their distance is about 0.0000156. Equality does not carry over: of 0, 0.000009 and 0.000018
    // on one axis, neighbours match but the outer two do not.
    return isEqual(*this, other, equalityBound);
}

double Point::distance(const Point& other) const {
    const double dx = other.x - x;
    const double dy = other.y - y;
    const double dz = other.z - z;
    return std::sqrt((dy * dy + dx * dx) + dz * dz);
}

Vector Point::operator-(const Point& other) const {
    CComPtr<IDispatch> difference;
    const HRESULT hr = comObject.get()->Subtract(other.comObject.get().p, &difference);
    return Vector(checkedResult<IMathVector>(
        hr, difference, "Failed to substract point. Function Point::operator-."));
}

Point Point::operator+(const Vector& vector) const {
    CComPtr<IDispatch> moved;
    const HRESULT hr = comObject.get()->AddVector(vector.get(), &moved);
    return Point(checkedResult<IMathPoint>(
        hr, moved, "Failed to add vector to point. Function Point::operator+."));
}

void Point::set(double newX, double newY, double newZ) {
    x = newX;
    y = newY;
    z = newZ;
    comObject = createMathPoint(SldAppWrapper::getMathUtility().get(), x, y, z);
}

void Point::transform(IMathTransform* transform) {
    // Built aside first, so that a failed read-back leaves this point as it was.
    *this = Point(getTransformed(comObject.get().p, transform));
}

void Point::update() {
    const auto coordinates = getPointVertex(comObject.get().p);
    x = coordinates[0];
    y = coordinates[1];
    z = coordinates[2];
}

bool isEqual(const Point& a, const Point& b, double tolerance) {
    // A NaN coordinate makes its comparison false, so such a point equals nothing, not even
    // itself.
    return std::abs(a.getX() - b.getX()) < tolerance && std::abs(a.getY() - b.getY()) < tolerance &&
           std::abs(a.getZ() - b.getZ()) < tolerance;
}

gsl::not_null<CComPtr<IMathPoint>> getTransformed(IMathPoint* point, IMathTransform* transform) {
    CComPtr<IDispatch> transformed;
    const HRESULT hr = point->MultiplyTransform(transform, &transformed);
    return checkedResult<IMathPoint>(
        hr, transformed, "Failed to multiply transform to object. Function getTransformed().");
}
