/*
 * Checks that edits to a model show through the host's interfaces while its document is open. The
 * Editing fixture builds a small part, opens it in the application and keeps the model objects, so
 * that a test can change the model and then ask the host about the same ids. Some tests edit
 * through document->model(), others work on the part directly or place it in an assembly.
 */
#include "HostApplication.h"
#include "HostValues.h"

#include "model/Editing.h"

#include <sldworks/Constants.h>
#include <sldworks/Features.h>
#include <sldworks/Sketch.h>

using namespace swhost;
using geometry::Vec3;

namespace {

// A part built in C++: an open run of two lines on the front plane.
class Editing : public TestSupport::HostApplication {
protected:
    // The order matters: the sketch needs its plane, the lines need their points, and the part is
    // opened once it is complete. The corners form a right triangle whose third side is missing,
    // so the run is open.
    void SetUp() override {
        part = model::newDocument(SldWorks::swDocPART);
        plane = model::addPlane(*part, "Front Plane");
        sketch = model::addSketch(*part, "Sketch1", plane);
        corner = {model::addPoint(*part, sketch, {0, 0, 0}),
                  model::addPoint(*part, sketch, {0.01, 0, 0}),
                  model::addPoint(*part, sketch, {0.01, 0.01, 0})};
        model::addLine(*part, *sketch, corner[0], corner[1]);
        model::addLine(*part, *sketch, corner[1], corner[2]);
        document = application->open(part);
    }
    // Returns the number of contours and whether the first one is closed; further contours affect
    // only the count. Without contours the flag is false.
    std::pair<LONG, bool> contours() {
        const auto host = object<SldWorks::ISketch>(document, {sketch->id});
        LONG count = 0;
        EXPECT_EQ(host->GetSketchContourCount(&count), S_OK);
        CComVariant list;
        EXPECT_EQ(host->GetSketchContours(&list), S_OK);
        VARIANT_BOOL closed = VARIANT_FALSE;
        if (count > 0) {
            // The array keeps its own reference to the element, and the variant releases the array
            // at the end of the method.
            as<SldWorks::ISketchContour>(static_cast<IDispatch**>(list.parray->pvData)[0])
                ->IsClosed(&closed);
        }
        return {count, closed != VARIANT_FALSE};
    }

    std::shared_ptr<model::Document> part;
    std::shared_ptr<model::RefPlane> plane;
    std::shared_ptr<model::Sketch> sketch;
    std::vector<std::shared_ptr<model::SketchPoint>> corner;
    Document* document = nullptr;
};

} // namespace

TEST_F(Editing, SegmentsAddedAndRemovedChangeTheContoursTheHostReports) {
    EXPECT_EQ(contours(), std::make_pair(LONG{1}, false));
    // Uses the existing corner points rather than new ones at the same positions, so the three
    // lines join into one closed contour.
    const auto closing = model::addLine(document->model(), *sketch, corner[2], corner[0]);
    EXPECT_EQ(contours(), std::make_pair(LONG{1}, true));
    const auto point = model::addPoint(document->model(), sketch, {0.05, 0, 0});
    const auto away = model::addPoint(document->model(), sketch, {0.05, 0.01, 0});
    // A half circle of radius 0.005 about (0.05, 0.005), away from the triangle. It shares no
    // point with the lines and so counts as a second contour.
    model::addArc(document->model(), *sketch, {0.05, 0.005, 0}, {0, 0, 1}, point, away);
    EXPECT_EQ(contours().first, 2);
    document->model().remove(closing->id);
    EXPECT_EQ(contours(), std::make_pair(LONG{2}, false));
}

TEST_F(Editing, DeletedAndSuppressedObjectsAsTheAddInSeesThem) {
    // Fetched before the changes on purpose: the same interface must report the later suppression
    // and still answer for its name after the sketch is removed.
    const auto feature = object<SldWorks::IFeature>(document, {sketch->id});
    model::setSuppressed(document->model(), sketch->id, true);
    VARIANT_BOOL suppressed = VARIANT_FALSE;
    ASSERT_EQ(feature->IsSuppressed(&suppressed), S_OK);
    EXPECT_EQ(suppressed, VARIANT_TRUE);
    // A sketch point cannot be suppressed, so asking for it is an error and not silently ignored.
    EXPECT_THROW(model::setSuppressed(document->model(), corner[0]->id, true),
                 std::invalid_argument);

    document->model().remove(sketch->id);
    EXPECT_EQ(document->object({sketch->id}), nullptr);
    // Removing a sketch takes its points along.
    EXPECT_EQ(document->object({corner[0]->id}), nullptr);
    CComBSTR name;
    EXPECT_EQ(feature->get_Name(&name), S_OK);
}

TEST_F(Editing, FindAnswersEveryLiveObjectByItsIdAndNoRemovedOne) {
    const auto frame = model::addCoordinateSystem(*part, "Frame");
    const auto face = model::addFace(*part, "Face");
    const auto line = sketch->segments.front();
    const std::shared_ptr<model::ModelObject> live[] = {plane, frame, face, sketch, corner[1], line};
    for (const auto& object : live) {
        EXPECT_EQ(part->find(object->id), object) << object->id;
    }
    part->remove(corner[1]->id);
    EXPECT_EQ(part->find(corner[1]->id), nullptr);
    part->remove(sketch->id);
    // The shared pointers held by the test keep the removed objects alive, so their ids can still
    // be read. The list type is written out because its elements point to different classes.
    for (const auto& gone : std::initializer_list<std::shared_ptr<model::ModelObject>>{
             sketch, corner[0], line}) {
        EXPECT_EQ(part->find(gone->id), nullptr) << gone->id;
    }
    EXPECT_EQ(part->find(plane->id), plane);
    // This id has not been handed out yet, so nothing may answer to it.
    EXPECT_EQ(part->find(part->nextId), nullptr);
}

TEST_F(Editing, AComponentAddedToAnAssemblyPlacesItsDocument) {
    auto assembly = model::newDocument(SldWorks::swDocASSEMBLY);
    const auto component =
        model::addComponent(*assembly, "Part1-1", part, "part.json",
                            geometry::Transform({1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0.5}, 1.0));
    Document* opened = application->open(assembly);
    // The id path leads through the component into the part it places. The steps below go from the
    // point to its sketch, then to the component and its transform, so the placement must be
    // carried along at each step.
    const auto point = object<SldWorks::ISketchPoint>(opened, {component->id, corner[1]->id});
    ASSERT_NE(point, nullptr);
    CComPtr<SldWorks::ISketch> ofPoint;
    ASSERT_EQ(point->IGetSketch(&ofPoint), S_OK);
    CComPtr<SldWorks::IComponent2> placed;
    ASSERT_EQ(as<SldWorks::IEntity>(ofPoint.p)->IGetComponent2(&placed), S_OK);
    CComPtr<SldWorks::IMathTransform> transform;
    ASSERT_EQ(placed->get_Transform2(&transform), S_OK);
    // Nine rotation values come first, then the translation, so index 11 is z, the 0.5 given
    // above.
    EXPECT_EQ(arrayDataOf(transform.p)[11], 0.5);
}
