// Placing a start point that lies inside a curve rather than on a segment end: the span of the
// tessellated polyline that holds it, and the polyline restarted there.
#pragma once

#include "toolPathModel/Point.h"

#include <vector>

// The first span (i, i + 1) for which the start point passes the triangle test with
// max(tolerance, 1e-6). False for fewer than two points or when no span passes.
bool findStartPointSpan(const std::vector<Point>& points, const Point& startPoint, double tolerance,
                        int& i, int& j);

// The polyline from the start point, which lies on the span (i, j = i + 1). A closed polyline
// (last point on the first) goes once around and back to the start point, each vertex once:
// S, P[i+1] ... P[n-2], P[0] ... P[i], S, or the other way round with flip. An open one runs
// from the start point to its end: S, P[i+1] ... P[n-1], or S, P[i] ... P[0] with flip.
std::vector<Point> rotateToStartPoint(const std::vector<Point>& points, const Point& startPoint,
                                      int i, int j, bool flip);
