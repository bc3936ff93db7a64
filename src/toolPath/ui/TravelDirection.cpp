/*
 * Finds which way a path can leave a chosen sketch point and keeps up to two such directions in
 * the shared direction state. findStartPointDirections resets that state, tests each segment with
 * the isPoint...End function for its type and, on a hit, calls the matching get...Direction
 * function, which ends in store. getDirectionVariant later only reads the state, so the search
 * must have run first. Points are compared in sketch coordinates; only the points that make up a
 * direction are moved to model coordinates.
 */
#include "ui/TravelDirection.h"

#include "ui/DirectionState.h"
#include "utils/ComponentWrappers.h"
#include "utils/CurveWrappers.h"
#include "utils/Exceptions.h"
#include "utils/MathWrappers.h"
#include "utils/QueryInterface.h"
#include "utils/SketchSegmentWrappers.h"
#include "utils/SketchWrappers.h"
#include "utils/SldAppWrapper.h"
#include "utils/ThrowIfFailed.h"
#include "utils/VariantConversion.h"

#include <sldworks/Constants.h>

#include <array>
#include <vector>

using namespace SldWorks;

namespace {

// Close to exact equality. Near 0.1 neighbouring doubles lie about 1.4e-17 apart, so small
// rounding differences pass; from 8 to 16 they lie about 1.8e-15 apart, so only identical
// coordinates match.
constexpr double coordinateTolerance = 1e-15;
// In the curve's own parameter units.
constexpr double parameterStep = 0.02;

Point pointAt(const std::array<double, 3>& coordinates) {
    return Point(coordinates[0], coordinates[1], coordinates[2]);
}

Point sketchPoint(ISketchPoint* point) {
    return pointAt(getPointCoordinates(point));
}

// Takes the point by value, so the caller's sketch point stays untouched. The order matters: the
// sketch's transform leads into the space in which the component's transform applies.
Point toModel(Point point, IMathTransform* sketchTransform, IMathTransform* componentTransform) {
    point.transform(sketchTransform);
    point.transform(componentTransform);
    return point;
}

// Zero length marks an empty slot in the direction state. A direction of zero length therefore
// does not fill its slot, and the next one stored takes its place.
bool isPresent(const Vector& direction) {
    return direction.getLength() > 0.0;
}

// The start point is written only together with the first direction. Once that is present, each
// further call overwrites the second, so the caller has to stop after two.
void store(const Point& start, const Vector& direction) {
    DirectionState& state = directionState();
    if (isPresent(state.firstDirection)) {
        state.secondDirection = direction;
    } else {
        state.point = start;
        state.firstDirection = direction;
    }
}

// The point must be in the curve's own space, that is, before toModel has been applied.
double parameterOf(ICurve* curve, const Point& point) {
    return getCurveReverseEval(curve, point.getX(), point.getY(), point.getZ());
}

// The direction from the point into the curve: a step back follows increasing parameter, a
// step forward decreasing parameter.
void storeCurveStep(ICurve* curve, const Point& point, double parameter, bool stepBackward,
                    IMathTransform* sketchTransform, IMathTransform* componentTransform) {
    // The stored direction is point minus stepped point, so it runs opposite to the step. At
    // parameter 1.0 a backward step evaluates 0.98 and the direction points towards increasing
    // parameter; a forward step evaluates 1.02 and it points towards decreasing parameter.
    const double stepped = stepBackward ? parameter - parameterStep : parameter + parameterStep;
    const Point q = toModel(pointAt(getCurvePointEvaluate(curve, stepped)), sketchTransform,
                            componentTransform);
    storeDirection(toModel(point, sketchTransform, componentTransform), q);
}

// The start and end points of the curve, in its own space.
struct CurveEnds {
    Point start;
    Point end;
};

// For a closed curve both results are the same point, the seam; callers compare the two to tell
// closed curves from open ones.
CurveEnds curveEnds(ICurve* curve) {
    const auto parameters = getCurveEndParameters(
        curve, "Can't get curve parameters. In function isPointStartOrEndOnCurve().");
    return {pointAt(getCurvePointEvaluate(curve, parameters[0])),
            pointAt(getCurvePointEvaluate(curve, parameters[1]))};
}

// The same test the path uses to find a start point on a segment end.
bool coincide(const Point& a, const Point& b) {
    return isEqual(a, b, coordinateTolerance);
}

// Inside a closed curve, away from its seam: the path restarts there only when the curve
// point at the found parameter is the point itself, within the path's own tolerance.
bool liesOnCurve(ICurve* curve, const Point& point) {
    const double parameter = parameterOf(curve, point);
    // The parameter alone does not prove that the point is on the curve, so it is evaluated back
    // and compared. This comparison uses Point's own equality, which is wider than coincide.
    // Parameter 0 is refused as the seam.
    return parameter != 0.0 && pointAt(getCurvePointEvaluate(curve, parameter)) == point;
}

} // namespace

bool findStartPointDirections(gsl::not_null<ISketch*> sketch, gsl::not_null<ISketchPoint*> point) {
    CComVariant list;
    throwIfFailed(sketch->GetSketchSegments(&list),
                  "Can't get sketch segment. Function ISketch::GetSketchSegments.");
    const auto elements = variantToVector<CComPtr<IDispatch>>(list);
    resetDirectionState();
    const auto sketchTransform = get2DSketchTransformationMatrix(sketch);
    const auto componentTransform = getSketchComponentTransformOrIdentity(sketch);
    // Borrowed pointers: the two smart pointers above own the transforms and must live until the
    // loop ends.
    IMathTransform* toSketchModel = sketchTransform.get().p;
    IMathTransform* toAssembly = componentTransform.get().p;

    bool found = false;
    for (const auto& element : elements) {
        const auto segment = queryInterface<ISketchSegment>(element);
        ISketchSegment* s = segment.get().p;
        // Skipped before the type is looked at, so construction geometry neither counts as found
        // nor uses up one of the two directions.
        if (isConstructionGeometry(s)) {
            continue;
        }
        switch (getSketchSegmentType(s)) {
        case swSketchLINE:
            if (isPointLineEnd(s, point)) {
                found = true;
                getLineDirection(queryInterface<ISketchLine>(segment).get().p, point, toSketchModel,
                                 toAssembly);
            }
            break;
        case swSketchARC:
            if (isPointArcEnd(s, point)) {
                found = true;
                getArcDirection(s, point, toSketchModel, toAssembly);
            }
            break;
        case swSketchELLIPSE:
            if (isPointEllipseEnd(s, point)) {
                found = true;
                getEllipseDirection(s, point, toSketchModel, toAssembly);
            }
            break;
        case swSketchSPLINE:
            if (isPointSplineEnd(s, point)) {
                found = true;
                getSplineDirection(s, point, toSketchModel, toAssembly);
            }
            break;
        default:
            break;
        }
        // With lines A, B and C meeting at the point, in that order, A gives the first direction,
        // B the second, and C is never reached. The test reads the state and does not count hits,
        // so a hit that stored no length does not end the search.
        if (isPresent(directionState().secondDirection)) {
            break;
        }
    }
    return found;
}

bool isPointLineEnd(gsl::not_null<ISketchSegment*> segment, gsl::not_null<ISketchPoint*> point) {
    const auto line = queryInterface<ISketchLine>(segment.get());
    const Point start = sketchPoint(getSketchSegmentStartPoint(line.get().p).get().p);
    const Point end = sketchPoint(getSketchSegmentEndPoint(line.get().p).get().p);
    const Point candidate = sketchPoint(point);
    return coincide(start, candidate) || coincide(end, candidate);
}

bool isPointArcEnd(gsl::not_null<ISketchSegment*> segment, gsl::not_null<ISketchPoint*> point) {
    const auto arc = queryInterface<ISketchArc>(segment.get());
    const Point start = sketchPoint(getSketchSegmentStartPoint(arc.get().p).get().p);
    const Point end = sketchPoint(getSketchSegmentEndPoint(arc.get().p).get().p);
    const Point candidate = sketchPoint(point);
    // Coinciding ends mean a full circle, which takes points along its circumference. An open arc
    // takes only its two ends, not points between them.
    if (coincide(start, end)) {
        // A circle's seam is refused: the path from there runs against the arrow.
        return !coincide(start, candidate) &&
               liesOnCurve(getSketchSegmentCurve(segment).get().p, candidate);
    }
    return coincide(start, candidate) || coincide(end, candidate);
}

bool isPointEllipseEnd(gsl::not_null<ISketchSegment*> segment, gsl::not_null<ISketchPoint*> point) {
    const auto curve = getSketchSegmentCurve(segment);
    const Point candidate = sketchPoint(point);
    const CurveEnds ends = curveEnds(curve.get().p);
    if (coincide(ends.start, ends.end)) {
        // A closed ellipse's seam is refused like a circle's.
        return !coincide(ends.start, candidate) && liesOnCurve(curve.get().p, candidate);
    }
    // Unlike an open circular arc, an open ellipse arc also takes points between its ends;
    // getEllipseDirection handles these like points on a closed ellipse.
    return coincide(ends.start, candidate) || coincide(ends.end, candidate) ||
           liesOnCurve(curve.get().p, candidate);
}

bool isPointSplineEnd(gsl::not_null<ISketchSegment*> segment, gsl::not_null<ISketchPoint*> point) {
    const auto curve = getSketchSegmentCurve(segment);
    const CurveEnds ends = curveEnds(curve.get().p);
    // A closed spline's only end is its seam, where the path runs against the arrow whatever
    // Flip says.
    if (coincide(ends.start, ends.end)) {
        return false;
    }
    const Point candidate = sketchPoint(point);
    return coincide(ends.start, candidate) || coincide(ends.end, candidate);
}

// Makes no exception for closed curves: a seam is accepted here, while isPointSplineEnd refuses
// it.
bool isPointStartOrEndOnCurve(gsl::not_null<ICurve*> curve, const Point& point) {
    const CurveEnds ends = curveEnds(curve);
    return coincide(ends.start, point) || coincide(ends.end, point);
}

void getLineDirection(gsl::not_null<ISketchLine*> line, gsl::not_null<ISketchPoint*> point,
                      IMathTransform* sketchTransform, IMathTransform* componentTransform) {
    const Point start = sketchPoint(getSketchSegmentStartPoint(line.get()).get().p);
    const Point end = sketchPoint(getSketchSegmentEndPoint(line.get()).get().p);
    const Point candidate = sketchPoint(point);
    // A point that is not the start is taken to be the end without a check, so isPointLineEnd must
    // have accepted it first. For a line from (0,0,0) to (3,0,0) with identity transforms, the
    // start stores (3,0,0) and the end stores (-3,0,0); the length is not normalized.
    const bool leavesStart = coincide(start, candidate);
    const Point from = toModel(start, sketchTransform, componentTransform);
    const Point to = toModel(end, sketchTransform, componentTransform);
    store(toModel(candidate, sketchTransform, componentTransform),
          leavesStart ? to - from : from - to);
}

void getArcDirection(gsl::not_null<ISketchSegment*> segment, gsl::not_null<ISketchPoint*> point,
                     IMathTransform* sketchTransform, IMathTransform* componentTransform) {
    const auto arc = queryInterface<ISketchArc>(segment.get());
    const Point start = sketchPoint(getSketchSegmentStartPoint(arc.get().p).get().p);
    const Point end = sketchPoint(getSketchSegmentEndPoint(arc.get().p).get().p);
    const auto curve = getSketchSegmentCurve(segment);
    const Point candidate = sketchPoint(point);
    const double parameter = parameterOf(curve.get().p, candidate);
    // At an open arc's start, and anywhere on a circle, the direction follows increasing
    // parameter. At an open arc's end it turns back: with the end at parameter 1.57 the step
    // evaluates 1.59, beyond the arc, and the difference points into it.
    const bool stepBackward = coincide(start, candidate) || coincide(start, end);
    storeCurveStep(curve.get().p, candidate, parameter, stepBackward, sketchTransform,
                   componentTransform);
}

void getEllipseDirection(gsl::not_null<ISketchSegment*> segment, gsl::not_null<ISketchPoint*> point,
                         IMathTransform* sketchTransform, IMathTransform* componentTransform) {
    const auto curve = getSketchSegmentCurve(segment);
    const Point candidate = sketchPoint(point);
    const double parameter = parameterOf(curve.get().p, candidate);
    const CurveEnds ends = curveEnds(curve.get().p);
    // Only at an open arc's end does the path go back into the curve.
    const bool atOpenEnd = !coincide(ends.start, ends.end) && coincide(ends.end, candidate);
    // Every other case steps back and so follows increasing parameter: an open arc's start, a
    // point inside it, and a point on a closed ellipse.
    storeCurveStep(curve.get().p, candidate, parameter, !atOpenEnd, sketchTransform,
                   componentTransform);
}

void getSplineDirection(gsl::not_null<ISketchSegment*> segment, gsl::not_null<ISketchPoint*> point,
                        IMathTransform* sketchTransform, IMathTransform* componentTransform) {
    const auto curve = getSketchSegmentCurve(segment);
    const Point candidate = sketchPoint(point);
    const double parameter = parameterOf(curve.get().p, candidate);
    // Closed splines never get here through the search, so a point that is not the start is the
    // end, and the step goes forward.
    const bool leavesStart = coincide(curveEnds(curve.get().p).start, candidate);
    storeCurveStep(curve.get().p, candidate, parameter, leavesStart, sketchTransform,
                   componentTransform);
}

void storeDirection(const Point& p, const Point& q) {
    // The step point q lies behind p: p = (1,0,0) and q = (0.9,0,0) give (0.1,0,0). The length is
    // that of the short chord, so only the direction carries meaning, not the size.
    store(p, p - q);
}

gsl::not_null<CComPtr<IMathTransform>>
get2DSketchTransformationMatrix(gsl::not_null<ISketch*> sketch) {
    if (isSketch3D(sketch)) {
        throw Utils::Failed("Support only 2D sketch. Function get2DSketchTransformationMatrix().");
    }
    // The result has to lead from the sketch to the model, so the transform read from the sketch
    // is inverted.
    return getInverseTransform(getSketchTo3DTransform(sketch).get().p);
}

gsl::not_null<CComPtr<IMathTransform>>
getSketchComponentTransformOrIdentity(gsl::not_null<ISketch*> sketch) {
    const auto entity = queryInterface<IEntity>(sketch.get());
    const CComPtr<IMathTransform> transform = getEntityComponentTransform(entity.get().p);
    // No transform means the sketch belongs to no component. The identity lets toModel apply two
    // transforms in every case, without a null test.
    if (!transform) {
        return createIdentityTransform(SldAppWrapper::getMathUtility().get().p);
    }
    return transform;
}

CComVariant getDirectionVariant(bool flip) {
    const DirectionState& state = directionState();
    if (!flip) {
        const Vector& first = state.firstDirection;
        return vectorDoubleToSafeArray({first.getX(), first.getY(), first.getZ()});
    }
    // A second segment at the point wins over reversal. With first (1,0,0) and second (0,1,0),
    // flip gives (0,1,0); without a second it gives (-1,0,0), straight away from the only segment.
    if (isPresent(state.secondDirection)) {
        const Vector& second = state.secondDirection;
        return vectorDoubleToSafeArray({second.getX(), second.getY(), second.getZ()});
    }
    const Vector& first = state.firstDirection;
    return vectorDoubleToSafeArray({-first.getX(), -first.getY(), -first.getZ()});
}
