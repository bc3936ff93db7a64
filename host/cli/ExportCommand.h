// swhost export: the add-in's export command as a user runs it. The host starts its add-ins,
// opens the document, asks the command's enable callback, clicks the flyout item (found by
// its callback name) with the folder dialog answered by the given folder, and prints the
// files written and the text of every message box the add-in showed. The add-in's error box
// gives its reason after "Error saving to file."; after that text alone comes the host's
// detail instead: the host calls that failed during the export, and each file of the export
// that cannot be written, with the system's reason.
#pragma once

#include "cli/CommandLine.h"

#include <ostream>

namespace swhost::cli {

// 0 only when the add-in's box reports success; the failures go to err.
int runExport(const CommandLine& line, std::ostream& out, std::ostream& err);

} // namespace swhost::cli
