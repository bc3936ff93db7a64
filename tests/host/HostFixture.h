// An application with documents opened from the test data, and the host objects in them.
#pragma once

#include "HostValues.h"
#include "TempFolder.h"

#include "objects/Application.h"

#include <vector>

class HostFixture : public ::testing::Test {
protected:
    swhost::Document* open(const std::string& name, bool withView = true) {
        return app->open(testData(name), withView);
    }

    // The host object the ids name in the document (components first), as the interface.
    template <class Interface>
    CComPtr<Interface> object(swhost::Document* document,
                              const std::vector<swhost::model::ObjectId>& ids) {
        const CComPtr<IDispatch> found = document->object(ids);
        EXPECT_NE(found, nullptr);
        return as<Interface>(found);
    }

    swhost::Session& session() { return app->session(); }

    CComPtr<swhost::Application> app = swhost::Application::create();
};
