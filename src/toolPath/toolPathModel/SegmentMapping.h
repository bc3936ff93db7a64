// The usable segments of a sketch as plain records: end points and curve, in the sketch's own
// space. Sketch text and construction geometry are left out.
#pragma once

#include "toolPathModel/Point.h"

#include <atl/ComPtr.h>
#include <sldworks/SldWorks.h>

#include <vector>

struct MappedSegment {
    Point start;
    Point end;
    CComPtr<SldWorks::ICurve> curve;
};

// A segment of a chain. `start` and `end` stay the segment's own; `reversed` says that the
// tool travels from `end` to `start`.
struct OrientedSegment {
    OrientedSegment(const MappedSegment& segment, bool reversed)
        : start(segment.start), end(segment.end), curve(segment.curve), reversed(reversed) {}

    Point start;
    Point end;
    CComPtr<SldWorks::ICurve> curve;
    bool reversed;
};

// Two sketch points coincide when every coordinate differs by less than this.
constexpr double coincidenceTolerance = 1e-15;

// True when the point coincides with the segment's start or end.
bool touches(const Point& point, const MappedSegment& segment);

// Appends the usable segments in sketch order. True when `startPoint` coincides with an end of
// at least one of them.
bool createMappedSegments(gsl::not_null<SldWorks::ISketch*> sketch, const Point& startPoint,
                          std::vector<MappedSegment>& segments);

// The end points of one element of the sketch's segment list; sketch text leaves them as
// they are.
void getSegmentEndPoints(IDispatch* element, Point& start, Point& end);

// The curve evaluated at its end parameters.
void getCurveFinitePoints(gsl::not_null<SldWorks::ICurve*> curve, Point& start, Point& end);
