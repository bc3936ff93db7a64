// CComObject<Base>: a class-library COM object made of a class with a COM map. It keeps the
// module loaded while it exists and deletes itself when its last reference goes.
#pragma once

#include <atl/AtlThrow.h>
#include <atl/ComObjectRoot.h>
#include <atl/Module.h>

#include <new>

namespace ATL {

template <class Base> class CComObject : public Base {
public:
    // A module object must exist (else the class library's E_FAIL failure).
    CComObject() {
        ATLENSURE(_pAtlModule != nullptr);
        _pAtlModule->Lock();
    }
    virtual ~CComObject() {
        // Far from zero, so that a reference taken and dropped while releasing never deletes
        // the object a second time.
        this->m_dwRef = 0x40000000u;
        this->FinalRelease();
        _pAtlModule->Unlock();
    }
    CComObject(const CComObject&) = delete;
    CComObject& operator=(const CComObject&) = delete;

    ULONG AddRef() override { return this->InternalAddRef(); }
    ULONG Release() override {
        const ULONG count = this->InternalRelease();
        if (count == 0) {
            delete this;
        }
        return count;
    }
    HRESULT QueryInterface(REFIID iid, void** result) override {
        return this->InternalQueryInterface(iid, result);
    }

    // A new object without references, after its FinalConstruct; a failing FinalConstruct
    // destroys it and its code is answered.
    static HRESULT CreateInstance(CComObject<Base>** result) {
        if (result == nullptr) {
            return E_POINTER;
        }
        *result = nullptr;
        auto* made = new (std::nothrow) CComObject<Base>();
        if (made == nullptr) {
            return E_OUTOFMEMORY;
        }
        // Held during FinalConstruct, so that a reference it takes and drops keeps the object.
        made->InternalAddRef();
        const HRESULT hr = made->FinalConstruct();
        made->InternalRelease();
        if (FAILED(hr)) {
            delete made;
            return hr;
        }
        *result = made;
        return hr;
    }
};

} // namespace ATL
