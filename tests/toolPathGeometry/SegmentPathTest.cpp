/*
 * Turns sketches of a part and of an assembly into path points and compares position, direction
 * and normal with values worked out by hand. createPathPoints and its coordinate system variant
 * are given points directly; tessellateSegment goes the whole way from a selected sketch through a
 * tool path. The fixture builds the segment and the tool path around it, and expectPath does the
 * comparing. Input is in metres and positions come out in millimetres. The last tests cover
 * sketches without a plane and host calls that fail while the plane is looked up.
 */
#include "HostDocuments.h"

#include "swImplementation/HandleFactories.h"
#include "toolPathModel/SegmentPath.h"
#include "utils/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using SldWorks::ISketch;
using swhost::Fault;
using swhost::model::ObjectId;
using ToolPathModel::Segment;
using ToolPathModel::ToolPath;

namespace {

// Ids in sketches.json, which the fixture opens as part.
constexpr ObjectId lineSketch = 160;
constexpr ObjectId tiltedPlaneSketch = 170;
constexpr ObjectId faceSketch = 180;
constexpr ObjectId sketch3D = 200;
constexpr ObjectId constructionSketch3D = 210;
constexpr ObjectId coordinateSystem = 30;
// In the assembly: the component, then the sketch of its part.
constexpr ObjectId component = 1;
// These two are found through the component, so they are given as a pair such as {component,
// componentPlaneSketch}.
constexpr ObjectId componentPlaneSketch = 3;
constexpr ObjectId componentFaceSketch = 7;

// The part is opened anew for each test; tests that need the assembly open it themselves.
class SegmentPath : public HostDocuments {
protected:
    // The ids form a path to the sketch: one id in a part, component and sketch in an assembly. No
    // start point is set, so the chaining decides where the path begins.
    Segment segmentOn(swhost::Document* document, std::initializer_list<ObjectId> sketchIds) {
        auto sketch = SolidWorksImplementation::makeSketchItemFromSelection(
            document, object<IDispatch>(document, sketchIds));
        return Segment("Segment1", 0.01, false, true, std::shared_ptr(std::move(sketch)),
                       ToolPathModel::OptionalSketchPoint());
    }

    // An empty frame leaves the path in the document's own coordinates; a given one makes the
    // positions and directions relative to it.
    ToolPath toolPathWith(const Segment& segment, ToolPathModel::OptionalCoordinateSystem frame) {
        return ToolPath("Path1", 0.05, 0.01, 0.1, 0.0, 0.2, 1e-5, std::move(frame), {segment});
    }

    std::shared_ptr<SolidWorksImplementation::CoordinateSystem> frameOf(swhost::Document* document,
                                                                        ObjectId id) {
        return SolidWorksImplementation::makeCoordinateSystemFromSelection(
            document, object<IDispatch>(document, {id}));
    }

    // One normal is expected for the whole path, since a flat sketch has the same one at each
    // point.
    static void expectPath(const std::vector<PathPoint>& path, const std::vector<Xyz>& positions,
                           const std::vector<Xyz>& directions, const Xyz& normal) {
        std::vector<Xyz> actualPositions;
        std::vector<Xyz> actualDirections;
        std::vector<Xyz> actualNormals;
        for (const auto& point : path) {
            actualPositions.push_back(
                {point.position.getX(), point.position.getY(), point.position.getZ()});
            actualDirections.push_back(
                {point.direction.getX(), point.direction.getY(), point.direction.getZ()});
            actualNormals.push_back(
                {point.normal.getX(), point.normal.getY(), point.normal.getZ()});
        }
        {
            // The braces end this trace before the next begins. A wrong count stops just the
            // helper it is found in, so the directions and normals are still compared.
            SCOPED_TRACE("positions");
            expectCoordinates(actualPositions, positions, 1e-9);
        }
        {
            SCOPED_TRACE("directions");
            expectCoordinates(actualDirections, directions, 1e-12);
        }
        SCOPED_TRACE("normals");
        // This list is as long as the path, so the number of points is really tested by the
        // positions above.
        expectCoordinates(actualNormals, std::vector<Xyz>(path.size(), normal), 1e-12);
    }

    swhost::Document* part = open("sketches.json");
};

const Xyz alongX{1, 0, 0};
const Xyz alongZ{0, 0, 1};
const Xyz minusY{0, -1, 0};

} // namespace

TEST_F(SegmentPath, PointsBecomeMillimetresWithStepsAndTheSketchNormal) {
    const auto sketch = object<ISketch>(part, {lineSketch});
    const std::vector<Point> points{Point(0, 0, 0), Point(0.001, 0, 0), Point(0.001, 0.002, 0)};

    // Each direction is the unit step to the next point, and the last point repeats the one before
    // it. From (1, 0, 0) to (1, 2, 0) that is (0, 1, 0), which therefore appears twice.
    expectPath(createPathPoints(points, sketch.p), {{0, 0, 0}, {1, 0, 0}, {1, 2, 0}},
               {{1, 0, 0}, {0, 1, 0}, {0, 1, 0}}, alongZ);
    // In the frame of a coordinate system moved by 10 mm along x the steps stay in metres.
    expectPath(
        createPathPointsInCoordinateSystem(points, sketch.p, frameOf(part, coordinateSystem)),
        {{-10, 0, 0}, {-9, 0, 0}, {-9, 2, 0}}, {{0.001, 0, 0}, {0, 0.002, 0}, {0, 0.002, 0}},
        alongZ);

    // A single point has no neighbour to step to, so its direction is zero; its normal is still
    // filled in.
    expectPath(createPathPoints({Point(0.001, 0.002, 0.003)}, sketch.p), {{1, 2, 3}}, {{0, 0, 0}},
               alongZ);
    EXPECT_TRUE(createPathPoints({}, sketch.p).empty());
    EXPECT_TRUE(
        createPathPointsInCoordinateSystem({}, sketch.p, frameOf(part, coordinateSystem)).empty());
}

TEST_F(SegmentPath, NormalAndPositionsFollowThePlaneOrFaceAndTheComponent) {
    swhost::Document* assembly = open("assembly.json");
    struct Case {
        const char* name;
        swhost::Document* document;
        // A list like this is a view of an array that lives as long as the table; a row copied out
        // of the table must not outlive it.
        std::initializer_list<ObjectId> sketch;
        // In millimetres. The component takes (0, 0, 20) of its part to (100, -20, 0): z turns
        // into -y, then x moves by 100.
        std::vector<Xyz> positions;
        // Shared by both points of the line. From (0, 0, 50) to (10, 0, 70) the step is (10, 0,
        // 20) with length 22.36, hence (0.447, 0, 0.894).
        Xyz direction;
        // The z axis of the sketch in document space; a turn that takes z into -y makes it minusY.
        Xyz normal;
    };
    // The tilted plane and the face turn y into z and z into -y; so does the component, which
    // also moves by 100 mm along x.
    const Case cases[] = {
        {"line on the front plane", part, {lineSketch}, {{0, 0, 0}, {20, 0, 0}}, alongX, alongZ},
        {"line on a tilted plane",
         part,
         {tiltedPlaneSketch},
         {{0, 0, 50}, {10, 0, 70}},
         {0.4472135954999579, 0, 0.8944271909999159},
         minusY},
        {"line on a face",
         part,
         {faceSketch},
         {{0, 0, 30}, {10, 0, 50}},
         {0.4472135954999579, 0, 0.8944271909999159},
         minusY},
        {"line on a plane of a component",
         assembly,
         {component, componentPlaneSketch},
         {{100, -20, 0}, {110, -20, 0}},
         alongX,
         minusY},
        {"line on a face of a component",
         assembly,
         {component, componentFaceSketch},
         {{100, -10, 0}, {110, -10, 0}},
         alongX,
         minusY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Segment segment = segmentOn(c.document, c.sketch);
        expectPath(tessellateSegment(segment, toolPathWith(segment, {})), c.positions,
                   {c.direction, c.direction}, c.normal);
    }
}

// The frame lies 10 mm along x, so the line from 0 to 20 runs from -10 to 10. Its step stays the
// unscaled 0.02 m instead of a unit vector.
TEST_F(SegmentPath, PartCoordinateSystemFramesTheWholePath) {
    const Segment segment = segmentOn(part, {lineSketch});
    const ToolPath toolPath = toolPathWith(segment, frameOf(part, coordinateSystem));
    expectPath(tessellateSegment(segment, toolPath), {{-10, 0, 0}, {10, 0, 0}},
               {{0.02, 0, 0}, {0.02, 0, 0}}, alongZ);
}

// A 3D sketch with nothing but construction geometry gives no points, and the path is empty
// without an error. As soon as there are points a normal is needed, and a 3D sketch cannot supply
// one.
TEST_F(SegmentPath, ThreeDimensionalSketchesHaveNoPlane) {
    const Segment empty = segmentOn(part, {constructionSketch3D});
    EXPECT_TRUE(tessellateSegment(empty, toolPathWith(empty, {})).empty());

    const Segment drawn = segmentOn(part, {sketch3D});
    try {
        tessellateSegment(drawn, toolPathWith(drawn, {}));
        FAIL() << "a path was made";
    } catch (const Utils::Failed& failure) {
        EXPECT_EQ(failure.what(),
                  std::string("Support only 2D sketches. In function getSketch2DFaceNormal()."));
    }
}

// Three places where the normal is looked up can fail: the sketch's reference entity, the plane's
// transform and the face's normal. The sketch in each row is one whose lookup passes through the
// faulted member.
TEST_F(SegmentPath, SketchPlaneFailuresAreReported) {
    swhost::Document* assembly = open("assembly.json");
    struct Case {
        const char* member;
        Fault fault;
        swhost::Document* document;
        std::initializer_list<ObjectId> sketch;
        std::string message;
    };
    const Case cases[] = {
        {"ISketch::GetReferenceEntity",
         Fault::failure(S_FALSE),
         part,
         {lineSketch},
         "Failed to get reference entity. In function getSketch2DFaceNormal()."},
        {"ISketch::GetReferenceEntity",
         Fault::nullObject(),
         part,
         {lineSketch},
         "Failed to get reference entity. In function getSketch2DFaceNormal()."},
        {"IRefPlane::get_Transform",
         Fault::failure(S_FALSE),
         part,
         {tiltedPlaneSketch},
         "Failed to get transformation from sketch ref plane."},
        {"IRefPlane::get_Transform",
         Fault::nullObject(),
         part,
         {tiltedPlaneSketch},
         "Failed to get transformation from sketch ref plane."},
        {"IFace2::get_Normal",
         Fault::failure(E_FAIL),
         assembly,
         {component, componentFaceSketch},
         "Failed to get face normal. Function getSketch2DFaceNormal. error code : -2147467259"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        // Built before the fault is injected, so that it strikes during the tessellation and not
        // while the sketch is being selected.
        const Segment segment = segmentOn(c.document, c.sketch);
        const ToolPath toolPath = toolPathWith(segment, {});
        // Removes what an earlier row may have left unused.
        session().faults.clear();
        session().faults.inject(c.member, c.fault);
        try {
            tessellateSegment(segment, toolPath);
            ADD_FAILURE() << "a path was made";
        } catch (const std::exception& failure) {
            // The text tells the failure styles apart: just the face normal's message ends with
            // the status code.
            EXPECT_EQ(failure.what(), c.message);
        }
    }
}
