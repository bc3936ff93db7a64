#include "objects/ModelViewManager.h"

#include "core/Text.h"
#include "objects/CreationFailure.h"

#include <com/ComCreation.h>

#include <filesystem>

namespace swhost {

std::vector<FeatureManagerTab*> ModelViewManager::openTabs() const {
    std::vector<FeatureManagerTab*> open;
    for (const auto& tab : tabs_) {
        if (!tab->deleted()) {
            open.push_back(tab);
        }
    }
    return open;
}

void ModelViewManager::removeTabs() {
    for (auto* tab : openTabs()) {
        tab->remove();
    }
}

HRESULT ModelViewManager::CreateFeatureMgrControl2(BSTR BitmapFile, BSTR ClassId, BSTR LicenseKey,
                                                   BSTR ToolTip, LONG WhichPane,
                                                   SldWorks::IFeatMgrView** retval) {
    std::string whyNot;
    const HRESULT result = answerKeeping(
        "IModelViewManager::CreateFeatureMgrControl2",
        [&] {
            CLSID clsid{};
            const HRESULT parsed = CLSIDFromString(ClassId == nullptr ? u"" : ClassId, &clsid);
            if (FAILED(parsed)) {
                return parsed;
            }
            CComPtr<IUnknown> control;
            const HRESULT created =
                CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, com::iidOf<IUnknown>(),
                                 reinterpret_cast<void**>(&control.p));
            if (FAILED(created) || !control) {
                const HRESULT failed = FAILED(created) ? created : E_UNEXPECTED;
                whyNot = "the tab's control cannot be created: " +
                         creationFailure(toUtf8(ClassId), failed);
                return failed;
            }
            TabRequest request{toUtf8(BitmapFile), toUtf8(ClassId), toUtf8(LicenseKey),
                               toUtf8(ToolTip),    WhichPane,       false};
            std::error_code ignored;
            request.bitmapFileExisted =
                std::filesystem::is_regular_file(request.bitmapFile, ignored);
            tabs_.emplace_back(new FeatureManagerTab(sharedSession(), std::move(request), control));
            *retval = handOut<SldWorks::IFeatMgrView>(tabs_.back());
            return S_OK;
        },
        retval);
    // The add-in only learns that the tab failed; the user is told why.
    controlFailure_ = whyNot;
    if (!whyNot.empty()) {
        session().failedCalls.back().reason = whyNot;
    }
    return result;
}

} // namespace swhost
