/*
 * Checks the wrappers for visibility and background colour on a property page control. The first
 * test sends values through the wrappers into the host's control and reads them back, and the
 * second puts a spy in its place to see the raw flag on the wire. The last one arms a failure and
 * then S_FALSE for each row of a table, where only the failure may throw.
 */
#include "HostCallRow.h"
#include "ui/PageControl.h"
#include "utils/PageControlWrappers.h"

#include <atl/ComPtr.h>
#include <sldworks/Constants.h>

#include <gtest/gtest.h>

using namespace swhost;
using namespace swhost::ui;
using namespace SldWorks;

namespace {

// Keeps the raw flag it was given and answers S_OK to a read without touching the out-value.
class FlagSpy final : public ComObject<IPropertyManagerPageControl> {
public:
    using ComObject::ComObject;
    const char* kind() const override { return "FlagSpy"; }
    // Leaves the out-value alone, so isVisible returns whatever its own variable started with.
    HRESULT get_Visible(VARIANT_BOOL*) override { return S_OK; }
    HRESULT put_Visible(VARIANT_BOOL Visible) override {
        received = Visible;
        return S_OK;
    }
    HRESULT get_BackgroundColor(LONG*) override { return E_NOTIMPL; }
    HRESULT put_BackgroundColor(LONG) override { return E_NOTIMPL; }
    HRESULT get_Top(USHORT*) override { return E_NOTIMPL; }
    HRESULT put_Top(USHORT) override { return E_NOTIMPL; }

    VARIANT_BOOL received = 0;
};

class PageControlCalls : public ::testing::Test {
protected:
    std::shared_ptr<Session> session = std::make_shared<Session>();
    // The only option given is Enabled, and the first test relies on the control starting out
    // invisible.
    CComPtr<PageControl> control{new PageControl(
        session, {0, swControlType_Numberbox, {}, 1, swControlOptions_Enabled, {}})};
    std::vector<HostCallRow> rows() {
        // The lambdas copy this raw pointer. The fixture keeps the control alive, so the rows must
        // not be used beyond the test.
        IPropertyManagerPageControl* target = control;
        return {
            {"IPropertyManagerPageControl::get_Visible", [=] { isVisible(target); },
             "Can't get NumberBox visible status."},
            {"IPropertyManagerPageControl::put_Visible", [=] { putVisible(target, true); },
             "Can't make control visible."},
            {"IPropertyManagerPageControl::put_BackgroundColor",
             [=] { putBackgroundColor(target, 0x7272FA); },
             "Can't put background color to control."},
        };
    }
};

} // namespace

TEST_F(PageControlCalls, VisibilityAndColourReachTheControl) {
    EXPECT_FALSE(isVisible(control));
    putVisible(control, true);
    EXPECT_TRUE(control->visible());
    EXPECT_TRUE(isVisible(control));
    putVisible(control, false);
    EXPECT_FALSE(isVisible(control));
    putBackgroundColor(control, 0x7272FA);
    EXPECT_EQ(control->backgroundColor(), 0x7272FA);
}

// VARIANT_TRUE is -1, all 16 bits set, while a plain C++ true converts to 1. A host that compares
// with VARIANT_TRUE would not take 1 for true.
TEST_F(PageControlCalls, TrueIsSentWithAllBitsSetAndAnUntouchedAnswerReadsFalse) {
    CComPtr<FlagSpy> spy(new FlagSpy(session));
    // True goes first because the spy starts at 0, which is VARIANT_FALSE. Sent first, a false
    // that never arrived would go unnoticed.
    putVisible(spy, true);
    EXPECT_EQ(spy->received, VARIANT_TRUE);
    putVisible(spy, false);
    EXPECT_EQ(spy->received, VARIANT_FALSE);
    EXPECT_FALSE(isVisible(spy));
}

TEST_F(PageControlCalls, AFailureThrowsWithTheCallsMessageWhileSFalsePasses) {
    for (const HostCallRow& row : rows()) {
        SCOPED_TRACE(row.member);
        session->faults.inject(row.member, Fault::failure(E_FAIL));
        expectComStatusError(row.call, row.message, E_FAIL);
        session->faults.inject(row.member, Fault::failure(S_FALSE));
        EXPECT_NO_THROW(row.call());
    }
}
