// swhost: the simulated host run from the command line.
#include "cli/CommandLine.h"
#include "cli/ExportCommand.h"
#include "cli/ModuleRegistration.h"
#include "cli/RegistryLocation.h"
#include "cli/RunCommand.h"

#include <com/Registry.h>

#include <QString>
#include <QtGlobal>

#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int failed = 1;
constexpr int usageError = 2;

// Asked for, the usage goes to standard output; after a malformed command line, to standard
// error with status 2.
void usage(std::ostream& to) {
    to << "usage: swhost register MODULE.so [--registry FILE]\n"
          "       swhost unregister MODULE.so [--registry FILE]\n"
          "       swhost export DOCUMENT --folder DIR [--each-segment] [--registry FILE]\n"
          "       swhost run SCRIPT [--ledger] [--registry FILE]\n"
          "       swhost --help\n"
          "  register, unregister: runs the module's own registration against the host's\n"
          "    registry file.\n"
          "  export: opens the host document and runs the add-in's export command on it,\n"
          "    answering its folder dialog with the existing folder DIR: one .nc file for the\n"
          "    whole toolpath, or with --each-segment one file per segment.\n"
          "  run: carries out the user session the script describes; --ledger lists the\n"
          "    host objects still held after it.\n"
          "  The registry file is FILE, else $SWHOST_REGISTRY, else\n"
          "  $XDG_CONFIG_HOME/swhost/registry.txt (~/.config when XDG_CONFIG_HOME is unset).\n";
}

// The off-screen desktop's notices (no keyboard grab, no raise, no runtime folder) are not
// what the user reads; only Qt's real failures are.
void keepQtFailures(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Qt ends the program itself once the handler returns from a fatal message, so this line may
    // be the last one shown.
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << "swhost: " << message.toStdString() << "\n";
    }
}

// Carries out one parsed command and returns its exit status; failures that reach it as exceptions
// are left to main. The registry path is settled first for every command, so even an export fails
// when no path can be found.
int run(const swhost::cli::CommandLine& line) {
    using namespace swhost::cli;
    const std::string registry = registryFile(line.registry);
    const bool registering = line.command == "register" || line.command == "unregister";
    // Only registration makes the registry's folder; export and run leave the disk as it is here.
    if (registering) {
        const std::filesystem::path folder = std::filesystem::path(registry).parent_path();
        std::error_code error;
        // create_directories also returns false when the folder already exists, so only false
        // together with an error is a failure. A bare "registry.txt" has an empty parent path and
        // needs no folder.
        if (!folder.empty() && !std::filesystem::create_directories(folder, error) && error) {
            throw std::runtime_error("cannot make the folder " + folder.string() +
                                     " of the registry file: " + error.message());
        }
    }
    // Must come before the dump and the registration below, which both work on the registry
    // selected here.
    com::registry::useFile(registry);
    if (registering) {
        const bool adding = line.command == "register";
        // Taken before the module's entry point runs, as the text to compare with afterwards: an
        // unregistration that leaves the dump unchanged removed nothing and is reported as failed.
        const std::string before = com::registry::dump();
        runRegistration(line.operand, adding ? Registration::Register : Registration::Unregister);
        // A module's unregistration succeeds whether or not its keys were there.
        if (!adding && com::registry::dump() == before) {
            std::cerr << "swhost: " << line.operand << " is not registered in " << registry
                      << ": there was nothing to unregister\n";
            return failed;
        }
        std::cout << (adding ? "Registered " : "Unregistered ") << line.operand
                  << (adding ? " into " : " from ") << registry << "\n";
        return 0;
    }
    if (line.command == "export") {
        return runExport(line, std::cout, std::cerr);
    }
    return runSession(line.operand, line.ledger, std::cout, std::cerr);
}

} // namespace

int main(int argc, char** argv) {
    // The iterator pair skips the program's name: "swhost run s.txt" is parsed as "run" and
    // "s.txt".
    const auto line = swhost::cli::parseCommandLine({argv + 1, argv + argc});
    if (!line) {
        usage(std::cerr);
        return usageError;
    }
    // Starts as failed, so success has to be set by the help branch or returned by run.
    int status = failed;
    if (line->help) {
        usage(std::cout);
        status = 0;
    } else {
        // Installed before run so that messages Qt gives while a session starts already pass
        // through the filter.
        qInstallMessageHandler(keepQtFailures);
        try {
            status = run(*line);
        } catch (const std::exception& failure) {
            std::cerr << "swhost: " << failure.what() << "\n";
            status = failed;
        }
    }
    // Buffered output may fail only when it is written out, for example on a full disk. Flushing
    // first makes the stream's state tell, and the check then turns even a status of 0 into a
    // failure, so a caller does not take lost output for success.
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "swhost: cannot write to standard output\n";
        return failed;
    }
    return status;
}
