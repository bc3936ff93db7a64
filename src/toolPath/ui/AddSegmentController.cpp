#include "ui/AddSegmentController.h"

#include "ui/ControllerModel.h"
#include "ui/TreeCalls.h"
#include "utils/StringConvertion.h"

AddSegmentController::AddSegmentController(gsl::not_null<SolidWorksImplementation::Document*> model,
                                           gsl::not_null<IDispatch*> tree)
    : model(model), tree(tree) {}

SegmentValues AddSegmentController::initialValues() const {
    return SegmentValues{"", 0.05, false, true, nullptr, nullptr};
}

std::string AddSegmentController::apply(const SegmentValues& values) {
    std::string step;
    try {
        step = "construct segment";
        controlledToolPath(model).addSegment(makeSegment(values));
        step = "update Toolpath Tree tab";
        treeAddSegment(tree, toBSTR(values.name).Detach());
        step = "clear selection";
        model->clearSelection(-1);
    } catch (...) {
        return "Can't " + step + ". Sketch segment will not be created.";
    }
    return {};
}

bool AddSegmentController::isNameValid(const std::string& name) const {
    return !controlledToolPath(model).containsName(name);
}

void AddSegmentController::setTreeDisabled(bool disabled) {
    treeSetDisabled(tree, disabled);
}
