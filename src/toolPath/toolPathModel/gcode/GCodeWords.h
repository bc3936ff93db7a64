// The lines of a G-code program, each built in one buffer. Numbers are written in fixed
// notation with six decimals and a "." whatever the process locale, since readers of the file
// know no other separator.
#pragma once

#include <cstdint>
#include <string>

// "N<number> G01 X… Y… Z… F…": a linear move in mm at a feed in mm/min.
std::string formatLinearMove(std::int32_t lineNumber, double x, double y, double z, double feed);
// "N<number> M30".
std::string formatProgramEnd(std::int32_t lineNumber);
