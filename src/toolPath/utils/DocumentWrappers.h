// Checked host calls on documents: the active document, lookup by path, type, extension,
// views, the open property-manager page and rebuilds.
#pragma once

#include <atl/ComBSTR.h>
#include <atl/ComPtr.h>
#include <sldworks/SldWorks.h>

#include <gsl/gsl>

#include <string>

gsl::not_null<CComPtr<SldWorks::IModelDoc2>> getActiveDocument(SldWorks::ISldWorks* application);
// Empty when no open document has that path.
CComPtr<SldWorks::IModelDoc2> getOpenedDocumentByFullPath(SldWorks::ISldWorks* application,
                                                          BSTR fullPath);
LONG getDocumentType(SldWorks::IModelDoc2* document);
// Parts and assemblies are the only documents the add-in works on.
bool isSupportedDocumentType(SldWorks::IModelDoc2* document);
gsl::not_null<CComPtr<SldWorks::IModelDocExtension>> getExtension(SldWorks::IModelDoc2* document);
// Empty when no page is open.
std::string getActivePropertyManagerPageName(SldWorks::IModelDoc2* document);
gsl::not_null<CComPtr<SldWorks::IModelView>> getModelView(SldWorks::IModelDoc2* document);
// Empty when the document has no active view.
CComPtr<SldWorks::IModelView> getActiveView(SldWorks::IModelDoc2* document);
bool hasActiveView(SldWorks::IModelDoc2* document);
// The host's answer whether the rebuild succeeded.
bool forceRebuild(SldWorks::IModelDoc2* document);
