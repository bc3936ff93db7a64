/*
 * Decides in which order and direction the segments of a sketch are travelled, and has them
 * tessellated that way. Without a start point the sketch is taken as a single segment or as a
 * chain whose beginning is searched for. A start point on a segment end becomes the beginning of
 * the chain, while one elsewhere restarts the polyline of the first segment. Ordering takes place
 * in sketch space, and tess is then given the two transforms that lead to model space.
 */
#include "toolPathModel/SketchTessellation.h"

#include "swImplementation/SketchItem.h"
#include "swImplementation/SketchPoint.h"
#include "toolPathModel/Chaining.h"
#include "toolPathModel/CurveTessellation.h"
#include "toolPathModel/SketchTransforms.h"
#include "toolPathModel/StartPointPlacement.h"

#include <algorithm>

using SldWorks::ISketch;

std::vector<Point> tessellateSketch(const ToolPathModel::Segment& segment, double tolerance) {
    const auto sketch = segment.getSketch()->getSketch();
    const bool flip = segment.getFlipTravelDirection();
    if (segment.hasStartPoint()) {
        const auto coordinates = segment.getStartPoint()->getCoordinates();
        Point startPoint(coordinates[0], coordinates[1], coordinates[2]);
        return tessellateWithStartPoint(sketch.get().p, startPoint, flip, tolerance);
    }
    return tessellateWithoutStartPoint(sketch.get().p, flip, tolerance);
}

std::vector<Point> tessellateWithoutStartPoint(gsl::not_null<ISketch*> sketch, bool flip,
                                               double tolerance) {
    std::vector<MappedSegment> segments;
    // The origin is a mere placeholder: without a start point the returned flag has no meaning and
    // is ignored.
    createMappedSegments(sketch, Point(0.0, 0.0, 0.0), segments);
    const auto sketchToModel = getSketchInverseTransform(sketch);
    const auto componentTransform = getSketchComponentTransform(sketch);
    if (segments.empty()) {
        return {};
    }
    // One segment needs no chaining, and its orientation alone expresses the flip.
    if (segments.size() == 1) {
        return tess({OrientedSegment(segments.front(), flip)}, componentTransform,
                    sketchToModel.get().p, tolerance);
    }
    const SegmentEndIndex ends(segments);
    Point current = segments.front().start;
    Chain chain{findChainStart(ends, current)};
    chainSegments(ends, chain, current);
    auto points = tess(chain, componentTransform, sketchToModel.get().p, tolerance);
    // Reversing the finished list turns the order of the segments and the direction within each of
    // them at once: P0, P1, P2 becomes P2, P1, P0.
    if (flip) {
        std::reverse(points.begin(), points.end());
    }
    return points;
}

std::vector<Point> tessellateWithStartPoint(gsl::not_null<ISketch*> sketch, Point& startPoint,
                                            bool flip, double tolerance) {
    std::vector<MappedSegment> segments;
    // The call fills segments even when it returns false, which is why the list can be tested and
    // used below.
    if (createMappedSegments(sketch, startPoint, segments)) {
        return tessellateFromSegmentEnd(sketch, segments, startPoint, flip, tolerance);
    }
    if (segments.empty()) {
        return {};
    }
    const auto sketchToModel = getSketchInverseTransform(sketch);
    const auto componentTransform = getSketchComponentTransform(sketch);
    // Only the first segment is searched: a start point off every segment end can only be one
    // that no longer matches the sketch.
    const auto points = tess({OrientedSegment(segments.front(), false)}, componentTransform,
                             sketchToModel.get().p, tolerance);
    // The start point had to stay in sketch space for the comparison with the segment ends. Now it
    // must follow the points into model space, by the same transforms in the same order, or the
    // distances in the span search would mix two spaces. This changes the caller's object.
    startPoint.transform(sketchToModel.get().p);
    if (componentTransform) {
        startPoint.transform(componentTransform);
    }
    int i = 0;
    int j = 0;
    if (!findStartPointSpan(points, startPoint, tolerance, i, j)) {
        return {};
    }
    return rotateToStartPoint(points, startPoint, i, j, flip);
}

std::vector<Point> tessellateFromSegmentEnd(gsl::not_null<ISketch*> sketch,
                                            const std::vector<MappedSegment>& segments,
                                            Point& startPoint, bool flip, double tolerance) {
    const auto sketchToModel = getSketchInverseTransform(sketch);
    const auto componentTransform = getSketchComponentTransform(sketch);
    // With flip, even a single segment takes the chaining route below, which is told whether the
    // sketch is closed.
    if (segments.size() == 1 && !flip) {
        const MappedSegment& only = segments.front();
        // A closed segment (a circle) ends where it starts and is travelled from its end.
        return tess({OrientedSegment(only, only.end == startPoint)}, componentTransform,
                    sketchToModel.get().p, tolerance);
    }
    const bool closed = isClosed(sketch);
    const SegmentEndIndex ends(segments);
    Chain chain;
    if (flip) {
        chainSegmentsFlipped(ends, chain, startPoint, closed);
    } else {
        chainSegments(ends, chain, startPoint);
    }
    return tess(chain, componentTransform, sketchToModel.get().p, tolerance);
}
