// Text conversion at the host boundary: the add-in keeps UTF-8 in std::string,
// the host speaks UTF-16 (com::WString and BSTR).
#pragma once

#include <atl/ComBSTR.h>
#include <com/Types.h>

#include <string>

// Standard UTF-8: a surrogate pair becomes one four-byte sequence. A lone
// surrogate becomes the three-byte sequence of its value, so that any UTF-16
// text survives the round trip through toWString.
std::string toUtf8(const com::WString& text);

// Standard UTF-8 decoding, except that a three-byte sequence in the surrogate
// range is taken as that single unit; so the six bytes that older versions
// wrote for a pair are read as that pair. Malformed input throws
// std::range_error "bad conversion".
com::WString toWString(const std::string& text);

// The text with every surrogate pair that is spelt as two three-byte sequences,
// as older versions stored names, rewritten as its four-byte sequence; all
// other bytes are kept as they are, malformed ones included. Never throws but
// for lack of memory.
std::string withPairedSurrogates(const std::string& text);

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
