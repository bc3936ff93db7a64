/*
 * Pairs a host math vector with a copy of its components and keeps the two in step. Scaling,
 * normalising and transforming each take a new object from the host, query it for IMathVector and
 * wrap it in a new Vector, whose constructor reads the components back. Assigning that Vector
 * replaces object and copy together.
 */
#include "toolPathModel/Vector.h"

#include "utils/Exceptions.h"
#include "utils/MathWrappers.h"
#include "utils/QueryInterface.h"
#include "utils/SldAppWrapper.h"
#include "utils/ThrowIfFailed.h"

using SldWorks::IMathTransform;
using SldWorks::IMathVector;

Vector::Vector(double x, double y, double z)
    : comObject(createMathVector(SldAppWrapper::getMathUtility().get(), x, y, z)), x(x), y(y),
      z(z) {}

Vector::Vector() : Vector(0.0, 0.0, 0.0) {}

Vector::Vector(gsl::not_null<CComPtr<IMathVector>> comObject)
    : comObject(comObject), x(0.0), y(0.0), z(0.0) {
    // The zeros above stand only until this read; if it throws, no Vector comes into being.
    update();
}

Vector Vector::operator*(double factor) const {
    CComPtr<IDispatch> scaled;
    throwIfFailed(get()->Scale(factor, &scaled),
                  "Failed to scale vector. Function Vector::operator*.");
    return Vector(queryInterface<IMathVector>(scaled));
}

double Vector::getLength() const {
    double length = 0.0;
    throwIfFailed(get()->GetLength(&length),
                  "Failed to get vector length. Function Vector::getLength.");
    return length;
}

void Vector::normalize() {
    CComPtr<IDispatch> unit;
    const HRESULT hr = get()->Normalise(&unit);
    // Compared with S_OK, so another success code such as S_FALSE counts as a failure too, as does
    // S_OK without an object.
    if (hr != S_OK || !unit) {
        throw Utils::Failed("Failed to normalise vector. Function Vector::normalize.");
    }
    // Built aside first, so that a failed read-back leaves this vector as it was.
    *this = Vector(queryInterface<IMathVector>(unit));
}

void Vector::set(double newX, double newY, double newZ) {
    x = newX;
    y = newY;
    z = newZ;
    // Replaces the held pointer instead of altering the old math vector, so a pointer handed out
    // earlier by getComPtr keeps the old components.
    comObject = createMathVector(SldAppWrapper::getMathUtility().get(), x, y, z);
}

void Vector::transform(IMathTransform* transform) {
    *this = Vector(getTransformed(get(), transform));
}

void Vector::update() {
    const auto components = getVector(get());
    x = components[0];
    y = components[1];
    z = components[2];
}

gsl::not_null<CComPtr<IMathVector>> getTransformed(IMathVector* vector, IMathTransform* transform) {
    CComPtr<IDispatch> transformed;
    const HRESULT hr = vector->MultiplyTransform(transform, &transformed);
    if (hr != S_OK || !transformed) {
        throw Utils::Failed("Failed to multiply transform to object. Function getTransformed().");
    }
    return queryInterface<IMathVector>(transformed);
}
