#include "toolPathModel/gcode/GCodeProgram.h"

#include "toolPathModel/Point.h"
#include "toolPathModel/Vector.h"
#include "toolPathModel/gcode/GCodeWords.h"
#include "utils/Failed.h"

#include <algorithm>
#include <fstream>
#include <utility>

namespace {

constexpr double millimetresPerMetre = 1000.0;
constexpr double secondsPerMinute = 60.0;
constexpr char lineEnd[2] = {'\r', '\n'};

// Millimetres per minute from metres per second.
double toFeed(double metresPerSecond) {
    return (metresPerSecond * millimetresPerMetre) * secondsPerMinute;
}

Point offsetAlongNormal(const Point& point, const Vector& normal, double distance) {
    return point + normal * distance;
}

// A name with a separator would write outside the folder, one with a NUL would be cut short
// by the file system and lose its extension.
bool staysInFolder(const std::string& name, const std::string& path) {
    return name.find('/') == std::string::npos && path.find('\0') == std::string::npos;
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
    const std::string path = directory + "/" + name + ".nc";
    std::ofstream file;
    if (staysInFolder(name, path)) {
        file.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
    }
    if (!file.is_open()) {
        throw Utils::Failed("Failed to open file. Path to file " + directory);
    }
    // One buffered pass: the stream writes as its buffer fills and flushes at the close.
    for (const std::string& line : lines) {
        file.write(line.data(), static_cast<std::streamsize>(line.size()));
        file.write(lineEnd, sizeof lineEnd);
    }
    file.close();
    // A full disk shows only here; without the test it would pass for a written file.
    if (file.fail()) {
        throw Utils::Failed("Failed to write file. Path to file " + directory);
    }
}

std::int32_t GCodeProgram::nextLineNumber() {
    lineNumber += 10;
    return lineNumber;
}

void GCodeProgram::addFreeMove(const Point& target) {
    addMove(target, freeMovementSpeed);
}

void GCodeProgram::addMove(const Point& target, double feed) {
    // The number is taken only once the target exists, so a failed move leaves no gap.
    lines.push_back(
        formatLinearMove(nextLineNumber(), target.getX(), target.getY(), target.getZ(), feed));
}
