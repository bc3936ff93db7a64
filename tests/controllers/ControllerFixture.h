// A host part with a coordinate system (2), the sketches Triangle (10) and Line (20, with the
// point 21), the document object over it and a tree control beside it, as a project holds
// them. The toolpath "Toolpath" with the segments "A" (on Triangle) and "B" (on Line, from
// point 21) is made through the controllers themselves.
#pragma once

#include "HostApplication.h"
#include "TreeControl.h"

#include "swImplementation/Document.h"
#include "ui/AddSegmentController.h"
#include "ui/AddToolPathController.h"

#include "objects/Application.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ControllersTest {

class ControllerFixture : public TestSupport::HostApplication {
protected:
    std::shared_ptr<SolidWorksImplementation::CoordinateSystem> coordinateSystem() {
        return std::shared_ptr<SolidWorksImplementation::CoordinateSystem>(
            document.createCoordinateSystem(hostDocument->object({2})));
    }
    std::shared_ptr<SolidWorksImplementation::SketchItem> sketch(swhost::model::ObjectId id) {
        return std::shared_ptr<SolidWorksImplementation::SketchItem>(
            document.createSketch(hostDocument->object({id})));
    }
    std::shared_ptr<SolidWorksImplementation::SketchPoint> point(swhost::model::ObjectId id) {
        return std::shared_ptr<SolidWorksImplementation::SketchPoint>(
            document.createSketchPoint(hostDocument->object({id})));
    }

    // Something selected, so that a test sees the controllers clear the selection.
    void selectSomething() {
        hostDocument->state().select(hostDocument->object({10}), {}, false, 64);
        ASSERT_FALSE(hostDocument->state().selection().empty());
    }
    bool nothingSelected() const { return hostDocument->state().selection().empty(); }

    ToolPathValues toolPathValues(const std::string& name) {
        return ToolPathValues{name, 0.04, 0.03, 0.06, 0.002, 0.2, 1e-4, coordinateSystem()};
    }

    void addToolPathWithSegmentsAAndB() {
        ASSERT_EQ(
            AddToolPathController(&document, tree.dispatch()).apply(toolPathValues("Toolpath")),
            "");
        tree.makeCurrent(tree.item(0));
        AddSegmentController segments(&document, tree.dispatch());
        ASSERT_EQ(segments.apply(SegmentValues{"A", 0.05, false, true, sketch(10), nullptr}), "");
        ASSERT_EQ(segments.apply(SegmentValues{"B", 0.07, true, false, sketch(20), point(21)}), "");
    }

    ToolPathModel::ToolPath& toolPath() {
        EXPECT_NE(document.getToolPath(), nullptr);
        return *document.getToolPath();
    }

    swhost::Document* hostDocument = open("storage/part.json");
    SolidWorksImplementation::Document document{CComPtr<SldWorks::IModelDoc2>(hostDocument)};
    TreeControl tree;
};

} // namespace ControllersTest
