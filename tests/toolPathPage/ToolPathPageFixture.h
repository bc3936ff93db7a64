// The storage part (coordinate system 2, sketches 10 and 20) open in the simulated host, its
// document object, a tree control beside it as a project holds them, and the toolpath page
// made as its holder makes it: a page object, its host page, and the page's controls.
#pragma once

#include "HostApplication.h"
#include "TreeControl.h"

#include "swImplementation/Document.h"
#include "ui/PageControl.h"
#include "ui/PropertyPage.h"
#include "ui/ToolPathPropertyPageHandler.h"

#include <atl/ComBSTR.h>
#include <atl/ComObject.h>
#include <atl/ComPtr.h>

#include <gtest/gtest.h>

#include <memory>

namespace ToolPathPageTest {

constexpr LONG invalidLook = 0x7272FA;
constexpr LONG windowColor = 0xFFFFFF;
constexpr LONG messageShown = 4;
constexpr LONG messageHidden = 1;

enum ControlId : LONG {
    name = 0,
    coordinateSystemBox = 1,
    clearanceHeight = 2,
    retractHeight = 3,
    tcpSpeed = 4,
    toolHeight = 5,
    tolerance = 6,
    freeMovementSpeed = 7,
};

class ToolPathPageFixture : public TestSupport::HostApplication {
protected:
    void SetUp() override { makePage(handler, page); }

    // A page object of the class with its host page and its controls created.
    template <class Page>
    void makePage(CComPtr<ATL::CComObject<Page>>& made,
                  CComPtr<SldWorks::IPropertyManagerPage2>& hostPage) {
        ATL::CComObject<Page>* object = nullptr;
        ASSERT_EQ(ATL::CComObject<Page>::CreateInstance(&object), S_OK);
        made = object;
        CComPtr<IDispatch> created;
        LONG errors = -1;
        ASSERT_EQ(application->CreatePropertyManagerPage(
                      CComBSTR(u"Toolpath"), 0, static_cast<IDispatch*>(object), &errors, &created),
                  S_OK);
        ASSERT_EQ(created.QueryInterface(&hostPage), S_OK);
        made->createControls(hostPage, &document);
    }

    swhost::ui::PropertyPage& hostPage() const {
        return *static_cast<swhost::ui::PropertyPage*>(page.p);
    }
    swhost::ui::PageControl& hostControl(LONG id) const { return *hostPage().control(id); }

    // Shows the page with the controller, as the holder does; answers the activation's answer.
    HRESULT show(std::shared_ptr<IToolPathController> controller) {
        handler->setController(std::move(controller));
        LONG errors = -1;
        EXPECT_EQ(page->Show2(0, &errors), S_OK);
        EXPECT_EQ(errors, 0);
        return hostPage().lastAnswer();
    }

    CComPtr<IDispatch> hostCoordinateSystem() const { return hostDocument->object({2}); }

    swhost::Document* hostDocument = open("storage/part.json");
    SolidWorksImplementation::Document document{CComPtr<SldWorks::IModelDoc2>(hostDocument)};
    ControllersTest::TreeControl tree;
    CComPtr<ATL::CComObject<Ui::Details::ToolPathPropertyPageHandler>> handler;
    CComPtr<SldWorks::IPropertyManagerPage2> page;
};

} // namespace ToolPathPageTest
