#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace swhost::files {

std::string encodeBase64(const std::vector<std::uint8_t>& bytes);
// Throws std::invalid_argument for text that is not padded base64.
std::vector<std::uint8_t> decodeBase64(const std::string& text);

} // namespace swhost::files
