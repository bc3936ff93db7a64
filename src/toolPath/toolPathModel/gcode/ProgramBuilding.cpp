/*
 * Walks a toolpath's segments in order and turns the path of each into moves of a GCodeProgram.
 * Both builders hand the heights and the free movement speed to the program before the first move,
 * because the moves read them, and both pass each segment through checkedPath, which answers
 * points to write, answers an empty list for a segment to skip, or throws. A throw ends the whole
 * build, so no partly built program is returned.
 */
#include "toolPathModel/gcode/ProgramBuilding.h"

#include "toolPathModel/FileNameRule.h"
#include "toolPathModel/SegmentPath.h"
#include "toolPathModel/ToolPath.h"

#include <utility>

namespace {

double cuttingSpeed(const ToolPathModel::ToolPath& toolPath,
                    const ToolPathModel::Segment& segment) {
    return segment.getUseSharedTcpSpeed() ? toolPath.getTcpSpeed() : segment.getTcpSpeed();
}

// NaN compares false and is refused with 0 and negative speeds. An infinite speed passes here and
// is refused by GCodeProgram when a move is added.
bool isValidFeed(double metresPerSecond) {
    return metresPerSecond > 0.0;
}

// The path of a segment that is written, after its speeds were checked; empty for a segment
// left out, whose speeds give no move.
std::vector<PathPoint> checkedPath(const ToolPathModel::ToolPath& toolPath,
                                   const ToolPathModel::Segment& segment, double speed,
                                   std::vector<std::string>* withoutPath) {
    std::vector<PathPoint> points;
    try {
        points = tessellateSegment(segment, toolPath);
    } catch (const std::exception& failed) {
        // Gives each std::exception from the tessellation one type and keeps its text. The speed
        // checks stand outside the try, so InvalidFeed reaches the caller unwrapped.
        throw SegmentPathFailed("The path of the segment " + segment.getName() +
                                " could not be computed: " + failed.what());
    }
    if (points.empty()) {
        if (withoutPath != nullptr) {
            withoutPath->push_back(segment.getName());
        }
        return points;
    }
    if (!isValidFeed(speed)) {
        if (segment.getUseSharedTcpSpeed()) {
            throw InvalidFeed("The toolpath " + toolPath.getNameString() +
                              " has a TCP speed of 0 or below, which is no valid G-code feed "
                              "for the segments that use the shared TCP speed.");
        }
        throw InvalidFeed("The segment " + segment.getName() +
                          " has a TCP speed of 0 or below, which is no valid G-code feed.");
    }
    // Checked only once a segment has points, so a toolpath whose segments are all left out is not
    // refused for its free movement speed.
    if (!isValidFeed(toolPath.getFreeMovementSpeed())) {
        throw InvalidFeed("The toolpath " + toolPath.getNameString() +
                          " has a free movement speed of 0 or below, which is no valid G-code "
                          "feed.");
    }
    return points;
}

} // namespace

GCodeProgram buildToolPathProgram(const ToolPathModel::ToolPath& toolPath,
                                  std::vector<std::string>* withoutPath) {
    GCodeProgram program(toolPath.getNameString());
    program.setClearanceHeight(toolPath.getClearanceHeight());
    program.setRetractHeight(toolPath.getRetractHeight());
    program.setFreeMovementSpeed(toolPath.getFreeMovementSpeed());
    program.setToolHeight(toolPath.getToolHeight());

    // Tracks written segments, not the position in the list: if the first of three segments has no
    // path, the second gets the clearance approach and the third the travel at retract height.
    bool segmentWritten = false;
    for (const ToolPathModel::Segment& segment : toolPath.getSegments()) {
        const double speed = cuttingSpeed(toolPath, segment);
        std::vector<PathPoint> points = checkedPath(toolPath, segment, speed, withoutPath);
        if (points.empty()) {
            continue;
        }
        // Must precede the moves, which read the stored points, and follow the previous segment's
        // retract, which needs that segment's last point.
        program.setSegmentPoints(std::move(points));
        if (segmentWritten) {
            program.addTravelToStart();
        } else {
            program.addClearanceApproach();
            segmentWritten = true;
        }
        program.addPlunge();
        // Starts at the first point again, where the plunge ended, so a segment of n points adds n
        // + 3 lines. Segments of 5 and 3 points give 14 moves, N30 to N160, and the end at N170.
        program.addFeedMoves(speed);
        program.addRetract();
    }
    // Added even when no segment was written; the program is then its header and "N30 M30".
    program.addProgramEnd();
    return program;
}

std::vector<GCodeProgram> buildSegmentPrograms(const ToolPathModel::ToolPath& toolPath,
                                               std::vector<std::string>* withoutPath) {
    std::vector<GCodeProgram> programs;
    programs.reserve(toolPath.getSegments().size());
    for (const ToolPathModel::Segment& segment : toolPath.getSegments()) {
        // A new program for each segment restarts the numbering at N30; it is dropped again if the
        // segment has no path.
        GCodeProgram program(makeSegmentProgramName(toolPath.getNameString(), segment.getName()));
        program.setClearanceHeight(toolPath.getClearanceHeight());
        program.setToolHeight(toolPath.getToolHeight());
        program.setRetractHeight(toolPath.getRetractHeight());
        program.setFreeMovementSpeed(toolPath.getFreeMovementSpeed());
        const double speed = cuttingSpeed(toolPath, segment);
        std::vector<PathPoint> points = checkedPath(toolPath, segment, speed, withoutPath);
        if (points.empty()) {
            continue;
        }
        program.setSegmentPoints(std::move(points));
        program.addClearanceApproach();
        program.addPlunge();
        program.addFeedMoves(speed);
        program.addRetract();
        program.addProgramEnd();
        programs.push_back(std::move(program));
    }
    return programs;
}

// Segments of the same name get the same program name here; writeProgramFiles refuses such a list
// before it writes.
std::string makeSegmentProgramName(const std::string& toolPathName,
                                   const std::string& segmentName) {
    return ToolPathModel::segmentFileBaseName(toolPathName, segmentName);
}
