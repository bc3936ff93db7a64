// Creates the document's toolpath from the toolpath page and adds it to the tree.
#pragma once

#include "ui/IToolPathController.h"
#include "ui/TreeController.h"

class AddToolPathController : public TreeController<IToolPathController> {
public:
    // Neither is owned; the tree is the tree control's dispatch interface.
    AddToolPathController(gsl::not_null<SolidWorksImplementation::Document*> model,
                          gsl::not_null<IDispatch*> tree);

    ToolPathValues initialValues() const override;
    // Stores a new toolpath as the document's, replacing any earlier one, adds its item to the
    // tree and clears the document's selection.
    std::string apply(const ToolPathValues& values) override;
    // Any name: the new toolpath replaces everything.
    bool isNameValid(const std::string& name) const override;
    // Never missing: the toolpath is made anew.
    std::string targetMissing() const override;
};
