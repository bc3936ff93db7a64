// An open part in the simulated host with a page of the framework on it, before the page is
// shown: the test adds its controls, then shows the page and acts on it as the user.
#pragma once

#include "HostPageFixture.h"
#include "TestPage.h"

#include "swImplementation/Document.h"

#include <atl/ComObject.h>
#include <atl/ComPtr.h>

#include <memory>

class PageFixture : public TestSupport::HostPageFixture {
protected:
    void SetUp() override {
        hostDocument = open("handles/part.json");
        document = std::make_unique<SolidWorksImplementation::Document>(
            CComPtr<SldWorks::IModelDoc2>(hostDocument));
        makePage(handler, page, u"Toolpath", TestSupport::holderPageOptions);
        ASSERT_TRUE(page);
        handler->setPage(page, document.get());
    }

    // A coordinate system of the part, to pick into a box.
    CComPtr<IDispatch> coordinateSystem(swhost::model::ObjectId id = 2) const {
        return hostDocument->object({id});
    }

    swhost::Document* hostDocument = nullptr;
    std::unique_ptr<SolidWorksImplementation::Document> document;
    CComPtr<ATL::CComObject<TestPage>> handler;
};
