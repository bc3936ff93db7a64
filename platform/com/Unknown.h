// IUnknown: the base of every COM interface. It has no virtual destructor, so the slots of
// a derived interface follow the three below directly, as in the Windows ABI.
#pragma once

#include <com/Guid.h>

struct IUnknown {
    virtual HRESULT QueryInterface(REFIID riid, void** ppvObject) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

COM_INTERFACE_IID(IUnknown, "00000000-0000-0000-C000-000000000046");

// Reference-count changes on a plain 32-bit field, so that the field stays copyable.
inline ULONG InterlockedIncrement(volatile ULONG* value) {
    return __atomic_add_fetch(value, 1u, __ATOMIC_SEQ_CST);
}
inline ULONG InterlockedDecrement(volatile ULONG* value) {
    return __atomic_sub_fetch(value, 1u, __ATOMIC_SEQ_CST);
}
