// CComObjectCached<Base>: an object the module keeps for its clients, such as a class
// factory held by the class table. The module's own reference does not keep the module
// loaded; each further reference does, until it is released.
#pragma once

#include <atl/AtlThrow.h>
#include <atl/Module.h>

namespace ATL {

template <class Base> class CComObjectCached : public Base {
public:
    CComObjectCached() = default;
    virtual ~CComObjectCached() {
        // Far from zero, so that a reference taken and dropped while releasing never deletes
        // the object a second time.
        this->m_dwRef = 0x40000000u;
        this->FinalRelease();
    }
    CComObjectCached(const CComObjectCached&) = delete;
    CComObjectCached& operator=(const CComObjectCached&) = delete;

    ULONG AddRef() override {
        const ULONG count = this->InternalAddRef();
        if (count == 2) {
            lockModule();
        }
        return count;
    }
    ULONG Release() override {
        const ULONG count = this->InternalRelease();
        if (count == 0) {
            delete this;
        } else if (count == 1) {
            _pAtlModule->Unlock();
        }
        return count;
    }
    HRESULT QueryInterface(REFIID iid, void** result) override {
        return this->InternalQueryInterface(iid, result);
    }

private:
    static void lockModule() {
        ATLENSURE(_pAtlModule != nullptr);
        _pAtlModule->Lock();
    }
};

} // namespace ATL
