// The swhost command line: a command, its operands and options, and --registry FILE, which
// every command takes.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace swhost::cli {

struct CommandLine {
    // "register", "unregister", "export" or "run".
    std::string command;
    std::optional<std::string> registry;
    // export: the document; register, unregister: the module; run: the script.
    std::string operand;
    // export: stands in for the folder the user picks in the folder dialog.
    std::string folder;
    // export: one file per segment instead of one for the whole toolpath.
    bool eachSegment = false;
    // run: lists the host objects still held once the session has ended.
    bool ledger = false;
    // --help anywhere asks for the usage alone; nothing else is then read.
    bool help = false;
};

// Empty when the arguments do not form a command.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& arguments);

} // namespace swhost::cli
