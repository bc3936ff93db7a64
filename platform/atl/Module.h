// The module object: one per module, counting the objects and server locks that keep the
// module loaded. The module that is built defines one instance at namespace scope, whose
// address tells which module it is; its class tables and registration derive from this.
#pragma once

#include <com/Types.h>
#include <win/Resources.h>

#include <atomic>

namespace ATL {

class CAtlModule;

// The module whose objects this code creates; set while a module object exists. Hidden
// symbols keep it one per shared object, as on the platform it is one per DLL.
inline CAtlModule* _pAtlModule = nullptr;

class CAtlModule {
public:
    CAtlModule() { _pAtlModule = this; }
    virtual ~CAtlModule() {
        if (_pAtlModule == this) {
            _pAtlModule = nullptr;
        }
    }
    CAtlModule(const CAtlModule&) = delete;
    CAtlModule& operator=(const CAtlModule&) = delete;

    // Both answer the new count; objects may be made on any thread.
    LONG Lock() { return ++lockCount; }
    LONG Unlock() { return --lockCount; }
    LONG GetLockCount() const { return lockCount; }

    // The shared object or program that holds the module object, where its resources are.
    HINSTANCE GetModuleInstance() const { return win::moduleHandleOf(this); }
    HINSTANCE GetResourceInstance() const { return GetModuleInstance(); }

private:
    std::atomic<LONG> lockCount{0};
};

} // namespace ATL
