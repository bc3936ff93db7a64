// A point of the CAD application's math, with its coordinates cached so that comparisons and
// distances need no host call. Arithmetic is the host's: each operation stores the object it
// answers.
#pragma once

#include "toolPathModel/Vector.h"

#include <atl/ComPtr.h>
#include <sldworks/SldWorks.h>

#include <gsl/gsl>

class Point {
public:
    // Creating a point needs the connected application's math utility.
    Point(double x, double y, double z);
    Point();
    explicit Point(const double (&coordinates)[3]);
    explicit Point(gsl::not_null<CComPtr<SldWorks::IMathPoint>> comObject);

    // One more reference on the math point.
    CComPtr<SldWorks::IMathPoint> getComPtr() const { return comObject.get(); }

    // Each coordinate differs by less than 1e-5.
    bool operator==(const Point& other) const;
    double distance(const Point& other) const;
    // The vector that moves `other` onto this point.
    Vector operator-(const Point& other) const;
    Point operator+(const Vector& vector) const;
    // The cache holds the new coordinates even when the new math point cannot be made.
    void set(double x, double y, double z);
    void transform(SldWorks::IMathTransform* transform);
    // Reads the coordinates of the math point again.
    void update();

    double getX() const { return x; }
    double getY() const { return y; }
    double getZ() const { return z; }

private:
    gsl::not_null<CComPtr<SldWorks::IMathPoint>> comObject;
    double x;
    double y;
    double z;
};

// Each coordinate differs by less than the tolerance, strictly: a tolerance of 0 never holds.
bool isEqual(const Point& a, const Point& b, double tolerance);

// The point multiplied by the transform, as a new math point.
gsl::not_null<CComPtr<SldWorks::IMathPoint>> getTransformed(SldWorks::IMathPoint* point,
                                                            SldWorks::IMathTransform* transform);
