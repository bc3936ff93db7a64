/*
 * Builds a toolpath from the page's values, stores it in the document and adds its tree item, as
 * two steps handed to applyInSteps. It needs no toolpath to exist beforehand, unlike the
 * controller that adds segments.
 */
#include "ui/AddToolPathController.h"

#include "ui/ControllerModel.h"
#include "utils/StringConvertion.h"

AddToolPathController::AddToolPathController(
    gsl::not_null<SolidWorksImplementation::Document*> model, gsl::not_null<IDispatch*> tree)
    : TreeController(model, tree) {}

ToolPathValues AddToolPathController::initialValues() const {
    // The null pointer is the coordinate system; makeToolPath then leaves the toolpath without
    // one.
    return ToolPathValues{"Toolpath", 0.03, 0.02, 0.05, 0.001, 0.1, 1e-5, nullptr};
}

std::string AddToolPathController::apply(const ToolPathValues& values) {
    return applyInSteps(
        "construct toolpath", [&] { model->setToolPath(makeToolPath(values)); },
        [&] { treeAddToolPath(tree, toBSTR(values.name).Detach()); },
        [](const std::string& step) {
            return "Can't " + step + ". Toolpath will not be created.";
        });
}

bool AddToolPathController::isNameValid(const std::string&) const {
    return true;
}

std::string AddToolPathController::targetMissing() const {
    return {};
}
