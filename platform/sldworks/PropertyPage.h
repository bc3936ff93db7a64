// Property-manager pages and their controls.
#pragma once

#include <com/Dispatch.h>
#include <sldworks/Forward.h>

namespace SldWorks {

// Declares the dispatch interfaces through which a page and its controls are driven. A page comes
// from ISldWorks::CreatePropertyManagerPage, and AddControl2 answers each new control as a plain
// IDispatch. The caller queries that object for the shared control interface and for the one
// matching the requested control type. Results come back through the last pointer, while the
// HRESULT reports failure.
struct IPropertyManagerPage2 : public IDispatch {
    // The control answers IPropertyManagerPageControl and the interface of its type.
    virtual HRESULT AddControl2(LONG Id, short ControlType, BSTR Caption, short LeftAlign,
                                LONG Options, BSTR Tip, IDispatch** retval) = 0;
    virtual HRESULT SetMessage3(BSTR Message, LONG Visibility, LONG Expanded, BSTR Caption,
                                VARIANT_BOOL* retval) = 0;
    virtual HRESULT Show2(LONG Options, LONG* retval) = 0;

protected:
    // Protected, so a delete through this pointer does not compile; a holder gives up its
    // reference with Release.
    ~IPropertyManagerPage2() = default;
};

struct IPropertyManagerPageControl : public IDispatch {
    virtual HRESULT get_Visible(VARIANT_BOOL* retval) = 0;
    virtual HRESULT put_Visible(VARIANT_BOOL Visible) = 0;
    virtual HRESULT get_BackgroundColor(LONG* retval) = 0;
    virtual HRESULT put_BackgroundColor(LONG Color) = 0;
    // Layout units; 65535 reads as not placed.
    virtual HRESULT get_Top(USHORT* retval) = 0;
    // USHORT wraps silently: a computed position of 65536 would arrive as 0.
    virtual HRESULT put_Top(USHORT Top) = 0;

protected:
    ~IPropertyManagerPageControl() = default;
};

struct IPropertyManagerPageTextbox : public IDispatch {
    virtual HRESULT put_Style(LONG Style) = 0;
    // By COM convention the caller owns the returned BSTR and frees it with SysFreeString.
    virtual HRESULT get_Text(BSTR* retval) = 0;
    virtual HRESULT put_Text(BSTR Text) = 0;

protected:
    ~IPropertyManagerPageTextbox() = default;
};

struct IPropertyManagerPageSelectionbox : public IDispatch {
    virtual HRESULT SetSelectionColor(VARIANT_BOOL UseColor, LONG Color) = 0;
    // Filters are selection types (swSelSKETCHES, ...).
    virtual HRESULT ISetSelectionFilters(short Count, LONG* Filters) = 0;
    virtual HRESULT put_SingleEntityOnly(VARIANT_BOOL SingleOnly) = 0;
    // The mark that the box's entries carry in the selection list.
    virtual HRESULT put_Mark(LONG Mark) = 0;
    // IModelDoc2::ClearSelection2 with All false acts on the focused box, so focus decides which
    // box it empties.
    virtual HRESULT SetSelectionFocus() = 0;

protected:
    ~IPropertyManagerPageSelectionbox() = default;
};

struct IPropertyManagerPageNumberbox : public IDispatch {
    virtual HRESULT get_Value(double* retval) = 0;
    virtual HRESULT put_Value(double Value) = 0;
    // Units takes a swNumberBox_ constant; the bounds stay doubles even for
    // swNumberBox_UnitlessInteger.
    virtual HRESULT SetRange(LONG Units, double Minimum, double Maximum, double Increment,
                             VARIANT_BOOL Inclusive) = 0;

protected:
    ~IPropertyManagerPageNumberbox() = default;
};

struct IPropertyManagerPageCheckbox : public IDispatch {
    // VARIANT_TRUE is -1, so compare with VARIANT_FALSE rather than with 1.
    virtual HRESULT get_Checked(VARIANT_BOOL* retval) = 0;
    virtual HRESULT put_Checked(VARIANT_BOOL Checked) = 0;

protected:
    ~IPropertyManagerPageCheckbox() = default;
};

} // namespace SldWorks

// The ids must equal the host's own, or querying for the interface fails.
COM_INTERFACE_IID(SldWorks::IPropertyManagerPage2, "2DDC2FFF-0EAC-4346-87F2-4BAA7906EDF5");
COM_INTERFACE_IID(SldWorks::IPropertyManagerPageControl, "CED9CAF4-16FA-11D5-AF24-00C04F603FAF");
COM_INTERFACE_IID(SldWorks::IPropertyManagerPageTextbox, "EB18A468-1800-11D5-AF24-00C04F603FAF");
COM_INTERFACE_IID(SldWorks::IPropertyManagerPageSelectionbox,
                  "96567556-1EDA-11D5-AF25-00C04F603FAF");
COM_INTERFACE_IID(SldWorks::IPropertyManagerPageNumberbox, "96567554-1EDA-11D5-AF25-00C04F603FAF");
COM_INTERFACE_IID(SldWorks::IPropertyManagerPageCheckbox, "EBBD7B5A-170D-11D5-AF24-00C04F603FAF");
