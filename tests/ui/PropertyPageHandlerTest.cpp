/*
 * Drives a page of the framework through the host's page callbacks and checks the answers, the
 * order of the page's own hooks and the looks of its controls. Events come in by two paths: the
 * simulated host raises them on a shown page, or a test calls the callback interface directly with
 * ids and pointers of its choice. An event finds its control by id, the control fires its slots,
 * and the validator's rules then set the look. TestPage records its hooks in calls, so controls
 * and rules are added first, then the page is shown, and then the record is compared.
 */
#include "PageFixture.h"

#include "utils/Exceptions.h"

#include <atl/ComBSTR.h>
#include <atl/Module.h>
#include <mfc/Exceptions.h>
#include <win/DesktopJournal.h>
#include <win/Shell.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// One module object serves the whole test program, so its lock count is compared with an earlier
// reading and not with a fixed number.
extern ATL::CAtlModule testModule;

using CadAbstractionLayer::ValidityStatus;
using swhost::Fault;
using SWPublished::IPropertyManagerPage2Handler9;
using Ui::Details::IDataSource;

namespace {

// The literal is unsigned and has its top bit set, so it needs the cast to become a negative,
// failing HRESULT.
constexpr HRESULT unknownControl = static_cast<HRESULT>(0x8007139Fu);
using TestSupport::invalidLook;
using TestSupport::windowColor;

class PageFramework : public PageFixture {
protected:
    // Gives the handler as the interface the host calls, for events with unknown ids or null
    // pointers.
    IPropertyManagerPage2Handler9& callbacks() { return *handler; }
};

TEST_F(PageFramework, ThePageObjectAnswersDispatchAndThePageCallbacksAndLocksTheModule) {
    CComPtr<IUnknown> unknown;
    ASSERT_EQ(handler->QueryInterface(com::iidOf<IUnknown>(), reinterpret_cast<void**>(&unknown)),
              S_OK);
    // COM takes the IUnknown pointer as the identity of an object, so the query must give one
    // fixed pointer: the one reached through IDispatch.
    EXPECT_EQ(unknown.p, static_cast<IUnknown*>(static_cast<IDispatch*>(handler.p)));
    CComPtr<IPropertyManagerPage2Handler9> pageCallbacks;
    EXPECT_EQ(unknown.QueryInterface(&pageCallbacks), S_OK);
    EXPECT_EQ(pageCallbacks.p, static_cast<IPropertyManagerPage2Handler9*>(handler.p));

    const LONG locks = testModule.GetLockCount();
    ATL::CComObject<TestPage>* another = nullptr;
    ASSERT_EQ(ATL::CComObject<TestPage>::CreateInstance(&another), S_OK);
    // CreateInstance returns an object with a reference count of zero. This first reference makes
    // the later Release the one that destroys it and gives the module lock back.
    another->AddRef();
    EXPECT_EQ(testModule.GetLockCount(), locks + 1);
    another->Release();
    EXPECT_EQ(testModule.GetLockCount(), locks);
}

// Both arguments are checked on entry, and a null in either place raises gsl::fail_fast.
TEST_F(PageFramework, ThePageNeedsBothAHostPageAndADocument) {
    EXPECT_THROW(handler->setPage(nullptr, document.get()), gsl::fail_fast);
    EXPECT_THROW(handler->setPage(page, nullptr), gsl::fail_fast);
}

TEST_F(PageFramework, ControlsThePageDoesNotKnowAreRefusedExceptTextBoxes) {
    // Starts as false so that the true found at the end must have been written by the callback.
    VARIANT_BOOL accepted = VARIANT_FALSE;
    // No control was added, so id 7 is unknown to each of these calls. A text change is let pass
    // with S_OK, even with a null text, while the other kinds report the unknown control.
    EXPECT_EQ(callbacks().OnTextboxChanged(7, nullptr), S_OK);
    EXPECT_EQ(callbacks().OnCheckboxCheck(7, VARIANT_TRUE), unknownControl);
    EXPECT_EQ(callbacks().OnSelectionboxListChanged(7, 1), unknownControl);
    EXPECT_EQ(callbacks().OnSubmitSelection(7, coordinateSystem(), 61, nullptr, &accepted),
              unknownControl);
    // The answer is preset to true before the box is looked up, so the host must heed the returned
    // status and not this value alone.
    EXPECT_EQ(accepted, VARIANT_TRUE);
}

TEST_F(PageFramework, ANullSubmissionIsRefusedWithoutLookingAtTheBox) {
    VARIANT_BOOL accepted = VARIANT_TRUE;
    // The id is unknown here too, yet the call succeeds with a refusal: the null object is noticed
    // before the box is searched for.
    EXPECT_EQ(callbacks().OnSubmitSelection(7, nullptr, 61, nullptr, &accepted), S_OK);
    EXPECT_EQ(accepted, VARIANT_FALSE);
    // A missing place for the answer is likewise noticed before the unknown id.
    EXPECT_EQ(callbacks().OnSubmitSelection(7, coordinateSystem(), 61, nullptr, nullptr),
              E_POINTER);
}

TEST_F(PageFramework, CallbacksWithoutUseAnswerNotImplementedAndTheQuietOnesSOk) {
    using Call = std::function<HRESULT(IPropertyManagerPage2Handler9&)>;
    VARIANT_BOOL flag = VARIANT_FALSE;
    LONG value = 0;
    // Each entry makes one call through the interface. The loop reports a failing one by its
    // position counted from 0, so 3 means OnWhatsNew.
    const std::vector<Call> unused = {
        [&](auto& h) { return h.OnPreviousPage(&flag); },
        [&](auto& h) { return h.OnNextPage(&flag); },
        [&](auto& h) { return h.OnPreview(&flag); },
        [](auto& h) { return h.OnWhatsNew(); },
        [](auto& h) { return h.OnUndo(); },
        [](auto& h) { return h.OnRedo(); },
        [](auto& h) { return h.OnGroupExpand(0, VARIANT_TRUE); },
        [](auto& h) { return h.OnGroupCheck(0, VARIANT_TRUE); },
        [](auto& h) { return h.OnOptionCheck(0); },
        [](auto& h) { return h.OnComboboxEditChanged(0, nullptr); },
        [](auto& h) { return h.OnComboboxSelectionChanged(0, 0); },
        [](auto& h) { return h.OnListboxSelectionChanged(0, 0); },
        [](auto& h) { return h.OnSelectionboxFocusChanged(0); },
        [](auto& h) { return h.OnSelectionboxCalloutCreated(0); },
        [](auto& h) { return h.OnSelectionboxCalloutDestroyed(0); },
        [&](auto& h) { return h.OnActiveXControlCreated(0, VARIANT_TRUE, &value); },
        [](auto& h) { return h.OnSliderPositionChanged(0, 1.0); },
        [](auto& h) { return h.OnSliderTrackingCompleted(0, 1.0); },
        [&](auto& h) { return h.OnKeystroke(0, 0, 0, 0, &flag); },
        [](auto& h) { return h.OnPopupMenuItem(0); },
        [&](auto& h) { return h.OnPopupMenuItemUpdate(0, &value); },
        [](auto& h) { return h.OnGainedFocus(0); },
        [](auto& h) { return h.OnLostFocus(0); },
        [](auto& h) { return h.OnListboxRMBUp(0, 0, 0); },
    };
    for (std::size_t i = 0; i < unused.size(); ++i) {
        EXPECT_EQ(unused[i](callbacks()), E_NOTIMPL) << "callback " << i;
    }
    EXPECT_EQ(callbacks().OnButtonPress(0), S_OK);
    EXPECT_EQ(callbacks().OnNumberboxChanged(0, 1.0), S_OK);
    EXPECT_EQ(callbacks().OnNumberBoxTrackingCompleted(0, 1.0), S_OK);
    EXPECT_EQ(callbacks().OnTabClicked(0, &flag), S_OK);
    // Of the callbacks called here, the tab click alone reaches a hook of the page.
    EXPECT_EQ(handler->calls, std::vector<std::string>{"tabClicked"});
}

TEST_F(PageFramework, ActivationFiresEverySelectionBoxAndThenFillsTheControls) {
    const auto first =
        handler->addSelectionBox(page, CComBSTR(u"First"), CComBSTR(u"Tip"), 104, {61}, 32);
    const auto second =
        handler->addSelectionBox(page, CComBSTR(u"Second"), CComBSTR(u"Tip"), 104, {61}, 64);
    for (Ui::SelectionBox* box : {first.get(), second.get()}) {
        // Adding a rule does not run it, so the entries in calls come from the activation that
        // show() causes.
        handler->validator.add(box, [this](IDataSource&) {
            handler->calls.push_back("rule");
            return ValidityStatus::Invalid;
        });
    }
    show();
    EXPECT_EQ(hostPage().lastAnswer(), S_OK);
    // Both boxes fire before fillControls, so the rules of selection boxes first judge the page as
    // it was before its controls were filled.
    EXPECT_EQ(handler->calls, (std::vector<std::string>{"rule", "rule", "fillControls"}));
    EXPECT_EQ(labelOf(0).backgroundColor(), invalidLook);
}

TEST_F(PageFramework, AFailureDuringActivationStopsBeforeTheControlsAreFilled) {
    const auto box =
        handler->addSelectionBox(page, CComBSTR(u"Box"), CComBSTR(u"Tip"), 104, {61}, 32);
    // The exception passes from the rule through the firing box into the activation callback,
    // which turns it into a status instead of letting it reach the host.
    handler->validator.add(
        box.get(), [](IDataSource&) -> ValidityStatus { throw std::runtime_error("rule failed"); });
    show();
    EXPECT_EQ(hostPage().lastAnswer(), E_FAIL);
    // The selection boxes fire first, so the failure comes before fillControls could be recorded.
    EXPECT_TRUE(handler->calls.empty());
}

TEST_F(PageFramework, AFailureThatIsNoStdExceptionAnswersEFailToo) {
    // MFC throws its exceptions as pointers, which a handler for std::exception does not catch.
    // The status inside is not passed on: E_ACCESSDENIED also comes out as E_FAIL.
    handler->duringFill = [] { AfxThrowOleException(E_ACCESSDENIED); };
    show();
    EXPECT_EQ(hostPage().lastAnswer(), E_FAIL);
    handler->duringFill = [] { AfxThrowMemoryException(); };
    // The page is already shown, so the second activation is called directly.
    EXPECT_EQ(callbacks().AfterActivation(), E_FAIL);
}

TEST_F(PageFramework, ARefusedConfirmationKeepsThePageOpenAndCancelSkipsCollecting) {
    show();
    handler->collectAnswer = false;
    // collectValues returned false, which becomes S_FALSE; the host then leaves the page open for
    // another try.
    EXPECT_EQ(hostPage().pressOK(), S_FALSE);
    EXPECT_TRUE(hostPage().isOpen());
    handler->collectAnswer = true;
    EXPECT_EQ(hostPage().pressOK(), S_OK);
    EXPECT_FALSE(hostPage().isOpen());
    // The refused press leaves just its collectValues behind. applyValues follows once the page
    // has really closed.
    EXPECT_EQ(handler->calls, (std::vector<std::string>{"fillControls", "collectValues",
                                                        "collectValues", "applyValues"}));
    handler->calls.clear();
    show();
    EXPECT_EQ(hostPage().pressCancel(), S_OK);
    // applyValues runs after a cancel as well, so a page must not take that call as proof that the
    // user confirmed.
    EXPECT_EQ(handler->calls, (std::vector<std::string>{"fillControls", "applyValues"}));
}

TEST_F(PageFramework, ATypedChangeRerunsTheTextBoxRulesAndAFailingRuleLeavesItsLook) {
    const auto name = handler->addTextEdit(page, CComBSTR(u"Name"), CComBSTR(u"Tip"));
    handler->validator.add(name.get(), [](IDataSource& fired) {
        // The rule receives the control as an IDataSource. The cast to a reference throws
        // std::bad_cast if the rule is ever tied to another kind of control.
        const std::string text = dynamic_cast<Ui::TextEdit&>(fired).value();
        if (text == "boom") {
            throw std::runtime_error("rule failed");
        }
        return text.empty() ? ValidityStatus::Invalid : ValidityStatus::Valid;
    });
    show();
    EXPECT_EQ(hostPage().typeText(0, u""), S_OK);
    EXPECT_EQ(hostControl(0).backgroundColor(), invalidLook);
    // The rule throws before it gives a status, so the host gets E_FAIL and the look from the
    // empty text stays.
    EXPECT_EQ(hostPage().typeText(0, u"boom"), E_FAIL);
    EXPECT_EQ(hostControl(0).backgroundColor(), invalidLook);
    EXPECT_EQ(hostPage().typeText(0, u"Toolpath"), S_OK);
    EXPECT_EQ(hostControl(0).backgroundColor(), windowColor);
    // A rule changes the look of its control; the message area changes when updateMessage or
    // showMessage is called, and nothing here does so.
    EXPECT_EQ(hostPage().message().visibility, 0) << "rules leave the message area alone";
}

TEST_F(PageFramework, ACheckedBoxGivesTheNewStateToItsCallback) {
    const auto flip = handler->addCheckbox(page, CComBSTR(u"Flip"), CComBSTR(u"Tip"));
    std::vector<bool> states;
    // The page looks the checkbox up by its id and passes the new state on, so both toggles arrive
    // in order.
    flip->setCallback([&](bool checked) { states.push_back(checked); });
    show();
    EXPECT_EQ(hostPage().toggle(0, true), S_OK);
    EXPECT_EQ(hostPage().toggle(0, false), S_OK);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

TEST_F(PageFramework, ThePickedBoxDecidesAndItsListChangeRerunsItsRules) {
    const auto box = handler->addSelectionBox(page, CComBSTR(u"Part Coordinate System"),
                                              CComBSTR(u"Tip"), 104, {61}, 32);
    // Judges by what the document holds for the box, so its answer changes with the picks.
    handler->validator.add(box.get(), [&](IDataSource&) {
        return box->selection().empty() ? ValidityStatus::Invalid : ValidityStatus::Valid;
    });
    bool accept = false;
    box->setSubmitHandler([&](gsl::not_null<CComPtr<IDispatch>>) { return accept; });
    show();
    // A refused pick is no error for the host: the call returns S_OK and the box simply stays
    // empty.
    EXPECT_EQ(hostPage().pick(0, coordinateSystem(), 61), S_OK);
    EXPECT_TRUE(hostControl(0).selection().empty());
    accept = true;
    EXPECT_EQ(hostPage().pick(0, coordinateSystem(), 61), S_OK);
    EXPECT_EQ(hostControl(0).selection().size(), 1u);
    // The activation had left the rule invalid, because the box was empty. Valid now shows that
    // the list change ran the rule again.
    EXPECT_EQ(handler->validator.combinedStatus(), ValidityStatus::Valid);
    EXPECT_EQ(hostPage().clearBox(0), S_OK);
    EXPECT_EQ(handler->validator.combinedStatus(), ValidityStatus::Invalid);
    EXPECT_EQ(labelOf(0).backgroundColor(), invalidLook);
}

TEST_F(PageFramework, TheMessageAreaIsHiddenWhileEveryRuleIsValidAndShowsTheErrorOtherwise) {
    const auto name = handler->addTextEdit(page, CComBSTR(u"Name"), CComBSTR(u"Tip"));
    ValidityStatus status = ValidityStatus::Valid;
    handler->validator.add(name.get(), [&](IDataSource&) { return status; });
    handler->updateMessage();
    EXPECT_EQ(hostPage().message().caption, u"");
    EXPECT_EQ(hostPage().message().text, u"");
    EXPECT_EQ(hostPage().message().visibility, 1);
    EXPECT_EQ(hostPage().message().expanded, 1);
    status = ValidityStatus::Invalid;
    // Changing the variable alone does not touch the result the validator keeps; the rule has to
    // run before the combined status turns invalid.
    handler->validator.validateAll();
    handler->updateMessage();
    EXPECT_EQ(hostPage().message().caption, u"Error");
    EXPECT_EQ(hostPage().message().text,
              u"Toolpath element can not be saved before all errors are corrected.");
    EXPECT_EQ(hostPage().message().visibility, 4);
    // A null caption is accepted, and the text by itself is enough to keep the area shown.
    handler->showMessage(nullptr, CComBSTR(u"Text alone"));
    EXPECT_EQ(hostPage().message().visibility, 4);
}

TEST_F(PageFramework, TheMessageAreaNeedsAPageThatTakesTheMessage) {
    session().faults.inject("IPropertyManagerPage2::SetMessage3", Fault::failure(E_FAIL));
    try {
        handler->updateMessage();
        ADD_FAILURE() << "nothing thrown";
    } catch (const Utils::ComStatusError& failure) {
        // E_FAIL is 0x80004005, or -2147467259 as a signed number.
        EXPECT_STREQ(failure.what(),
                     "Failed to display message in the Property Page. error code : -2147467259");
    }
    ATL::CComObject<TestPage>* unplaced = nullptr;
    ASSERT_EQ(ATL::CComObject<TestPage>::CreateInstance(&unplaced), S_OK);
    // Takes the first reference to the new object and destroys it at the end of the test. setPage
    // is never called on it, so updateMessage has no page to write to.
    CComPtr<ATL::CComObject<TestPage>> held(unplaced);
    EXPECT_THROW(held->updateMessage(), gsl::fail_fast);
}

TEST_F(PageFramework, HelpOpensTheSupportAddressWithTheShell) {
    // The journal is shared by the whole program, so it is emptied before the test and again after
    // it.
    win::desktopJournal().clear();
    VARIANT_BOOL shown = VARIANT_FALSE;
    EXPECT_EQ(callbacks().OnHelp(&shown), S_OK);
    EXPECT_EQ(shown, VARIANT_TRUE);
    // The place for the answer is optional here: with null the help still opens, which makes the
    // second entry below.
    EXPECT_EQ(callbacks().OnHelp(nullptr), S_OK);
    const auto& opened = win::desktopJournal().shellExecutions;
    ASSERT_EQ(opened.size(), 2u);
    CComBSTR address;
    // The expected address comes from the module's string resources, the same place the page takes
    // it from.
    ASSERT_TRUE(address.LoadString(111));
    for (const win::ShellExecution& request : opened) {
        EXPECT_EQ(request.owner, nullptr);
        EXPECT_FALSE(request.operation.has_value());
        EXPECT_EQ(request.file, com::WString(address.m_str, address.Length()));
        EXPECT_FALSE(request.parameters.has_value());
        EXPECT_FALSE(request.directory.has_value());
        EXPECT_EQ(request.show, SW_SHOW);
    }
    // A search limited to position 0 tests whether the text starts with the given prefix.
    EXPECT_EQ(opened.front().file->rfind(u"https://", 0), 0u);
    win::desktopJournal().clear();
}

} // namespace
