// One line of a session script split into words: words are separated by blanks, a word in
// double quotes may hold blanks (\" and \\ stand for a quote and a backslash), and a # outside
// quotes starts a comment that runs to the end of the line.
#pragma once

#include <string>
#include <vector>

namespace swhost::session {

// Throws ActionRefused for a quote left open or a NUL byte.
std::vector<std::string> splitScriptLine(const std::string& line);

} // namespace swhost::session
