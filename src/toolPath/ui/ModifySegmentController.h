// Gives one segment of the document's toolpath the segment page's values in place and renames
// its tree item.
#pragma once

#include "swImplementation/Document.h"
#include "toolPathModel/Segment.h"
#include "ui/ISegmentController.h"

#include <com/Dispatch.h>
#include <gsl/gsl>

class ModifySegmentController : public ISegmentController {
public:
    // None is owned; the segment lies inside the document's toolpath, the tree is the tree
    // control's dispatch interface.
    ModifySegmentController(gsl::not_null<SolidWorksImplementation::Document*> model,
                            gsl::not_null<IDispatch*> tree,
                            gsl::not_null<ToolPathModel::Segment*> segment);

    // The segment's own values, its sketch and start point shared, not copied.
    SegmentValues initialValues() const override;
    // The segment keeps its place in the toolpath. Changes the tree's current item, then
    // clears the document's selection.
    std::string apply(const SegmentValues& values) override;
    // The segment's current name, or one that no item of the toolpath bears.
    bool isNameValid(const std::string& name) const override;
    void setTreeDisabled(bool disabled) override;

private:
    gsl::not_null<SolidWorksImplementation::Document*> model;
    gsl::not_null<IDispatch*> tree;
    gsl::not_null<ToolPathModel::Segment*> segment;
};
