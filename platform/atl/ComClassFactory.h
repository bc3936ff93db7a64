// CComClassFactory: the standard class factory of the class table. It makes the objects of
// one class through the instance creator it was given, refuses aggregation, and keeps the
// module loaded for LockServer(TRUE) until LockServer(FALSE).
#pragma once

#include <atl/AtlThrow.h>
#include <atl/ClassTable.h>
#include <atl/ComMap.h>
#include <atl/Module.h>
#include <com/ClassFactory.h>

namespace ATL {

class CComClassFactory : public IClassFactory, public CComObjectRootEx<CComMultiThreadModel> {
public:
    BEGIN_COM_MAP(CComClassFactory)
    COM_INTERFACE_ENTRY(IClassFactory)
    END_COM_MAP()

    virtual ~CComClassFactory() = default;

    // E_POINTER for a null result, CLASS_E_NOAGGREGATION for an outer object; otherwise the
    // instance creator's answer.
    HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override {
        if (object == nullptr) {
            return E_POINTER;
        }
        *object = nullptr;
        if (outer != nullptr) {
            return CLASS_E_NOAGGREGATION;
        }
        if (createInstance_ == nullptr) {
            return E_UNEXPECTED;
        }
        return createInstance_(nullptr, riid, object);
    }

    HRESULT LockServer(BOOL lock) override {
        ATLENSURE(_pAtlModule != nullptr);
        if (lock) {
            _pAtlModule->Lock();
        } else {
            _pAtlModule->Unlock();
        }
        return S_OK;
    }

    void SetVoid(void* creator) { createInstance_ = reinterpret_cast<_ATL_CREATORFUNC*>(creator); }

private:
    _ATL_CREATORFUNC* createInstance_ = nullptr;
};

} // namespace ATL
