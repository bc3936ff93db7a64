// Builds toolpaths and segments whose handles resolve against one test document. A handle
// is made unresolved; it resolves when validated while the document holds its object.
#pragma once

#include "TestDocument.h"
#include "TestSketch.h"

#include "swImplementation/CoordinateSystem.h"
#include "swImplementation/SketchItem.h"
#include "swImplementation/SketchPoint.h"
#include "toolPathModel/ToolPath.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class ModelFixture : public ::testing::Test {
protected:
    using Status = CadAbstractionLayer::ValidityStatus;

    CComPtr<SldWorks::ISketch> addSketch(const std::string& reference) {
        const CComPtr<SldWorks::ISketch> sketch(
            TestSupport::makeTestObject<TestSupport::TestSketch>());
        document->add(reference, sketch);
        return sketch;
    }
    // A point whose host answers `owner` as its sketch (none: the host fails the question).
    void addPoint(const std::string& reference, SldWorks::ISketch* owner) {
        document->add(reference, TestSupport::makeTestObject<TestSupport::TestSketchPoint>(owner));
    }
    void addFeature(const std::string& reference) {
        document->add(reference, TestSupport::makeTestObject<TestSupport::TestFeature>());
    }

    std::shared_ptr<SolidWorksImplementation::SketchItem>
    sketchHandle(const std::string& reference) {
        return std::make_shared<SolidWorksImplementation::SketchItem>(document.p, reference);
    }
    std::shared_ptr<SolidWorksImplementation::SketchPoint>
    pointHandle(const std::string& reference) {
        return std::make_shared<SolidWorksImplementation::SketchPoint>(document.p, reference);
    }
    ToolPathModel::OptionalCoordinateSystem coordinateSystemHandle(const std::string& reference) {
        return std::make_shared<SolidWorksImplementation::CoordinateSystem>(document.p, reference);
    }

    ToolPathModel::Segment makeSegment(const std::string& name, const std::string& sketchReference,
                                       const std::string& pointReference = "") {
        ToolPathModel::OptionalSketchPoint point;
        if (!pointReference.empty()) {
            point = pointHandle(pointReference);
        }
        return ToolPathModel::Segment(name, 0.01, false, true, sketchHandle(sketchReference),
                                      point);
    }
    ToolPathModel::ToolPath makeToolPath(const std::string& name,
                                         std::vector<ToolPathModel::Segment> segments = {},
                                         ToolPathModel::OptionalCoordinateSystem system = {}) {
        return ToolPathModel::ToolPath(name, 0.05, 0.02, 0.05, 0.001, 0.1, 1e-5, system,
                                       std::move(segments));
    }

    static std::vector<std::string> segmentNames(const ToolPathModel::ToolPath& path) {
        std::vector<std::string> names;
        for (const auto& s : path.getSegments()) {
            names.push_back(s.getName());
        }
        return names;
    }

    // Declared first so that it outlives every handle that points at it.
    CComPtr<TestSupport::TestDocument> document =
        TestSupport::makeTestObject<TestSupport::TestDocument>();
};
