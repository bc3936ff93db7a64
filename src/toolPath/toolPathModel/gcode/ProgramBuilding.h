// Turns a toolpath into G-code programs: one for the whole toolpath, or one per segment. A
// segment whose sketch yields no path points is left out of both. Nothing is written here.
#pragma once

#include "toolPathModel/gcode/GCodeProgram.h"
#include "toolPathModel/gcode/ProgramRefused.h"
#include "utils/Exceptions.h"

#include <string>
#include <vector>

namespace ToolPathModel {
class ToolPath;
} // namespace ToolPathModel

// A G01 move needs a feed above 0. Thrown while building a program that would move at a
// cutting speed or free movement speed of 0 or below (or not a number); the text names the
// segment for its own speed, or the toolpath for its free movement speed and for the shared
// TCP speed a segment uses.
class InvalidFeed : public ProgramRefused {
public:
    using ProgramRefused::ProgramRefused;
};

// The sketch of a segment could not be turned into its path (a host call failed, a curve
// needs more points than the host gives); the text names the segment, then the failure.
class SegmentPathFailed : public Utils::Failed {
public:
    using Utils::Failed::Failed;
};

// Named after the toolpath; only its first written segment is approached from the clearance
// height, the others are reached at the retract height. The names of the segments left out
// are appended to `withoutPath` when one is given.
GCodeProgram buildToolPathProgram(const ToolPathModel::ToolPath& toolPath,
                                  std::vector<std::string>* withoutPath = nullptr);
// Complete programs in segment order, each named by makeSegmentProgramName; the names of the
// segments left out as above.
std::vector<GCodeProgram> buildSegmentPrograms(const ToolPathModel::ToolPath& toolPath,
                                               std::vector<std::string>* withoutPath = nullptr);
// Toolpath name + "_" + segment name, unchanged (segmentFileBaseName).
std::string makeSegmentProgramName(const std::string& toolPathName, const std::string& segmentName);
