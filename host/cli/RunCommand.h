// swhost run: a user session read from a script file (format in host/README.md).
#pragma once

#include <ostream>
#include <string>

namespace swhost::cli {

// 0 when every action was done. With `ledger` the host objects still held after the session
// go to err, one line each.
int runSession(const std::string& script, bool ledger, std::ostream& out, std::ostream& err);

} // namespace swhost::cli
