/*
 * Turns the tessellated points of one segment into path points that carry a position, the normal
 * of the sketch plane and a direction. tessellateSegment fetches the points and hands them to one
 * of two builders, depending on whether the toolpath has a coordinate system. Both builders read
 * the normal once, before their loop, and give up the host object of each point as they go, so the
 * list they receive is used up. The normal comes from the face or reference plane that the sketch
 * lies on, and a sketch without one ends in an exception.
 */
#include "toolPathModel/SegmentPath.h"

#include "swImplementation/CoordinateSystem.h"
#include "swImplementation/SketchItem.h"
#include "toolPathModel/SketchTessellation.h"
#include "toolPathModel/SketchTransforms.h"
#include "utils/ComponentWrappers.h"
#include "utils/Exceptions.h"
#include "utils/MathWrappers.h"
#include "utils/QueryInterface.h"
#include "utils/SketchWrappers.h"
#include "utils/ThrowIfFailed.h"
#include "utils/VariantConversion.h"

#include <atl/ComVariant.h>
#include <sldworks/Constants.h>

#include <cstddef>
#include <utility>

using namespace SldWorks;

std::vector<PathPoint> tessellateSegment(const ToolPathModel::Segment& segment,
                                         const ToolPathModel::ToolPath& toolPath) {
    auto points = tessellateSketch(segment, toolPath.getTolerance());
    const auto sketch = segment.getSketch()->getSketch();
    if (toolPath.hasCoordinateSystem()) {
        // The list is moved because a second copy held here would keep the host objects alive
        // while the builder lets go of its own.
        return createPathPointsInCoordinateSystem(std::move(points), sketch.get().p,
                                                  toolPath.getCoordinateSystem());
    }
    return createPathPoints(std::move(points), sketch.get().p);
}

namespace {

// A tessellated point is done with once its path point is made. It then shares the last point's
// host object, so that its own goes at once instead of with the list: a long segment's
// tessellation and its path are never held together.
void letGoOfHostObject(std::vector<Point>& points, std::size_t done) {
    // Overwriting keeps the list's size and its last point, both of which the loops still need.
    // The list must not be empty, and the slot no longer holds its own point afterwards. When done
    // is the last index, the point is assigned to itself and nothing changes.
    points[done] = points.back();
}

} // namespace

std::vector<PathPoint> createPathPoints(std::vector<Point> points, gsl::not_null<ISketch*> sketch) {
    std::vector<PathPoint> path;
    if (points.empty()) {
        return path;
    }
    Vector normal = getSketch2DFaceNormal(sketch);
    normal.normalize();
    path.reserve(points.size());
    // Lives outside the loop because the last point has no step of its own and repeats the one
    // before: (0,0,0), (2,0,0), (2,3,0) get the directions (1,0,0), (0,1,0), (0,1,0). A lone point
    // keeps the zero vector.
    Vector direction(0.0, 0.0, 0.0);
    for (std::size_t k = 1; k < points.size(); ++k) {
        // Equal consecutive points give a zero step, which the host normalises to zero.
        direction = points[k] - points[k - 1];
        direction.normalize();
        path.emplace_back(points[k - 1], normal, direction);
        // Both the step and the path point have been made from this point by now; point k has to
        // stay for the next round.
        letGoOfHostObject(points, k - 1);
    }
    path.emplace_back(points.back(), normal, direction);
    return path;
}

std::vector<PathPoint> createPathPointsInCoordinateSystem(
    std::vector<Point> points, gsl::not_null<ISketch*> sketch,
    gsl::not_null<std::shared_ptr<SolidWorksImplementation::CoordinateSystem>> coordinateSystem) {
    std::vector<PathPoint> path;
    if (points.empty()) {
        return path;
    }
    const auto frame = gsl::not_null<CComPtr<IMathTransform>>(coordinateSystem->getTransform());
    // The inverse leads from the document into the frame: with an unrotated frame whose origin is
    // at (1,0,0), the document point (3,0,0) becomes (2,0,0).
    const auto inverse = getInverseTransform(frame.get().p);
    Vector normal = getSketch2DFaceNormal(sketch);
    normal.normalize();
    normal.transform(inverse.get().p);
    path.reserve(points.size());
    // Holds the last point already in the frame, so each point is transformed once and the steps
    // are differences between frame coordinates.
    Point previous = points.front();
    previous.transform(inverse.get().p);
    Vector direction(0.0, 0.0, 0.0);
    letGoOfHostObject(points, 0);
    for (std::size_t k = 1; k < points.size(); ++k) {
        Point current = points[k];
        current.transform(inverse.get().p);
        // May go one index earlier than in createPathPoints, since current already holds the
        // transformed point and the list entry is not read again.
        letGoOfHostObject(points, k);
        direction = current - previous;
        path.emplace_back(previous, normal, direction);
        previous = current;
    }
    path.emplace_back(previous, normal, direction);
    return path;
}

Vector getSketch2DFaceNormal(gsl::not_null<ISketch*> sketch) {
    // Tested first because a 3D sketch has no single plane whose normal could stand for all its
    // points.
    if (isSketch3D(sketch)) {
        throw Utils::Failed("Support only 2D sketches. In function getSketch2DFaceNormal().");
    }
    LONG entityType = swSelFACES;
    CComPtr<IDispatch> entity;
    const HRESULT hr = sketch->GetReferenceEntity(&entityType, &entity);
    // Compared with S_OK rather than tested for success, so S_FALSE counts as a failure too, as
    // does a null entity.
    if (hr != S_OK || !entity) {
        throw Utils::Failed("Failed to get reference entity. In function getSketch2DFaceNormal().");
    }
    // The face branch also needs the sketch, which tells whether there is a component and supplies
    // the z axis when there is none. The plane branch finds the component from the plane itself.
    if (entityType == swSelFACES) {
        return getFaceNormal(queryInterface<IFace2>(entity).get().p, sketch);
    }
    if (entityType == swSelDATUMPLANES) {
        return getRefPlaneNormal(queryInterface<IRefPlane>(entity).get().p);
    }
    throw Utils::Failed("Failed to get transformation from sketch.");
}

Vector getFaceNormal(gsl::not_null<IFace2*> face, gsl::not_null<ISketch*> sketch) {
    CComVariant answer;
    throwIfFailed(face->get_Normal(&answer),
                  "Failed to get face normal. Function getSketch2DFaceNormal.");
    const auto values = variantToVector<double>(answer);
    // Checked before the component is looked up, so a face that does not yield three numbers
    // throws in a part as well, where the values are not used further.
    if (values.size() != 3) {
        throw Utils::Failed("Failed to get face normal. Function getSketch2DFaceNormal().");
    }
    const auto componentTransform = getSketchComponentTransform(sketch);
    if (componentTransform) {
        Vector normal(values[0], values[1], values[2]);
        normal.transform(componentTransform);
        normal.normalize();
        return normal;
    }
    // The direction follows the sketch here and not the face, so the sign is that of the sketch's
    // z axis once carried into model space.
    Vector zAxis(0.0, 0.0, 1.0);
    zAxis.transform(getSketchInverseTransform(sketch).get().p);
    zAxis.normalize();
    return zAxis;
}

Vector getRefPlaneNormal(gsl::not_null<IRefPlane*> plane) {
    CComPtr<IMathTransform> frame;
    const HRESULT hr = plane->get_Transform(&frame);
    if (hr != S_OK || !frame) {
        throw Utils::Failed("Failed to get transformation from sketch ref plane.");
    }
    Vector normal(0.0, 0.0, 1.0);
    normal.transform(frame);
    // The plane's own transform has to come first, as it leads into the space of its part, which
    // is where the component's transform begins. Normalising last removes any scale that either of
    // them brought in.
    const auto component = getComponent(queryInterface<IEntity>(plane.get()).get().p);
    if (component) {
        normal.transform(getComponentTransform(component).get().p);
    }
    normal.normalize();
    return normal;
}
