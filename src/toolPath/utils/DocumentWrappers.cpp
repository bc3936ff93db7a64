#include "utils/DocumentWrappers.h"

#include "utils/Exceptions.h"
#include "utils/QueryInterface.h"
#include "utils/StringConvertion.h"
#include "utils/ThrowIfFailed.h"
#include "utils/VariantConversion.h"

using namespace SldWorks;

gsl::not_null<CComPtr<IModelDoc2>> getActiveDocument(ISldWorks* application) {
    CComPtr<IModelDoc2> document;
    const HRESULT hr = application->get_IActiveDoc2(&document);
    if (!document) {
        throw Utils::NullPtr("in getActiveDocument() function get_IActiveDoc2() returned nullptr.");
    }
    throwIfFailed(hr, "Failed to get active document(IModelDoc2) from ISldWorks. In function "
                      "getActiveDocument().");
    return document;
}

CComPtr<IModelDoc2> getOpenedDocumentByFullPath(ISldWorks* application, BSTR fullPath) {
    CComPtr<IDispatch> document;
    throwIfFailed(application->GetOpenDocumentByName(fullPath, &document),
                  "Failed to get opened document by full path.");
    if (!document) {
        return {};
    }
    return queryInterface<IModelDoc2>(document).get();
}

LONG getDocumentType(IModelDoc2* document) {
    LONG type = 0;
    throwIfFailed(document->GetType(&type), "Failed to get document type.");
    return type;
}

bool isSupportedDocumentType(IModelDoc2* document) {
    LONG type = 0;
    throwIfFailed(document->GetType(&type),
                  "Failed to get the type of the documen. In function isSupportedDocumentType().");
    return type == swDocPART || type == swDocASSEMBLY;
}

gsl::not_null<CComPtr<IModelDocExtension>> getExtension(IModelDoc2* document) {
    CComPtr<IModelDocExtension> extension;
    const HRESULT hr = document->get_Extension(&extension);
    if (!extension) {
        throw Utils::NullPtr("in getExtension() function get_Extension() returned nullptr.");
    }
    throwIfFailed(hr, "Failed to get model doc extention. In function getExtension().");
    return extension;
}

std::string getActivePropertyManagerPageName(IModelDoc2* document) {
    const auto extension = getExtension(document);
    BSTR name = nullptr;
    const HRESULT hr = extension.get()->GetActivePropertyManagerPage(&name);
    // toWString takes the string over, so it is freed on the failure path too.
    const com::WString text = toWString(name);
    throwIfFailed(hr, "Failed to get active property manager page name.");
    return toUtf8(text);
}

gsl::not_null<CComPtr<IModelView>> getModelView(IModelDoc2* document) {
    CComPtr<IModelView> view;
    const HRESULT hr = document->IGetFirstModelView(&view);
    if (hr != S_OK) {
        throw Utils::ComStatusError("Failed to get model view.", hr);
    }
    return view;
}

CComPtr<IModelView> getActiveView(IModelDoc2* document) {
    CComPtr<IDispatch> view;
    throwIfFailed(document->get_ActiveView(&view), "Failed to get documents active View.");
    if (!view) {
        return {};
    }
    return queryInterface<IModelView>(view).get();
}

bool hasActiveView(IModelDoc2* document) {
    return getActiveView(document) != nullptr;
}

bool forceRebuild(IModelDoc2* document) {
    VARIANT_BOOL rebuilt = VARIANT_FALSE;
    throwIfFailed(document->ForceRebuild3(VARIANT_FALSE, &rebuilt),
                  "Failed to force rebuild document");
    return toBool(rebuilt);
}
