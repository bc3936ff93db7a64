// The toolpath of one document: its machining parameters (metres, metres per second), an
// optional part coordinate system and the segments in machining order. The tree control
// reads it through IToolPathModelAdapter.
//
// The owner deletes a toolpath whatever its reference count, and nothing in the system
// releases one: Release deletes at 0, and a new toolpath starts at 0.
#pragma once

#include "toolPathModel/Segment.h"
#include "toolPathModel/ValidityStatus.h"
#include "utils/IToolPathModelAdapter.h"

#include <boost/optional.hpp>

#include <memory>
#include <string>
#include <vector>

namespace SolidWorksImplementation {
class CoordinateSystem;
} // namespace SolidWorksImplementation

namespace ToolPathModel {

using OptionalCoordinateSystem =
    boost::optional<std::shared_ptr<SolidWorksImplementation::CoordinateSystem>>;

class ToolPath : public IToolPathModelAdapter {
public:
    ToolPath(const std::string& name, double clearanceHeight, double retractHeight, double tcpSpeed,
             double toolHeight, double freeMovementSpeed, double tolerance,
             OptionalCoordinateSystem coordinateSystem, std::vector<Segment> segments);
    // Copies and moves carry the reference count with the rest of the state.
    ToolPath(const ToolPath& other) = default;
    ToolPath(ToolPath&& other) = default;
    ToolPath& operator=(ToolPath&& other) = default;
    virtual ~ToolPath();

    HRESULT QueryInterface(REFIID riid, void** ppvObject) override;
    ULONG AddRef() override;
    ULONG Release() override;

    const char* getName() const override;
    std::uint64_t getSegmentCount() const override;
    const char* getSegmentName(std::uint64_t index) const override;
    std::int32_t getItemStatus(const char* itemName) const override;

    const std::string& getNameString() const { return name; }
    double getClearanceHeight() const { return clearanceHeight; }
    double getRetractHeight() const { return retractHeight; }
    double getTcpSpeed() const { return tcpSpeed; }
    double getToolHeight() const { return toolHeight; }
    double getFreeMovementSpeed() const { return freeMovementSpeed; }
    // The length tolerance of the curve tessellation.
    double getTolerance() const { return tolerance; }
    bool hasCoordinateSystem() const { return coordinateSystem.has_value(); }
    // Only for a toolpath with a coordinate system.
    std::shared_ptr<SolidWorksImplementation::CoordinateSystem> getCoordinateSystem() const {
        return coordinateSystem.value();
    }
    const std::vector<Segment>& getSegments() const { return segments; }

    // An engaged argument replaces the coordinate system, an empty one removes it.
    void setCoordinateSystem(OptionalCoordinateSystem system);
    void addSegment(const Segment& segment);
    // The first segment of exactly that name, or null.
    Segment* findSegment(const std::string& segmentName);
    // Removes the first segment of exactly that name; false when there is none.
    bool removeSegment(const std::string& segmentName);
    // True when the toolpath or one of its segments bears exactly that name.
    bool containsName(const std::string& itemName) const;
    // Exchanges everything but the segment lists, so an edited toolpath stays the same
    // object for the tree control and keeps its segments.
    void swapParameters(ToolPath& other);

    // The status from the handles as last resolved.
    CadAbstractionLayer::ValidityStatus getStatus() const;
    // Resolves every handle again (coordinate system, then each segment's sketch and start
    // point), without stopping at the first invalid one, and returns the new status.
    CadAbstractionLayer::ValidityStatus validate();

private:
    std::string name;
    double clearanceHeight;
    double retractHeight;
    double tcpSpeed;
    double toolHeight;
    double freeMovementSpeed;
    double tolerance;
    OptionalCoordinateSystem coordinateSystem;
    std::vector<Segment> segments;
    ULONG refCount = 0;
};

// Exchanges the whole state, segments and reference counts included.
void swap(ToolPath& a, ToolPath& b);

} // namespace ToolPathModel
