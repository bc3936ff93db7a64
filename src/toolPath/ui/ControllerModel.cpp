/*
 * Finds the document's toolpath for the controllers and turns page values into new model objects.
 * The lookup answers with a reference into the document, to be used at once and fetched again
 * later, since a removal or reload can put an end to that toolpath. The make functions return
 * objects by value and leave the document untouched.
 */
#include "ui/ControllerModel.h"

#include "utils/Exceptions.h"

const char* const toolPathGoneText = "The toolpath is no longer in the document: it was removed "
                                     "or loaded again. Cancel the page.";

ToolPathModel::ToolPath&
controlledToolPath(gsl::not_null<const SolidWorksImplementation::Document*> model) {
    ToolPathModel::ToolPath* toolPath = model->getToolPath();
    if (toolPath == nullptr) {
        throw Utils::NullPtr("The document has no toolpath.");
    }
    return *toolPath;
}

ToolPathModel::ToolPath makeToolPath(const ToolPathValues& values) {
    ToolPathModel::ToolPath toolPath(values.name, values.clearanceHeight, values.retractHeight,
                                     values.tcpSpeed, values.toolHeight, values.freeMovementSpeed,
                                     values.tolerance, boost::none, {});
    // The toolpath is constructed with boost::none in this place, so skipping the call leaves it
    // without a coordinate system, and the setter is not handed a null pointer.
    if (values.coordinateSystem) {
        toolPath.setCoordinateSystem(values.coordinateSystem);
    }
    return toolPath;
}

ToolPathModel::Segment makeSegment(const SegmentValues& values) {
    ToolPathModel::Segment segment(values.name, values.tcpSpeed, values.flipTravelDirection,
                                   values.useSharedTcpSpeed, values.sketch, boost::none);
    // The start point is optional in the same way: a null one keeps the boost::none given above.
    if (values.startPoint) {
        segment.setStartPoint(values.startPoint);
    }
    return segment;
}
