#include "ui/ModifySegmentController.h"

#include "ui/ControllerModel.h"
#include "ui/TreeCalls.h"
#include "utils/StringConvertion.h"

ModifySegmentController::ModifySegmentController(
    gsl::not_null<SolidWorksImplementation::Document*> model, gsl::not_null<IDispatch*> tree,
    gsl::not_null<ToolPathModel::Segment*> segment)
    : model(model), tree(tree), segment(segment) {}

SegmentValues ModifySegmentController::initialValues() const {
    return SegmentValues{segment->getName(),
                         segment->getTcpSpeed(),
                         segment->getFlipTravelDirection(),
                         segment->getUseSharedTcpSpeed(),
                         segment->getSketch(),
                         segment->hasStartPoint() ? segment->getStartPoint() : nullptr};
}

std::string ModifySegmentController::apply(const SegmentValues& values) {
    std::string step;
    try {
        step = "construct modified segment";
        ToolPathModel::Segment modified = makeSegment(values);
        segment->swap(modified);
        step = "update Toolpath Tree tab";
        treeChangeItem(tree, toBSTR(values.name).Detach());
        step = "clear selection";
        model->clearSelection(-1);
    } catch (...) {
        return "Can't " + step + ". " + "Changes to the segment " + segment->getName() +
               " will not be applied";
    }
    return {};
}

bool ModifySegmentController::isNameValid(const std::string& name) const {
    return name == segment->getName() || !controlledToolPath(model).containsName(name);
}

void ModifySegmentController::setTreeDisabled(bool disabled) {
    treeSetDisabled(tree, disabled);
}
