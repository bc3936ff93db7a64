// The "Toolpath Tree" tab of one document: the tree control in a feature-manager tab beside
// the feature tree, driven by dispatch id, with the callbacks through which its menus reach
// the add-in. The tab lives as long as its project and takes itself down when destroyed.
#pragma once

#include "addin/IBitmapHandler.h"
#include "addin/IToolPathTree.h"
#include "addin/ToolPathCallBacks.h"
#include "swImplementation/Document.h"
#include "toolPathModel/ToolPath.h"

#include <atl/ComPtr.h>
#include <sldworks/SldWorks.h>

#include <memory>

class ToolPathTreeTab {
public:
    // Creates the tab, its control and the callbacks with both pages, or throws with the
    // failing step's text ("Failed to create tree tab." when the tab or control cannot be
    // had). The model is not owned and must outlive the tab; the host's revision is not used.
    ToolPathTreeTab(int revision, CComPtr<SldWorks::ISldWorks> application,
                    SolidWorksImplementation::Document* model,
                    CComPtr<SldWorks::IModelDoc2> document);
    // Deactivates and deletes the tab, deletes the callbacks and the icon file; never throws.
    ~ToolPathTreeTab();
    ToolPathTreeTab(const ToolPathTreeTab&) = delete;
    ToolPathTreeTab& operator=(const ToolPathTreeTab&) = delete;

    // The three calls into the control fail with _com_error.
    // Hands the model's toolpath, if it holds one, to the tree.
    void showToolPath();
    // Tells the tree which toolpath it reads from now on; null when the document has none.
    void resetToolPath(ToolPathModel::ToolPath* toolPath);
    void updateView();

private:
    void attachTreeControl();
    void setCallbacks();
    void takeDown() noexcept;

    CComPtr<IBitmapHandler> bitmapHandler;
    CComPtr<SldWorks::ISldWorks> application;
    CComPtr<SldWorks::IModelDoc2> document;
    SolidWorksImplementation::Document* model = nullptr;
    CComPtr<SldWorks::IModelViewManager> modelViewManager;
    CComPtr<SldWorks::IFeatMgrView> featureManagerView;
    std::unique_ptr<ToolPathCallBacks> callbacks;
    CComPtr<IToolPathTree> tree;
};

// A new bitmap handler of the add-in, holding one reference; a failing creation throws
// Utils::ComStatusError "Failed to create bitmap for tree icon.".
CComPtr<IBitmapHandler> createBitmapHandler();
