// The application object: documents, the math utility, the command manager and pages.
#pragma once

#include <com/Dispatch.h>
#include <sldworks/Forward.h>

namespace SldWorks {

struct ISldWorks : public IDispatch {
    // Null when no document is active.
    virtual HRESULT get_IActiveDoc2(IModelDoc2** retval) = 0;
    // The open document with this full path; null when none has it.
    virtual HRESULT GetOpenDocumentByName(BSTR DocumentName, IDispatch** retval) = 0;
    virtual HRESULT IGetMathUtility(IMathUtility** retval) = 0;
    virtual HRESULT GetCommandManager(LONG Cookie, ICommandManager** retval) = 0;
    // Names the dispatch object on which command callbacks are invoked by name.
    virtual HRESULT SetAddinCallbackInfo(LONG ModuleHandle, IDispatch* AddinCallbacks, LONG Cookie,
                                         VARIANT_BOOL* retval) = 0;
    // "major.minor.service", e.g. "27.3.0".
    virtual HRESULT RevisionNumber(BSTR* retval) = 0;
    // Every open document, in opening order, as an array of IDispatch; empty when none is open.
    virtual HRESULT GetDocuments(VARIANT* retval) = 0;
    // The page answers IPropertyManagerPage2; Handler must answer IPropertyManagerPage2Handler9.
    virtual HRESULT CreatePropertyManagerPage(BSTR Title, LONG Options, IDispatch* Handler,
                                              LONG* Errors, IDispatch** retval) = 0;

protected:
    ~ISldWorks() = default;
};

} // namespace SldWorks

COM_INTERFACE_IID(SldWorks::ISldWorks, "83A33D22-27C5-11CE-BFD4-00400513BB57");
