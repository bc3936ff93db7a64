/*
 * Reads the words after "export" in one pass and returns nothing unless they hold exactly one
 * document and one --folder.
 */
#include "cli/ExportArguments.h"

namespace swhost::cli {

std::optional<ExportArguments> parseExportArguments(const std::vector<std::string>& arguments) {
    ExportArguments parsed;
    bool folderGiven = false;
    bool documentGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--each-segment") {
            parsed.eachSegment = true;
        } else if (argument == "--folder") {
            if (folderGiven || ++i == arguments.size()) {
                return std::nullopt;
            }
            parsed.folder = arguments[i];
            // A flag rather than a test for an empty string, so that an empty folder argument
            // still counts as given and a second --folder is refused.
            folderGiven = true;
        } else if (!documentGiven && argument.rfind("--", 0) != 0) {
            // A second operand fails this test and ends in the refusal below, as an unknown option
            // does.
            parsed.document = argument;
            documentGiven = true;
        } else {
            return std::nullopt;
        }
    }
    if (!documentGiven || !folderGiven) {
        return std::nullopt;
    }
    return parsed;
}

} // namespace swhost::cli
