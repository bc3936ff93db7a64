// The interface map of a class-library COM object: the interfaces QueryInterface answers,
// in order, the first of them also for IUnknown.
//
//   BEGIN_COM_MAP(Handler)
//       COM_INTERFACE_ENTRY(IDispatch)
//       COM_INTERFACE_ENTRY(IHandler)
//   END_COM_MAP()
#pragma once

#include <atl/ComObjectRoot.h>

#define BEGIN_COM_MAP(Class)                                                                       \
public:                                                                                            \
    using ComMapClass = Class;                                                                     \
    static const ::ATL::detail::ComMapEntry* GetComMapEntries() {                                  \
        static const ::ATL::detail::ComMapEntry entries[] = {

// The interface I of the class, reached through its base Via where I is a base more than once.
#define COM_INTERFACE_ENTRY2(I, Via)                                                               \
    {&::com::iidOf<I>(), [](void* object) -> IUnknown* {                                           \
         return static_cast<I*>(static_cast<Via*>(static_cast<ComMapClass*>(object)));             \
     }},

#define COM_INTERFACE_ENTRY(I) COM_INTERFACE_ENTRY2(I, I)

// The interface I answered under another id; `iid` names an IID with static storage.
#define COM_INTERFACE_ENTRY_IID(iid, I)                                                            \
    {&(iid), [](void* object) -> IUnknown* {                                                       \
         return static_cast<I*>(static_cast<ComMapClass*>(object));                                \
     }},

#define END_COM_MAP()                                                                              \
    { nullptr, nullptr }                                                                           \
    }                                                                                              \
    ;                                                                                              \
    return entries;                                                                                \
    }                                                                                              \
    IUnknown* GetUnknown() {                                                                       \
        return GetComMapEntries()->cast(this);                                                     \
    }                                                                                              \
    HRESULT InternalQueryInterface(REFIID iid, void** result) {                                    \
        return ::ATL::CComObjectRootBase::InternalQueryInterface(this, GetComMapEntries(), iid,    \
                                                                 result);                          \
    }
