// Checked wrappers of the host's sketch calls. Each makes one host call and turns a failure
// into an exception.
#pragma once

#include <atl/ComPtr.h>
#include <gsl/gsl>
#include <sldworks/SldWorks.h>

// The sketch that owns a sketch point. Anything but S_OK with a sketch throws Utils::Failed.
gsl::not_null<CComPtr<SldWorks::ISketch>> getSketchPointSketch(SldWorks::ISketchPoint* sketchPoint);
