// A program the export must not write, found before any file is touched: a move that is not a
// finite number, a feed of 0 or below, two programs sharing a file. The text says why and names
// the program, segment or toolpath, so that the user can mend it.
#pragma once

#include "utils/Failed.h"

class ProgramRefused : public Utils::Failed {
public:
    using Utils::Failed::Failed;
};
