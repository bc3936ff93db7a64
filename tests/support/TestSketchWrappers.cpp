// The host query for the sketch of a sketch point, with the host wrapper's check: anything
// but S_OK with a sketch fails.

#include "utils/Failed.h"
#include "utils/SketchWrappers.h"

gsl::not_null<CComPtr<SldWorks::ISketch>>
getSketchPointSketch(SldWorks::ISketchPoint* sketchPoint) {
    CComPtr<SldWorks::ISketch> sketch;
    if (sketchPoint->IGetSketch(&sketch) != S_OK || !sketch) {
        throw Utils::Failed(
            "Failed to get sketch of sketch point. Function getSketchPointSketch().");
    }
    return sketch;
}
