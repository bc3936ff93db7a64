// What the four controllers share: the document's model object and the tree control they
// change, the tree's enabling, and applying in named steps.
#pragma once

#include "swImplementation/Document.h"
#include "ui/TreeCalls.h"

#include <com/Dispatch.h>
#include <gsl/gsl>

#include <string>

template <class Interface> class TreeController : public Interface {
public:
    void setTreeDisabled(bool disabled) override { treeSetDisabled(tree, disabled); }

protected:
    // Neither is owned; the tree is the tree control's dispatch interface.
    TreeController(gsl::not_null<SolidWorksImplementation::Document*> model,
                   gsl::not_null<IDispatch*> tree)
        : model(model), tree(tree) {}

    // Marks the document modified, then runs the model change, the tree call and the clearing
    // of the document's selection in this order. Empty when all three were done; otherwise the
    // text that `failure` makes of the name of the step that threw (anything at all). What was
    // done before stays done.
    template <class Change, class TreeCall, class Failure>
    std::string applyInSteps(const char* changeStep, Change&& change, TreeCall&& treeCall,
                             Failure&& failure) {
        std::string step;
        try {
            step = changeStep;
            // Marked first: a change that fails part-way may have changed the toolpath already.
            model->markModified();
            change();
            step = "update Toolpath Tree tab";
            treeCall();
            step = "clear selection";
            model->clearSelection(-1);
        } catch (...) {
            return failure(step);
        }
        return {};
    }

    gsl::not_null<SolidWorksImplementation::Document*> model;
    gsl::not_null<IDispatch*> tree;
};
