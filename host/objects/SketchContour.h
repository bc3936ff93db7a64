#pragma once

#include "core/HostObject.h"

#include <sldworks/Sketch.h>

namespace swhost {

// A contour as the sketch found it when asked; a new object per request.
class SketchContour final : public ComObject<SldWorks::ISketchContour> {
public:
    SketchContour(std::shared_ptr<Session> session, bool closed)
        : ComObject(std::move(session)), closed_(closed) {}

    const char* kind() const override { return "SketchContour"; }

    HRESULT IsClosed(VARIANT_BOOL* retval) override;

private:
    bool closed_;
};

} // namespace swhost
