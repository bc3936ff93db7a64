/*
 * Turns the segment page's values into a segment of the document's toolpath by handing
 * applyInSteps a model step and a tree step. The toolpath is looked up anew in every call, so
 * nothing here holds on to one that a reload may replace.
 */
#include "ui/AddSegmentController.h"

#include "ui/ControllerModel.h"
#include "utils/StringConvertion.h"

AddSegmentController::AddSegmentController(gsl::not_null<SolidWorksImplementation::Document*> model,
                                           gsl::not_null<IDispatch*> tree)
    : TreeController(model, tree) {}

SegmentValues AddSegmentController::initialValues() const {
    // The two null pointers are the sketch and the start point. The start point may stay null, but
    // makeSegment fails without a sketch.
    return SegmentValues{"", 0.05, false, true, nullptr, nullptr};
}

std::string AddSegmentController::apply(const SegmentValues& values) {
    return applyInSteps(
        "construct segment", [&] { controlledToolPath(model).addSegment(makeSegment(values)); },
        [&] { treeAddSegment(tree, toBSTR(values.name).Detach()); },
        [](const std::string& step) {
            // The step "construct segment" gives "Can't construct segment. Sketch segment will not
            // be created."
            return "Can't " + step + ". Sketch segment will not be created.";
        });
}

bool AddSegmentController::isNameValid(const std::string& name) const {
    // Throws Utils::NullPtr when the document has no toolpath, so targetMissing has to be asked
    // first.
    return !controlledToolPath(model).containsName(name);
}

std::string AddSegmentController::targetMissing() const {
    return model->getToolPath() == nullptr ? toolPathGoneText : std::string();
}
