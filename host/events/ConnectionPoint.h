#pragma once

#include "core/HostObject.h"

#include <atl/ComPtr.h>
#include <com/ConnectionPoint.h>

#include <utility>
#include <vector>

namespace swhost::events {

// The connection point of one event interface: the sinks advised on it by cookie, each held
// as its event interface (a dispatch interface) with one reference until unadvised.
class ConnectionPoint final : public HostObject, public IConnectionPoint {
public:
    ConnectionPoint(std::shared_ptr<Session> session, IConnectionPointContainer* container,
                    const IID& events);
    ~ConnectionPoint() override;

    const char* kind() const override { return "ConnectionPoint"; }
    const IID& events() const { return events_; }
    // Each sink with a reference for the caller, in advising order.
    std::vector<std::pair<DWORD, CComPtr<IDispatch>>> sinks() const;
    // The container goes: sinks are let go and the container is no longer named.
    void disconnect();

    HRESULT QueryInterface(REFIID riid, void** object) override;
    ULONG AddRef() override { return addReference(); }
    ULONG Release() override;

    HRESULT GetConnectionInterface(IID* iid) override;
    HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) override;
    HRESULT Advise(IUnknown* sink, DWORD* cookie) override;
    HRESULT Unadvise(DWORD cookie) override;
    HRESULT EnumConnections(IEnumConnections** connections) override;

private:
    IConnectionPointContainer* container_;
    IID events_;
    std::vector<std::pair<DWORD, CComPtr<IDispatch>>> sinks_;
};

} // namespace swhost::events
