// Part and assembly documents, their extension, views and feature-manager tabs.
#pragma once

#include <com/Dispatch.h>
#include <sldworks/Forward.h>

namespace SldWorks {

struct IModelDoc2 : public IDispatch {
    // swDocPART, swDocASSEMBLY, ...
    virtual HRESULT GetType(LONG* retval) = 0;
    virtual HRESULT get_Extension(IModelDocExtension** retval) = 0;
    virtual HRESULT IGetFirstModelView(IModelView** retval) = 0;
    // Null when the document has no active view.
    virtual HRESULT get_ActiveView(IDispatch** retval) = 0;
    virtual HRESULT ForceRebuild3(VARIANT_BOOL TopOnly, VARIANT_BOOL* retval) = 0;
    virtual HRESULT get_SelectionManager(IDispatch** retval) = 0;
    // All false clears only the focused selection box of the open page.
    virtual HRESULT ClearSelection2(VARIANT_BOOL All) = 0;
    virtual HRESULT DeSelectByID(BSTR SelectionString, BSTR ObjectType, double X, double Y,
                                 double Z, VARIANT_BOOL* retval) = 0;
    // S_FALSE: no stream of that name to read. A stream opened for storing starts empty.
    virtual HRESULT IGet3rdPartyStorage(BSTR StreamName, VARIANT_BOOL IsStoring,
                                        IUnknown** retval) = 0;
    virtual HRESULT IRelease3rdPartyStorage(BSTR StreamName, VARIANT_BOOL* retval) = 0;
    virtual HRESULT get_ModelViewManager(IModelViewManager** retval) = 0;
    virtual HRESULT put_FeatureManagerSplitterPosition(double Position) = 0;
    // Marks the document modified, so that the user is asked to save it; a save clears it.
    virtual HRESULT SetSaveFlag() = 0;
    // Whether the document was modified since it was last saved.
    virtual HRESULT GetSaveFlag(VARIANT_BOOL* retval) = 0;

protected:
    ~IModelDoc2() = default;
};

struct IModelDocExtension : public IDispatch {
    // Empty or null when no property-manager page is open.
    virtual HRESULT GetActivePropertyManagerPage(BSTR* retval) = 0;
    // An array of VT_UI1 that identifies the object within the document.
    virtual HRESULT GetPersistReference3(IDispatch* Dispatch, VARIANT* retval) = 0;
    virtual HRESULT GetPersistReferenceCount3(IDispatch* Dispatch, LONG* retval) = 0;
    // Null when the reference names no live object.
    virtual HRESULT GetObjectByPersistReference3(VARIANT PersistId, LONG* ErrorCode,
                                                 IDispatch** retval) = 0;

protected:
    ~IModelDocExtension() = default;
};

struct IModelView : public IDispatch {
    virtual HRESULT GetViewHWndx64(LONGLONG* retval) = 0;
    // Handler must answer SWPublished::ISwManipulatorHandler2.
    virtual HRESULT CreateManipulator(LONG Type, IDispatch* Handler, IManipulator** retval) = 0;

protected:
    ~IModelView() = default;
};

struct IModelViewManager : public IDispatch {
    // Opens a feature-manager tab that hosts the ActiveX control with the class id ClassId.
    virtual HRESULT CreateFeatureMgrControl2(BSTR BitmapFile, BSTR ClassId, BSTR LicenseKey,
                                             BSTR ToolTip, LONG WhichPane,
                                             IFeatMgrView** retval) = 0;

protected:
    ~IModelViewManager() = default;
};

struct IFeatMgrView : public IDispatch {
    // The hosted control's IUnknown.
    virtual HRESULT GetControl(IUnknown** retval) = 0;
    virtual HRESULT DeActivateView(VARIANT_BOOL* retval) = 0;
    virtual HRESULT DeleteView(VARIANT_BOOL* retval) = 0;

protected:
    ~IFeatMgrView() = default;
};

} // namespace SldWorks

COM_INTERFACE_IID(SldWorks::IModelDoc2, "B90793FB-EF3D-4B80-A5C4-99959CDB6CEB");
COM_INTERFACE_IID(SldWorks::IModelDocExtension, "E539EDDC-8195-433C-BC88-DA04F71C5C2E");
COM_INTERFACE_IID(SldWorks::IModelView, "83A33D4C-27C5-11CE-BFD4-00400513BB57");
COM_INTERFACE_IID(SldWorks::IModelViewManager, "1507EE1F-9455-430A-A013-9027A5FCB4F5");
COM_INTERFACE_IID(SldWorks::IFeatMgrView, "11650A30-CC85-4878-98A9-BA4DFE3D6D47");
