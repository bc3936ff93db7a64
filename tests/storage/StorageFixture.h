// A host application with the storage test part open, the document object over it, and the
// toolpath the tests store: a coordinate system, segment A without and segment B with a start
// point. Also the stream that toolpath is stored as, and helpers to craft damaged copies.
#pragma once

#include "HostApplication.h"
#include "TestData.h"

#include "swImplementation/Document.h"
#include "swImplementation/StorageStreamName.h"

#include "objects/Application.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

inline std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file.good()) << path;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The stream as stored for the sample toolpath.
inline std::string goldenStream() {
    return readFile(TestSupport::testData("storage/toolpath-two-segments.stream"));
}

// The text with the first occurrence of the token replaced.
inline std::string replaced(std::string text, const std::string& token, const std::string& by) {
    const std::size_t at = text.find(token);
    EXPECT_NE(at, std::string::npos) << token;
    return at == std::string::npos ? text : text.replace(at, token.size(), by);
}

// The 28-byte header in front of the archive, with any version.
inline std::string versionHeader(std::int64_t version) {
    std::string bytes = "PelkoDocumentVersion";
    for (int i = 0; i < 8; ++i) {
        bytes += static_cast<char>((static_cast<std::uint64_t>(version) >> (8 * i)) & 0xFF);
    }
    return bytes;
}

class StorageFixture : public TestSupport::HostApplication {
protected:
    CComPtr<IDispatch> hostObject(swhost::model::ObjectId id) { return hostDocument->object({id}); }

    ToolPathModel::ToolPath sampleToolPath() {
        using namespace SolidWorksImplementation;
        auto system =
            std::shared_ptr<CoordinateSystem>(document.createCoordinateSystem(hostObject(2)));
        ToolPathModel::Segment a("A", 0.05, false, true,
                                 std::shared_ptr<SketchItem>(document.createSketch(hostObject(10))),
                                 {});
        ToolPathModel::Segment b(
            "B", 0.07, true, false,
            std::shared_ptr<SketchItem>(document.createSketch(hostObject(20))),
            std::shared_ptr<SketchPoint>(document.createSketchPoint(hostObject(21))));
        return ToolPathModel::ToolPath("Toolpath", 0.05, 0.02, 0.05, 0.001, 0.1, 1e-5, system,
                                       {a, b});
    }

    bool hasStream() const {
        return hostDocument->model().storage.count(SolidWorksImplementation::toolPathStorageName) >
               0;
    }
    std::string stream() const {
        const auto& bytes =
            hostDocument->model().storage.at(SolidWorksImplementation::toolPathStorageName);
        return std::string(bytes.begin(), bytes.end());
    }
    void setStream(const std::string& bytes) {
        hostDocument->model().storage[SolidWorksImplementation::toolPathStorageName] =
            std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    }
    int requests() const {
        return hostDocument->state().storageRequests(SolidWorksImplementation::toolPathStorageName);
    }
    int releases() const {
        return hostDocument->state().storageReleases(SolidWorksImplementation::toolPathStorageName);
    }

    swhost::Document* hostDocument = open("storage/part.json");
    SolidWorksImplementation::Document document{CComPtr<SldWorks::IModelDoc2>(hostDocument)};
};
