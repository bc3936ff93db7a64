// The host's math utility behind an application that serves nothing else, published as the
// connected application for as long as the object lives. Faults are injected through the
// session.
#pragma once

#include "objects/MathUtility.h"
#include "objects/Session.h"

#include "utils/SldAppWrapper.h"

#include <atl/ComPtr.h>
#include <sldworks/SldWorks.h>

#include <memory>

// Answers the application interface with one working call, the one that hands out the math
// utility; the other queries return E_NOINTERFACE or E_NOTIMPL. Construction publishes the object
// through SldAppWrapper and destruction withdraws it, so code that looks up the application in
// between gets this one. The utility is built on the public session, which is how a fault set
// there reaches math calls.
class MathApplication : public SldWorks::ISldWorks {
public:
    MathApplication() { SldAppWrapper::set(this); }
    ~MathApplication() { SldAppWrapper::reset(); }
    MathApplication(const MathApplication&) = delete;
    MathApplication& operator=(const MathApplication&) = delete;

    // Stays declared ahead of utility, whose initialiser reads this pointer: members are built in
    // declaration order, and the other way round the utility would be given a session not yet
    // constructed.
    std::shared_ptr<swhost::Session> session = std::make_shared<swhost::Session>();

    // CopyTo adds a reference for the caller to release, while the member keeps its own.
    HRESULT IGetMathUtility(SldWorks::IMathUtility** retval) override {
        return utility.CopyTo(retval);
    }

    HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    // Lives on the test's stack.
    ULONG AddRef() override { return 1; }
    // The count is constant and nothing is deleted here, so holding a reference does not prolong
    // the object's life.
    ULONG Release() override { return 1; }
    HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }
    HRESULT get_IActiveDoc2(SldWorks::IModelDoc2**) override { return E_NOTIMPL; }
    HRESULT GetOpenDocumentByName(BSTR, IDispatch**) override { return E_NOTIMPL; }
    HRESULT GetCommandManager(LONG, SldWorks::ICommandManager**) override { return E_NOTIMPL; }
    HRESULT SetAddinCallbackInfo(LONG, IDispatch*, LONG, VARIANT_BOOL*) override {
        return E_NOTIMPL;
    }
    HRESULT RevisionNumber(BSTR*) override { return E_NOTIMPL; }
    HRESULT GetDocuments(VARIANT*) override { return E_NOTIMPL; }
    HRESULT CreatePropertyManagerPage(BSTR, LONG, IDispatch*, LONG*, IDispatch**) override {
        return E_NOTIMPL;
    }

private:
    CComPtr<SldWorks::IMathUtility> utility{new swhost::MathUtility(session)};
};
