// The export commands run from the command line: the document's stored toolpath is loaded and
// validated as when the document opens, then written as the command would write it, with the
// folder given in place of the folder dialog and the message boxes printed.
#pragma once

#include "cli/ExportArguments.h"

#include <ostream>

namespace swhost::cli {

// 0 only when the files were written; the messages go to out, the failures to err.
int runExport(const ExportArguments& arguments, std::ostream& out, std::ostream& err);

} // namespace swhost::cli
