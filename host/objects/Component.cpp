/*
 * Answers a component's name, selection string, suppression and placement, read from the model at
 * each call. The placement and the selection string also depend on the outer components in its
 * context.
 */
#include "objects/Component.h"

#include "core/Text.h"
#include "objects/DocumentState.h"
#include "objects/MathTransform.h"

namespace swhost {

geometry::Transform Component::placement() const {
    geometry::Transform placed = object().transform;
    const auto& outer = boundContext().components;
    // Goes from the innermost outer component to the outermost. For C under the path A, B the
    // result is A * B * C, which applies C's own transform first.
    for (auto c = outer.rbegin(); c != outer.rend(); ++c) {
        placed = (*c)->transform.multiply(placed);
    }
    return placed;
}

HRESULT Component::get_Name2(BSTR* retval) {
    return answer(
        "IComponent2::get_Name2",
        [&] {
            *retval = toBstr(object().name);
            return S_OK;
        },
        retval);
}

HRESULT Component::GetSelectByIDString(BSTR* retval) {
    return answer(
        "IComponent2::GetSelectByIDString",
        [&] {
            std::string owner;
            const auto& outer = boundContext().components;
            if (!outer.empty()) {
                // A nested component is qualified by its parent component's name, as in
                // "Part1-1@Sub-1".
                owner = outer.back()->name;
            } else if (const auto document = boundContext().document.lock()) {
                owner = document->model->title();
                // Cuts at the last dot only, so "Top.v2.SLDASM" gives "Top.v2"; a title without a
                // dot is kept whole.
                owner = owner.substr(0, owner.find_last_of('.'));
            }
            *retval = toBstr(object().name + "@" + owner);
            return S_OK;
        },
        retval);
}

HRESULT Component::IsSuppressed(VARIANT_BOOL* retval) {
    return answer(
        "IComponent2::IsSuppressed",
        [&] {
            *retval = object().suppressed ? VARIANT_TRUE : VARIANT_FALSE;
            return S_OK;
        },
        retval);
}

HRESULT Component::get_Transform2(SldWorks::IMathTransform** retval) {
    return answer(
        "IComponent2::get_Transform2",
        [&] {
            *retval = handOut<SldWorks::IMathTransform>(new MathTransform(session(), placement()));
            return S_OK;
        },
        retval);
}

} // namespace swhost
