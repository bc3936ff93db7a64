// The host's tessellation of chained segments, carried from sketch space into the document.
#pragma once

#include "toolPathModel/Chaining.h"
#include "toolPathModel/Point.h"

#include <atl/ComVariant.h>
#include <sldworks/SldWorks.h>

#include <vector>

// The chord tolerance of every tessellation; the length tolerance is the toolpath's.
constexpr double chordTolerance = 1e-5;

// The points of the chain in travel order, in model space. Where two chained tessellations
// share their common end point it stands twice. The component transform may be empty.
std::vector<Point> tess(const Chain& chain, SldWorks::IMathTransform* componentTransform,
                        gsl::not_null<SldWorks::IMathTransform*> sketchToModel, double tolerance);

// x, y, z as the host takes a point: an array of three doubles, lower bound 0.
CComVariant createCoordinateArray(double x, double y, double z);

// One point per full x, y, z triplet, carried into model space, reversed for a reversed
// record.
std::vector<Point> convertTessellation(const std::vector<double>& values,
                                       SldWorks::IMathTransform* componentTransform,
                                       gsl::not_null<SldWorks::IMathTransform*> sketchToModel,
                                       const OrientedSegment& segment);
