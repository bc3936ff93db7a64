// A dispatch object for the platform tests: it lives on the stack, counts its references
// and answers IUnknown and IDispatch.
#pragma once

#include <com/Dispatch.h>

namespace PlatformTest {

class CountedDispatch : public IDispatch {
public:
    HRESULT QueryInterface(REFIID riid, void** ppvObject) override {
        if (riid == com::iidOf<IUnknown>() || riid == com::iidOf<IDispatch>()) {
            *ppvObject = static_cast<IDispatch*>(this);
            AddRef();
            return S_OK;
        }
        *ppvObject = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++references; }
    ULONG Release() override { return --references; }
    HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

    ULONG references = 0;
};

} // namespace PlatformTest
