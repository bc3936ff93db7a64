// Building and changing documents from C++, as tests do between the add-in's calls. Every new
// object gets a fresh id of its document; removing objects is Document::remove.
#pragma once

#include "model/Document.h"

#include <memory>
#include <string>

namespace swhost::model {

// SldWorks::swDocPART or swDocASSEMBLY; it has no file until it is saved.
std::shared_ptr<Document> newDocument(LONG type);

std::shared_ptr<RefPlane> addPlane(Document& document, const std::string& name,
                                   const geometry::Transform& frame = {});
std::shared_ptr<Face> addFace(Document& document, const std::string& name,
                              const geometry::Transform& frame = {});
std::shared_ptr<CoordinateSystem> addCoordinateSystem(Document& document, const std::string& name,
                                                      const geometry::Transform& frame = {});
// On a plane or face of the document; a null `on` makes a 3D sketch.
std::shared_ptr<Sketch> addSketch(Document& document, const std::string& name,
                                  std::shared_ptr<ModelObject> on);
std::shared_ptr<SketchPoint> addPoint(Document& document, const std::shared_ptr<Sketch>& sketch,
                                      const geometry::Vec3& at);
// Segments join the points given; they must be points of the sketch. Throws
// std::invalid_argument for geometry the curve refuses.
std::shared_ptr<SketchSegment> addLine(Document& document, Sketch& sketch,
                                       const std::shared_ptr<SketchPoint>& start,
                                       const std::shared_ptr<SketchPoint>& end);
std::shared_ptr<SketchSegment> addArc(Document& document, Sketch& sketch,
                                      const geometry::Vec3& center, const geometry::Vec3& normal,
                                      const std::shared_ptr<SketchPoint>& start,
                                      const std::shared_ptr<SketchPoint>& end);
// `file` is what saving the assembly writes for the component.
std::shared_ptr<Component> addComponent(Document& assembly, const std::string& name,
                                        std::shared_ptr<Document> placed, const std::string& file,
                                        const geometry::Transform& transform = {});
// Features and components; throws std::invalid_argument for any other id.
void setSuppressed(Document& document, ObjectId id, bool suppressed);

} // namespace swhost::model
