// UTF-16 text of the platform's wide calls and the UTF-8 the POSIX calls take.
#pragma once

#include <com/Types.h>

#include <string>

namespace win {

// Unpaired surrogates become U+FFFD.
std::string toUtf8(const com::WString& text);
std::string toUtf8(LPCWSTR text);
// Malformed bytes become U+FFFD.
com::WString toUtf16(const std::string& text);

} // namespace win
