/*
 * Puts the tree control into a feature-manager tab and keeps it supplied with the model's
 * toolpath. Construction runs from icon file to tab, control and callbacks, each step needing the
 * one before. Later calls go to the control by dispatch id, and takeDown undoes everything, both
 * for a finished tab and for one that failed half-way.
 */
#include "addin/ToolPathTreeTab.h"

#include "addin/BitmapHandler.h"
#include "ui/TreeCalls.h"
#include "utils/Exceptions.h"
#include "utils/ThrowIfFailed.h"
#include "utils/ToolPathTreeDispatchIds.h"

#include <atl/ComBSTR.h>
#include <atl/ComObject.h>
#include <comsupport/DispatchMethod.h>

namespace {

constexpr ULONG treeIconResource = 110;
constexpr const OLECHAR* treeControlClassId = u"{417A4149-8965-460F-B72D-C0A654559B5A}";
constexpr const OLECHAR* tabTitle = u"Toolpath Tree";
constexpr LONG featureManagerPane = 0;

} // namespace

CComPtr<IBitmapHandler> createBitmapHandler() {
    // The new object starts with a count of zero; the CComPtr returned below takes its first
    // reference.
    ATL::CComObject<CBitmapHandler>* handler = nullptr;
    const HRESULT hr = ATL::CComObject<CBitmapHandler>::CreateInstance(&handler);
    if (FAILED(hr)) {
        throw Utils::ComStatusError("Failed to create bitmap for tree icon.", hr);
    }
    return CComPtr<IBitmapHandler>(handler);
}

// The bitmap handler is made in the initializer list, outside the try block: if that fails, there
// is no tab or icon file to take down. The parameters are moved into members of the same name,
// hence this->document in the body.
ToolPathTreeTab::ToolPathTreeTab(int, CComPtr<SldWorks::ISldWorks> application,
                                 SolidWorksImplementation::Document* model,
                                 CComPtr<SldWorks::IModelDoc2> document)
    : bitmapHandler(createBitmapHandler()), application(std::move(application)),
      document(std::move(document)), model(model) {
    // The destructor does not run for a tab that fails half-way, so what was made goes here:
    // no tab without callbacks is left in the document and no icon file on disk.
    try {
        // Compared with S_OK rather than tested with FAILED, so another success code such as
        // S_FALSE also counts as failure.
        if (this->document->get_ModelViewManager(&modelViewManager) != S_OK || !modelViewManager) {
            throw Utils::Failed("Failed to get model view.");
        }
        CComBSTR iconFile;
        if (bitmapHandler->CreateBitmapFileFromResource(treeIconResource, &iconFile) != S_OK) {
            throw Utils::Failed("Failed to create bitmap for tree icon.");
        }
        const HRESULT created = modelViewManager->CreateFeatureMgrControl2(
            iconFile, CComBSTR(treeControlClassId), CComBSTR(u""), CComBSTR(tabTitle),
            featureManagerPane, &featureManagerView);
        if (created != S_OK || !featureManagerView) {
            throw Utils::ComStatusError("Failed to create tree tab.", created);
        }
        throwIfFailed(this->document->put_FeatureManagerSplitterPosition(0.0),
                      "Failed to put feature manager splitter position");
        // setCallbacks calls through tree, which attachTreeControl fills.
        attachTreeControl();
        setCallbacks();
    } catch (...) {
        takeDown();
        throw;
    }
}

ToolPathTreeTab::~ToolPathTreeTab() {
    takeDown();
}

void ToolPathTreeTab::attachTreeControl() {
    CComPtr<IUnknown> control;
    if (featureManagerView->GetControl(&control) != S_OK || !control) {
        throw Utils::Failed("Failed to create tree tab.");
    }
    // QueryInterface adds a reference that tree then owns; the generic control pointer is released
    // on return.
    if (control->QueryInterface(com::iidOf<IToolPathTree>(), reinterpret_cast<void**>(&tree)) !=
            S_OK ||
        !tree) {
        throw Utils::Failed("Failed to create tree tab.");
    }
}

void ToolPathTreeTab::setCallbacks() {
    if (!callbacks) {
        callbacks = makeToolPathCallBacks(application, tree, model);
    }
    // The control receives a plain interface pointer. Its references do not keep the callbacks
    // alive, so they must outlive the control's use of them.
    const HRESULT hr = comsupport::invokeMethod(tree, ToolPathTreeDispatchId::setCallback,
                                                {static_cast<IUnknown*>(callbacks.get())});
    if (hr != S_OK) {
        throw Utils::ComStatusError("Failed to set callbacks for toolpath tree.", hr);
    }
}

void ToolPathTreeTab::showToolPath() {
    // Without a toolpath the tree is left as it is; clearing it is done by resetToolPath with
    // null.
    if (ToolPathModel::ToolPath* toolPath = model->getToolPath()) {
        treeShowToolPath(tree.p, toolPath);
    }
}

void ToolPathTreeTab::resetToolPath(ToolPathModel::ToolPath* toolPath) {
    comsupport::invokeMethod(tree, ToolPathTreeDispatchId::resetExternalModel,
                             {static_cast<IUnknown*>(toolPath)});
}

void ToolPathTreeTab::updateView() {
    comsupport::invokeMethod(tree, ToolPathTreeDispatchId::updateView);
}

// Works from any stage of construction: the view and bitmap handler are tested first, and
// releasing an empty CComPtr does nothing.
void ToolPathTreeTab::takeDown() noexcept {
    if (featureManagerView) {
        // The manager itself is not used. The request only tests whether the document still
        // answers, and the view is deactivated and deleted only if it does.
        CComPtr<SldWorks::IModelViewManager> answering;
        if (document->get_ModelViewManager(&answering) == S_OK) {
            VARIANT_BOOL done = VARIANT_FALSE;
            featureManagerView->DeActivateView(&done);
            featureManagerView->DeleteView(&done);
        }
    }
    // The control is let go before the callbacks are deleted, because it was given a pointer to
    // them.
    tree.Release();
    callbacks.reset();
    featureManagerView.Release();
    modelViewManager.Release();
    document.Release();
    application.Release();
    if (bitmapHandler) {
        // The icon file is kept for as long as the tab exists and is deleted last.
        bitmapHandler->Dispose();
        bitmapHandler.Release();
    }
}
