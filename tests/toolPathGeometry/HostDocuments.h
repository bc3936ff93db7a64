// A host application with the geometry documents, published as the connected application,
// and the host objects of those documents by their ids.
#pragma once

#include "objects/Application.h"

#include "toolPathModel/Point.h"
#include "utils/SldAppWrapper.h"

#include <atl/ComPtr.h>
#include <sldworks/SldWorks.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

class HostDocuments : public ::testing::Test {
protected:
    HostDocuments() { SldAppWrapper::set(application.p); }
    ~HostDocuments() override { SldAppWrapper::reset(); }

    swhost::Document* open(const std::string& name) {
        return application->open(std::string(GEOMETRY_DATA_DIR) + "/" + name);
    }
    swhost::Session& session() { return application->session(); }

    // The components leading to the object, then the object's own id.
    template <class Interface>
    CComPtr<Interface> object(swhost::Document* document,
                              std::initializer_list<swhost::model::ObjectId> ids) {
        const auto found = document->object(std::vector<swhost::model::ObjectId>(ids));
        CComPtr<Interface> cast;
        EXPECT_TRUE(found && SUCCEEDED(found.QueryInterface(&cast)))
            << "object " << *(ids.end() - 1);
        return cast;
    }

    CComPtr<swhost::Application> application = swhost::Application::create();
};

// Coordinates in millimetres or metres, as the test states them.
struct Xyz {
    double x;
    double y;
    double z;
};

inline std::string describe(const Xyz& p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) +
           ")";
}

template <class Value> std::vector<Xyz> coordinatesOf(const std::vector<Value>& values) {
    std::vector<Xyz> coordinates;
    for (const auto& value : values) {
        coordinates.push_back({value.getX(), value.getY(), value.getZ()});
    }
    return coordinates;
}

inline void expectCoordinates(const std::vector<Xyz>& actual, const std::vector<Xyz>& expected,
                              double tolerance) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t k = 0; k < actual.size(); ++k) {
        EXPECT_NEAR(actual[k].x, expected[k].x, tolerance) << "point " << k;
        EXPECT_NEAR(actual[k].y, expected[k].y, tolerance) << "point " << k;
        EXPECT_NEAR(actual[k].z, expected[k].z, tolerance) << "point " << k;
    }
}
