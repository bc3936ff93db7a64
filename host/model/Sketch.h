// A sketch with its points and segments, all in the sketch's own space.
#pragma once

#include "geometry/Curve.h"
#include "model/Features.h"

#include <com/Types.h>

#include <memory>
#include <optional>
#include <vector>

namespace swhost::model {

struct Sketch;

// Segments meeting at a vertex share one point.
struct SketchPoint : ModelObject {
    SketchPoint(ObjectId objectId, const geometry::Vec3& at)
        : ModelObject(objectId), position(at) {}

    geometry::Vec3 position;
    std::weak_ptr<Sketch> sketch;
};

struct SketchSegment : ModelObject {
    SketchSegment(ObjectId objectId, LONG segmentType) : ModelObject(objectId), type(segmentType) {}

    // SldWorks::swSketchLINE, ...
    LONG type;
    bool construction = false;
    // Start and end; a closed curve has the same point twice. Empty for sketch text.
    std::vector<std::shared_ptr<SketchPoint>> ends;
    // A spline's defining points, first to last.
    std::vector<std::shared_ptr<SketchPoint>> definingPoints;
    // Arc and ellipse data the curve was made from, kept for saving.
    geometry::Vec3 center;
    geometry::Vec3 normal{0.0, 0.0, 1.0};
    geometry::Vec3 majorAxis;
    double minorRadius = 0.0;
    // Null for sketch text.
    std::shared_ptr<const geometry::Curve> curve;
};

// A connected run of segments that form the sketch's outline.
struct Contour {
    std::vector<std::shared_ptr<SketchSegment>> segments;
    bool closed = false;
};

struct Sketch : Feature {
    using Feature::Feature;

    bool is3D = false;
    // The plane or face the sketch lies on; null for a 3D sketch.
    std::shared_ptr<ModelObject> reference;
    std::vector<std::shared_ptr<SketchPoint>> points;
    std::vector<std::shared_ptr<SketchSegment>> segments;

    // Document space to sketch space.
    geometry::Transform modelToSketch() const;
    // Connected components of the segments that are neither construction geometry nor text.
    std::vector<Contour> contours() const;
};

} // namespace swhost::model
