/*
 * Answers whether the contour is closed from the flag fixed at construction, without asking the
 * sketch again.
 */
#include "objects/SketchContour.h"

namespace swhost {

HRESULT SketchContour::IsClosed(VARIANT_BOOL* retval) {
    return answer(
        "ISketchContour::IsClosed",
        [&] {
            *retval = closed_ ? VARIANT_TRUE : VARIANT_FALSE;
            return S_OK;
        },
        retval);
}

} // namespace swhost
