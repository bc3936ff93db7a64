// An application whose members all answer E_NOTIMPL: a test's own application serves only the
// members it needs.
#pragma once

#include "core/HostObject.h"

#include <sldworks/SldWorks.h>

namespace TestSupport {

class IdleApplication : public swhost::ComObject<SldWorks::ISldWorks> {
public:
    using ComObject::ComObject;

    HRESULT get_IActiveDoc2(SldWorks::IModelDoc2**) override { return E_NOTIMPL; }
    HRESULT GetOpenDocumentByName(BSTR, IDispatch**) override { return E_NOTIMPL; }
    HRESULT IGetMathUtility(SldWorks::IMathUtility**) override { return E_NOTIMPL; }
    HRESULT GetCommandManager(LONG, SldWorks::ICommandManager**) override { return E_NOTIMPL; }
    HRESULT SetAddinCallbackInfo(LONG, IDispatch*, LONG, VARIANT_BOOL*) override {
        return E_NOTIMPL;
    }
    HRESULT RevisionNumber(BSTR*) override { return E_NOTIMPL; }
    HRESULT GetDocuments(VARIANT*) override { return E_NOTIMPL; }
    HRESULT CreatePropertyManagerPage(BSTR, LONG, IDispatch*, LONG*, IDispatch**) override {
        return E_NOTIMPL;
    }
};

} // namespace TestSupport
