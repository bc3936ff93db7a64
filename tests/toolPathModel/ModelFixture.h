// Builds toolpaths and segments whose handles resolve against a host document. Every name a
// test uses stands for an object of tests/data/handles/lines.json: one the test added stays in
// the document, any other is deleted before the handle is made, so its reference finds nothing.
// Lookups go through a recorder, so a test can see what was resolved and in which order.
#pragma once

#include "HostApplication.h"
#include "RecordingDocument.h"

#include "objects/Application.h"
#include "swImplementation/CoordinateSystem.h"
#include "swImplementation/PersistentReference.h"
#include "swImplementation/SketchItem.h"
#include "swImplementation/SketchPoint.h"
#include "toolPathModel/ToolPath.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ModelFixture : public TestSupport::HostApplication {
protected:
    using Status = CadAbstractionLayer::ValidityStatus;
    using ObjectId = swhost::model::ObjectId;

    CComPtr<SldWorks::ISketch> addSketch(const std::string& reference) {
        return live<SldWorks::ISketch>(name(reference, take(freeSketches)));
    }
    // A point of the owner sketch; without an owner, a point whose host cannot tell its sketch.
    void addPoint(const std::string& reference, SldWorks::ISketch* owner) {
        if (owner == nullptr) {
            session().faults.inject("ISketchPoint::IGetSketch", swhost::Fault::nullObject(), 100);
            name(reference, pointOf(take(freeSketches)));
            return;
        }
        for (const auto& [sketchName, sketch] : named) {
            if (live<SldWorks::ISketch>(sketch.id) == owner) {
                name(reference, pointOf(sketch.id));
                return;
            }
        }
        ADD_FAILURE() << "the owner is no sketch of the fixture";
    }
    void addFeature(const std::string& reference) { name(reference, take(freeFrames)); }
    // Deletes the object from the document.
    void remove(const std::string& reference) { host->model().remove(named.at(reference).id); }

    std::shared_ptr<SolidWorksImplementation::SketchItem>
    sketchHandle(const std::string& reference) {
        return std::make_shared<SolidWorksImplementation::SketchItem>(
            document.p, textOf(reference, freeSketches));
    }
    std::shared_ptr<SolidWorksImplementation::SketchPoint>
    pointHandle(const std::string& reference) {
        if (named.count(reference) == 0) {
            name(reference, pointOf(take(freeSketches)));
            remove(reference);
        }
        return std::make_shared<SolidWorksImplementation::SketchPoint>(document.p,
                                                                       named.at(reference).text);
    }
    ToolPathModel::OptionalCoordinateSystem coordinateSystemHandle(const std::string& reference) {
        return std::make_shared<SolidWorksImplementation::CoordinateSystem>(
            document.p, textOf(reference, freeFrames));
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

    // The names whose references were looked up, oldest first.
    std::vector<std::string> lookups() const {
        std::vector<std::string> names;
        for (const std::string& text : document->lookups()) {
            names.push_back(nameOf(text));
        }
        return names;
    }
    void clearLookups() { document->clearLookups(); }

private:
    struct Named {
        ObjectId id;
        std::string text;
    };

    static ObjectId pointOf(ObjectId sketch) { return sketch + 1; }

    static ObjectId take(std::deque<ObjectId>& pool) {
        const ObjectId id = pool.front();
        pool.pop_front();
        return id;
    }

    // Empty for a deleted object or one without the interface.
    template <class Interface> CComPtr<Interface> live(ObjectId id) const {
        CComPtr<Interface> object;
        if (const CComPtr<IDispatch> found = host->object({id})) {
            found.QueryInterface(&object);
        }
        return object;
    }

    std::string referenceText(ObjectId id) const {
        if (const auto sketch = live<SldWorks::ISketch>(id)) {
            return SolidWorksImplementation::getPersistentReferenceString(host, sketch.p);
        }
        if (const auto point = live<SldWorks::ISketchPoint>(id)) {
            return SolidWorksImplementation::getPersistentReferenceString(host, point.p);
        }
        return SolidWorksImplementation::getPersistentReferenceString(
            host, live<SldWorks::IFeature>(id).p);
    }

    ObjectId name(const std::string& reference, ObjectId id) {
        EXPECT_EQ(named.count(reference), 0u) << reference << " is named twice";
        named[reference] = {id, referenceText(id)};
        return id;
    }

    // The text of a name; a name no test added stands for a deleted object.
    std::string textOf(const std::string& reference, std::deque<ObjectId>& pool) {
        if (named.count(reference) == 0) {
            name(reference, take(pool));
            remove(reference);
        }
        return named.at(reference).text;
    }

    std::string nameOf(const std::string& text) const {
        for (const auto& [reference, object] : named) {
            if (object.text == text) {
                return reference;
            }
        }
        return text;
    }

    std::deque<ObjectId> freeSketches{10, 20, 30, 40, 50, 60};
    std::deque<ObjectId> freeFrames{2, 3};
    std::map<std::string, Named> named;

protected:
    // Declared before the handles of every test, so that they outlive them.
    swhost::Document* host = open("handles/lines.json");
    CComPtr<ModelTestSupport::RecordingDocument> document{
        new ModelTestSupport::RecordingDocument(host)};
};
