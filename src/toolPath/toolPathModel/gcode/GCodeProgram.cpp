#include "toolPathModel/gcode/GCodeProgram.h"

#include "toolPathModel/Point.h"
#include "toolPathModel/Units.h"
#include "toolPathModel/Vector.h"
#include "toolPathModel/gcode/GCodeWords.h"
#include "toolPathModel/gcode/ProgramFiles.h"
#include "toolPathModel/gcode/ProgramRefused.h"
#include "utils/Failed.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double secondsPerMinute = 60.0;

// Millimetres per minute from metres per second.
double toFeed(double metresPerSecond) {
    return (metresPerSecond * millimetresPerMetre) * secondsPerMinute;
}

// Moves are offset along the normal and never read a direction: each direction gives up its
// host object here, so that a long segment's lines are not built beside all of them.
void dropUnreadDirections(std::vector<PathPoint>& points) {
    for (PathPoint& point : points) {
        point.direction = point.normal;
    }
}

Point offsetAlongNormal(const Point& point, const Vector& normal, double distance) {
    return point + normal * distance;
}

} // namespace

GCodeProgram::GCodeProgram(const std::string& name)
    : name(name), lines{"(G - code output for Velqor' Pathwing Kinlet)",
                        "(VQ Toolpath Generator Version : 1.0)", "%PM0", "N10 G21 G90"},
      lineNumber(20) {}

void GCodeProgram::setClearanceHeight(double metres) {
    clearanceHeight = metres * millimetresPerMetre;
}

void GCodeProgram::setRetractHeight(double metres) {
    retractHeight = metres * millimetresPerMetre;
}

void GCodeProgram::setToolHeight(double metres) {
    toolHeight = metres * millimetresPerMetre;
}

void GCodeProgram::setFreeMovementSpeed(double metresPerSecond) {
    freeMovementSpeed = toFeed(metresPerSecond);
}

void GCodeProgram::setSegmentPoints(std::vector<PathPoint> segmentPoints) {
    if (segmentPoints.empty()) {
        throw Utils::Failed("Failed to set empty segment points to generate G-code file. Function "
                            "setSegmentPoints().");
    }
    points = std::move(segmentPoints);
    dropUnreadDirections(points);
    // Room for the segment's lines with its approach, retract and the program's end, taken at
    // once: growing step by step would hold the list up to three times over.
    const std::size_t needed = lines.size() + points.size() + 4;
    if (needed > lines.capacity()) {
        lines.reserve(std::max(needed, 2 * lines.capacity()));
    }
}

void GCodeProgram::addClearanceApproach() {
    const PathPoint& first = points.front();
    const Point& p = first.position;
    const Vector& n = first.normal;
    addFreeMove(Point(p.getX() + n.getX() * clearanceHeight, p.getY() + n.getY() * clearanceHeight,
                      p.getZ() + n.getZ() * clearanceHeight));
}

void GCodeProgram::addTravelToStart() {
    const PathPoint& first = points.front();
    addFreeMove(offsetAlongNormal(first.position, first.normal, retractHeight));
}

void GCodeProgram::addPlunge() {
    const PathPoint& first = points.front();
    addFreeMove(offsetAlongNormal(first.position, first.normal, toolHeight));
}

void GCodeProgram::addFeedMoves(double metresPerSecond) {
    const double feed = toFeed(metresPerSecond);
    for (const PathPoint& point : points) {
        addMove(offsetAlongNormal(point.position, point.normal, toolHeight), feed);
    }
}

void GCodeProgram::addRetract() {
    const PathPoint& last = points.back();
    addFreeMove(offsetAlongNormal(last.position, last.normal, retractHeight));
}

void GCodeProgram::addProgramEnd() {
    lines.push_back(formatProgramEnd(nextLineNumber()));
}

void GCodeProgram::writeToFile(const std::string& directory) const {
    writeProgramFiles(std::vector<const GCodeProgram*>{this}, directory);
}

std::int32_t GCodeProgram::nextLineNumber() {
    lineNumber += 10;
    return lineNumber;
}

void GCodeProgram::addFreeMove(const Point& target) {
    addMove(target, freeMovementSpeed);
}

void GCodeProgram::addMove(const Point& target, double feed) {
    // "inf" or "nan" in a file would stop a machine mid-program, or move it anywhere.
    if (!std::isfinite(target.getX()) || !std::isfinite(target.getY()) ||
        !std::isfinite(target.getZ()) || !std::isfinite(feed)) {
        throw ProgramRefused("Failed to add a move to the program " + name +
                             ": a coordinate or the feed is not a finite number.");
    }
    // The number is taken only once the target exists, so a failed move leaves no gap.
    lines.push_back(
        formatLinearMove(nextLineNumber(), target.getX(), target.getY(), target.getZ(), feed));
}
