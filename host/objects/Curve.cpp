/*
 * Answers COM calls on a sketch curve by passing them to the geometry curve of the bound segment.
 * Each method runs its body inside answer, giving it the call's name and its output pointers.
 * Points travel as plain doubles: variants are read into vectors on the way in, and results are
 * flattened to x, y, z runs on the way out.
 */
#include "objects/Curve.h"

#include "objects/MathValues.h"
#include "objects/VariantArrays.h"

#include <stdexcept>

namespace swhost {

HRESULT Curve::Evaluate2(double Parameter, LONG NumDerivs, VARIANT* retval) {
    return answer(
        "ICurve::Evaluate2",
        [&] {
            if (NumDerivs < 0 || NumDerivs > 1) {
                return E_INVALIDARG;
            }
            const auto evaluated = curve().evaluate(Parameter);
            // The array holds 3 doubles for NumDerivs 0 and 6 for NumDerivs 1, the point always
            // first and the derivative after it.
            std::vector<double> values{evaluated.point.x, evaluated.point.y, evaluated.point.z};
            if (NumDerivs == 1) {
                values.insert(values.end(), {evaluated.derivative.x, evaluated.derivative.y,
                                             evaluated.derivative.z});
            }
            return putDoubles(values, retval);
        },
        retval);
}

HRESULT Curve::ReverseEvaluate(double X, double Y, double Z, double* retval) {
    return answer(
        "ICurve::ReverseEvaluate",
        [&] {
            *retval = curve().reverseEvaluate({X, Y, Z});
            return S_OK;
        },
        retval);
}

HRESULT Curve::GetEndParams(double* Start, double* End, VARIANT_BOOL* IsClosed,
                            VARIANT_BOOL* IsPeriodic, VARIANT_BOOL* retval) {
    return answer(
        "ICurve::GetEndParams",
        [&] {
            *Start = curve().startParameter();
            *End = curve().endParameter();
            *IsClosed = curve().isClosed() ? VARIANT_TRUE : VARIANT_FALSE;
            *IsPeriodic = *IsClosed;
            *retval = VARIANT_TRUE;
            return S_OK;
        },
        Start, End, IsClosed, IsPeriodic, retval);
}

HRESULT Curve::GetTessPts(double ChordTolerance, double LengthTolerance, VARIANT StartPoint,
                          VARIANT EndPoint, VARIANT* retval) {
    return answer(
        "ICurve::GetTessPts",
        [&] {
            geometry::Vec3 from;
            geometry::Vec3 to;
            // Both points are read before any tessellation, so a malformed variant fails the call
            // without computing anything.
            if (FAILED(readVec3(StartPoint, from)) || FAILED(readVec3(EndPoint, to))) {
                return E_INVALIDARG;
            }
            std::vector<geometry::Vec3> points;
            // The two exceptions are translated here so that the caller can tell a bad argument
            // from an answer that would be too large.
            try {
                points = curve().tessellate(ChordTolerance, LengthTolerance, from, to);
            } catch (const std::invalid_argument&) {
                return E_INVALIDARG;
            } catch (const geometry::TessellationLimit&) {
                return E_OUTOFMEMORY;
            }
            std::vector<double> flat;
            // Three doubles per point: 5 points become 15 values, with point i starting at index 3
            // * i.
            flat.reserve(3 * points.size());
            for (const auto& p : points) {
                flat.insert(flat.end(), {p.x, p.y, p.z});
            }
            return putDoubles(flat, retval);
        },
        retval);
}

} // namespace swhost
