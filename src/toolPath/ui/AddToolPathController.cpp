#include "ui/AddToolPathController.h"

#include "ui/ControllerModel.h"
#include "ui/TreeCalls.h"
#include "utils/StringConvertion.h"

AddToolPathController::AddToolPathController(
    gsl::not_null<SolidWorksImplementation::Document*> model, gsl::not_null<IDispatch*> tree)
    : model(model), tree(tree) {}

ToolPathValues AddToolPathController::initialValues() const {
    return ToolPathValues{"Toolpath", 0.03, 0.02, 0.05, 0.001, 0.1, 1e-5, nullptr};
}

std::string AddToolPathController::apply(const ToolPathValues& values) {
    std::string step;
    try {
        step = "construct toolpath";
        model->setToolPath(makeToolPath(values));
        step = "update Toolpath Tree tab";
        treeAddToolPath(tree, toBSTR(values.name).Detach());
        step = "clear selection";
        model->clearSelection(-1);
    } catch (...) {
        return "Can't " + step + ". Toolpath will not be created.";
    }
    return {};
}

bool AddToolPathController::isNameValid(const std::string&) const {
    return true;
}

void AddToolPathController::setTreeDisabled(bool disabled) {
    treeSetDisabled(tree, disabled);
}
