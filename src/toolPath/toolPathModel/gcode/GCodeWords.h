// The words of a G-code line. Numbers are written in fixed notation with six decimals and a
// "." whatever the process locale, since readers of the file know no other separator.
#pragma once

#include <string>

// " G01 X… Y… Z… F…": a linear move in mm at a feed in mm/min, without its line number.
std::string formatLinearMove(double x, double y, double z, double feed);
// " M30".
std::string makeProgramEndWord();
