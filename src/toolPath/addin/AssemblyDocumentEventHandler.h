// The sink of an assembly document's events, answering them with its project's model and tree.
#pragma once

#include "addin/DocumentEventHandler.h"

#include <atl/ComMap.h>
#include <atl/ComObjectRoot.h>
#include <atl/DispEventImpl.h>
#include <sldworks/Events.h>

class AssemblyDocumentEventHandler : public ATL::CComObjectRootEx<ATL::CComSingleThreadModel>,
                                     public IDocumentEventHandler,
                                     public ATL::IDispEventImpl<2, AssemblyDocumentEventHandler,
                                                                &SldWorks::DIID_DAssemblyDocEvents,
                                                                &SldWorks::LIBID_SldWorks, 14, 0>,
                                     public DocumentEventHandler {
public:
    BEGIN_COM_MAP(AssemblyDocumentEventHandler)
    COM_INTERFACE_ENTRY(IDocumentEventHandler)
    COM_INTERFACE_ENTRY(IUnknown)
    END_COM_MAP()

    BEGIN_SINK_MAP(AssemblyDocumentEventHandler)
    SINK_ENTRY_EX(2, SldWorks::DIID_DAssemblyDocEvents, 9, saveToStorageNotify)
    SINK_ENTRY_EX(2, SldWorks::DIID_DAssemblyDocEvents, 8, loadFromStorageNotify)
    SINK_ENTRY_EX(2, SldWorks::DIID_DAssemblyDocEvents, 5, destroyNotify)
    SINK_ENTRY_EX(2, SldWorks::DIID_DAssemblyDocEvents, 62, destroyNotify2)
    SINK_ENTRY_EX(2, SldWorks::DIID_DAssemblyDocEvents, 81, regenPostNotify2)
    SINK_ENTRY_EX(2, SldWorks::DIID_DAssemblyDocEvents, 25, regenPostNotify)
    SINK_ENTRY_EX(2, SldWorks::DIID_DAssemblyDocEvents, 24, fileReloadNotify)
    END_SINK_MAP()

    virtual HRESULT saveToStorageNotify();
    virtual HRESULT loadFromStorageNotify();
    virtual HRESULT destroyNotify();
    virtual HRESULT destroyNotify2();
    virtual HRESULT regenPostNotify2();
    virtual HRESULT regenPostNotify();
    virtual HRESULT fileReloadNotify();

    // Unsubscribes, swallowing a refusal.
    virtual ~AssemblyDocumentEventHandler();

    // Keeps the project's document, model, tab and close callback and advises the sink on the
    // document. Throws Utils::IncorrectUsage for a document that is not an assembly, Boost's
    // overflow error for a revision beyond 16 bits, and Utils::ComStatusError when the
    // document refuses the sink.
    void init(int revision, CComPtr<SldWorks::IModelDoc2> eventSource,
              SolidWorksImplementation::Document* projectModel, ToolPathTreeTab* projectTreeTab,
              DocumentClosedCallback closed);
    void subscribe();
    void unsubscribe() override;
};
