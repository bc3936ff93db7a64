/*
 * Turns the argument words into a CommandLine, or into nothing when they do not fit together. One
 * pass looks for --help, a second sorts words into options and operands in whatever order they
 * come, and the closing checks tie options to their command.
 */
#include "cli/CommandLine.h"

namespace swhost::cli {

namespace {

bool isOption(const std::string& argument) {
    return argument.rfind("--", 0) == 0;
}

} // namespace

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine parsed;
    // A pass of its own lets --help win over errors before it: "export --bogus --help" still asks
    // for the usage.
    for (const std::string& argument : arguments) {
        if (argument == "--help") {
            parsed.help = true;
            return parsed;
        }
    }
    std::optional<std::string> folder;
    std::vector<std::string> operands;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--registry" || argument == "--folder") {
            std::optional<std::string>& value = argument == "--registry" ? parsed.registry : folder;
            // Refuses a repeated option and one with no word after it. The increment steps onto
            // the value, which is taken as it stands: "--folder --ledger" names a folder called
            // "--ledger".
            if (value || ++i == arguments.size()) {
                return std::nullopt;
            }
            value = arguments[i];
        } else if (argument == "--each-segment" || argument == "--ledger") {
            bool& flag = argument == "--ledger" ? parsed.ledger : parsed.eachSegment;
            if (flag) {
                return std::nullopt;
            }
            flag = true;
        } else if (isOption(argument)) {
            return std::nullopt;
        } else {
            operands.push_back(argument);
        }
    }
    if (operands.size() != 2) {
        return std::nullopt;
    }
    parsed.command = operands[0];
    parsed.operand = operands[1];
    const bool exporting = parsed.command == "export";
    // The inequality refuses both an export without --folder and another command with it.
    if (exporting != folder.has_value() || (!exporting && parsed.eachSegment) ||
        (parsed.ledger && parsed.command != "run")) {
        return std::nullopt;
    }
    if (!exporting && parsed.command != "register" && parsed.command != "unregister" &&
        parsed.command != "run") {
        return std::nullopt;
    }
    parsed.folder = folder.value_or("");
    return parsed;
}

} // namespace swhost::cli
