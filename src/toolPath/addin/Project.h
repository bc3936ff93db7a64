// Everything the add-in keeps for one part or assembly it works on: the document, its model,
// the "Toolpath Tree" tab and the sink that makes the model follow the document's events.
#pragma once

#include "addin/DocumentEventHandler.h"
#include "addin/ToolPathTreeTab.h"
#include "swImplementation/Document.h"

#include <atl/ComPtr.h>
#include <sldworks/SldWorks.h>

class Project {
public:
    // Opens the tab and advises the sink; nothing is read from the document yet. Throws when
    // the tab cannot be made, the document is neither a part nor an assembly, or the advise
    // fails. `revision` is the major version of the host's type library (0 below 14).
    Project(int revision, CComPtr<SldWorks::ISldWorks> application,
            CComPtr<SldWorks::IModelDoc2> document, DocumentClosedCallback closeCallback);
    // Ends the subscription first, so that no event reaches a project being taken down.
    ~Project();
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;
    Project(Project&&) = delete;
    Project& operator=(Project&&) = delete;

    // Reads the toolpath from the document, shows it in the tree and validates it; an
    // unreadable stored toolpath is told to the user (loadAndShowStoredToolPath).
    void loadAndShow();

    // The document's model, from which the export commands take the toolpath.
    const SolidWorksImplementation::Document& getModel() const { return model; }
    const CComPtr<IDocumentEventHandler>& getEventHandler() const { return eventHandler; }

private:
    CComPtr<SldWorks::IModelDoc2> document;
    SolidWorksImplementation::Document model;
    ToolPathTreeTab treeTab;
    CComPtr<IDocumentEventHandler> eventHandler;
    int revision;
};
