// The drag arrow that shows a segment's travel direction in the model view: display only, of
// fixed length, answering none of the host's manipulator callbacks. Made as
// ATL::CComObject<DragArrowManipulator>, which keeps the module loaded while it lives.
#pragma once

#include "swImplementation/Document.h"

#include <atl/ComMap.h>
#include <atl/ComObjectRoot.h>
#include <atl/ComPtr.h>
#include <atl/DispatchImpl.h>
#include <sldworks/SldWorks.h>

#include <gsl/gsl>

class DragArrowManipulator : public ATL::CComObjectRootEx<ATL::CComSingleThreadModel>,
                             public ATL::IDispatchImpl<IDispatch>,
                             public SWPublished::ISwManipulatorHandler2 {
public:
    BEGIN_COM_MAP(DragArrowManipulator)
    COM_INTERFACE_ENTRY(IDispatch)
    COM_INTERFACE_ENTRY(SWPublished::ISwManipulatorHandler2)
    END_COM_MAP()

    // Replaces any arrow shown by a new one at the origin (model space) pointing along the
    // direction. A failure after the new manipulator was made keeps it, so that the next show
    // or remove takes it away.
    void show(gsl::not_null<const SolidWorksImplementation::Document*> document,
              gsl::not_null<SldWorks::IMathVector*> direction,
              gsl::not_null<SldWorks::IMathPoint*> origin);
    // Does nothing while no arrow is shown.
    void remove();

    HRESULT OnDelete(IDispatch* Manipulator) override;
    HRESULT OnDirectionFlipped(IDispatch* Manipulator) override;
    HRESULT OnDoubleValueChanged(IDispatch* Manipulator, LONG Id, double* Value,
                                 VARIANT_BOOL* retval) override;
    HRESULT OnEndDrag(IDispatch* Manipulator, LONG HandleIndex) override;
    HRESULT OnEndNoDrag(IDispatch* Manipulator, LONG HandleIndex) override;
    HRESULT OnHandleRmbSelected(IDispatch* Manipulator, LONG HandleIndex) override;
    HRESULT OnHandleSelected(IDispatch* Manipulator, LONG HandleIndex) override;
    HRESULT OnItemSetFocus(IDispatch* Manipulator, LONG Id) override;
    HRESULT OnStringValueChanged(IDispatch* Manipulator, LONG Id, BSTR* Value,
                                 VARIANT_BOOL* retval) override;
    HRESULT OnUpdateDrag(IDispatch* Manipulator, LONG HandleIndex, IDispatch* NewPosition) override;
    HRESULT OnHandleLmbSelected(IDispatch* Manipulator) override;

private:
    // Null while no arrow is shown.
    CComPtr<SldWorks::IManipulator> manipulator;
    // Kept from the last show until the next one.
    CComPtr<SldWorks::IDragArrowManipulator> dragArrow;
};
