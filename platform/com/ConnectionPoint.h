// Connection points: an event source hands out one point per event interface, and a client
// advises its sink on it, keeping the cookie to unadvise later.
#pragma once

#include <com/HResult.h>
#include <com/Unknown.h>

struct IConnectionPointContainer;
// Enumerators are declared for the slots only; nothing here implements them.
struct IEnumConnections;
struct IEnumConnectionPoints;

struct IConnectionPoint : public IUnknown {
    virtual HRESULT GetConnectionInterface(IID* iid) = 0;
    virtual HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) = 0;
    // The sink must answer the point's event interface; the cookie is never 0.
    virtual HRESULT Advise(IUnknown* sink, DWORD* cookie) = 0;
    // CONNECT_E_NOCONNECTION for a cookie the point does not know.
    virtual HRESULT Unadvise(DWORD cookie) = 0;
    virtual HRESULT EnumConnections(IEnumConnections** connections) = 0;

protected:
    ~IConnectionPoint() = default;
};

struct IConnectionPointContainer : public IUnknown {
    virtual HRESULT EnumConnectionPoints(IEnumConnectionPoints** points) = 0;
    // CONNECT_E_NOCONNECTION when the source fires no such event interface.
    virtual HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** point) = 0;

protected:
    ~IConnectionPointContainer() = default;
};

constexpr HRESULT CONNECT_E_CANNOTCONNECT = makeHResult(0x80040202u);

COM_INTERFACE_IID(IConnectionPoint, "B196B286-BAB4-101A-B69C-00AA00341D07");
COM_INTERFACE_IID(IConnectionPointContainer, "B196B284-BAB4-101A-B69C-00AA00341D07");
