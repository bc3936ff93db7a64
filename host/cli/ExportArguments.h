// The command line of an export: swhost export DOCUMENT --folder DIR [--each-segment].
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace swhost::cli {

struct ExportArguments {
    std::string document;
    // Stands in for the folder the user would pick in the export's folder dialog.
    std::string folder;
    // One file per segment instead of one for the whole toolpath.
    bool eachSegment = false;
};

// The arguments after "export"; empty when they do not form an export command.
std::optional<ExportArguments> parseExportArguments(const std::vector<std::string>& arguments);

} // namespace swhost::cli
