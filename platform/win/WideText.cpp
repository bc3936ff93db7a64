/*
 * Hands whole strings to the com converters, with a null wide pointer read as empty text.
 */
#include <win/WideText.h>

#include <com/Utf.h>

namespace win {

std::string toUtf8(const com::WString& text) {
    return com::utf16ToUtf8(text.data(), text.size());
}

std::string toUtf8(LPCWSTR text) {
    return text == nullptr ? std::string() : toUtf8(com::WString(text));
}

com::WString toUtf16(const std::string& text) {
    return com::utf8ToUtf16(text.c_str());
}

} // namespace win
