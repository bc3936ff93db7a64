/*
 * Converts text between UTF-16, as BSTRs hold it, and UTF-8 in std::string. Both directions pass
 * through a 32-bit code point: toUtf8 joins surrogate pairs and writes one to four bytes,
 * toWString decodes a sequence and splits large values into pairs again. Lone surrogates are
 * carried through both ways, so UTF-16 text comes back unchanged, while malformed UTF-8 throws
 * std::range_error. The BSTR overloads take the length from SysStringLen, so embedded nulls
 * survive.
 */
#include "utils/StringConvertion.h"

#include <boost/numeric/conversion/cast.hpp>
#include <gsl/gsl>

#include <cstdint>
#include <stdexcept>

namespace {

[[noreturn]] void badConversion() {
    throw std::range_error("bad conversion");
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0u) == 0x80u;
}

bool isHighSurrogate(std::uint32_t unit) {
    return unit >= 0xD800u && unit < 0xDC00u;
}

bool isLowSurrogate(std::uint32_t unit) {
    return unit >= 0xDC00u && unit < 0xE000u;
}

// Each half carries ten bits: D83D and DE00 give 10000 + (3D << 10) + 200 = 1F600, all in hex.
// Both ranges must be checked beforehand, or the subtractions wrap.
std::uint32_t pairedCodePoint(std::uint32_t high, std::uint32_t low) {
    return 0x10000u + ((high - 0xD800u) << 10) + (low - 0xDC00u);
}

// A lone surrogate gets its own three-byte sequence, so that it survives the way back.
void appendUtf8(std::string& out, std::uint32_t value) {
    if (value < 0x80u) {
        out += static_cast<char>(value);
    } else if (value < 0x800u) {
        out += static_cast<char>(0xC0u | (value >> 6));
        out += static_cast<char>(0x80u | (value & 0x3Fu));
    } else if (value < 0x10000u) {
        // 20AC splits into 4, 6 and 6 bits and becomes E2 82 AC.
        out += static_cast<char>(0xE0u | (value >> 12));
        out += static_cast<char>(0x80u | ((value >> 6) & 0x3Fu));
        out += static_cast<char>(0x80u | (value & 0x3Fu));
    } else {
        out += static_cast<char>(0xF0u | (value >> 18));
        out += static_cast<char>(0x80u | ((value >> 12) & 0x3Fu));
        out += static_cast<char>(0x80u | ((value >> 6) & 0x3Fu));
        out += static_cast<char>(0x80u | (value & 0x3Fu));
    }
}

// The unit of a three-byte sequence at `at` whose value lies in the surrogate range, or 0.
std::uint32_t surrogateAt(const std::string& text, std::size_t at) {
    // The size test comes first so that the three reads stay inside the text. Lead byte ED covers
    // D000 to DFFF, and a second byte from A0 up narrows that to the surrogates.
    if (at + 3 > text.size() || static_cast<unsigned char>(text[at]) != 0xEDu) {
        return 0;
    }
    const auto second = static_cast<unsigned char>(text[at + 1]);
    const auto third = static_cast<unsigned char>(text[at + 2]);
    if (second < 0xA0u || second > 0xBFu || !isContinuation(third)) {
        return 0;
    }
    // ED A0 BD gives D000 | 800 | 3D = D83D. The result is at least D800, which leaves 0 free to
    // mean none.
    return 0xD000u | ((second & 0x3Fu) << 6) | (third & 0x3Fu);
}

void appendCodePoint(com::WString& out, std::uint32_t codePoint) {
    if (codePoint < 0x10000u) {
        out += static_cast<char16_t>(codePoint);
        return;
    }
    // Undoes pairedCodePoint: 1F600 leaves the offset F600, whose upper bits 3D give D83D and
    // whose lower ten bits 200 give DE00.
    const std::uint32_t offset = codePoint - 0x10000u;
    out += static_cast<char16_t>(0xD800u + (offset >> 10));
    out += static_cast<char16_t>(0xDC00u + (offset & 0x3FFu));
}

} // namespace

std::string toUtf8(const com::WString& text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto unit = static_cast<std::uint32_t>(text[i]);
        // Beyond the end the next unit reads as 0, which is no low surrogate, so a high surrogate
        // in last place is written on its own.
        const std::uint32_t next = i + 1 < text.size() ? text[i + 1] : 0u;
        if (isHighSurrogate(unit) && isLowSurrogate(next)) {
            appendUtf8(result, pairedCodePoint(unit, next));
            ++i;
        } else {
            appendUtf8(result, unit);
        }
    }
    return result;
}

// Replaces a surrogate pair spelled as two three-byte sequences by the single four-byte one: ED A0
// BD ED B8 80 becomes F0 9F 98 80. Other bytes, including lone surrogates and malformed input, are
// copied unchanged.
std::string withPairedSurrogates(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::uint32_t high = surrogateAt(text, i);
        const std::uint32_t low = isHighSurrogate(high) ? surrogateAt(text, i + 3) : 0u;
        if (isLowSurrogate(low)) {
            appendUtf8(result, pairedCodePoint(high, low));
            i += 6;
        } else {
            result += text[i];
            ++i;
        }
    }
    return result;
}

com::WString toWString(const std::string& text) {
    com::WString result;
    result.reserve(text.size());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t continuationCount = 0;
        std::uint32_t codePoint = 0;
        std::uint32_t smallest = 0;
        if (lead < 0x80u) {
            codePoint = lead;
        } else if ((lead & 0xE0u) == 0xC0u) {
            continuationCount = 1;
            codePoint = lead & 0x1Fu;
            smallest = 0x80u;
        } else if ((lead & 0xF0u) == 0xE0u) {
            continuationCount = 2;
            codePoint = lead & 0x0Fu;
            smallest = 0x800u;
        } else if ((lead & 0xF8u) == 0xF0u) {
            continuationCount = 3;
            codePoint = lead & 0x07u;
            smallest = 0x10000u;
        } else {
            // A stray continuation byte, or a byte from F8 up, cannot start a sequence.
            badConversion();
        }
        // Since i < size, the subtraction cannot wrap. A sequence cut off by the end of the text,
        // such as a final E2 82, is refused before the loop reads past it.
        if (size - i - 1 < continuationCount) {
            badConversion();
        }
        for (std::size_t k = 1; k <= continuationCount; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            if (!isContinuation(byte)) {
                badConversion();
            }
            codePoint = (codePoint << 6) | (byte & 0x3Fu);
        }
        // Overlong forms are not UTF-8: they would let one text have several
        // spellings.
        if (codePoint < smallest || codePoint > 0x10FFFFu) {
            badConversion();
        }
        appendCodePoint(result, codePoint);
        i += continuationCount + 1;
    }
    return result;
}

std::string toUtf8(const CComBSTR& text) {
    // The caller must rule out null first; toBSTR returns such a CComBSTR for empty text.
    Expects(text.m_str != nullptr);
    return toUtf8(com::WString(text.m_str, SysStringLen(text.m_str)));
}

// Takes ownership of the BSTR: the local owner frees it on every way out, even if building the
// string throws. The caller must not free it again, nor pass one that a CComBSTR still owns. Null
// gives an empty string.
com::WString toWString(BSTR text) {
    struct Owner {
        BSTR text;
        ~Owner() { SysFreeString(text); }
    } owner{text};
    if (text == nullptr) {
        return {};
    }
    return com::WString(text, SysStringLen(text));
}

CComBSTR toBSTR(const com::WString& text) {
    // Throws when the length does not fit an int32, where a plain cast could give a negative
    // length.
    const auto length = boost::numeric_cast<std::int32_t>(text.size());
    if (length == 0) {
        return CComBSTR();
    }
    return CComBSTR(length, text.data());
}

CComBSTR toBSTR(const std::string& text) {
    return toBSTR(toWString(text));
}
