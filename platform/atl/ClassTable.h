// The module's class table: one entry per creatable class, listed by OBJECT_ENTRY_AUTO in
// the order the entries are initialised (declaration order within a file). The DLL module
// (DllModule.h) serves class factories, registration and class start-up from it.
//
//   OBJECT_ENTRY_AUTO(CLSID_GCodeGenerator, GCodeGenerator)
#pragma once

#include <com/Unknown.h>

namespace ATL {

using _ATL_CREATORFUNC = HRESULT(void* pv, REFIID riid, void** ppv);

struct _ATL_OBJMAP_ENTRY {
    const CLSID* pclsid;
    HRESULT (*pfnUpdateRegistry)(BOOL doRegister);
    // Makes the class factory; `pv` is the instance creator the factory calls.
    _ATL_CREATORFUNC* pfnGetClassObject;
    _ATL_CREATORFUNC* pfnCreateInstance;
    // The factory, made once and held by the entry until the module ends.
    IUnknown* pCF;
    void (*pfnObjectMain)(bool starting);
    _ATL_OBJMAP_ENTRY* next;
};

namespace detail {

// Plain pointers, so the list outlives every entry whatever the order of destruction.
inline _ATL_OBJMAP_ENTRY* classTableHead = nullptr;
// Set while a DLL module has started the classes of the table.
inline bool classTableStarted = false;

inline void addClassEntry(_ATL_OBJMAP_ENTRY* entry) {
    _ATL_OBJMAP_ENTRY** last = &classTableHead;
    while (*last != nullptr) {
        last = &(*last)->next;
    }
    *last = entry;
}

inline void removeClassEntry(_ATL_OBJMAP_ENTRY* entry) {
    for (_ATL_OBJMAP_ENTRY** link = &classTableHead; *link != nullptr; link = &(*link)->next) {
        if (*link == entry) {
            *link = entry->next;
            return;
        }
    }
}

// Ends a class: drops its factory and runs its class-level clean-up.
inline void stopClassEntry(_ATL_OBJMAP_ENTRY& entry) {
    if (entry.pCF != nullptr) {
        IUnknown* const factory = entry.pCF;
        entry.pCF = nullptr;
        factory->Release();
    }
    entry.pfnObjectMain(false);
}

// Holds the table entry of class T from static initialisation until exit. An entry listed
// after the module has started is started at once.
template <class T> class ObjectEntryAuto {
public:
    explicit ObjectEntryAuto(const CLSID& clsid)
        : clsid_(clsid), entry_{&clsid_,
                                &T::UpdateRegistry,
                                &T::_ClassFactoryCreatorClass::CreateInstance,
                                &T::_CreatorClass::CreateInstance,
                                nullptr,
                                &T::ObjectMain,
                                nullptr} {
        addClassEntry(&entry_);
        if (classTableStarted) {
            entry_.pfnObjectMain(true);
        }
    }
    ~ObjectEntryAuto() {
        if (classTableStarted) {
            stopClassEntry(entry_);
        }
        removeClassEntry(&entry_);
    }
    ObjectEntryAuto(const ObjectEntryAuto&) = delete;
    ObjectEntryAuto& operator=(const ObjectEntryAuto&) = delete;

private:
    CLSID clsid_;
    _ATL_OBJMAP_ENTRY entry_;
};

} // namespace detail

} // namespace ATL

#define ATL_TABLE_CONCAT_(a, b) a##b
#define ATL_TABLE_CONCAT(a, b) ATL_TABLE_CONCAT_(a, b)

// Use at namespace scope, once per class.
#define OBJECT_ENTRY_AUTO(clsid, Class)                                                            \
    namespace {                                                                                    \
    ::ATL::detail::ObjectEntryAuto<Class> ATL_TABLE_CONCAT(atlObjectEntry, __LINE__){clsid};       \
    }
