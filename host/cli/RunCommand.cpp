/*
 * Runs one script against a fresh user session and returns the script's status; the script is
 * opened before the session starts, so an unreadable one costs no start.
 */
#include "cli/RunCommand.h"

#include "session/SessionScript.h"
#include "session/UserSession.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace swhost::cli {

int runSession(const std::string& script, bool ledger, std::ostream& out, std::ostream& err) {
    // A folder opens as a stream that reads nothing, which would pass for an empty session.
    std::error_code ignored;
    // A missing path gives false here and is reported by the failed open below.
    if (std::filesystem::is_directory(script, ignored)) {
        err << "swhost: the session script " << script << " is a folder\n";
        return 1;
    }
    std::ifstream file(script);
    if (!file) {
        err << "swhost: cannot read the session script " << script << ": " << std::strerror(errno)
            << "\n";
        return 1;
    }
    session::UserSession user(out);
    // Start failures are reported, but the script still runs and the status does not change.
    for (const std::string& failure : user.start()) {
        err << "swhost: " << failure << "\n";
    }
    const int status = session::runScript(file, script, user, err);
    // The session is ended with or without the ledger, and objects still held do not affect the
    // status.
    const std::vector<std::string> held = user.end();
    if (ledger) {
        for (const std::string& object : held) {
            err << "held after the session: " << object << "\n";
        }
    }
    return status;
}

} // namespace swhost::cli
