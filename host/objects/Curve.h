#pragma once

#include "model/Sketch.h"
#include "objects/BoundObject.h"

#include <sldworks/Geometry.h>

namespace swhost {

// The curve of one sketch segment, in the sketch's own space; every segment has its own.
class Curve final : public BoundObject<model::SketchSegment, SldWorks::ICurve> {
public:
    // Tells the curve apart from its segment in the object cache.
    static constexpr int role = 1;

    using BoundObject::BoundObject;

    const char* kind() const override { return "Curve"; }

    // NumDerivs 0 gives the point, 1 the point and the first derivative; E_INVALIDARG for more.
    HRESULT Evaluate2(double Parameter, LONG NumDerivs, VARIANT* retval) override;
    HRESULT ReverseEvaluate(double X, double Y, double Z, double* retval) override;
    // Closed curves are periodic.
    HRESULT GetEndParams(double* Start, double* End, VARIANT_BOOL* IsClosed,
                         VARIANT_BOOL* IsPeriodic, VARIANT_BOOL* retval) override;
    // E_INVALIDARG for a tolerance that is not a positive number or points that are not three
    // doubles; E_OUTOFMEMORY when the answer would hold more than
    // geometry::maxTessellationPoints points.
    HRESULT GetTessPts(double ChordTolerance, double LengthTolerance, VARIANT StartPoint,
                       VARIANT EndPoint, VARIANT* retval) override;

private:
    const geometry::Curve& curve() const { return *object().curve; }
};

} // namespace swhost
