/*
 * Checks how queued faults change the answers of COM members and what the session notes about
 * them. A test injects faults under a member's name, calls the member and compares result, out
 * value and bookkeeping. Real SelectData objects serve for plain results, while a small fake view
 * supplies an interface pointer and a flag to hand out. The objects of a test share one session,
 * and with it the fault table, the list of failed calls and the reference ledger.
 */
#include "objects/SelectData.h"

#include <atl/ComPtr.h>
#include <sldworks/Document.h>

#include <gtest/gtest.h>

using namespace swhost;

namespace {

// A tab view whose members answer through the fault table, to see what each fault does to an
// interface pointer and a flag handed out.
class FakeTabView final : public ComObject<SldWorks::IFeatMgrView> {
public:
    using ComObject::ComObject;
    const char* kind() const override { return "FakeTabView"; }

    HRESULT GetControl(IUnknown** retval) override {
        // The member's work is passed as a function together with the out pointer, so that a fault
        // can also change what was handed out, as the null object and false flag tests show.
        return answer(
            "IFeatMgrView::GetControl",
            [&] {
                *retval = handOut(static_cast<IUnknown*>(control));
                return S_OK;
            },
            retval);
    }
    HRESULT DeActivateView(VARIANT_BOOL* retval) override {
        return answer(
            "IFeatMgrView::DeActivateView",
            [&] {
                *retval = VARIANT_TRUE;
                return S_OK;
            },
            retval);
    }
    HRESULT DeleteView(VARIANT_BOOL* retval) override {
        // Fails by itself with no fault injected, which lets a test tell a member's own failure
        // from a chosen one.
        return answer(
            "IFeatMgrView::DeleteView", [] { return E_NOTIMPL; }, retval);
    }

    // Not owned: the test that sets it must keep the object alive for as long as the view may hand
    // it out.
    IUnknown* control = nullptr;
};

class FaultInjection : public ::testing::Test {
protected:
    std::shared_ptr<Session> session = std::make_shared<Session>();
};

} // namespace

TEST_F(FaultInjection, ChosenResultHoldsForTheNextCallsOnlyAndInOrder) {
    CComPtr<SldWorks::ISelectData> data(new SelectData(session));
    // Faults for one member queue up. Two E_FAIL and one S_FALSE make three pending, so four calls
    // answer E_FAIL, E_FAIL, S_FALSE and then the member's own S_OK.
    session->faults.inject("ISelectData::put_Mark", Fault::failure(E_FAIL), 2);
    session->faults.inject("ISelectData::put_Mark", Fault::failure(S_FALSE));
    EXPECT_EQ(session->faults.pending("ISelectData::put_Mark"), 3);

    std::vector<HRESULT> answers;
    for (int i = 0; i < 4; ++i) {
        answers.push_back(data->put_Mark(32));
    }
    EXPECT_EQ(answers, (std::vector<HRESULT>{E_FAIL, E_FAIL, S_FALSE, S_OK}));
    EXPECT_EQ(session->faults.pending("ISelectData::put_Mark"), 0);
    LONG mark = 0;
    EXPECT_EQ(data->get_Mark(&mark), S_OK);
    EXPECT_EQ(mark, 32);
}

TEST_F(FaultInjection, EveryFailureAnsweredIsNotedWithItsMemberInOrder) {
    CComPtr<SldWorks::ISelectData> data(new SelectData(session));
    CComPtr<FakeTabView> view(new FakeTabView(session));
    session->faults.inject("ISelectData::put_Mark", Fault::failure(S_FALSE));
    session->faults.inject("ISelectData::put_Mark", Fault::failure(E_FAIL));

    VARIANT_BOOL deleted = VARIANT_FALSE;
    EXPECT_EQ(data->put_Mark(1), S_FALSE);
    EXPECT_EQ(view->DeleteView(&deleted), E_NOTIMPL);
    EXPECT_EQ(data->put_Mark(2), E_FAIL);
    EXPECT_EQ(data->put_Mark(3), S_OK);

    std::vector<std::pair<std::string, HRESULT>> noted;
    for (const FailedCall& call : session->failedCalls) {
        noted.emplace_back(call.member, call.result);
    }
    // Of the four calls only two are noted. S_FALSE is a success code and is left out, while
    // E_NOTIMPL is listed although no fault caused it.
    EXPECT_EQ(noted,
              (std::vector<std::pair<std::string, HRESULT>>{{"IFeatMgrView::DeleteView", E_NOTIMPL},
                                                            {"ISelectData::put_Mark", E_FAIL}}));
}

TEST_F(FaultInjection, NullObjectReleasesWhatTheMemberHandedOut) {
    CComPtr<SldWorks::ISelectData> control(new SelectData(session));
    auto* view = new FakeTabView(session);
    CComPtr<SldWorks::IFeatMgrView> held(view);
    view->control = control;
    // Taken before the faulted call, so that a reference handed out and not taken back would show
    // up as a change.
    const auto before = session->ledger.snapshot();

    session->faults.inject("IFeatMgrView::GetControl", Fault::nullObject(S_FALSE));
    IUnknown* answer = nullptr;
    EXPECT_EQ(view->GetControl(&answer), S_FALSE);
    EXPECT_EQ(answer, nullptr);
    EXPECT_TRUE(session->ledger.changesSince(before).empty());

    EXPECT_EQ(view->GetControl(&answer), S_OK);
    EXPECT_EQ(answer, static_cast<IUnknown*>(control.p));
    // The answer is a raw pointer that carries a reference, so it is released by hand.
    answer->Release();
}

TEST_F(FaultInjection, FalseFlagKeepsTheResultUnlessOneIsChosen) {
    CComPtr<SldWorks::IFeatMgrView> view(new FakeTabView(session));
    // The first fault names no result and leaves the member's S_OK; the second replaces it with
    // S_FALSE. Both turn the flag false, and the third call, with the queue empty, gives true
    // again.
    session->faults.inject("IFeatMgrView::DeActivateView", Fault::falseFlag());
    session->faults.inject("IFeatMgrView::DeActivateView", Fault::falseFlag(S_FALSE));
    VARIANT_BOOL flag = VARIANT_TRUE;
    EXPECT_EQ(view->DeActivateView(&flag), S_OK);
    EXPECT_EQ(flag, VARIANT_FALSE);
    EXPECT_EQ(view->DeActivateView(&flag), S_FALSE);
    EXPECT_EQ(flag, VARIANT_FALSE);
    EXPECT_EQ(view->DeActivateView(&flag), S_OK);
    EXPECT_EQ(flag, VARIANT_TRUE);
}

TEST_F(FaultInjection, FaultsOfOneMemberLeaveOthersAlone) {
    CComPtr<SldWorks::ISelectData> data(new SelectData(session));
    session->faults.inject("ISelectData::get_Mark", Fault::failure(E_FAIL));
    EXPECT_EQ(data->put_Mark(1), S_OK);
    // The fault on get_Mark is still waiting, as put_Mark did not use it up. Clearing the table
    // drops it, so the call below succeeds.
    session->faults.clear();
    LONG mark = 0;
    EXPECT_EQ(data->get_Mark(&mark), S_OK);
}
