/*
 * Checks names byte by byte and reports the first problem as text, or an empty string when there
 * is none. The length check takes a base name, such as the one segmentFileBaseName builds, and
 * adds the extension itself.
 */
#include "toolPathModel/FileNameRule.h"

#include <cstdio>
#include <cstring>

namespace ToolPathModel {

namespace {

constexpr const char* forbiddenCharacters = "\\/:*?\"<>|";
constexpr std::size_t extensionBytes = 3;

bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

} // namespace

std::string fileNameCharacterProblem(const std::string& name) {
    for (const char c : name) {
        // Has to come before strchr, which would match a zero byte with the list's terminator. The
        // cast keeps bytes from 0x80 up, as in UTF-8 text, from turning negative and passing for
        // control characters.
        if (isControl(static_cast<unsigned char>(c))) {
            char code[8];
            std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned>(c));
            return std::string("holds the control character ") + code +
                   ", which cannot stand in a file name";
        }
        if (std::strchr(forbiddenCharacters, c) != nullptr) {
            return std::string("holds the character '") + c +
                   "', which cannot stand in a file name";
        }
    }
    return {};
}

std::string fileNameLengthProblem(const std::string& baseName) {
    const std::size_t bytes = baseName.size() + extensionBytes;
    // A base name of 252 bytes makes 255 and fits; 253 makes 256 and does not.
    if (bytes <= maxFileNameBytes) {
        return {};
    }
    return "would be " + std::to_string(bytes) + " bytes long; a file name takes at most " +
           std::to_string(maxFileNameBytes) + " bytes";
}

std::string segmentFileBaseName(const std::string& toolPathName, const std::string& segmentName) {
    return toolPathName + "_" + segmentName;
}

} // namespace ToolPathModel
