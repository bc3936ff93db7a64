// The sketch of a toolpath segment as one ordered list of points in model space (metres),
// from the segment's start point and travel direction.
#pragma once

#include "toolPathModel/Point.h"
#include "toolPathModel/Segment.h"
#include "toolPathModel/SegmentMapping.h"

#include <sldworks/SldWorks.h>

#include <gsl/gsl>

#include <vector>

// Empty when the sketch has no usable segment or the start point leaves nothing to travel.
std::vector<Point> tessellateSketch(const ToolPathModel::Segment& segment, double tolerance);

std::vector<Point> tessellateWithoutStartPoint(gsl::not_null<SldWorks::ISketch*> sketch, bool flip,
                                               double tolerance);

// The start point is in sketch space; it is carried into model space where it lies inside a
// curve.
std::vector<Point> tessellateWithStartPoint(gsl::not_null<SldWorks::ISketch*> sketch,
                                            Point& startPoint, bool flip, double tolerance);

// For a start point on a segment end; the chain leaves from it.
std::vector<Point> tessellateFromSegmentEnd(gsl::not_null<SldWorks::ISketch*> sketch,
                                            const std::vector<MappedSegment>& segments,
                                            Point& startPoint, bool flip, double tolerance);
