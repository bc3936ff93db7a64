// A host application with one document open and published to the system, and toolpaths made
// on its sketches with handles as the pages make them from a selection.
#pragma once

#include "objects/Application.h"
#include "swImplementation/HandleFactories.h"
#include "toolPathModel/ToolPath.h"
#include "utils/SldAppWrapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

inline std::string testData(const std::string& name) {
    return std::string(TOOLPATH_TEST_DATA) + "/" + name;
}

class HostToolPath : public ::testing::Test {
protected:
    explicit HostToolPath(const std::string& documentFile)
        : application(swhost::Application::create()),
          document(application->open(testData(documentFile))) {
        SldAppWrapper::set(application);
    }
    ~HostToolPath() override { SldAppWrapper::reset(); }

    gsl::not_null<std::shared_ptr<SolidWorksImplementation::SketchItem>>
    sketch(swhost::model::ObjectId id) const {
        return std::shared_ptr<SolidWorksImplementation::SketchItem>(
            SolidWorksImplementation::makeSketchItemFromSelection(document, objectOf(id)));
    }
    std::shared_ptr<SolidWorksImplementation::SketchPoint> point(swhost::model::ObjectId id) const {
        return SolidWorksImplementation::makeSketchPointFromSelection(document, objectOf(id));
    }

    // Heights and speeds of the worked example: clearance 30 mm, retract 20 mm, tool 1 mm,
    // cutting at 3000 mm/min and moving freely at 6000 mm/min.
    static ToolPathModel::ToolPath
    toolPath(std::vector<ToolPathModel::Segment> segments,
             ToolPathModel::OptionalCoordinateSystem system = boost::none) {
        return ToolPathModel::ToolPath("Toolpath", 0.03, 0.02, 0.05, 0.001, 0.1, 0.0001, system,
                                       std::move(segments));
    }

    CComPtr<IDispatch> objectOf(swhost::model::ObjectId id) const {
        const CComPtr<IDispatch> found = document->object({id});
        EXPECT_TRUE(found) << "no object " << id;
        return found;
    }

    CComPtr<swhost::Application> application;
    swhost::Document* document;
};
