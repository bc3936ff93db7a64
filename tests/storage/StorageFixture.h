// A host application with the storage test part open, the document object over it, and the
// toolpath the tests store: a coordinate system, segment A without and segment B with a start
// point; the stream it is stored as and the crafting helpers come with it (StoredStreams.h).
#pragma once

#include "HostApplication.h"
#include "StoredStreams.h"

#include "swImplementation/Document.h"
#include "swImplementation/StorageStreamName.h"

#include "objects/Application.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
