// Appends a segment from the segment page to the document's toolpath and adds it to the tree.
#pragma once

#include "ui/ISegmentController.h"
#include "ui/TreeController.h"

// Applying and the name check need the document to hold a toolpath: whichever it holds at
// the time, also one a reload brought.
class AddSegmentController : public TreeController<ISegmentController> {
public:
    // Neither is owned; the tree is the tree control's dispatch interface.
    AddSegmentController(gsl::not_null<SolidWorksImplementation::Document*> model,
                         gsl::not_null<IDispatch*> tree);

    SegmentValues initialValues() const override;
    // Appends a copy of the new segment, adds it under the tree's current item and clears
    // the document's selection.
    std::string apply(const SegmentValues& values) override;
    // A name that no item of the toolpath bears.
    bool isNameValid(const std::string& name) const override;
    // Missing once the document holds no toolpath.
    std::string targetMissing() const override;
};
