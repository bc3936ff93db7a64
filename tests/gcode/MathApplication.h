// A connected application that serves only the host's math utility, published for the test's
// lifetime, so that points, vectors and programs can be made without opening documents.
#pragma once

#include "objects/MathUtility.h"
#include "utils/SldAppWrapper.h"

#include <atl/ComPtr.h>
#include <sldworks/SldWorks.h>

#include <gtest/gtest.h>

#include <memory>

// The base's constructors are inherited, so the application is made straight from a shared
// session, which every utility it hands out then shares.
class MathApplication : public swhost::ComObject<SldWorks::ISldWorks> {
public:
    using ComObject::ComObject;

    const char* kind() const override { return "MathApplication"; }

    // Makes a new utility on each call and hands the caller one reference to release. A null
    // result pointer is refused before anything is made.
    HRESULT IGetMathUtility(SldWorks::IMathUtility** retval) override {
        if (retval == nullptr) {
            return E_POINTER;
        }
        *retval = new swhost::MathUtility(sharedSession());
        (*retval)->AddRef();
        return S_OK;
    }
    // From here on the members leave their out parameters untouched, so a caller can go only by
    // the result code.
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
};

class WithMathApplication : public ::testing::Test {
protected:
    WithMathApplication() { SldAppWrapper::set(application); }
    ~WithMathApplication() override { SldAppWrapper::reset(); }

    // Must stay declared before application, whose initialiser passes this session on. The
    // constructor body publishes after both exist, and the destructor body withdraws the
    // application before either is destroyed.
    std::shared_ptr<swhost::Session> session = std::make_shared<swhost::Session>();
    CComPtr<SldWorks::ISldWorks> application{new MathApplication(session)};
};
