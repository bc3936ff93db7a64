// The conversions between narrow and wide text, with UTF-8 as the narrow code page, for the
// class library, the system calls and the host. Malformed input becomes U+FFFD, as the
// platform's converters do without strict flags.
#pragma once

#include <com/Types.h>

#include <cstddef>
#include <cstring>
#include <string>

namespace com {

inline com::WString utf8ToUtf16(const char* text) {
    constexpr char16_t replacement = 0xFFFD;
    com::WString result;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    const auto* end = p + std::strlen(text);
    while (p < end) {
        const unsigned lead = *p++;
        int continuation = 0;
        char32_t code = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            result.push_back(static_cast<char16_t>(lead));
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            continuation = 1;
            code = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            continuation = 2;
            code = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            continuation = 3;
            code = lead & 0x07;
            minimum = 0x10000;
        } else {
            result.push_back(replacement);
            continue;
        }
        int taken = 0;
        while (taken < continuation && p < end && (*p & 0xC0) == 0x80) {
            code = (code << 6) | (*p++ & 0x3F);
            ++taken;
        }
        if (taken != continuation || code < minimum || code > 0x10FFFF ||
            (code >= 0xD800 && code <= 0xDFFF)) {
            result.push_back(replacement);
        } else if (code >= 0x10000) {
            code -= 0x10000;
            result.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            result.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            result.push_back(static_cast<char16_t>(code));
        }
    }
    return result;
}

// Unpaired surrogates become U+FFFD.
inline std::string utf16ToUtf8(const OLECHAR* text, std::size_t length) {
    const auto append = [](std::string& out, char32_t code) {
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
    };
    const auto isHigh = [](char16_t unit) { return unit >= 0xD800 && unit < 0xDC00; };
    const auto isLow = [](char16_t unit) { return unit >= 0xDC00 && unit < 0xE000; };
    std::string result;
    for (std::size_t i = 0; i < length; ++i) {
        const char16_t unit = text[i];
        if (isHigh(unit) && i + 1 < length && isLow(text[i + 1])) {
            append(result,
                   0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            ++i;
        } else if (isHigh(unit) || isLow(unit)) {
            append(result, 0xFFFD);
        } else {
            append(result, unit);
        }
    }
    return result;
}

} // namespace com
