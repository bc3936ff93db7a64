// IDispEventImpl: a dispatch event sink inside a class. The class lists its handlers in its
// sink map (SinkMap.h); the sink with id `sinkId` answers the dispatch ids of its event
// interface with them.
//
//   class DocumentSink : public IDispEventImpl<3, DocumentSink, &documentEvents, &libraryId, 14, 0>
//   {
//       BEGIN_SINK_MAP(DocumentSink) ... END_SINK_MAP()
//   };
//   sink.DispEventAdvise(document);    // ... and DispEventUnadvise(document) before it goes.
//
// The event interface and the library are given as addresses of GUIDs with external linkage
// (`inline constexpr`), since the sink's type must be the same in every translation unit.
#pragma once

#include <atl/Advise.h>
#include <atl/AtlThrow.h>
#include <atl/SinkMap.h>
#include <com/Dispatch.h>

namespace ATL {

// Where the event descriptions of every sink of one class come from: the event interface, the
// type library and its version.
struct CComTypeInfoHolder {
    const GUID* m_pguid;
    const GUID* m_plibid;
    WORD m_wMajor;
    WORD m_wMinor;
};

// The cookie of a sink that is not advised.
constexpr DWORD notAdvisedCookie = 0xFEFEFEFE;

namespace detail {

// The dispatch interface that the event source holds and calls. It belongs to its sink, so
// its references count nothing.
class SinkDispatch final : public IDispatch {
public:
    using Handler = HRESULT (*)(void* sink, DISPID dispid, const DISPPARAMS& arguments);

    SinkDispatch(void* sink, const IID* events, Handler handler)
        : sink_(sink), events_(events), handler_(handler) {}
    SinkDispatch(const SinkDispatch&) = delete;
    SinkDispatch& operator=(const SinkDispatch&) = delete;

    HRESULT QueryInterface(REFIID iid, void** result) override {
        if (result == nullptr) {
            return E_POINTER;
        }
        if (iid == com::iidOf<IUnknown>() || iid == com::iidOf<IDispatch>() || iid == *events_) {
            *result = static_cast<IDispatch*>(this);
            return S_OK;
        }
        *result = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }

    HRESULT GetTypeInfoCount(UINT* count) override {
        if (count == nullptr) {
            return E_POINTER;
        }
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    // The handler's own answer; S_OK for a dispatch id without a handler.
    HRESULT Invoke(DISPID dispid, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT*, EXCEPINFO*,
                   UINT*) override {
        const DISPPARAMS none{nullptr, nullptr, 0, 0};
        return handler_(sink_, dispid, arguments == nullptr ? none : *arguments);
    }

private:
    void* sink_;
    const IID* events_;
    Handler handler_;
};

} // namespace detail

template <UINT sinkId, class T, const IID* pdiid, const GUID* plibid, WORD wMajor = 0,
          WORD wMinor = 0>
class IDispEventImpl {
public:
    IDispEventImpl() = default;
    IDispEventImpl(const IDispEventImpl&) = delete;
    IDispEventImpl& operator=(const IDispEventImpl&) = delete;

    // Advises the sink on `source` for `events` and keeps the cookie. A sink that is already
    // advised is the class library's failure (E_FAIL); a failed advise leaves it unadvised.
    HRESULT DispEventAdvise(IUnknown* source, const IID* events) {
        ATLENSURE(m_dwEventCookie == notAdvisedCookie);
        DWORD cookie = 0;
        const HRESULT hr = AtlAdvise(source, &dispatch_, *events, &cookie);
        if (SUCCEEDED(hr)) {
            m_dwEventCookie = cookie;
        }
        return hr;
    }
    HRESULT DispEventAdvise(IUnknown* source) { return DispEventAdvise(source, &m_iid); }

    // Unadvises with the kept cookie; the sink counts as unadvised afterwards, whatever the
    // source answered.
    HRESULT DispEventUnadvise(IUnknown* source, const IID* events) {
        const HRESULT hr = AtlUnadvise(source, *events, m_dwEventCookie);
        m_dwEventCookie = notAdvisedCookie;
        return hr;
    }
    HRESULT DispEventUnadvise(IUnknown* source) { return DispEventUnadvise(source, &m_iid); }

    // Shared by every sink of the class.
    static inline CComTypeInfoHolder _tih{pdiid, plibid, wMajor, wMinor};

    GUID m_libid = *plibid;
    IID m_iid = *pdiid;
    WORD m_wMajorVerNum = wMajor;
    WORD m_wMinorVerNum = wMinor;
    DWORD m_dwEventCookie = notAdvisedCookie;

protected:
    ~IDispEventImpl() = default;

private:
    // The entry of this sink for the event interface it is bound to and the dispatch id.
    static HRESULT invokeEvent(void* sink, DISPID dispid, const DISPPARAMS& arguments) {
        auto* self = static_cast<IDispEventImpl*>(sink);
        for (const auto* entry = T::GetSinkMapEntries(); entry->call != nullptr; ++entry) {
            if (entry->sinkId == sinkId && entry->events == self->m_iid &&
                entry->dispid == dispid) {
                return entry->call(static_cast<T*>(self), arguments);
            }
        }
        return S_OK;
    }

    detail::SinkDispatch dispatch_{this, &m_iid, &invokeEvent};
};

} // namespace ATL
