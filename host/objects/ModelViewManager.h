#pragma once

#include "core/HostObject.h"
#include "objects/FeatureManagerTab.h"

#include <atl/ComPtr.h>
#include <sldworks/Document.h>

#include <string>
#include <vector>

namespace swhost {

// A document's model-view manager: it opens the feature-manager tabs, creating each tab's
// control through CoCreateInstance, so a registered in-process server is loaded for it.
class ModelViewManager final : public ComObject<SldWorks::IModelViewManager> {
public:
    using ComObject::ComObject;

    const char* kind() const override { return "ModelViewManager"; }
    // Every tab made, deleted ones too, in creation order.
    const std::vector<CComPtr<FeatureManagerTab>>& tabs() const { return tabs_; }
    // The tabs not deleted.
    std::vector<FeatureManagerTab*> openTabs() const;
    // The document closes: its tabs go.
    void removeTabs();
    // Why the last tab asked for got no control, such as a module that does not load; empty
    // when that tab was made.
    const std::string& controlFailure() const { return controlFailure_; }

    // The class id in braces; its malformed text answers the parsing failure, a class that
    // cannot be created the creation's failure, with no tab made.
    HRESULT CreateFeatureMgrControl2(BSTR BitmapFile, BSTR ClassId, BSTR LicenseKey, BSTR ToolTip,
                                     LONG WhichPane, SldWorks::IFeatMgrView** retval) override;

private:
    std::vector<CComPtr<FeatureManagerTab>> tabs_;
    std::string controlFailure_;
};

} // namespace swhost
