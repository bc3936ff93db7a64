/*
 * Reads and replaces the parameters of whichever toolpath the document holds at the time of the
 * call. No toolpath pointer is kept between calls; applying builds a temporary toolpath from the
 * values, swaps its parameters in and then passes the new name to the tree.
 */
#include "ui/ModifyToolPathController.h"

#include "ui/ControllerModel.h"
#include "utils/StringConvertion.h"

ModifyToolPathController::ModifyToolPathController(
    gsl::not_null<SolidWorksImplementation::Document*> model, gsl::not_null<IDispatch*> tree)
    : TreeController(model, tree) {}

ToolPathValues ModifyToolPathController::initialValues() const {
    const ToolPathModel::ToolPath& toolPath = controlledToolPath(model);
    // A toolpath without a coordinate system yields null in the last value.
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
    return applyInSteps(
        "construct modified Toolpath",
        [&] {
            // The temporary is complete before anything is exchanged, so an exception while
            // building it leaves the document's toolpath as it was.
            ToolPathModel::ToolPath modified = makeToolPath(values);
            controlledToolPath(model).swapParameters(modified);
        },
        [&] { treeChangeItem(tree, toBSTR(values.name).Detach()); },
        [&](const std::string& step) {
            // The pointer is tested here because a lost toolpath may itself be the failure
            // reported; the name in the text is then empty.
            const ToolPathModel::ToolPath* toolPath = model->getToolPath();
            return "Can't " + step + ". " + "Changes to the toolpath " +
                   (toolPath ? toolPath->getNameString() : std::string()) + " will not be applied";
        });
}

bool ModifyToolPathController::isNameValid(const std::string& name) const {
    const ToolPathModel::ToolPath& toolPath = controlledToolPath(model);
    // An unchanged name passes at once, without a search among the toolpath's items.
    return name == toolPath.getNameString() || !toolPath.containsName(name);
}

std::string ModifyToolPathController::targetMissing() const {
    return model->getToolPath() == nullptr ? toolPathGoneText : std::string();
}
