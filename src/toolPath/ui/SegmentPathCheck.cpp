/*
 * Answers the page's question by building a temporary segment from the sketch, start point and
 * flip, tessellating it and testing whether the result is empty.
 */
#include "ui/SegmentPathCheck.h"

#include "toolPathModel/Segment.h"
#include "toolPathModel/SketchTessellation.h"

#include <memory>

namespace {

// The tolerance a new toolpath starts with, for a page opened while the document has none.
constexpr double newToolPathTolerance = 1e-5;

} // namespace

bool yieldsPath(SolidWorksImplementation::Document& document, const CComPtr<IDispatch>& sketch,
                const CComPtr<IDispatch>& startPoint, bool flip) {
    ToolPathModel::OptionalSketchPoint point;
    if (startPoint) {
        point = std::shared_ptr<SolidWorksImplementation::SketchPoint>(
            document.createSketchPoint(startPoint));
    }
    const ToolPathModel::Segment segment(
        "", 0.0, flip, true,
        std::shared_ptr<SolidWorksImplementation::SketchItem>(document.createSketch(sketch)),
        point);
    // A document without a toolpath gives null here and the check runs at 1e-5; otherwise the
    // toolpath's own tolerance decides, since the tessellation depends on it.
    const ToolPathModel::ToolPath* toolPath = document.getToolPath();
    const double tolerance = toolPath ? toolPath->getTolerance() : newToolPathTolerance;
    return !tessellateSketch(segment, tolerance).empty();
}
