/*
 * Answers a reference plane's transform by wrapping the plane's frame in a new MathTransform for
 * each call.
 */
#include "objects/RefPlane.h"

#include "objects/MathTransform.h"
#include "objects/MathValues.h"

namespace swhost {

HRESULT RefPlane::get_Transform(SldWorks::IMathTransform** retval) {
    return answer(
        "IRefPlane::get_Transform",
        [&] {
            *retval =
                handOut<SldWorks::IMathTransform>(new MathTransform(session(), object().frame));
            return S_OK;
        },
        retval);
}

} // namespace swhost
