// A vector of the CAD application's math, with its components cached so that reading them
// needs no host call. Arithmetic is the host's: each operation stores the object it answers.
#pragma once

#include <atl/ComPtr.h>
#include <sldworks/SldWorks.h>

#include <gsl/gsl>

class Vector {
public:
    // Creating a vector needs the connected application's math utility.
    Vector(double x, double y, double z);
    Vector();
    explicit Vector(gsl::not_null<CComPtr<SldWorks::IMathVector>> comObject);

    // One more reference on the math vector.
    CComPtr<SldWorks::IMathVector> getComPtr() const { return comObject.get(); }
    // No new reference: for handing the vector straight to another math call.
    SldWorks::IMathVector* get() const { return comObject.get().p; }

    Vector operator*(double factor) const;
    double getLength() const;
    // Throws Utils::Failed and leaves the vector as it was when the host gives no unit vector.
    void normalize();
    // The cache holds the new components even when the new math vector cannot be made.
    void set(double x, double y, double z);
    // Rotation and scale of the transform; the translation does not apply to vectors.
    void transform(SldWorks::IMathTransform* transform);
    // Reads the components of the math vector again.
    void update();

    double getX() const { return x; }
    double getY() const { return y; }
    double getZ() const { return z; }

private:
    gsl::not_null<CComPtr<SldWorks::IMathVector>> comObject;
    double x;
    double y;
    double z;
};

// The vector multiplied by the transform, as a new math vector.
gsl::not_null<CComPtr<SldWorks::IMathVector>> getTransformed(SldWorks::IMathVector* vector,
                                                             SldWorks::IMathTransform* transform);
