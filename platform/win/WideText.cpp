#include <win/WideText.h>

#include <atl/Utf16Text.h>

namespace win {

std::string toUtf8(const com::WString& text) {
    return atl::detail::utf16ToUtf8(text.data(), text.size());
}

std::string toUtf8(LPCWSTR text) {
    return text == nullptr ? std::string() : toUtf8(com::WString(text));
}

com::WString toUtf16(const std::string& text) {
    return atl::detail::utf8ToUtf16(text.c_str());
}

} // namespace win
