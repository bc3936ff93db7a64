// A page object of the system made on a page of the simulated host, as the page holder makes
// it, and the host's view of that page: its controls, the label above each, and showing it.
// The fixture that derives makes its page object with makePage and keeps the host page in
// `page`.
#pragma once

#include "HostApplication.h"

#include "session/PageLabels.h"
#include "ui/PageControl.h"
#include "ui/PropertyPage.h"

#include <atl/ComBSTR.h>
#include <atl/ComObject.h>
#include <atl/ComPtr.h>
#include <sldworks/Constants.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace TestSupport {

// The backgrounds the host shows: a control the page marks invalid, and one it does not.
constexpr LONG invalidLook = 0x7272FA;
constexpr LONG windowColor = 0xFFFFFF;
// The options the page holder gives its pages: OK, Cancel, and the page stays open.
constexpr LONG holderPageOptions = SldWorks::swPropertyManager_OkayButton |
                                   SldWorks::swPropertyManager_CancelButton |
                                   SldWorks::swPropertyManager_LockedPage;

class HostPageFixture : public HostApplication {
protected:
    // A page object of the class and its host page, made through the application.
    template <class Page>
    void makePage(CComPtr<ATL::CComObject<Page>>& made,
                  CComPtr<SldWorks::IPropertyManagerPage2>& hostPage, const char16_t* title,
                  LONG options) {
        ATL::CComObject<Page>* object = nullptr;
        ASSERT_EQ(ATL::CComObject<Page>::CreateInstance(&object), S_OK);
        made = object;
        CComPtr<IDispatch> created;
        LONG errors = -1;
        ASSERT_EQ(application->CreatePropertyManagerPage(
                      CComBSTR(title), options, static_cast<IDispatch*>(object), &errors, &created),
                  S_OK);
        ASSERT_EQ(created.QueryInterface(&hostPage), S_OK);
    }

    swhost::ui::PropertyPage& hostPage() const {
        return *static_cast<swhost::ui::PropertyPage*>(page.p);
    }
    // The host's control (not label) with the id.
    swhost::ui::PageControl& hostControl(LONG id) const { return *hostPage().control(id); }
    // The label the user reads the control with the id by.
    swhost::ui::PageControl& labelOf(LONG id) const {
        for (const auto& labelled : swhost::session::labelledControls(hostPage())) {
            if (labelled.control->id() == id && labelled.labelControl != nullptr) {
                return *labelled.labelControl;
            }
        }
        throw std::logic_error("no label");
    }
    // Shows the page as the user opens it; answers what the page answered its activation.
    HRESULT show() {
        LONG errors = -1;
        EXPECT_EQ(page->Show2(0, &errors), S_OK);
        EXPECT_EQ(errors, 0);
        return hostPage().lastAnswer();
    }

    CComPtr<SldWorks::IPropertyManagerPage2> page;
};

} // namespace TestSupport
