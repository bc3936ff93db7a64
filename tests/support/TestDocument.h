// A host document for the model's tests: it finds objects by their persistent-reference
// text, as the host does, and records every lookup so that a test can see what was resolved
// and in which order. The host calls of a document are not served.
#pragma once

#include "TestComObject.h"

#include <sldworks/SldWorks.h>

#include <map>
#include <string>
#include <vector>

namespace TestSupport {

class TestDocument : public TestComObject<SldWorks::IModelDoc2> {
public:
    // The test document behind a handle's document pointer.
    static TestDocument& of(SldWorks::IModelDoc2* document);

    void add(const std::string& reference, IDispatch* object);
    void remove(const std::string& reference);
    // Empty when no object bears that reference.
    CComPtr<IDispatch> find(const std::string& reference);

    const std::vector<std::string>& lookups() const { return lookupLog; }
    void clearLookups() { lookupLog.clear(); }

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

private:
    std::map<std::string, CComPtr<IDispatch>> objects;
    std::vector<std::string> lookupLog;
};

} // namespace TestSupport
