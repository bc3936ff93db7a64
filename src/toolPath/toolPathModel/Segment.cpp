/*
 * Holds the settings of a segment and works out one status from its sketch and its optional start
 * point. getStatus reads what the handles already know, validate has them resolved again, and both
 * end in statusWithStartPoint if there is a start point; otherwise the sketch's status is the
 * answer. Because copies share the handles, validating one segment also changes what its copies
 * report.
 */
#include "toolPathModel/Segment.h"

#include "swImplementation/SketchItem.h"
#include "swImplementation/SketchPoint.h"
#include "utils/SketchWrappers.h"

#include <utility>

namespace ToolPathModel {

using CadAbstractionLayer::ValidityStatus;

// not_null keeps a null sketch out, but the member is a plain shared_ptr, which a move leaves
// null. A moved-from segment needs a new value before its status is asked for.
Segment::Segment(const std::string& name, double tcpSpeed, bool flipTravelDirection,
                 bool useSharedTcpSpeed,
                 gsl::not_null<std::shared_ptr<SolidWorksImplementation::SketchItem>> sketch,
                 OptionalSketchPoint startPoint)
    : name(name), tcpSpeed(tcpSpeed), flipTravelDirection(flipTravelDirection),
      useSharedTcpSpeed(useSharedTcpSpeed), sketch(sketch.get()),
      startPoint(std::move(startPoint)) {}

void Segment::setStartPoint(OptionalSketchPoint point) {
    startPoint = std::move(point);
}

// Without the using-declaration the unqualified calls would find this one-argument member and not
// compile.
void Segment::swap(Segment& other) {
    using std::swap;
    swap(name, other.name);
    swap(tcpSpeed, other.tcpSpeed);
    swap(flipTravelDirection, other.flipTravelDirection);
    swap(useSharedTcpSpeed, other.useSharedTcpSpeed);
    swap(sketch, other.sketch);
    swap(startPoint, other.startPoint);
}

bool Segment::isStartPointOffSketch() const {
    // Throws when the segment has no start point, so callers test for one first.
    const auto& point = getStartPoint();
    return !point->isOnSketch(sketch->getSketch().get().p);
}

ValidityStatus Segment::getStatus() const {
    const ValidityStatus sketchStatus = sketch->getValidityStatus();
    if (!startPoint) {
        return sketchStatus;
    }
    return statusWithStartPoint(sketchStatus, getStartPoint()->getValidityStatus());
}

ValidityStatus Segment::validate() {
    // Resolved before the start point so that the off-sketch test compares against the sketch as
    // just found.
    const ValidityStatus sketchStatus = sketch->validate();
    if (!startPoint) {
        return sketchStatus;
    }
    return statusWithStartPoint(sketchStatus, getStartPoint()->validate());
}

// The off-sketch test needs both live objects, so it is made only when both are resolved.
ValidityStatus Segment::statusWithStartPoint(ValidityStatus sketchStatus,
                                             ValidityStatus startPointStatus) const {
    if (isInvalidStatus(startPointStatus) || isInvalidStatus(sketch->getValidityStatus())) {
        return ValidityStatus::Invalid;
    }
    return combineStatus(sketchStatus,
                         isStartPointOffSketch() ? ValidityStatus::Invalid : ValidityStatus::Valid);
}

void swap(Segment& a, Segment& b) {
    a.swap(b);
}

} // namespace ToolPathModel
