#include "objects/Face.h"

#include "objects/MathValues.h"

namespace swhost {

HRESULT Face::get_Normal(VARIANT* retval) {
    return answer(
        "IFace2::get_Normal",
        [&] {
            return putVec3(geometry::normalized(object().frame.applyToVector({0.0, 0.0, 1.0})),
                           retval);
        },
        retval);
}

HRESULT Face::Select4(VARIANT_BOOL Append, SldWorks::ISelectData* Data, VARIANT_BOOL* retval) {
    return selectThis("IEntity::Select4", Append != VARIANT_FALSE, markOf(Data), retval);
}

HRESULT Face::IGetComponent2(SldWorks::IComponent2** retval) {
    return componentThis("IEntity::IGetComponent2", retval);
}

} // namespace swhost
