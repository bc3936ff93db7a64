// The registry file's text form: a "[ROOT\\path]" line opening each key, then one line per
// value, `@` or the quoted name, `=` and a quoted text, `dword:` and eight hex digits, or
// `hex(TYPE):` and comma-separated bytes; blank lines between keys.
#pragma once

#include <com/RegistryKeys.h>

#include <istream>
#include <string>

namespace com::registry {

// Every key below the roots and every value, in that form; a root is written only with values.
std::string format(const Roots& roots);
// Adds the keys and values read from `in` to `roots`. Throws std::runtime_error naming the
// file and the line at the first line that is not of the form.
void parse(const std::string& file, std::istream& in, Roots& roots);

} // namespace com::registry
