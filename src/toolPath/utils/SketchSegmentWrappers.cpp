/*
 * Answers what type a sketch segment has, which curve it runs along, whether it is construction
 * geometry and where it starts and ends. The general questions go to ISketchSegment, while the end
 * points need the line or arc interface, which the caller must request first. Both point getters
 * make their own host call and leave the judging of its result to one shared helper.
 */
#include "utils/SketchSegmentWrappers.h"

#include "utils/Exceptions.h"
#include "utils/QueryInterface.h"
#include "utils/ThrowIfFailed.h"
#include "utils/VariantConversion.h"

#include <string>

using namespace SldWorks;

namespace {

// The end point must come back with exactly S_OK and an object.
gsl::not_null<CComPtr<ISketchPoint>> endPoint(HRESULT hr, const CComPtr<IDispatch>& point,
                                              const char* message) {
    if (hr != S_OK || !point) {
        throw Utils::Failed(message);
    }
    return queryInterface<ISketchPoint>(point);
}

} // namespace

LONG getSketchSegmentType(ISketchSegment* segment) {
    LONG type = 0;
    throwIfFailed(segment->GetType(&type),
                  "Can't get sketch segment type. Function getSketchSegmentType.");
    return type;
}

gsl::not_null<CComPtr<ICurve>> getSketchSegmentCurve(ISketchSegment* segment) {
    CComPtr<IDispatch> curve;
    throwIfFailed(segment->GetCurve(&curve),
                  "Can't get sketch segment curve. Function getSketchSegmentCurve.");
    // A success status without a curve ends here with Utils::NullPtr.
    return queryInterface<ICurve>(curve);
}

bool isConstructionGeometry(ISketchSegment* segment) {
    // Starts as false, so a host that succeeds without setting the flag reads as ordinary
    // geometry.
    VARIANT_BOOL construction = VARIANT_FALSE;
    throwIfFailed(segment->get_ConstructionGeometry(&construction),
                  "Can't check if sketch segment is construction geometry. In function "
                  "isSupportSegmentType().");
    return toBool(construction);
}

template <class Segment>
gsl::not_null<CComPtr<ISketchPoint>> getSketchSegmentStartPoint(Segment* segment) {
    CComPtr<IDispatch> point;
    // The status is kept for endPoint, which also refuses success codes other than S_OK.
    const HRESULT hr = segment->GetStartPoint2(&point);
    return endPoint(hr, point,
                    "Can't get start point parameters. In function getSketchSegmentStartPoint().");
}

template <class Segment>
gsl::not_null<CComPtr<ISketchPoint>> getSketchSegmentEndPoint(Segment* segment) {
    CComPtr<IDispatch> point;
    const HRESULT hr = segment->GetEndPoint2(&point);
    return endPoint(hr, point,
                    "Can't get end point parameters. In function getSketchSegmentEndPoint().");
}

template gsl::not_null<CComPtr<ISketchPoint>> getSketchSegmentStartPoint(ISketchLine*);
template gsl::not_null<CComPtr<ISketchPoint>> getSketchSegmentStartPoint(ISketchArc*);
template gsl::not_null<CComPtr<ISketchPoint>> getSketchSegmentEndPoint(ISketchLine*);
template gsl::not_null<CComPtr<ISketchPoint>> getSketchSegmentEndPoint(ISketchArc*);
