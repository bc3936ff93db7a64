/*
 * Builds document content step by step: each add function takes a fresh id from the document,
 * fills in the new object and hands it to Document::add, which makes it findable by id. The
 * returned pointer and the document share the same object, so later changes through either are
 * seen by both. Points have to exist before the segments that join them, and a sketch before its
 * points.
 */
#include "model/Editing.h"

#include "geometry/CircularArc.h"
#include "geometry/Line.h"

#include <sldworks/Constants.h>

#include <stdexcept>

namespace swhost::model {

std::shared_ptr<Document> newDocument(LONG type) {
    auto document = std::make_shared<Document>();
    document->type = type;
    return document;
}

std::shared_ptr<RefPlane> addPlane(Document& document, const std::string& name,
                                   const geometry::Transform& frame) {
    auto plane = std::make_shared<RefPlane>(document.newId(), name);
    plane->frame = frame;
    // Goes through add and not straight into the list, as find would otherwise miss the plane.
    document.add(document.planes, plane);
    return plane;
}

std::shared_ptr<Face> addFace(Document& document, const std::string& name,
                              const geometry::Transform& frame) {
    auto face = std::make_shared<Face>(document.newId(), name);
    face->frame = frame;
    document.add(document.faces, face);
    return face;
}

std::shared_ptr<CoordinateSystem> addCoordinateSystem(Document& document, const std::string& name,
                                                      const geometry::Transform& frame) {
    auto system = std::make_shared<CoordinateSystem>(document.newId(), name);
    system->frame = frame;
    document.add(document.coordinateSystems, system);
    return system;
}

std::shared_ptr<Sketch> addSketch(Document& document, const std::string& name,
                                  std::shared_ptr<ModelObject> on) {
    auto sketch = std::make_shared<Sketch>(document.newId(), name);
    // Has to be read before the move below, which leaves `on` null and would make every sketch 3D.
    sketch->is3D = on == nullptr;
    sketch->reference = std::move(on);
    document.add(document.sketches, sketch);
    return sketch;
}

std::shared_ptr<SketchPoint> addPoint(Document& document, const std::shared_ptr<Sketch>& sketch,
                                      const geometry::Vec3& at) {
    auto point = std::make_shared<SketchPoint>(document.newId(), at);
    // The point refers back to its sketch, which is why this function takes a shared pointer where
    // addLine and addArc take a plain reference.
    point->sketch = sketch;
    document.add(sketch->points, point);
    return point;
}

std::shared_ptr<SketchSegment> addLine(Document& document, Sketch& sketch,
                                       const std::shared_ptr<SketchPoint>& start,
                                       const std::shared_ptr<SketchPoint>& end) {
    // Built before an id is taken or anything is added, so a refused line, such as one between two
    // points at the same position, leaves the document unchanged. The line copies both positions
    // and does not follow a later change of them.
    auto curve = std::make_shared<geometry::Line>(start->position, end->position);
    auto segment = std::make_shared<SketchSegment>(document.newId(), SldWorks::swSketchLINE);
    segment->ends = {start, end};
    segment->curve = std::move(curve);
    document.add(sketch.segments, segment);
    return segment;
}

std::shared_ptr<SketchSegment> addArc(Document& document, Sketch& sketch,
                                      const geometry::Vec3& center, const geometry::Vec3& normal,
                                      const std::shared_ptr<SketchPoint>& start,
                                      const std::shared_ptr<SketchPoint>& end) {
    // As in addLine, the curve comes first so that a throw leaves no half-made segment behind.
    auto curve =
        std::make_shared<geometry::CircularArc>(center, normal, start->position, end->position);
    auto segment = std::make_shared<SketchSegment>(document.newId(), SldWorks::swSketchARC);
    segment->ends = {start, end};
    // Center and normal are kept on the segment just as they were passed in, next to the curve
    // built from them.
    segment->center = center;
    segment->normal = normal;
    segment->curve = std::move(curve);
    document.add(sketch.segments, segment);
    return segment;
}

std::shared_ptr<Component> addComponent(Document& assembly, const std::string& name,
                                        std::shared_ptr<Document> placed, const std::string& file,
                                        const geometry::Transform& transform) {
    // The id comes from the assembly and not from the placed document, because references look the
    // component up in the assembly. Several components can share one placed document.
    auto component = std::make_shared<Component>(assembly.newId(), name);
    component->document = std::move(placed);
    component->file = file;
    component->transform = transform;
    assembly.add(assembly.components, component);
    return component;
}

void setSuppressed(Document& document, ObjectId id, bool suppressed) {
    // An unknown or removed id gives null here; both casts then give null as well, so it ends in
    // the same exception as an object of another kind, such as a face.
    const auto object = document.find(id);
    if (const auto feature = std::dynamic_pointer_cast<Feature>(object)) {
        feature->suppressed = suppressed;
    } else if (const auto component = std::dynamic_pointer_cast<Component>(object)) {
        component->suppressed = suppressed;
    } else {
        throw std::invalid_argument("object " + std::to_string(id) +
                                    " is neither a feature nor a component");
    }
}

} // namespace swhost::model
