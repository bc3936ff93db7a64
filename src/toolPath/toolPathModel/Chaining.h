// Puts the mapped segments of a sketch in the order and direction the tool travels them.
// Segments are matched by coinciding end points; among several candidates the first in sketch
// order wins, and a segment whose two ends both match is travelled forward. The segments are
// looked up through an index of their ends, so a chain takes time in step with its length.
#pragma once

#include "toolPathModel/SegmentEndIndex.h"
#include "toolPathModel/SegmentMapping.h"

#include <sldworks/SldWorks.h>

#include <gsl/gsl>

#include <vector>

using Chain = std::vector<OrientedSegment>;

// The first segment in sketch order with a free end, oriented away from it; the first
// segment forward when every end is shared. `current` becomes the far end of the result.
// The segments must not be empty.
OrientedSegment findChainStart(const SegmentEndIndex& segments, Point& current);

// At most one segment touches the point.
bool isChainEnd(const Point& point, const SegmentEndIndex& segments);

// Appends, from `current` on, each segment not yet in the chain that touches the chain's loose
// end, and moves `current` along.
void chainSegments(const SegmentEndIndex& segments, Chain& chain, Point& current);

// As chainSegments from the start point, but against the travel direction: on a closed
// contour the chain runs the other way round, ending with the first touching segment; on an
// open one only the side beyond the start point away from that segment remains.
void chainSegmentsFlipped(const SegmentEndIndex& segments, Chain& chain, Point& current,
                          bool closed);

// The sketch's first contour is closed; false for a sketch without contours.
bool isClosed(gsl::not_null<SldWorks::ISketch*> sketch);
