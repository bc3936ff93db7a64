/*
 * Gives access to a coordinate system's frame in two steps: the feature hands out a definition
 * object, which wraps the frame in a math transform on request.
 */
#include "objects/CoordinateSystem.h"

#include "objects/MathTransform.h"

namespace swhost {

HRESULT CoordinateSystem::GetDefinition(IDispatch** retval) {
    return answer(
        "IFeature::GetDefinition",
        [&] {
            *retval =
                handOut((new CoordinateSystemData(sharedSession(), sharedObject()))->canonical());
            return S_OK;
        },
        retval);
}

// The definition shares ownership of the model object, so this works after the feature object is
// released.
HRESULT CoordinateSystemData::get_Transform(SldWorks::IMathTransform** retval) {
    return answer(
        "ICoordinateSystemFeatureData::get_Transform",
        [&] {
            *retval =
                handOut<SldWorks::IMathTransform>(new MathTransform(session(), system_->frame));
            return S_OK;
        },
        retval);
}

} // namespace swhost
