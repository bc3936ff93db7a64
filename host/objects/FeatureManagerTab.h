#pragma once

#include "core/HostObject.h"

#include <atl/ComPtr.h>
#include <sldworks/Document.h>

#include <string>

namespace swhost {

// What a feature-manager tab was created with.
struct TabRequest {
    std::string bitmapFile;
    std::string classId;
    std::string licenseKey;
    std::string title;
    LONG pane = 0;
    // Whether the icon file was there when the tab was made.
    bool bitmapFileExisted = false;
};

// A tab beside the feature tree, hosting the control created for it by class id. The tab
// keeps the control until it is deleted.
class FeatureManagerTab final : public ComObject<SldWorks::IFeatMgrView> {
public:
    FeatureManagerTab(std::shared_ptr<Session> session, TabRequest request,
                      CComPtr<IUnknown> control);

    const char* kind() const override { return "FeatureManagerTab"; }
    const TabRequest& request() const { return request_; }
    // Null once the tab is deleted.
    IUnknown* control() const { return control_; }
    bool active() const { return active_; }
    bool deleted() const { return deleted_; }
    // The tab goes with its document: it lets go of the control.
    void remove();

    HRESULT GetControl(IUnknown** retval) override;
    // True when the tab was active.
    HRESULT DeActivateView(VARIANT_BOOL* retval) override;
    // True when the tab was still there.
    HRESULT DeleteView(VARIANT_BOOL* retval) override;

private:
    TabRequest request_;
    CComPtr<IUnknown> control_;
    bool active_ = true;
    bool deleted_ = false;
};

} // namespace swhost
