/*
 * Converts bytes to padded base64 text and back, three bytes to four characters at a time, through
 * a 24-bit chunk with the first byte in the highest bits.
 */
#include "files/Base64.h"

#include <stdexcept>

namespace swhost::files {

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int valueOf(char c) {
    // Stops at 64 so that the array's terminating null is never matched. '=' is not in the
    // alphabet either, so padding in a wrong position throws here.
    for (int i = 0; i < 64; ++i) {
        if (alphabet[i] == c) {
            return i;
        }
    }
    throw std::invalid_argument("invalid base64 character");
}

} // namespace

std::string encodeBase64(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t chunk = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (n > 1) {
            chunk |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        }
        if (n > 2) {
            chunk |= bytes[i + 2];
        }
        for (std::size_t k = 0; k < 4; ++k) {
            // n bytes fill n + 1 characters, and '=' fills the rest. The single byte 0x4D makes
            // the chunk 0x4D0000, whose first two 6-bit groups are 19 and 16, giving "TQ==".
            text += k <= n ? alphabet[(chunk >> (18 - 6 * k)) & 0x3F] : '=';
        }
    }
    return text;
}

std::vector<std::uint8_t> decodeBase64(const std::string& text) {
    if (text.size() % 4 != 0) {
        throw std::invalid_argument("base64 text length is not a multiple of 4");
    }
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Padding counts only in the last group. "TQ==" has 2, so the chunk is 0x4D0000 again and
        // only its top byte is kept.
        const std::size_t padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
        std::uint32_t chunk = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            chunk = (chunk << 6) |
                    (k < 4 - padding ? static_cast<std::uint32_t>(valueOf(text[i + k])) : 0u);
        }
        bytes.push_back(static_cast<std::uint8_t>(chunk >> 16));
        if (padding < 2) {
            bytes.push_back(static_cast<std::uint8_t>(chunk >> 8));
        }
        if (padding < 1) {
            bytes.push_back(static_cast<std::uint8_t>(chunk));
        }
    }
    return bytes;
}

} // namespace swhost::files
