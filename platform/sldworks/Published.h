// The callback interfaces an add-in implements and the host calls, in namespace SWPublished.
#pragma once

#include <com/Dispatch.h>

namespace SWPublished {

// The host creates the add-in object, connects it once and disconnects it before release.
struct ISwAddin : public IUnknown {
    // ThisSW is borrowed for the call: an add-in that keeps it calls AddRef here and Release in
    // DisconnectFromSW. Success is told by both the HRESULT and IsConnected, and a true
    // VARIANT_BOOL is -1, not 1.
    virtual HRESULT ConnectToSW(IDispatch* ThisSW, LONG Cookie, VARIANT_BOOL* IsConnected) = 0;
    virtual HRESULT DisconnectFromSW(VARIANT_BOOL* IsDisconnected) = 0;

protected:
    // Protected and not virtual: deleting through an interface pointer does not compile, so
    // lifetime runs through AddRef and Release, and no destructor slot enters the vtable.
    ~ISwAddin() = default;
};

// The handler of a property-manager page, given to ISldWorks::CreatePropertyManagerPage.
struct IPropertyManagerPage2Handler9 : public IUnknown {
    // Declaration order is vtable order. Inserting, removing or swapping a method shifts the later
    // slots for a caller built against the former layout.
    virtual HRESULT AfterActivation() = 0;
    // Any answer but S_OK keeps the page open.
    virtual HRESULT OnClose(LONG Reason) = 0;
    virtual HRESULT AfterClose() = 0;
    // The answer travels in retval, apart from the HRESULT, so a handler that returns S_OK must
    // also have written it.
    virtual HRESULT OnHelp(VARIANT_BOOL* retval) = 0;
    virtual HRESULT OnPreviousPage(VARIANT_BOOL* retval) = 0;
    virtual HRESULT OnNextPage(VARIANT_BOOL* retval) = 0;
    virtual HRESULT OnPreview(VARIANT_BOOL* retval) = 0;
    virtual HRESULT OnWhatsNew() = 0;
    virtual HRESULT OnUndo() = 0;
    virtual HRESULT OnRedo() = 0;
    // One handler serves the whole page. From here on Id is what tells the tabs, groups and
    // controls apart.
    virtual HRESULT OnTabClicked(LONG Id, VARIANT_BOOL* retval) = 0;
    virtual HRESULT OnGroupExpand(LONG Id, VARIANT_BOOL Expanded) = 0;
    virtual HRESULT OnGroupCheck(LONG Id, VARIANT_BOOL Checked) = 0;
    virtual HRESULT OnCheckboxCheck(LONG Id, VARIANT_BOOL Checked) = 0;
    virtual HRESULT OnOptionCheck(LONG Id) = 0;
    virtual HRESULT OnButtonPress(LONG Id) = 0;
    // Text stays the caller's string: a handler copies it to keep it and does not free it.
    virtual HRESULT OnTextboxChanged(LONG Id, BSTR Text) = 0;
    virtual HRESULT OnNumberboxChanged(LONG Id, double Value) = 0;
    virtual HRESULT OnComboboxEditChanged(LONG Id, BSTR Text) = 0;
    virtual HRESULT OnComboboxSelectionChanged(LONG Id, LONG Item) = 0;
    virtual HRESULT OnListboxSelectionChanged(LONG Id, LONG Item) = 0;
    virtual HRESULT OnSelectionboxFocusChanged(LONG Id) = 0;
    virtual HRESULT OnSelectionboxListChanged(LONG Id, LONG Count) = 0;
    virtual HRESULT OnSelectionboxCalloutCreated(LONG Id) = 0;
    virtual HRESULT OnSelectionboxCalloutDestroyed(LONG Id) = 0;
    // retval false refuses the selection.
    virtual HRESULT OnSubmitSelection(LONG Id, IDispatch* Selection, LONG SelType, BSTR* ItemText,
                                      VARIANT_BOOL* retval) = 0;
    virtual HRESULT OnActiveXControlCreated(LONG Id, VARIANT_BOOL Status, LONG* retval) = 0;
    virtual HRESULT OnSliderPositionChanged(LONG Id, double Value) = 0;
    virtual HRESULT OnSliderTrackingCompleted(LONG Id, double Value) = 0;
    // Id comes fourth here, not first. The four inputs are LONGs, so swapped arguments would still
    // compile.
    virtual HRESULT OnKeystroke(LONG Wparam, LONG Message, LONG Lparam, LONG Id,
                                VARIANT_BOOL* retval) = 0;
    virtual HRESULT OnPopupMenuItem(LONG Id) = 0;
    virtual HRESULT OnPopupMenuItemUpdate(LONG Id, LONG* retval) = 0;
    virtual HRESULT OnGainedFocus(LONG Id) = 0;
    virtual HRESULT OnLostFocus(LONG Id) = 0;
    virtual HRESULT OnListboxRMBUp(LONG Id, LONG PosX, LONG PosY) = 0;
    virtual HRESULT OnNumberBoxTrackingCompleted(LONG Id, double Value) = 0;

protected:
    ~IPropertyManagerPage2Handler9() = default;
};

// The handler of a manipulator, given to IModelView::CreateManipulator.
struct ISwManipulatorHandler2 : public IUnknown {
    virtual HRESULT OnDelete(IDispatch* Manipulator) = 0;
    virtual HRESULT OnDirectionFlipped(IDispatch* Manipulator) = 0;
    // Value comes by pointer, so a handler can write another number back; OnNumberboxChanged gets
    // a plain copy.
    virtual HRESULT OnDoubleValueChanged(IDispatch* Manipulator, LONG Id, double* Value,
                                         VARIANT_BOOL* retval) = 0;
    virtual HRESULT OnEndDrag(IDispatch* Manipulator, LONG HandleIndex) = 0;
    virtual HRESULT OnEndNoDrag(IDispatch* Manipulator, LONG HandleIndex) = 0;
    virtual HRESULT OnHandleRmbSelected(IDispatch* Manipulator, LONG HandleIndex) = 0;
    virtual HRESULT OnHandleSelected(IDispatch* Manipulator, LONG HandleIndex) = 0;
    virtual HRESULT OnItemSetFocus(IDispatch* Manipulator, LONG Id) = 0;
    // By the COM rule for in-out strings, a handler that replaces the text frees the old BSTR and
    // stores a newly allocated one.
    virtual HRESULT OnStringValueChanged(IDispatch* Manipulator, LONG Id, BSTR* Value,
                                         VARIANT_BOOL* retval) = 0;
    virtual HRESULT OnUpdateDrag(IDispatch* Manipulator, LONG HandleIndex,
                                 IDispatch* NewPosition) = 0;
    // No HandleIndex here, unlike OnHandleRmbSelected and OnHandleSelected.
    virtual HRESULT OnHandleLmbSelected(IDispatch* Manipulator) = 0;

protected:
    ~ISwManipulatorHandler2() = default;
};

} // namespace SWPublished

// Ties the interface to the id that com::iidOf yields and QueryInterface compares. Both sides need
// the same id, or the query ends in E_NOINTERFACE.
COM_INTERFACE_IID(SWPublished::ISwAddin, "3C6A4E12-8F0B-4D27-9B51-6E2A7C0D9F43");
COM_INTERFACE_IID(SWPublished::IPropertyManagerPage2Handler9,
                  "46BB87B4-AFF4-4E3F-B77E-B459356F660C");
COM_INTERFACE_IID(SWPublished::ISwManipulatorHandler2, "45FC2F0E-7B16-4194-9E70-C8FA55ECECE0");
