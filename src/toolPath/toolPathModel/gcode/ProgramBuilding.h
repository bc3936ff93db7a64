// Turns a toolpath into G-code programs: one for the whole toolpath, or one per segment. A
// segment whose sketch yields no path points is left out of both. Nothing is written here.
#pragma once

#include "toolPathModel/gcode/GCodeProgram.h"

#include <string>
#include <vector>

namespace ToolPathModel {
class ToolPath;
} // namespace ToolPathModel

// Named after the toolpath; only its first written segment is approached from the clearance
// height, the others are reached at the retract height.
GCodeProgram buildToolPathProgram(const ToolPathModel::ToolPath& toolPath);
// Complete programs in segment order, each named by makeSegmentProgramName.
std::vector<GCodeProgram> buildSegmentPrograms(const ToolPathModel::ToolPath& toolPath);
// Toolpath name + "_" + segment name, unchanged.
std::string makeSegmentProgramName(const std::string& toolPathName, const std::string& segmentName);
