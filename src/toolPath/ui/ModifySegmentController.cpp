/*
 * Edits a segment that it looks up by name on each use instead of keeping a pointer to it.
 * Applying swaps a newly built segment into the old one's place, then passes the new name to the
 * tree. Reading the values and checking a name go through the throwing lookup, while targetMissing
 * searches by itself so that it can answer with a text.
 */
#include "ui/ModifySegmentController.h"

#include "ui/ControllerModel.h"
#include "utils/Exceptions.h"
#include "utils/StringConvertion.h"

ModifySegmentController::ModifySegmentController(
    gsl::not_null<SolidWorksImplementation::Document*> model, gsl::not_null<IDispatch*> tree,
    gsl::not_null<ToolPathModel::Segment*> segment)
    : TreeController(model, tree), segmentName(segment->getName()) {}

SegmentValues ModifySegmentController::initialValues() const {
    const ToolPathModel::Segment& segment = controlledSegment();
    return SegmentValues{segment.getName(),
                         segment.getTcpSpeed(),
                         segment.getFlipTravelDirection(),
                         segment.getUseSharedTcpSpeed(),
                         segment.getSketch(),
                         segment.hasStartPoint() ? segment.getStartPoint() : nullptr};
}

std::string ModifySegmentController::apply(const SegmentValues& values) {
    return applyInSteps(
        "construct modified segment",
        [&] {
            // Built in full before the swap, so an exception while building leaves the toolpath's
            // segment untouched.
            ToolPathModel::Segment modified = makeSegment(values);
            controlledSegment().swap(modified);
            // This must follow the swap, because the lookup above still searches by the old name.
            // Later lookups need the new one.
            segmentName = values.name;
        },
        [&] { treeChangeItem(tree, toBSTR(values.name).Detach()); },
        [&](const std::string& step) {
            return "Can't " + step + ". " + "Changes to the segment " + segmentName +
                   " will not be applied";
        });
}

bool ModifySegmentController::isNameValid(const std::string& name) const {
    // The segment's own name is tested first, since the search through the toolpath would find the
    // segment itself and refuse an unchanged name.
    return name == controlledSegment().getName() || !controlledToolPath(model).containsName(name);
}

std::string ModifySegmentController::targetMissing() const {
    ToolPathModel::ToolPath* toolPath = model->getToolPath();
    if (toolPath == nullptr || toolPath->findSegment(segmentName) == nullptr) {
        return "The segment " + segmentName + " is no longer in the toolpath: it was removed " +
               "or the toolpath was loaded again. Cancel the page.";
    }
    return {};
}

ToolPathModel::Segment& ModifySegmentController::controlledSegment() const {
    ToolPathModel::Segment* segment = controlledToolPath(model).findSegment(segmentName);
    if (segment == nullptr) {
        throw Utils::NullPtr("The toolpath has no segment " + segmentName + ".");
    }
    return *segment;
}
