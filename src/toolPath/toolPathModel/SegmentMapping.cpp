/*
 * Reduces each segment of a host sketch to two end points and a curve, so that later steps can
 * order segments by comparing points. createMappedSegments filters the sketch's list and hands
 * each remaining element to getSegmentEndPoints, which chooses by segment type how the ends are
 * found. Lines and arcs have sketch points to read, while other curves are evaluated at their
 * parameter limits.
 */
#include "toolPathModel/SegmentMapping.h"

#include "utils/CurveWrappers.h"
#include "utils/Exceptions.h"
#include "utils/QueryInterface.h"
#include "utils/SketchSegmentWrappers.h"
#include "utils/SketchWrappers.h"
#include "utils/ThrowIfFailed.h"
#include "utils/VariantConversion.h"

#include <atl/ComVariant.h>
#include <sldworks/Constants.h>

using namespace SldWorks;

namespace {

void setFromCoordinates(Point& point, const std::array<double, 3>& coordinates) {
    point.set(coordinates[0], coordinates[1], coordinates[2]);
}

template <class Segment> void readSketchPointEnds(IDispatch* element, Point& start, Point& end) {
    const auto segment = queryInterface<Segment>(element);
    setFromCoordinates(start,
                       getPointCoordinates(getSketchSegmentStartPoint(segment.get().p).get().p));
    setFromCoordinates(end, getPointCoordinates(getSketchSegmentEndPoint(segment.get().p).get().p));
}

} // namespace

bool touches(const Point& point, const MappedSegment& segment) {
    return isEqual(point, segment.start, coincidenceTolerance) ||
           isEqual(point, segment.end, coincidenceTolerance);
}

bool createMappedSegments(gsl::not_null<ISketch*> sketch, const Point& startPoint,
                          std::vector<MappedSegment>& segments) {
    CComVariant list;
    throwIfFailed(sketch->GetSketchSegments(&list),
                  "Can't get sketch segment. In function createMappedSegments().");
    // The flag covers the whole list, and the loop runs on after a match because the caller needs
    // all usable segments, not just the one that holds the start point.
    bool startPointFound = false;
    for (const auto& element : variantToVector<CComPtr<IDispatch>>(list)) {
        const auto segment = queryInterface<ISketchSegment>(element);
        const LONG type = getSketchSegmentType(segment.get().p);
        const bool construction = isConstructionGeometry(segment.get().p);
        // Skipped before the ends are compared, so a start point that touches nothing but a
        // construction line does not count as found.
        if (type == swSketchTEXT || construction) {
            continue;
        }
        Point start(0.0, 0.0, 0.0);
        Point end(0.0, 0.0, 0.0);
        getSegmentEndPoints(element.p, start, end);
        if (isEqual(startPoint, start, coincidenceTolerance) ||
            isEqual(startPoint, end, coincidenceTolerance)) {
            startPointFound = true;
        }
        segments.push_back({start, end, getSketchSegmentCurve(segment.get().p).get()});
    }
    return startPointFound;
}

void getSegmentEndPoints(IDispatch* element, Point& start, Point& end) {
    const auto segment = queryInterface<ISketchSegment>(element);
    switch (getSketchSegmentType(segment.get().p)) {
    case swSketchLINE:
        readSketchPointEnds<ISketchLine>(element, start, end);
        break;
    case swSketchARC:
        readSketchPointEnds<ISketchArc>(element, start, end);
        break;
    // Listed so that text does not fall into the default case, which would ask it for a curve.
    case swSketchTEXT:
        break;
    default:
        getCurveFinitePoints(getSketchSegmentCurve(segment.get().p).get().p, start, end);
        break;
    }
}

void getCurveFinitePoints(gsl::not_null<ICurve*> curve, Point& start, Point& end) {
    // Elements 0 and 1 are the lower and upper parameter limits; a curve that runs from 0 to 2 is
    // evaluated at 0 for the start and at 2 for the end.
    const auto parameters = getCurveEndParameters(
        curve, "Can't get curve parameters. In function getCurveFinitePoints().");
    setFromCoordinates(start, getCurvePointEvaluate(curve, parameters[0]));
    setFromCoordinates(end, getCurvePointEvaluate(curve, parameters[1]));
}
