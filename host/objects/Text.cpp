/*
 * Converts between UTF-16 BSTRs and UTF-8 strings. The direction to UTF-8 is written out here and
 * replaces unpaired surrogates, so its output is well-formed whatever the input holds.
 */
#include "objects/Text.h"

#include <atl/Utf8ToUtf16.h>
#include <com/Bstr.h>

namespace swhost {

namespace {

// Writes one code point in the shortest of the four forms. U+20AC falls in the third range and
// becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

bool isHigh(char16_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}
bool isLow(char16_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

} // namespace

std::string toUtf8(BSTR text) {
    std::string result;
    // SysStringLen gives 0 for a null BSTR, which thus becomes an empty string. Null characters
    // inside the text are kept.
    const UINT length = SysStringLen(text);
    for (UINT i = 0; i < length; ++i) {
        const char16_t unit = text[i];
        // A high surrogate counts only with a low one right after it: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = U+1F600. The extra step of i then skips the low half.
        if (isHigh(unit) && i + 1 < length && isLow(text[i + 1])) {
            appendUtf8(result, 0x10000 + ((char32_t(unit) - 0xD800) << 10) +
                                   (char32_t(text[i + 1]) - 0xDC00));
            ++i;
        } else if (isHigh(unit) || isLow(unit)) {
            appendUtf8(result, 0xFFFD);
        } else {
            appendUtf8(result, unit);
        }
    }
    return result;
}

// The caller owns the new BSTR and frees it with SysFreeString.
BSTR toBstr(const std::string& text) {
    const com::WString wide = atl::detail::utf8ToUtf16(text.c_str());
    return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

} // namespace swhost
