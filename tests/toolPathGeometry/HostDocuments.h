// A host application with the geometry documents, published as the connected application,
// and the host objects of those documents by their ids.
#pragma once

#include "HostApplication.h"
#include "PublishedApplication.h"

#include "toolPathModel/Point.h"

#include <string>
#include <vector>

class HostDocuments : public TestSupport::HostApplication {
protected:
    // A file of tests/data/geometry.
    swhost::Document* open(const std::string& name) {
        return HostApplication::open("geometry/" + name);
    }

private:
    TestSupport::PublishedApplication published{application};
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
