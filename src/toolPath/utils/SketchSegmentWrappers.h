// Checked host calls on sketch segments: type, curve, construction flag and the end points
// of lines and arcs.
#pragma once

#include <atl/ComPtr.h>
#include <sldworks/SldWorks.h>

#include <gsl/gsl>

// swSketchLINE, swSketchARC, ... as the host defines them.
LONG getSketchSegmentType(SldWorks::ISketchSegment* segment);
gsl::not_null<CComPtr<SldWorks::ICurve>> getSketchSegmentCurve(SldWorks::ISketchSegment* segment);
bool isConstructionGeometry(SldWorks::ISketchSegment* segment);

// For SldWorks::ISketchLine and SldWorks::ISketchArc.
template <class Segment>
gsl::not_null<CComPtr<SldWorks::ISketchPoint>> getSketchSegmentStartPoint(Segment* segment);
template <class Segment>
gsl::not_null<CComPtr<SldWorks::ISketchPoint>> getSketchSegmentEndPoint(Segment* segment);

extern template gsl::not_null<CComPtr<SldWorks::ISketchPoint>>
getSketchSegmentStartPoint(SldWorks::ISketchLine*);
extern template gsl::not_null<CComPtr<SldWorks::ISketchPoint>>
getSketchSegmentStartPoint(SldWorks::ISketchArc*);
extern template gsl::not_null<CComPtr<SldWorks::ISketchPoint>>
getSketchSegmentEndPoint(SldWorks::ISketchLine*);
extern template gsl::not_null<CComPtr<SldWorks::ISketchPoint>>
getSketchSegmentEndPoint(SldWorks::ISketchArc*);
