#include "swImplementation/ToolPathSerialization.h"

#include "swImplementation/CoordinateSystem.h"
#include "swImplementation/SketchItem.h"
#include "swImplementation/SketchPoint.h"
#include "utils/Exceptions.h"
#include "utils/StringConvertion.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/serialization/optional.hpp>
#include <boost/serialization/shared_ptr.hpp>
#include <boost/serialization/split_free.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/throw_exception.hpp>
#include <boost/serialization/vector.hpp>
#include <boost/serialization/version.hpp>

#include <gsl/gsl>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <new>
#include <string>
#include <vector>

using SolidWorksImplementation::CoordinateSystem;
using SolidWorksImplementation::SketchPoint;
using ToolPathModel::Segment;
using ToolPathModel::ToolPath;
using Utils::SolidworksIArchive;
using Utils::SolidworksOArchive;

namespace {

CadAbstractionLayer::IDocument& documentOf(const SolidworksIArchive& archive) {
    return *gsl::not_null<CadAbstractionLayer::IDocument*>(archive.document);
}

bool allFinite(std::initializer_list<double> values) {
    for (const double value : values) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    return true;
}

// Boost reads a class stored in a newer version as if it were the one it knows.
template <class T> void requireKnownVersion(unsigned int version) {
    if (version > static_cast<unsigned int>(boost::serialization::version<T>::value)) {
        boost::serialization::throw_exception(boost::archive::archive_exception(
            boost::archive::archive_exception::unsupported_class_version));
    }
}

} // namespace

// Boost finds these through the version argument it passes, which lives in this namespace.
namespace boost {
namespace serialization {

// All data of the two classes travels in their construct data.
template <class Archive> void serialize(Archive&, ToolPath&, const unsigned int) {}
void serialize(SolidworksOArchive&, Segment&, const unsigned int) {}
void serialize(SolidworksIArchive&, Segment&, const unsigned int version) {
    requireKnownVersion<Segment>(version);
}

// Boost's own loading of the segment list and the optionals, after the version check it leaves
// out.
void load(SolidworksIArchive& archive, std::vector<Segment>& segments, const unsigned int version) {
    requireKnownVersion<std::vector<Segment>>(version);
    load<SolidworksIArchive, Segment, std::allocator<Segment>>(archive, segments, version);
}

void load(SolidworksIArchive& archive, ToolPathModel::OptionalCoordinateSystem& system,
          const unsigned int version) {
    requireKnownVersion<ToolPathModel::OptionalCoordinateSystem>(version);
    load<SolidworksIArchive, std::shared_ptr<CoordinateSystem>>(archive, system, version);
}

void load(SolidworksIArchive& archive, ToolPathModel::OptionalSketchPoint& point,
          const unsigned int version) {
    requireKnownVersion<ToolPathModel::OptionalSketchPoint>(version);
    load<SolidworksIArchive, std::shared_ptr<SketchPoint>>(archive, point, version);
}

void save(SolidworksOArchive& archive, const std::shared_ptr<CoordinateSystem>& system,
          const unsigned int) {
    if (!system) {
        throw Utils::IncorrectUsage("Coordinate System pointer may not be empty. Some code "
                                    "upstream creates coordinate system incorrectly.");
    }
    const std::string reference = system->getPersistentReference();
    archive << reference;
}

void load(SolidworksIArchive& archive, std::shared_ptr<CoordinateSystem>& system,
          const unsigned int version) {
    requireKnownVersion<std::shared_ptr<CoordinateSystem>>(version);
    std::string reference;
    archive >> reference;
    system = documentOf(archive).getCoordinateSystem(reference);
}

void save(SolidworksOArchive& archive, const std::shared_ptr<SketchPoint>& point,
          const unsigned int) {
    if (!point) {
        throw Utils::IncorrectUsage("Sketch point pointer may not be empty. Some code upstream "
                                    "creates sketch point incorrectly.");
    }
    const std::string reference = point->getPersistentReference();
    archive << reference;
}

void load(SolidworksIArchive& archive, std::shared_ptr<SketchPoint>& point,
          const unsigned int version) {
    requireKnownVersion<std::shared_ptr<SketchPoint>>(version);
    std::string reference;
    archive >> reference;
    point = documentOf(archive).getSketchPoint(reference);
}

void save_construct_data(SolidworksOArchive& archive, const Segment* segment, const unsigned int) {
    const double tcpSpeed = segment->getTcpSpeed();
    if (!std::isfinite(tcpSpeed)) {
        throw Utils::IncorrectUsage("Segment TCP speed must be a finite number. Some code upstream "
                                    "creates segment incorrectly.");
    }
    const bool flipTravelDirection = segment->getFlipTravelDirection();
    const bool useSharedTcpSpeed = segment->getUseSharedTcpSpeed();
    ToolPathModel::OptionalSketchPoint startPoint;
    if (segment->hasStartPoint()) {
        startPoint = segment->getStartPoint();
    }
    const std::string sketch = segment->getSketch()->getPersistentReference();
    archive << segment->getName() << tcpSpeed << flipTravelDirection << useSharedTcpSpeed
            << startPoint << sketch;
}

// Names read in the six-byte form of older versions are kept in the standard form that the
// tree and the pages give back. The version Boost passes is the item version the collection
// stored.
void load_construct_data(SolidworksIArchive& archive, Segment* segment,
                         const unsigned int version) {
    requireKnownVersion<Segment>(version);
    std::string name;
    double tcpSpeed = 0;
    bool flipTravelDirection = false;
    bool useSharedTcpSpeed = false;
    ToolPathModel::OptionalSketchPoint startPoint;
    std::string sketch;
    archive >> name >> tcpSpeed >> flipTravelDirection >> useSharedTcpSpeed >> startPoint >> sketch;
    ::new (segment) Segment(withPairedSurrogates(name), tcpSpeed, flipTravelDirection,
                            useSharedTcpSpeed, documentOf(archive).getSketch(sketch), startPoint);
}

// Retract height comes before clearance height, the reverse of the toolpath's own order, as
// documents already saved have it.
void save_construct_data(SolidworksOArchive& archive, const ToolPath* toolPath,
                         const unsigned int) {
    const double retractHeight = toolPath->getRetractHeight();
    const double clearanceHeight = toolPath->getClearanceHeight();
    const double tcpSpeed = toolPath->getTcpSpeed();
    const double toolHeight = toolPath->getToolHeight();
    const double freeMovementSpeed = toolPath->getFreeMovementSpeed();
    const double tolerance = toolPath->getTolerance();
    if (!allFinite(
            {retractHeight, clearanceHeight, tcpSpeed, toolHeight, freeMovementSpeed, tolerance})) {
        throw Utils::IncorrectUsage("Toolpath numbers must be finite. Some code upstream creates "
                                    "toolpath incorrectly.");
    }
    // What the reader refuses is not written.
    if (!(tolerance > 0.0)) {
        throw Utils::IncorrectUsage("Toolpath tolerance must be above 0. Some code upstream "
                                    "creates toolpath incorrectly.");
    }
    ToolPathModel::OptionalCoordinateSystem coordinateSystem;
    if (toolPath->hasCoordinateSystem()) {
        coordinateSystem = toolPath->getCoordinateSystem();
    }
    archive << toolPath->getNameString() << retractHeight << clearanceHeight << tcpSpeed
            << toolHeight << freeMovementSpeed << tolerance << coordinateSystem
            << toolPath->getSegments();
}

// Boost allocates the toolpath with operator new before this runs and, when this throws, lets
// go of the memory without freeing it: the failed read gives it back here.
void load_construct_data(SolidworksIArchive& archive, ToolPath* toolPath,
                         const unsigned int version) {
    try {
        requireKnownVersion<ToolPath>(version);
        std::string name;
        double retractHeight = 0;
        double clearanceHeight = 0;
        double tcpSpeed = 0;
        double toolHeight = 0;
        double freeMovementSpeed = 0;
        double tolerance = 0;
        ToolPathModel::OptionalCoordinateSystem coordinateSystem;
        std::vector<Segment> segments;
        archive >> name >> retractHeight >> clearanceHeight >> tcpSpeed >> toolHeight >>
            freeMovementSpeed >> tolerance >> coordinateSystem >> segments;
        // Text that is no finite number does not read as a double at all. A tolerance of 0 or
        // below would tessellate without end; a fine one is bounded by the tessellation's point
        // limit.
        if (!(tolerance > 0.0)) {
            throw Utils::Failed("The stored tolerance is not above 0.");
        }
        ::new (toolPath) ToolPath(withPairedSurrogates(name), clearanceHeight, retractHeight,
                                  tcpSpeed, toolHeight, freeMovementSpeed, tolerance,
                                  coordinateSystem, std::move(segments));
    } catch (...) {
        ::operator delete(toolPath);
        throw;
    }
}

} // namespace serialization
} // namespace boost

namespace SolidWorksImplementation {

void writeToolPath(SolidworksOArchive& archive, const ToolPath* toolPath) {
    archive.register_type<ToolPath>();
    archive << toolPath;
}

std::unique_ptr<ToolPath> readToolPath(SolidworksIArchive& archive) {
    archive.register_type<ToolPath>();
    ToolPath* toolPath = nullptr;
    archive >> toolPath;
    std::unique_ptr<ToolPath> read(toolPath);
    archive.requireOnlyWhiteSpaceLeft();
    return read;
}

} // namespace SolidWorksImplementation
