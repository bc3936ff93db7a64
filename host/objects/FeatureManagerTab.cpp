#include "objects/FeatureManagerTab.h"

namespace swhost {

FeatureManagerTab::FeatureManagerTab(std::shared_ptr<Session> session, TabRequest request,
                                     CComPtr<IUnknown> control)
    : ComObject(std::move(session)), request_(std::move(request)), control_(std::move(control)) {}

void FeatureManagerTab::remove() {
    active_ = false;
    deleted_ = true;
    // Released last: the control's end may call back into the host.
    const CComPtr<IUnknown> leaving = control_;
    control_.Release();
}

HRESULT FeatureManagerTab::GetControl(IUnknown** retval) {
    return answer(
        "IFeatMgrView::GetControl",
        [&] {
            *retval = handOut<IUnknown>(control_);
            return control_ ? S_OK : E_UNEXPECTED;
        },
        retval);
}

HRESULT FeatureManagerTab::DeActivateView(VARIANT_BOOL* retval) {
    return answer(
        "IFeatMgrView::DeActivateView",
        [&] {
            *retval = active_ ? VARIANT_TRUE : VARIANT_FALSE;
            active_ = false;
            return S_OK;
        },
        retval);
}

HRESULT FeatureManagerTab::DeleteView(VARIANT_BOOL* retval) {
    return answer(
        "IFeatMgrView::DeleteView",
        [&] {
            *retval = deleted_ ? VARIANT_FALSE : VARIANT_TRUE;
            remove();
            return S_OK;
        },
        retval);
}

} // namespace swhost
