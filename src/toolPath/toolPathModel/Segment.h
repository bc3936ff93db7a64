// One machining segment of a toolpath: a 2D sketch travelled at a speed, optionally from a
// start point on that sketch. The handles are shared with copies of the segment.
#pragma once

#include "toolPathModel/ValidityStatus.h"

#include <boost/optional.hpp>
#include <gsl/gsl>

#include <memory>
#include <string>

namespace SolidWorksImplementation {
class SketchItem;
class SketchPoint;
} // namespace SolidWorksImplementation

namespace ToolPathModel {

using OptionalSketchPoint = boost::optional<std::shared_ptr<SolidWorksImplementation::SketchPoint>>;

class Segment {
public:
    Segment(const std::string& name, double tcpSpeed, bool flipTravelDirection,
            bool useSharedTcpSpeed,
            gsl::not_null<std::shared_ptr<SolidWorksImplementation::SketchItem>> sketch,
            OptionalSketchPoint startPoint);
    Segment(const Segment& other) = default;
    Segment(Segment&& other) = default;
    Segment& operator=(Segment&& other) = default;
    ~Segment() = default;

    const std::string& getName() const { return name; }
    // Metres per second; used when the segment does not use the toolpath's shared speed.
    double getTcpSpeed() const { return tcpSpeed; }
    bool getFlipTravelDirection() const { return flipTravelDirection; }
    bool getUseSharedTcpSpeed() const { return useSharedTcpSpeed; }
    const std::shared_ptr<SolidWorksImplementation::SketchItem>& getSketch() const {
        return sketch;
    }
    bool hasStartPoint() const { return startPoint.has_value(); }
    // Only for a segment with a start point.
    const std::shared_ptr<SolidWorksImplementation::SketchPoint>& getStartPoint() const {
        return startPoint.value();
    }

    // An engaged argument replaces the start point, an empty one removes it.
    void setStartPoint(OptionalSketchPoint point);
    void swap(Segment& other);

    // True when the start point belongs to another sketch than the segment's. Both handles
    // must be resolved.
    bool isStartPointOffSketch() const;
    // The status from the handles as last resolved.
    CadAbstractionLayer::ValidityStatus getStatus() const;
    // Resolves the sketch, then the start point, again and returns the new status.
    CadAbstractionLayer::ValidityStatus validate();

private:
    CadAbstractionLayer::ValidityStatus
    statusWithStartPoint(CadAbstractionLayer::ValidityStatus sketchStatus,
                         CadAbstractionLayer::ValidityStatus startPointStatus) const;

    std::string name;
    double tcpSpeed;
    bool flipTravelDirection;
    bool useSharedTcpSpeed;
    std::shared_ptr<SolidWorksImplementation::SketchItem> sketch;
    OptionalSketchPoint startPoint;
};

void swap(Segment& a, Segment& b);

} // namespace ToolPathModel
