// What the four controllers share: the document's model object and the tree control they
// change, the tree's enabling, and applying in named steps.
#pragma once

#include "swImplementation/Document.h"
#include "ui/TreeCalls.h"

#include <com/Dispatch.h>
#include <gsl/gsl>

#include <cstdint>
#include <string>

template <class Interface> class TreeController : public Interface {
public:
    void setTreeDisabled(bool disabled) override { treeSetDisabled(tree, disabled); }

protected:
    // Neither is owned; the tree is the tree control's dispatch interface.
    TreeController(gsl::not_null<SolidWorksImplementation::Document*> model,
                   gsl::not_null<IDispatch*> tree)
        : model(model), tree(tree), shownReplacement(model->getToolPathReplacements()) {}

    // Marks the document modified, then runs the model change, the tree call and the clearing
    // of the document's selection in this order. Empty when all three were done; otherwise the
    // text that `failure` makes of the name of the step that threw (anything at all). What was
    // done before stays done. The tree call changes the items the tree showed when the
    // controller was made; when the toolpath was replaced since (a reload while the page was
    // open), the tree was rebuilt from another one, so it is built anew from the changed
    // toolpath instead, and the toolpath's objects are found again, since the page's picks may
    // come from the document as it was before the reload.
    template <class Change, class TreeCall, class Failure>
    std::string applyInSteps(const char* changeStep, Change&& change, TreeCall&& treeCall,
                             Failure&& failure) {
        std::string step;
        try {
            const bool replaced = model->getToolPathReplacements() != shownReplacement;
            step = changeStep;
            // Marked first: a change that fails part-way may have changed the toolpath already.
            model->markModified();
            change();
            step = "update Toolpath Tree tab";
            if (replaced) {
                treeShowToolPath(tree, model->getToolPath());
                model->notifyToolPathUpdated();
            } else {
                treeCall();
            }
            shownReplacement = model->getToolPathReplacements();
            step = "clear selection";
            model->clearSelection(-1);
        } catch (...) {
            return failure(step);
        }
        return {};
    }

    gsl::not_null<SolidWorksImplementation::Document*> model;
    gsl::not_null<IDispatch*> tree;

private:
    std::uint64_t shownReplacement;
};
