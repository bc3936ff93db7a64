// The COM object of a document's event sink, shared by the part and the assembly sinks: they
// differ only in their sink id, event interface, document type, texts and sink map.
//
//   class PartDocumentEventHandler
//       : public DocumentEventSink<PartDocumentEventHandler, 3, &SldWorks::DIID_DPartDocEvents> {
//       static constexpr LONG documentType = SldWorks::swDocPART;
//       static constexpr DocumentSinkTexts texts{...};
//       BEGIN_SINK_MAP(PartDocumentEventHandler) ... END_SINK_MAP()
//   };
#pragma once

#include "addin/DocumentEventHandler.h"
#include "utils/DocumentWrappers.h"
#include "utils/Exceptions.h"
#include "utils/ThrowIfFailed.h"

#include <atl/ComMap.h>
#include <atl/ComObjectRoot.h>
#include <atl/DispEventImpl.h>
#include <sldworks/Events.h>

#include <boost/numeric/conversion/cast.hpp>

#include <cstdint>
#include <utility>

struct DocumentSinkTexts {
    // Utils::IncorrectUsage of init on a document of another type.
    const char* wrongDocumentType;
    // Utils::ComStatusError of a refused advise and unadvise.
    const char* subscribeFailed;
    const char* unsubscribeFailed;
};

template <class Sink, UINT sinkId, const IID* events>
class DocumentEventSink
    : public ATL::CComObjectRootEx<ATL::CComSingleThreadModel>,
      public IDocumentEventHandler,
      public ATL::IDispEventImpl<sinkId, Sink, events, &SldWorks::LIBID_SldWorks, 14, 0>,
      public DocumentEventHandler {
    using EventSink = ATL::IDispEventImpl<sinkId, Sink, events, &SldWorks::LIBID_SldWorks, 14, 0>;

public:
    BEGIN_COM_MAP(DocumentEventSink)
    COM_INTERFACE_ENTRY(IDocumentEventHandler)
    COM_INTERFACE_ENTRY(IUnknown)
    END_COM_MAP()

    // Unsubscribes, swallowing a refusal.
    virtual ~DocumentEventSink() {
        try {
            unsubscribe();
        } catch (...) {
        }
    }

    // Keeps the project's document, model, tab and close callback and advises the sink on the
    // document. Throws Utils::IncorrectUsage for a document of another type, Boost's overflow
    // error for a revision beyond 16 bits, and Utils::ComStatusError when the document refuses
    // the sink.
    void init(int revision, CComPtr<SldWorks::IModelDoc2> eventSource,
              SolidWorksImplementation::Document* projectModel, ToolPathTreeTab* projectTreeTab,
              DocumentClosedCallback closed) {
        if (getDocumentType(eventSource) != Sink::documentType) {
            throw Utils::IncorrectUsage(Sink::texts.wrongDocumentType);
        }
        store(std::move(eventSource), projectModel, projectTreeTab, std::move(closed));
        // One add-in serves every document with one revision, so the shared version is the same.
        const auto major = static_cast<WORD>(boost::numeric_cast<std::int16_t>(revision));
        this->m_wMajorVerNum = major;
        EventSink::_tih.m_wMajor = major;
        subscribe();
    }
    void subscribe() {
        throwIfFailed(this->DispEventAdvise(document), Sink::texts.subscribeFailed);
    }
    void releaseDocument() override { document.Release(); }
    void unsubscribe() override {
        const HRESULT hr = this->DispEventUnadvise(document);
        EventSink::_tih.m_plibid = &GUID_NULL;
        throwIfFailed(hr, Sink::texts.unsubscribeFailed);
    }
};
