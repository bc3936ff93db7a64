// The path of one toolpath segment: its sketch tessellated in travel order, in millimetres, each
// point with the unit normal of the sketch plane. Expressed in the toolpath's part coordinate
// system when it has one, else in the document's space.
#pragma once

#include "toolPathModel/PathPoint.h"
#include "toolPathModel/Point.h"
#include "toolPathModel/Segment.h"
#include "toolPathModel/ToolPath.h"
#include "toolPathModel/Vector.h"

#include <sldworks/SldWorks.h>

#include <gsl/gsl>

#include <memory>
#include <vector>

namespace SolidWorksImplementation {
class CoordinateSystem;
} // namespace SolidWorksImplementation

// The whole path or an empty one; the sketch plane is asked for only when there are points.
std::vector<PathPoint> tessellateSegment(const ToolPathModel::Segment& segment,
                                         const ToolPathModel::ToolPath& toolPath);

// The points in the document's space, with unit steps as directions.
std::vector<PathPoint> createPathPoints(std::vector<Point> points,
                                        gsl::not_null<SldWorks::ISketch*> sketch);

// The points in the frame of the coordinate system, with the steps between them (in metres,
// not normalised) as directions.
std::vector<PathPoint> createPathPointsInCoordinateSystem(
    std::vector<Point> points, gsl::not_null<SldWorks::ISketch*> sketch,
    gsl::not_null<std::shared_ptr<SolidWorksImplementation::CoordinateSystem>> coordinateSystem);

// The unit normal of the sketch's plane in the document's space. Only 2D sketches on a face or
// a reference plane have one.
Vector getSketch2DFaceNormal(gsl::not_null<SldWorks::ISketch*> sketch);

// The face's own normal is used only inside an assembly component; in a part the sketch's z
// axis stands for it.
Vector getFaceNormal(gsl::not_null<SldWorks::IFace2*> face,
                     gsl::not_null<SldWorks::ISketch*> sketch);

// The plane's z axis, carried through its component's transform inside an assembly.
Vector getRefPlaneNormal(gsl::not_null<SldWorks::IRefPlane*> plane);
