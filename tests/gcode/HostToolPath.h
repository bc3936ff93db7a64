// A host application with one document open and published to the system, and toolpaths made
// on its sketches with handles as the pages make them from a selection.
#pragma once

#include "HostApplication.h"
#include "PublishedApplication.h"

#include "objects/Application.h"
#include "swImplementation/HandleFactories.h"
#include "toolPathModel/ToolPath.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class HostToolPath : public TestSupport::HostApplication {
protected:
    // A file of tests/data, e.g. "gcode/two-lines.json".
    explicit HostToolPath(const std::string& documentFile) : document(open(documentFile)) {}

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

    swhost::Document* document;

private:
    TestSupport::PublishedApplication published{application};
};
