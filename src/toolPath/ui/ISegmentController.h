// What the segment page edits and how its result is applied: a new segment or one of the
// toolpath's segments.
#pragma once

#include "ui/SegmentValues.h"

#include <string>

struct ISegmentController {
    // The values the page shows when it opens.
    virtual SegmentValues initialValues() const = 0;
    // Empty when done, otherwise the text of what failed; what was done before the failure
    // stays done.
    virtual std::string apply(const SegmentValues& values) = 0;
    // Names are compared byte for byte.
    virtual bool isNameValid(const std::string& name) const = 0;
    virtual void setTreeDisabled(bool disabled) = 0;
    // Empty while what the controller changes is still in the document; once a load, a reload
    // or a removal has taken it away, the text that tells the user so.
    virtual std::string targetMissing() const = 0;
    virtual ~ISegmentController() = default;
};
