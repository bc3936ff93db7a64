// A document whose members all answer E_NOTIMPL: manipulators only need one to be shown in,
// and a test's own document serves only the members it needs.
#pragma once

#include "core/HostObject.h"

#include <sldworks/Document.h>

namespace TestSupport {

// Fails each interface call without writing to its out parameters, so a caller has to check the
// HRESULT before it reads a result, and a test's derived class overrides just the calls that it
// needs to see succeed.
class IdleDocument : public swhost::ComObject<SldWorks::IModelDoc2> {
public:
    using ComObject::ComObject;
    // Unlike the calls below, this gives a real answer; a derived class that does not override it
    // reports this name too.
    const char* kind() const override { return "IdleDocument"; }

    HRESULT GetType(LONG*) override { return E_NOTIMPL; }
    HRESULT get_Extension(SldWorks::IModelDocExtension**) override { return E_NOTIMPL; }
    HRESULT IGetFirstModelView(SldWorks::IModelView**) override { return E_NOTIMPL; }
    HRESULT get_ActiveView(IDispatch**) override { return E_NOTIMPL; }
    HRESULT ForceRebuild3(VARIANT_BOOL, VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT get_SelectionManager(IDispatch**) override { return E_NOTIMPL; }
    HRESULT ClearSelection2(VARIANT_BOOL) override { return E_NOTIMPL; }
    HRESULT DeSelectByID(BSTR, BSTR, double, double, double, VARIANT_BOOL*) override {
        return E_NOTIMPL;
    }
    HRESULT IGet3rdPartyStorage(BSTR, VARIANT_BOOL, IUnknown**) override { return E_NOTIMPL; }
    HRESULT IRelease3rdPartyStorage(BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT get_ModelViewManager(SldWorks::IModelViewManager**) override { return E_NOTIMPL; }
    HRESULT put_FeatureManagerSplitterPosition(double) override { return E_NOTIMPL; }
    HRESULT SetSaveFlag() override { return E_NOTIMPL; }
    HRESULT GetSaveFlag(VARIANT_BOOL*) override { return E_NOTIMPL; }
};

} // namespace TestSupport
