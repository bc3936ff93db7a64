// An open part in the simulated host with a page of the framework on it, before the page is
// shown: the test adds its controls, then shows the page and acts on it as the user.
#pragma once

#include "HostApplication.h"
#include "TestPage.h"

#include "swImplementation/Document.h"
#include "ui/PageControl.h"
#include "ui/PropertyPage.h"

#include <atl/ComBSTR.h>
#include <atl/ComObject.h>
#include <atl/ComPtr.h>

#include <memory>

class PageFixture : public TestSupport::HostApplication {
protected:
    void SetUp() override {
        hostDocument = open("handles/part.json");
        document = std::make_unique<SolidWorksImplementation::Document>(
            CComPtr<SldWorks::IModelDoc2>(hostDocument));
        ATL::CComObject<TestPage>* made = nullptr;
        ASSERT_EQ(ATL::CComObject<TestPage>::CreateInstance(&made), S_OK);
        handler = made;
        CComPtr<IDispatch> created;
        LONG errors = -1;
        ASSERT_EQ(application->CreatePropertyManagerPage(
                      CComBSTR(u"Toolpath"), 7, static_cast<IDispatch*>(made), &errors, &created),
                  S_OK);
        ASSERT_EQ(created.QueryInterface(&page), S_OK);
        handler->setPage(page, document.get());
    }

    swhost::ui::PropertyPage& hostPage() const {
        return *static_cast<swhost::ui::PropertyPage*>(page.p);
    }
    // The host's control (not label) with the id.
    swhost::ui::PageControl& hostControl(LONG id) const { return *hostPage().control(id); }
    // The label added right before the control with the id.
    swhost::ui::PageControl& labelOf(LONG id) const {
        const auto& controls = hostPage().controls();
        for (std::size_t i = 1; i < controls.size(); ++i) {
            if (controls[i]->id() == id && controls[i]->type() != 1) {
                return *controls[i - 1];
            }
        }
        throw std::logic_error("no label");
    }
    void show() {
        LONG errors = -1;
        ASSERT_EQ(page->Show2(0, &errors), S_OK);
        ASSERT_EQ(errors, 0);
    }
    // A coordinate system of the part, to pick into a box.
    CComPtr<IDispatch> coordinateSystem(swhost::model::ObjectId id = 2) const {
        return hostDocument->object({id});
    }

    swhost::Document* hostDocument = nullptr;
    std::unique_ptr<SolidWorksImplementation::Document> document;
    CComPtr<ATL::CComObject<TestPage>> handler;
    CComPtr<SldWorks::IPropertyManagerPage2> page;
};
