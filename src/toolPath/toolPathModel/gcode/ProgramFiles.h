// Writing finished G-code programs into a folder, all or nothing.
#pragma once

#include "toolPathModel/gcode/GCodeProgram.h"
#include "utils/Failed.h"

#include <string>
#include <vector>

// A program file that could not be written. The text is the writer's own ("Failed to open
// file. Path to file " + the directory) followed by the reason; the reason alone names the
// file or the folder and says why, in words for the user.
class ProgramFileFailed : public Utils::Failed {
public:
    ProgramFileFailed(const std::string& failure, const std::string& reason);
    const std::string& reason() const { return reason_; }

private:
    std::string reason_;
};

// Writes every program into DIRECTORY/NAME.nc, replacing a file of that name, each line ended
// by CR LF. Each is written into a new temporary file in the folder first; only when all are
// complete are they renamed over their targets, and a failure removes the temporaries, so the
// folder never holds a cut-short file nor part of the set. A replaced file keeps its permission
// bits. Temporaries left in the folder by a writer that was killed are removed first. Throws
// ProgramRefused, naming the name, before anything is written when two programs share a
// name; otherwise ProgramFileFailed:
// - before anything is written ("Failed to open file. Path to file " + the directory + the
//   reason), when a file cannot be opened: its name holds a character a file name cannot hold
//   or is too long, the target is a folder or read-only (no write permission for anyone) or
//   cannot be written, or no new file can be made in the folder;
// - when the lines did not all reach a file, or the file system refuses a rename ("Failed to
//   write file. Path to file " + the directory + the reason); only a refused rename, after
//   every file was written and checked, leaves the files renamed before it in place.
void writeProgramFiles(const std::vector<GCodeProgram>& programs, const std::string& directory);
// The same for programs kept elsewhere.
void writeProgramFiles(const std::vector<const GCodeProgram*>& programs,
                       const std::string& directory);
