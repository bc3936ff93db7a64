// Text between the host's model (UTF-8) and its interfaces (BSTR).
#pragma once

#include <com/Types.h>

#include <string>

namespace swhost {

// A null BSTR is the empty text; unpaired surrogates become U+FFFD.
std::string toUtf8(BSTR text);
// A new BSTR the caller owns; null when allocation fails.
BSTR toBstr(const std::string& text);

} // namespace swhost
