// The class factory interface through which a client creates the objects of a server.
#pragma once

#include <com/Unknown.h>

struct IClassFactory : public IUnknown {
    // An outer object (aggregation) is refused with CLASS_E_NOAGGREGATION where unsupported.
    virtual HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) = 0;
    virtual HRESULT LockServer(BOOL lock) = 0;

protected:
    ~IClassFactory() = default;
};

COM_INTERFACE_IID(IClassFactory, "00000001-0000-0000-C000-000000000046");
