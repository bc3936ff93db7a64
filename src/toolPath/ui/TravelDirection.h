// The direction in which the tool leaves a start point into each sketch segment that starts
// or ends there, in model coordinates, kept in the direction state. A point is at a segment's
// start or end when every coordinate differs by less than 1e-15, the test the path uses, so
// that the direction found is the one the path takes from the point.
#pragma once

#include "toolPathModel/Point.h"

#include <atl/ComPtr.h>
#include <atl/ComVariant.h>
#include <sldworks/SldWorks.h>

#include <gsl/gsl>

// Resets the direction state, then walks the sketch's segments in host order and stores the
// directions into the first two non-construction lines, arcs, ellipses or splines that end at
// the point; segments after the second are not examined. True when at least one was found.
// A 3D sketch throws Utils::Failed after the reset.
bool findStartPointDirections(gsl::not_null<SldWorks::ISketch*> sketch,
                              gsl::not_null<SldWorks::ISketchPoint*> point);

// Whether the point is an end of the segment. Circles and closed ellipses take a point away
// from their seam whose curve point lies within 1e-5 of it; open ellipse arcs take such a point
// as well as their ends. A closed spline takes none.
bool isPointLineEnd(gsl::not_null<SldWorks::ISketchSegment*> segment,
                    gsl::not_null<SldWorks::ISketchPoint*> point);
bool isPointArcEnd(gsl::not_null<SldWorks::ISketchSegment*> segment,
                   gsl::not_null<SldWorks::ISketchPoint*> point);
bool isPointEllipseEnd(gsl::not_null<SldWorks::ISketchSegment*> segment,
                       gsl::not_null<SldWorks::ISketchPoint*> point);
bool isPointSplineEnd(gsl::not_null<SldWorks::ISketchSegment*> segment,
                      gsl::not_null<SldWorks::ISketchPoint*> point);
// The point, in the curve's own space, coincides with the curve's start or end.
bool isPointStartOrEndOnCurve(gsl::not_null<SldWorks::ICurve*> curve, const Point& point);

// Each stores the direction from the point into the segment. Lines run their whole length,
// curves over a parameter step of 0.02: into the segment at its ends, towards increasing
// parameter inside a curve.
void getLineDirection(gsl::not_null<SldWorks::ISketchLine*> line,
                      gsl::not_null<SldWorks::ISketchPoint*> point,
                      SldWorks::IMathTransform* sketchTransform,
                      SldWorks::IMathTransform* componentTransform);
void getArcDirection(gsl::not_null<SldWorks::ISketchSegment*> segment,
                     gsl::not_null<SldWorks::ISketchPoint*> point,
                     SldWorks::IMathTransform* sketchTransform,
                     SldWorks::IMathTransform* componentTransform);
void getEllipseDirection(gsl::not_null<SldWorks::ISketchSegment*> segment,
                         gsl::not_null<SldWorks::ISketchPoint*> point,
                         SldWorks::IMathTransform* sketchTransform,
                         SldWorks::IMathTransform* componentTransform);
void getSplineDirection(gsl::not_null<SldWorks::ISketchSegment*> segment,
                        gsl::not_null<SldWorks::ISketchPoint*> point,
                        SldWorks::IMathTransform* sketchTransform,
                        SldWorks::IMathTransform* componentTransform);

// Stores p - q as the direction leaving p: the first direction with p as the start point, or,
// once a first direction is present, the second.
void storeDirection(const Point& p, const Point& q);

// Sketch coordinates to model coordinates; a 3D sketch throws Utils::Failed.
gsl::not_null<CComPtr<SldWorks::IMathTransform>>
get2DSketchTransformationMatrix(gsl::not_null<SldWorks::ISketch*> sketch);
// The transform of the component that owns the sketch, or the identity outside components.
gsl::not_null<CComPtr<SldWorks::IMathTransform>>
getSketchComponentTransformOrIdentity(gsl::not_null<SldWorks::ISketch*> sketch);

// The direction to draw, as an array of three doubles: the first direction, or with flip the
// second one, or the first reversed when there is no second.
CComVariant getDirectionVariant(bool flip);
