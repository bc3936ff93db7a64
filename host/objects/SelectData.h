#pragma once

#include "core/HostObject.h"

#include <sldworks/Selection.h>

namespace swhost {

// Carries the mark with which an entity's Select4 enters the selection list.
class SelectData final : public ComObject<SldWorks::ISelectData> {
public:
    using ComObject::ComObject;

    const char* kind() const override { return "SelectData"; }
    LONG mark() const { return mark_; }

    HRESULT get_Mark(LONG* retval) override;
    HRESULT put_Mark(LONG Mark) override;

private:
    LONG mark_ = 0;
};

} // namespace swhost
