// Gives the document's toolpath the toolpath page's values, keeping its segments, and renames
// its tree item.
#pragma once

#include "ui/IToolPathController.h"
#include "ui/TreeController.h"

// Every operation but targetMissing needs the document to hold a toolpath: whichever it holds
// at the time, also one a reload brought.
class ModifyToolPathController : public TreeController<IToolPathController> {
public:
    // Neither is owned; the tree is the tree control's dispatch interface.
    ModifyToolPathController(gsl::not_null<SolidWorksImplementation::Document*> model,
                             gsl::not_null<IDispatch*> tree);

    // The toolpath's own values, its coordinate system shared, not copied.
    ToolPathValues initialValues() const override;
    // The toolpath stays the same object: the tree control keeps reading it. Changes the
    // tree's current item, then clears the document's selection.
    std::string apply(const ToolPathValues& values) override;
    // The toolpath's current name, or one that no item of the toolpath bears.
    bool isNameValid(const std::string& name) const override;
    // Missing once the document holds no toolpath.
    std::string targetMissing() const override;
};
