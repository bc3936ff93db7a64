// Text conversion at the host boundary: the add-in keeps UTF-8 in std::string,
// the host speaks UTF-16 (com::WString and BSTR).
#pragma once

#include <atl/ComBSTR.h>
#include <com/Types.h>

#include <string>

// Encodes every 16-bit unit on its own (UCS-2 style): a surrogate pair becomes
// two three-byte sequences, so any UTF-16 text survives the round trip through
// toWString.
std::string toUtf8(const com::WString& text);

// Standard UTF-8 decoding, except that a three-byte sequence in the surrogate
// range is taken as that single unit. Malformed input throws std::range_error
// "bad conversion".
com::WString toWString(const std::string& text);

// Precondition: not null (a null string throws gsl::fail_fast). All
// SysStringLen units, NULs included.
std::string toUtf8(const CComBSTR& text);
// Takes the string over and frees it, also when copying fails; null gives an
// empty string.
com::WString toWString(BSTR text);
// An empty text gives a null BSTR. More than 0x7FFFFFFF units throw Boost's
// positive_overflow.
CComBSTR toBSTR(const com::WString& text);
CComBSTR toBSTR(const std::string& text);
