// Advising a sink on an event source: the source's connection point for the event interface
// takes the sink and hands out the cookie that later unadvises it.
#pragma once

#include <atl/ComPtr.h>
#include <com/ConnectionPoint.h>

namespace ATL {

namespace detail {

// The source's connection point for `iid`, or the code of the step that failed.
inline HRESULT findConnectionPoint(IUnknown* source, REFIID iid, CComPtr<IConnectionPoint>& point) {
    if (source == nullptr) {
        return E_INVALIDARG;
    }
    CComPtr<IConnectionPointContainer> container;
    HRESULT hr = source->QueryInterface(com::iidOf<IConnectionPointContainer>(),
                                        reinterpret_cast<void**>(&container));
    if (FAILED(hr) || !container) {
        return FAILED(hr) ? hr : E_NOINTERFACE;
    }
    hr = container->FindConnectionPoint(iid, &point);
    if (FAILED(hr) || !point) {
        return FAILED(hr) ? hr : CONNECT_E_NOCONNECTION;
    }
    return S_OK;
}

} // namespace detail

inline HRESULT AtlAdvise(IUnknown* source, IUnknown* sink, REFIID iid, DWORD* cookie) {
    CComPtr<IConnectionPoint> point;
    const HRESULT hr = detail::findConnectionPoint(source, iid, point);
    return FAILED(hr) ? hr : point->Advise(sink, cookie);
}

inline HRESULT AtlUnadvise(IUnknown* source, REFIID iid, DWORD cookie) {
    CComPtr<IConnectionPoint> point;
    const HRESULT hr = detail::findConnectionPoint(source, iid, point);
    return FAILED(hr) ? hr : point->Unadvise(cookie);
}

} // namespace ATL
