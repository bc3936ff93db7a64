// The document as the toolpath reader sees it: it turns stored reference texts into new,
// not yet resolved handles.
#pragma once

#include <gsl/gsl>

#include <memory>
#include <string>

namespace SolidWorksImplementation {
class CoordinateSystem;
class SketchItem;
class SketchPoint;
} // namespace SolidWorksImplementation

namespace CadAbstractionLayer {

class IDocument {
public:
    virtual gsl::not_null<std::shared_ptr<SolidWorksImplementation::CoordinateSystem>>
    getCoordinateSystem(const std::string& reference) = 0;
    virtual gsl::not_null<std::shared_ptr<SolidWorksImplementation::SketchItem>>
    getSketch(const std::string& reference) = 0;
    virtual gsl::not_null<std::shared_ptr<SolidWorksImplementation::SketchPoint>>
    getSketchPoint(const std::string& reference) = 0;
    virtual ~IDocument() = default;
};

} // namespace CadAbstractionLayer
