// The root of every class-library COM object: its reference count, the construction and
// release hooks, and the walk over its interface map.
#pragma once

#include <com/Guid.h>
#include <com/Unknown.h>

namespace ATL {

// A plain count, for objects only ever called on one thread.
struct CComSingleThreadModel {
    static ULONG Increment(ULONG* value) { return ++*value; }
    static ULONG Decrement(ULONG* value) { return --*value; }
};

// An interlocked count, for objects that may be called on any thread.
struct CComMultiThreadModel {
    static ULONG Increment(ULONG* value) { return InterlockedIncrement(value); }
    static ULONG Decrement(ULONG* value) { return InterlockedDecrement(value); }
};

namespace detail {

// One interface of an object: its id and how to reach it from the class with the map.
struct ComMapEntry {
    const IID* iid;
    IUnknown* (*cast)(void* object);
};

} // namespace detail

class CComObjectRootBase {
public:
    // A failure code makes CComObject::CreateInstance destroy the new object.
    HRESULT FinalConstruct() { return S_OK; }
    void FinalRelease() {}
    static void ObjectMain(bool /*starting*/) {}

    // Answers the interface of the first entry with the iid, and IUnknown through the first
    // entry; one reference is added to what is handed out.
    static HRESULT InternalQueryInterface(void* object, const detail::ComMapEntry* entries,
                                          REFIID iid, void** result) {
        if (result == nullptr) {
            return E_POINTER;
        }
        *result = nullptr;
        const bool unknown = iid == com::iidOf<IUnknown>();
        for (const detail::ComMapEntry* entry = entries; entry->cast != nullptr; ++entry) {
            if (unknown || *entry->iid == iid) {
                IUnknown* found = entry->cast(object);
                found->AddRef();
                *result = found;
                return S_OK;
            }
        }
        return E_NOINTERFACE;
    }

protected:
    ULONG m_dwRef = 0;
};

template <class ThreadModel> class CComObjectRootEx : public CComObjectRootBase {
public:
    ULONG InternalAddRef() { return ThreadModel::Increment(&m_dwRef); }
    ULONG InternalRelease() { return ThreadModel::Decrement(&m_dwRef); }
};

} // namespace ATL
