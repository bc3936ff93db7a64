// Writing finished G-code programs into a folder, all or nothing.
#pragma once

#include "toolPathModel/gcode/GCodeProgram.h"

#include <string>
#include <vector>

// Writes every program into DIRECTORY/NAME.nc, replacing a file of that name, each line ended
// by CR LF. Each is written into a new temporary file in the folder first; only when all are
// complete are they renamed over their targets, and a failure removes the temporaries, so the
// folder never holds a cut-short file nor part of the set. Throws ProgramRefused, naming the
// name, before anything is written when two programs share a name; otherwise Utils::Failed:
// - before anything is written, when a file cannot be opened: its name leaves the folder or
//   is too long, the folder is missing or the target is a folder ("Failed to open file. Path
//   to file " + the directory);
// - when the lines did not all reach a file, or the file system refuses a rename ("Failed to
//   write file. Path to file " + the directory); only a refused rename, after every file was
//   written and checked, leaves the files renamed before it in place.
void writeProgramFiles(const std::vector<GCodeProgram>& programs, const std::string& directory);
// The same for programs kept elsewhere.
void writeProgramFiles(const std::vector<const GCodeProgram*>& programs,
                       const std::string& directory);
