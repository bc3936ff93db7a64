// Runs a session script: one user action per line, carried out by a UserSession (the format
// is in host/README.md). The first action that cannot be done stops the run with
// "SCRIPT:LINE: reason".
#pragma once

#include <istream>
#include <ostream>
#include <string>

namespace swhost::session {

class UserSession;

// 0 when every line was done, 1 when one was refused. `name` heads the refusal.
int runScript(std::istream& script, const std::string& name, UserSession& user, std::ostream& err);

} // namespace swhost::session
