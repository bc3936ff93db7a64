// Gives one segment of the document's toolpath the segment page's values in place and renames
// its tree item.
#pragma once

#include "toolPathModel/Segment.h"
#include "ui/ISegmentController.h"
#include "ui/TreeController.h"

// The segment is found again by its name in whichever toolpath the document holds, so that
// a reload or a removal while the page is open leaves nothing to read that was deleted.
class ModifySegmentController : public TreeController<ISegmentController> {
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
    // Missing once the document's toolpath holds no segment of that name.
    std::string targetMissing() const override;

private:
    // Utils::NullPtr when the segment is missing.
    ToolPathModel::Segment& controlledSegment() const;

    // The name the segment bears now; names are unique within a toolpath.
    std::string segmentName;
};
