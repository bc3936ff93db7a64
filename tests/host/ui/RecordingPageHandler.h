// A page handler that writes down every callback the host makes, e.g. "OnClose(1)", and
// answers as the test sets it up.
#pragma once

#include "TestComObject.h"

#include <com/Bstr.h>
#include <com/Guid.h>
#include <sldworks/Published.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// Stands in for a property page's client: its callbacks either note the call and answer, or return
// E_NOTIMPL and leave no trace. The noting ones format their arguments and pass through record(),
// which appends to calls, runs during, and only then looks up the answer. A test fills answers,
// acceptSelections and during beforehand, lets the host make its callbacks, and compares calls
// afterwards. Callbacks that return E_NOTIMPL ignore answers and during altogether.
class RecordingPageHandler final
    : public TestSupport::CountedObject<IDispatch, SWPublished::IPropertyManagerPage2Handler9> {
public:
    // Kept in the order the callbacks begin. A callback that the host makes while during runs is
    // therefore listed after the one that caused it.
    std::vector<std::string> calls;
    // Answers by method name; S_OK for the others.
    std::map<std::string, HRESULT> answers;
    // Sets the flag OnSubmitSelection hands back, which is separate from the HRESULT taken from
    // answers.
    bool acceptSelections = true;
    // Runs inside the callback, e.g. to call back into the host.
    std::function<void(const std::string& call)> during;

    HRESULT AfterActivation() override { return record("AfterActivation"); }
    HRESULT OnClose(LONG Reason) override { return record("OnClose", std::to_string(Reason)); }
    HRESULT AfterClose() override { return record("AfterClose"); }
    // The flag argument is left unwritten, so the caller keeps whatever value it put there.
    // OnTabClicked does the same.
    HRESULT OnHelp(VARIANT_BOOL*) override { return record("OnHelp"); }
    HRESULT OnPreviousPage(VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT OnNextPage(VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT OnPreview(VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT OnWhatsNew() override { return E_NOTIMPL; }
    HRESULT OnUndo() override { return E_NOTIMPL; }
    HRESULT OnRedo() override { return E_NOTIMPL; }
    HRESULT OnTabClicked(LONG Id, VARIANT_BOOL*) override {
        return record("OnTabClicked", std::to_string(Id));
    }
    HRESULT OnGroupExpand(LONG, VARIANT_BOOL) override { return E_NOTIMPL; }
    HRESULT OnGroupCheck(LONG, VARIANT_BOOL) override { return E_NOTIMPL; }
    // VARIANT_TRUE is -1, so checking box 7 is noted as "OnCheckboxCheck(7,-1)" and clearing it as
    // "OnCheckboxCheck(7,0)".
    HRESULT OnCheckboxCheck(LONG Id, VARIANT_BOOL Checked) override {
        return record("OnCheckboxCheck", std::to_string(Id) + "," + std::to_string(Checked));
    }
    HRESULT OnOptionCheck(LONG) override { return E_NOTIMPL; }
    HRESULT OnButtonPress(LONG) override { return E_NOTIMPL; }
    // Notes the length of the text, not the text itself: "abc" in box 4 gives
    // "OnTextboxChanged(4,3)". SysStringLen gives 0 for a null BSTR, so null and empty text look
    // the same.
    HRESULT OnTextboxChanged(LONG Id, BSTR Text) override {
        return record("OnTextboxChanged",
                      std::to_string(Id) + "," + std::to_string(SysStringLen(Text)));
    }
    // std::to_string prints a double with six decimals, so 0.5 in box 4 is noted as
    // "OnNumberboxChanged(4,0.500000)".
    HRESULT OnNumberboxChanged(LONG Id, double Value) override {
        return record("OnNumberboxChanged", std::to_string(Id) + "," + std::to_string(Value));
    }
    HRESULT OnComboboxEditChanged(LONG, BSTR) override { return E_NOTIMPL; }
    HRESULT OnComboboxSelectionChanged(LONG, LONG) override { return E_NOTIMPL; }
    HRESULT OnListboxSelectionChanged(LONG, LONG) override { return E_NOTIMPL; }
    HRESULT OnSelectionboxFocusChanged(LONG) override { return E_NOTIMPL; }
    HRESULT OnSelectionboxListChanged(LONG Id, LONG Count) override {
        return record("OnSelectionboxListChanged",
                      std::to_string(Id) + "," + std::to_string(Count));
    }
    HRESULT OnSelectionboxCalloutCreated(LONG) override { return E_NOTIMPL; }
    HRESULT OnSelectionboxCalloutDestroyed(LONG) override { return E_NOTIMPL; }
    // The flag is written before record() runs, so a change that during makes to acceptSelections
    // counts from the next selection on.
    HRESULT OnSubmitSelection(LONG Id, IDispatch*, LONG SelType, BSTR*,
                              VARIANT_BOOL* retval) override {
        *retval = acceptSelections ? VARIANT_TRUE : VARIANT_FALSE;
        return record("OnSubmitSelection", std::to_string(Id) + "," + std::to_string(SelType));
    }
    HRESULT OnActiveXControlCreated(LONG, VARIANT_BOOL, LONG*) override { return E_NOTIMPL; }
    HRESULT OnSliderPositionChanged(LONG, double) override { return E_NOTIMPL; }
    HRESULT OnSliderTrackingCompleted(LONG, double) override { return E_NOTIMPL; }
    HRESULT OnKeystroke(LONG, LONG, LONG, LONG, VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT OnPopupMenuItem(LONG) override { return E_NOTIMPL; }
    HRESULT OnPopupMenuItemUpdate(LONG, LONG*) override { return E_NOTIMPL; }
    HRESULT OnGainedFocus(LONG) override { return E_NOTIMPL; }
    HRESULT OnLostFocus(LONG) override { return E_NOTIMPL; }
    HRESULT OnListboxRMBUp(LONG, LONG, LONG) override { return E_NOTIMPL; }
    HRESULT OnNumberBoxTrackingCompleted(LONG, double) override { return E_NOTIMPL; }

private:
    HRESULT record(const std::string& method, const std::string& arguments = {}) {
        const std::string call = arguments.empty() ? method : method + "(" + arguments + ")";
        calls.push_back(call);
        if (during) {
            during(call);
        }
        // Looked up by the bare method name, without arguments, and after during has run, so
        // during can still set the answer of the call in progress.
        const auto found = answers.find(method);
        return found == answers.end() ? S_OK : found->second;
    }
};
