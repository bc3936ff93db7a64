// The base of the system's property-manager pages: the COM object the host calls while a
// page is open. It routes each callback to the control it concerns (by control id) or to the
// concrete page, and turns every failure into an error code for the host. The concrete page
// builds its controls in one column with the add operations, registers its rules with the
// validator, and is made as ATL::CComObject<page>.
#pragma once

#include "ui/Checkbox.h"
#include "ui/NumberBox.h"
#include "ui/SelectionBox.h"
#include "ui/TextEdit.h"
#include "ui/Validator.h"

#include <atl/ComMap.h>
#include <atl/ComObjectRoot.h>
#include <atl/ComPtr.h>
#include <atl/DispatchImpl.h>
#include <sldworks/Published.h>
#include <sldworks/SldWorks.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace SolidWorksImplementation {
class Document;
}

namespace Ui::Details {

class PropertyPageHandler : public ATL::CComObjectRootEx<ATL::CComSingleThreadModel>,
                            public ATL::IDispatchImpl<IDispatch>,
                            public SWPublished::IPropertyManagerPage2Handler9 {
public:
    BEGIN_COM_MAP(PropertyPageHandler)
    COM_INTERFACE_ENTRY(IDispatch)
    COM_INTERFACE_ENTRY(SWPublished::IPropertyManagerPage2Handler9)
    END_COM_MAP()

    PropertyPageHandler() = default;
    PropertyPageHandler(const PropertyPageHandler&) = delete;
    PropertyPageHandler& operator=(const PropertyPageHandler&) = delete;

    // A tab of the page was clicked.
    virtual void tabClicked() = 0;
    // The user confirmed the page: validate, and keep the values or show the error message.
    // False keeps the page open.
    virtual bool collectValues() = 0;
    // The page was activated: load the initial values, then reset the rules and the message.
    virtual void fillControls() = 0;
    // The page has closed: hand the kept values, if any, on.
    virtual void applyValues() = 0;
    virtual ~PropertyPageHandler() = default;

    // The callbacks the pages answer.
    HRESULT AfterActivation() override;
    // Reason 1 is the confirming close; S_FALSE keeps the page open.
    HRESULT OnClose(LONG Reason) override;
    HRESULT AfterClose() override;
    // Opens the help address in the browser.
    HRESULT OnHelp(VARIANT_BOOL* retval) override;
    HRESULT OnTabClicked(LONG Id, VARIANT_BOOL* retval) override;
    HRESULT OnCheckboxCheck(LONG Id, VARIANT_BOOL Checked) override;
    HRESULT OnButtonPress(LONG Id) override;
    // Also S_OK for a text box the page does not know.
    HRESULT OnTextboxChanged(LONG Id, BSTR Text) override;
    HRESULT OnNumberboxChanged(LONG Id, double Value) override;
    // Answered as OnNumberboxChanged.
    HRESULT OnNumberBoxTrackingCompleted(LONG Id, double Value) override;
    HRESULT OnSelectionboxListChanged(LONG Id, LONG Count) override;
    // A null selection is refused at once; otherwise the box's submit handler decides.
    HRESULT OnSubmitSelection(LONG Id, IDispatch* Selection, LONG SelType, BSTR* ItemText,
                              VARIANT_BOOL* retval) override;

    // The rest of the host's interface: the pages have no such controls or steps, so each
    // answers E_NOTIMPL.
    HRESULT OnPreviousPage(VARIANT_BOOL* retval) override;
    HRESULT OnNextPage(VARIANT_BOOL* retval) override;
    HRESULT OnPreview(VARIANT_BOOL* retval) override;
    HRESULT OnWhatsNew() override;
    HRESULT OnUndo() override;
    HRESULT OnRedo() override;
    HRESULT OnGroupExpand(LONG Id, VARIANT_BOOL Expanded) override;
    HRESULT OnGroupCheck(LONG Id, VARIANT_BOOL Checked) override;
    HRESULT OnOptionCheck(LONG Id) override;
    HRESULT OnComboboxEditChanged(LONG Id, BSTR Text) override;
    HRESULT OnComboboxSelectionChanged(LONG Id, LONG Item) override;
    HRESULT OnListboxSelectionChanged(LONG Id, LONG Item) override;
    HRESULT OnSelectionboxFocusChanged(LONG Id) override;
    HRESULT OnSelectionboxCalloutCreated(LONG Id) override;
    HRESULT OnSelectionboxCalloutDestroyed(LONG Id) override;
    HRESULT OnActiveXControlCreated(LONG Id, VARIANT_BOOL Status, LONG* retval) override;
    HRESULT OnSliderPositionChanged(LONG Id, double Value) override;
    HRESULT OnSliderTrackingCompleted(LONG Id, double Value) override;
    HRESULT OnKeystroke(LONG Wparam, LONG Message, LONG Lparam, LONG Id,
                        VARIANT_BOOL* retval) override;
    HRESULT OnPopupMenuItem(LONG Id) override;
    HRESULT OnPopupMenuItemUpdate(LONG Id, LONG* retval) override;
    HRESULT OnGainedFocus(LONG Id) override;
    HRESULT OnLostFocus(LONG Id) override;
    HRESULT OnListboxRMBUp(LONG Id, LONG PosX, LONG PosY) override;

protected:
    // Both must be given.
    void setPage(SldWorks::IPropertyManagerPage2* hostPage,
                 SolidWorksImplementation::Document* pageDocument);
    std::uint32_t nextControlId();

    // Each adds its control below the previous one and finds it by id from then on. A
    // control whose place the host cannot tell is refused (Utils::Failed) and stays on the
    // page unused.
    std::unique_ptr<TextEdit> addTextEdit(SldWorks::IPropertyManagerPage2* hostPage, BSTR caption,
                                          BSTR tip);
    // The box reads its selection from the page's document.
    std::unique_ptr<SelectionBox> addSelectionBox(SldWorks::IPropertyManagerPage2* hostPage,
                                                  BSTR caption, BSTR tip, LONG color,
                                                  std::vector<std::int32_t> filters,
                                                  std::int32_t mark);
    std::unique_ptr<NumberBox> addNumberBox(SldWorks::IPropertyManagerPage2* hostPage, BSTR caption,
                                            BSTR tip, std::uint32_t unitKind);
    std::unique_ptr<Checkbox> addCheckbox(SldWorks::IPropertyManagerPage2* hostPage, BSTR caption,
                                          BSTR tip);

    // The document given to setPage; null before.
    SolidWorksImplementation::Document* pageDocument() const { return document; }

    // Empty caption and text hide the message area.
    void showMessage(BSTR caption, BSTR text);
    // Hides the message while every rule is valid, else shows the errors-not-corrected one,
    // followed by the reason when one is given.
    void updateMessage(const std::string& reason = {});

private:
    // Moves the next row below the extent.
    void place(const std::optional<VerticalExtent>& extent);

    std::uint32_t nextId = 0;
    std::uint16_t nextTop = 0;
    // Not owning: the concrete page owns its controls.
    std::unordered_map<int, TextEdit*> textEdits;
    std::unordered_map<int, SelectionBox*> selectionBoxes;
    std::unordered_map<int, Checkbox*> checkboxes;
    std::unordered_map<int, NumberBox*> numberBoxes;

protected:
    Validator validator;

private:
    CComPtr<SldWorks::IPropertyManagerPage2> page;
    SolidWorksImplementation::Document* document = nullptr;
};

// The top of the row below a control that ends at `bottom`.
constexpr std::uint16_t nextRowTop(std::uint16_t bottom) {
    return static_cast<std::uint16_t>(bottom + 9);
}

} // namespace Ui::Details
