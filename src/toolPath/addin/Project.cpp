/*
 * Wires one document's model, tree tab and event sink together: the sink gets the addresses of the
 * model and tab, and the model's change callbacks lead back to the tab.
 */
#include "addin/Project.h"

#include "addin/StoredToolPathLoad.h"

#include <utility>

Project::Project(int revision, CComPtr<SldWorks::ISldWorks> application,
                 CComPtr<SldWorks::IModelDoc2> document, DocumentClosedCallback closeCallback)
    : document(document), model(document),
      treeTab(revision, std::move(application), &model, document),
      eventHandler(createDocumentEventHandler(revision, document, &model, &treeTab,
                                              std::move(closeCallback))),
      revision(revision) {
    // Both callbacks capture this, so the project must stay at one address.
    model.setToolPathChangedCallback(
        [this](ToolPathModel::ToolPath* toolPath) { treeTab.resetToolPath(toolPath); });
    model.setToolPathUpdatedCallback([this] { treeTab.updateView(); });
}

Project::~Project() {
    try {
        eventHandler->unsubscribe();
    } catch (...) {
    }
    // Released ahead of the other members, because the sink was given pointers to the model and
    // the tab.
    eventHandler.Release();
}

void Project::loadAndShow() {
    loadAndShowStoredToolPath(model, treeTab);
}
