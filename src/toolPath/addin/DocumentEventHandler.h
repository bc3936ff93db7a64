// What a project does when its document is saved, loaded, rebuilt or reloaded: the part of
// the document event sinks that both document types share.
#pragma once

#include "addin/ToolPathTreeTab.h"
#include "swImplementation/Document.h"

#include <atl/ComPtr.h>
#include <com/Guid.h>
#include <com/Unknown.h>
#include <sldworks/Events.h>
#include <sldworks/SldWorks.h>

#include <functional>

// Erases the document's project; held by the document's sink.
using DocumentClosedCallback = std::function<void(SldWorks::IModelDoc2*)>;

// A document event sink as its project holds it: advised on the document until
// `unsubscribe`, which throws when the document refuses.
struct IDocumentEventHandler : public IUnknown {
    virtual void unsubscribe() = 0;
    // Once unsubscribed: the sink lets go of the document and is advised on nothing again.
    virtual void releaseDocument() = 0;
};
COM_INTERFACE_IID(IDocumentEventHandler, "5C0F3B6E-91A4-4D2B-8E67-3A1D2F94C0B1");

// The answers to the host's document events. Each one catches whatever its work throws: the
// host must not see an add-in's failure, only a save that did not happen (S_FALSE).
class DocumentEventHandler {
public:
    HRESULT onSaveToStorageNotify();
    HRESULT onLoadFromStorageNotify();
    HRESULT onRegenPostNotify2();
    HRESULT onFileReloadNotify();
    // Asks for the project to be dropped with everything it made for the document. The sink
    // may be released on the way, so nothing of it is used after the request.
    HRESULT onDestroyNotify();
    // The events the sinks take and leave alone.
    HRESULT ignoreEvent() { return S_OK; }

protected:
    DocumentEventHandler() = default;
    ~DocumentEventHandler() = default;
    DocumentEventHandler(const DocumentEventHandler&) = delete;
    DocumentEventHandler& operator=(const DocumentEventHandler&) = delete;

    // The model and tab are the project's and outlive the handler's subscription.
    void store(CComPtr<SldWorks::IModelDoc2> eventSource,
               SolidWorksImplementation::Document* projectModel, ToolPathTreeTab* projectTreeTab,
               DocumentClosedCallback closed);

    CComPtr<SldWorks::IModelDoc2> document;
    SolidWorksImplementation::Document* model = nullptr;
    ToolPathTreeTab* treeTab = nullptr;
    DocumentClosedCallback closeCallback;
};

// A new handler for the document's type, initialised and advised on the document. A document
// that is neither a part nor an assembly throws Utils::NotImplemented.
CComPtr<IDocumentEventHandler> createDocumentEventHandler(int revision,
                                                          CComPtr<SldWorks::IModelDoc2> document,
                                                          SolidWorksImplementation::Document* model,
                                                          ToolPathTreeTab* treeTab,
                                                          DocumentClosedCallback closeCallback);
