// A simulated host application for one test, with documents opened from tests/data and the
// host objects in them by their ids.
#pragma once

#include "TestData.h"

#include "objects/Application.h"

#include <atl/ComPtr.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TestSupport {

class HostApplication : public ::testing::Test {
protected:
    // The file of tests/data, e.g. "handles/part.json", opened and made the active document.
    swhost::Document* open(const std::string& name, bool withView = true) {
        return application->open(testData(name), withView);
    }

    swhost::Session& session() { return application->session(); }

    // The host object the ids name in the document (components first, then the object's own),
    // as the interface.
    template <class Interface>
    static CComPtr<Interface> object(swhost::Document* document,
                                     const std::vector<swhost::model::ObjectId>& ids) {
        const CComPtr<IDispatch> found = document->object(ids);
        CComPtr<Interface> cast;
        EXPECT_TRUE(found && SUCCEEDED(found.QueryInterface(&cast)))
            << "object " << (ids.empty() ? 0 : ids.back());
        return cast;
    }

    CComPtr<swhost::Application> application = swhost::Application::create();
};

} // namespace TestSupport
