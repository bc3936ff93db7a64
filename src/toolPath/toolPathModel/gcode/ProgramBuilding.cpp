#include "toolPathModel/gcode/ProgramBuilding.h"

#include "toolPathModel/SegmentPath.h"
#include "toolPathModel/ToolPath.h"

#include <utility>

namespace {

double cuttingSpeed(const ToolPathModel::ToolPath& toolPath,
                    const ToolPathModel::Segment& segment) {
    return segment.getUseSharedTcpSpeed() ? toolPath.getTcpSpeed() : segment.getTcpSpeed();
}

} // namespace

GCodeProgram buildToolPathProgram(const ToolPathModel::ToolPath& toolPath) {
    GCodeProgram program(toolPath.getNameString());
    program.setClearanceHeight(toolPath.getClearanceHeight());
    program.setRetractHeight(toolPath.getRetractHeight());
    program.setFreeMovementSpeed(toolPath.getFreeMovementSpeed());
    program.setToolHeight(toolPath.getToolHeight());

    bool segmentWritten = false;
    for (const ToolPathModel::Segment& segment : toolPath.getSegments()) {
        const double speed = cuttingSpeed(toolPath, segment);
        const std::vector<PathPoint> points = tessellateSegment(segment, toolPath);
        if (points.empty()) {
            continue;
        }
        program.setSegmentPoints(points);
        if (segmentWritten) {
            program.addTravelToStart();
        } else {
            program.addClearanceApproach();
            segmentWritten = true;
        }
        program.addPlunge();
        program.addFeedMoves(speed);
        program.addRetract();
    }
    program.addProgramEnd();
    return program;
}

std::vector<GCodeProgram> buildSegmentPrograms(const ToolPathModel::ToolPath& toolPath) {
    std::vector<GCodeProgram> programs;
    programs.reserve(toolPath.getSegments().size());
    for (const ToolPathModel::Segment& segment : toolPath.getSegments()) {
        GCodeProgram program(makeSegmentProgramName(toolPath.getNameString(), segment.getName()));
        program.setClearanceHeight(toolPath.getClearanceHeight());
        program.setToolHeight(toolPath.getToolHeight());
        program.setRetractHeight(toolPath.getRetractHeight());
        program.setFreeMovementSpeed(toolPath.getFreeMovementSpeed());
        const double speed = cuttingSpeed(toolPath, segment);
        const std::vector<PathPoint> points = tessellateSegment(segment, toolPath);
        if (points.empty()) {
            continue;
        }
        program.setSegmentPoints(points);
        program.addClearanceApproach();
        program.addPlunge();
        program.addFeedMoves(speed);
        program.addRetract();
        program.addProgramEnd();
        programs.push_back(std::move(program));
    }
    return programs;
}

std::string makeSegmentProgramName(const std::string& toolPathName,
                                   const std::string& segmentName) {
    return toolPathName + "_" + segmentName;
}
