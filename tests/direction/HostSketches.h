// A host application with the direction documents, published as the connected application,
// and the host objects of those documents by their ids.
#pragma once

#include "objects/Application.h"

#include "utils/SldAppWrapper.h"

#include <atl/ComPtr.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

class HostSketches : public ::testing::Test {
protected:
    HostSketches() { SldAppWrapper::set(application.p); }
    ~HostSketches() override { SldAppWrapper::reset(); }

    swhost::Document* open(const std::string& name) {
        return application->open(std::string(DIRECTION_DATA_DIR) + "/" + name);
    }
    swhost::Session& session() { return application->session(); }

    // The components leading to the object, then the object's own id.
    template <class Interface>
    static CComPtr<Interface> object(swhost::Document* document,
                                     std::initializer_list<swhost::model::ObjectId> ids) {
        const auto found = document->object(std::vector<swhost::model::ObjectId>(ids));
        CComPtr<Interface> cast;
        EXPECT_TRUE(found && SUCCEEDED(found.QueryInterface(&cast)))
            << "object " << *(ids.end() - 1);
        return cast;
    }

    CComPtr<swhost::Application> application = swhost::Application::create();
};
