// swhost: the simulated host run from the command line.
#include "cli/ExportArguments.h"
#include "cli/ExportCommand.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int usageError = 2;

int usage() {
    std::cerr << "usage: swhost export DOCUMENT --folder DIR [--each-segment]\n"
                 "  Writes the toolpath stored in the host document DOCUMENT as G-code into the\n"
                 "  existing folder DIR: one .nc file for the whole toolpath, or with\n"
                 "  --each-segment one file per segment.\n";
    return usageError;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty() || arguments.front() != "export") {
        return usage();
    }
    const auto parsed = swhost::cli::parseExportArguments({arguments.begin() + 1, arguments.end()});
    if (!parsed) {
        return usage();
    }
    try {
        return swhost::cli::runExport(*parsed, std::cout, std::cerr);
    } catch (const std::exception& failure) {
        std::cerr << "swhost: " << failure.what() << "\n";
        return 1;
    }
}
