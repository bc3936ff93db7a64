/*
 * Keeps the parameters and segments of a toolpath, finds segments by name and merges the states of
 * its parts into one status. getStatus reads what the handles already know, while validate has
 * them resolved again, so a change in the document shows in getStatus after validate has run. The
 * adapter methods return plain pointers and integers, and the strings behind those pointers belong
 * to the toolpath.
 */
#include "toolPathModel/ToolPath.h"

#include "swImplementation/CoordinateSystem.h"

#include <gsl/gsl>

#include <algorithm>
#include <string_view>
#include <utility>

namespace ToolPathModel {

using CadAbstractionLayer::ValidityStatus;

ToolPath::ToolPath(const std::string& name, double clearanceHeight, double retractHeight,
                   double tcpSpeed, double toolHeight, double freeMovementSpeed, double tolerance,
                   OptionalCoordinateSystem coordinateSystem, std::vector<Segment> segments)
    : name(name), clearanceHeight(clearanceHeight), retractHeight(retractHeight),
      tcpSpeed(tcpSpeed), toolHeight(toolHeight), freeMovementSpeed(freeMovementSpeed),
      tolerance(tolerance), coordinateSystem(std::move(coordinateSystem)),
      segments(std::move(segments)) {}

ToolPath::~ToolPath() = default;

HRESULT ToolPath::QueryInterface(REFIID riid, void** ppvObject) {
    if (ppvObject == nullptr) {
        return E_POINTER;
    }
    // Both interfaces yield the same pointer, which COM needs for telling whether two pointers
    // mean the same object. For any other interface the output is set to null.
    if (riid == com::iidOf<IToolPathModelAdapter>() || riid == com::iidOf<IUnknown>()) {
        *ppvObject = static_cast<IToolPathModelAdapter*>(this);
        AddRef();
        return S_OK;
    }
    *ppvObject = nullptr;
    return E_NOINTERFACE;
}

ULONG ToolPath::AddRef() {
    return InterlockedIncrement(&refCount);
}

ULONG ToolPath::Release() {
    // The new count is kept in a local because the member no longer exists once the object has
    // deleted itself.
    const ULONG count = InterlockedDecrement(&refCount);
    if (count == 0) {
        delete this;
    }
    return count;
}

const char* ToolPath::getName() const {
    // Points into the member string, so it is good only until the name changes, for instance
    // through swapParameters, or the toolpath is destroyed.
    return name.c_str();
}

std::uint64_t ToolPath::getSegmentCount() const {
    return segments.size();
}

const char* ToolPath::getSegmentName(std::uint64_t index) const {
    static const char empty[] = "";
    // An index past the end gives an empty string and not null; being static, it outlives the
    // call.
    return index < segments.size() ? segments[index].getName().c_str() : empty;
}

std::int32_t ToolPath::getItemStatus(const char* itemName) const {
    // The name comes from the other module; a null must fail here, not read through.
    Expects(itemName != nullptr);
    // The toolpath's own name is tested first, so it wins over a segment of the same name and
    // yields the combined status.
    if (name == itemName) {
        return static_cast<std::int32_t>(getStatus());
    }
    // The tree asks for every item it shows. Names of one toolpath often differ only in their
    // last characters, so the last is compared before the rest.
    const std::string_view wanted(itemName);
    const auto segment = std::find_if(segments.begin(), segments.end(), [&](const Segment& s) {
        const std::string& candidate = s.getName();
        // The sizes are equal by the time the last characters are read, so testing wanted for
        // emptiness also keeps back() from being called on an empty candidate.
        return candidate.size() == wanted.size() &&
               (wanted.empty() || candidate.back() == wanted.back()) && candidate == wanted;
    });
    // A name that belongs to neither the toolpath nor a segment reports Valid, so an unknown item
    // is not shown as broken.
    const ValidityStatus status =
        segment == segments.end() ? ValidityStatus::Valid : segment->getStatus();
    return static_cast<std::int32_t>(status);
}

void ToolPath::setCoordinateSystem(OptionalCoordinateSystem system) {
    coordinateSystem = std::move(system);
}

void ToolPath::addSegment(const Segment& segment) {
    // The list may be reallocated here, which makes pointers obtained from findSegment earlier
    // unusable.
    segments.push_back(segment);
}

Segment* ToolPath::findSegment(const std::string& segmentName) {
    const auto segment = std::find_if(segments.begin(), segments.end(),
                                      [&](const Segment& s) { return s.getName() == segmentName; });
    // The pointer leads into the list itself, so edits through it change the toolpath; use it
    // before segments are added or removed.
    return segment == segments.end() ? nullptr : &*segment;
}

bool ToolPath::removeSegment(const std::string& segmentName) {
    const auto segment = std::find_if(segments.begin(), segments.end(),
                                      [&](const Segment& s) { return s.getName() == segmentName; });
    if (segment == segments.end()) {
        return false;
    }
    // Later segments move up by one and keep their machining order; pointers to them or to the
    // removed one no longer hold.
    segments.erase(segment);
    return true;
}

bool ToolPath::containsName(const std::string& itemName) const {
    return name == itemName || std::any_of(segments.begin(), segments.end(), [&](const Segment& s) {
               return s.getName() == itemName;
           });
}

void ToolPath::swapParameters(ToolPath& other) {
    using std::swap;
    swap(name, other.name);
    swap(clearanceHeight, other.clearanceHeight);
    swap(retractHeight, other.retractHeight);
    swap(tcpSpeed, other.tcpSpeed);
    swap(toolHeight, other.toolHeight);
    swap(freeMovementSpeed, other.freeMovementSpeed);
    swap(tolerance, other.tolerance);
    swap(coordinateSystem, other.coordinateSystem);
    swap(refCount, other.refCount);
}

ValidityStatus ToolPath::getStatus() const {
    // A missing coordinate system counts as Valid, so a toolpath with neither a coordinate system
    // nor segments is Valid.
    ValidityStatus status =
        coordinateSystem ? (*coordinateSystem)->getValidityStatus() : ValidityStatus::Valid;
    for (const Segment& segment : segments) {
        status = combineStatus(status, segment.getStatus());
    }
    return status;
}

ValidityStatus ToolPath::validate() {
    ValidityStatus status =
        coordinateSystem ? (*coordinateSystem)->validate() : ValidityStatus::Valid;
    // Taken by reference so that validate acts on the stored segments and not on copies, whose new
    // state would be lost.
    for (Segment& segment : segments) {
        status = combineStatus(status, segment.validate());
    }
    return status;
}

void swap(ToolPath& a, ToolPath& b) {
    // Goes through the move operations, so segments are not copied; a and then b are left
    // moved-from for a moment and are assigned again at once.
    ToolPath temporary(std::move(a));
    a = std::move(b);
    b = std::move(temporary);
}

} // namespace ToolPathModel
