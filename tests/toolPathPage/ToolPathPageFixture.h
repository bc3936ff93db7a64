// The storage part (coordinate system 2, sketches 10 and 20) open in the simulated host, its
// document object, a tree control beside it as a project holds them, and the toolpath page
// made as its holder makes it: a page object, its host page, and the page's controls.
#pragma once

#include "HostPageFixture.h"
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

using TestSupport::invalidLook;
using TestSupport::windowColor;
constexpr LONG messageShown = SldWorks::swImportantMessageBox;
constexpr LONG messageHidden = SldWorks::swMessageBoxHidden;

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

class ToolPathPageFixture : public TestSupport::HostPageFixture {
protected:
    void SetUp() override { makePage(handler, page); }

    // A page object of the class with its host page and its controls created.
    template <class Page>
    void makePage(CComPtr<ATL::CComObject<Page>>& made,
                  CComPtr<SldWorks::IPropertyManagerPage2>& hostPage) {
        HostPageFixture::makePage(made, hostPage, u"Toolpath", 0);
        ASSERT_TRUE(hostPage);
        made->createControls(hostPage, &document);
    }

    // Shows the page with the controller, as the holder does; answers the activation's answer.
    HRESULT show(std::shared_ptr<IToolPathController> controller) {
        handler->setController(std::move(controller));
        return HostPageFixture::show();
    }

    CComPtr<IDispatch> hostCoordinateSystem() const { return hostDocument->object({2}); }

    swhost::Document* hostDocument = open("storage/part.json");
    SolidWorksImplementation::Document document{CComPtr<SldWorks::IModelDoc2>(hostDocument)};
    ControllersTest::TreeControl tree;
    CComPtr<ATL::CComObject<Ui::Details::ToolPathPropertyPageHandler>> handler;
};

} // namespace ToolPathPageTest
