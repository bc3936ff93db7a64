#include "ui/ModifyToolPathController.h"

#include "ui/ControllerModel.h"
#include "ui/TreeCalls.h"
#include "utils/StringConvertion.h"

ModifyToolPathController::ModifyToolPathController(
    gsl::not_null<SolidWorksImplementation::Document*> model, gsl::not_null<IDispatch*> tree)
    : model(model), tree(tree) {}

ToolPathValues ModifyToolPathController::initialValues() const {
    const ToolPathModel::ToolPath& toolPath = controlledToolPath(model);
    return ToolPathValues{toolPath.getNameString(),
                          toolPath.getClearanceHeight(),
                          toolPath.getRetractHeight(),
                          toolPath.getTcpSpeed(),
                          toolPath.getToolHeight(),
                          toolPath.getFreeMovementSpeed(),
                          toolPath.getTolerance(),
                          toolPath.hasCoordinateSystem() ? toolPath.getCoordinateSystem()
                                                         : nullptr};
}

std::string ModifyToolPathController::apply(const ToolPathValues& values) {
    std::string step;
    try {
        step = "construct modified Toolpath";
        ToolPathModel::ToolPath modified = makeToolPath(values);
        controlledToolPath(model).swapParameters(modified);
        step = "update Toolpath Tree tab";
        treeChangeItem(tree, toBSTR(values.name).Detach());
        step = "clear selection";
        model->clearSelection(-1);
    } catch (...) {
        const ToolPathModel::ToolPath* toolPath = model->getToolPath();
        return "Can't " + step + ". " + "Changes to the toolpath " +
               (toolPath ? toolPath->getNameString() : std::string()) + " will not be applied";
    }
    return {};
}

bool ModifyToolPathController::isNameValid(const std::string& name) const {
    const ToolPathModel::ToolPath& toolPath = controlledToolPath(model);
    return name == toolPath.getNameString() || !toolPath.containsName(name);
}

void ModifyToolPathController::setTreeDisabled(bool disabled) {
    treeSetDisabled(tree, disabled);
}
