// What a toolpath's or a segment's name must be to name an exported ".nc" file on any file
// system the files may go to: none of the characters \ / : * ? " < > | and no control
// character, and a whole file name of at most 255 bytes. The texts say why a name fails, in a
// form that fits after "The name " or "The file name of the segment X ".
#pragma once

#include <cstddef>
#include <string>

namespace ToolPathModel {

// The longest file name the file systems take, in bytes.
constexpr std::size_t maxFileNameBytes = 255;

// "holds the character ':', which cannot stand in a file name" (a control character by its
// code, "the control character 0x0A"); empty when every character may stand.
std::string fileNameCharacterProblem(const std::string& name);

// "would be 306 bytes long; a file name takes at most 255 bytes" for the file
// BASENAME + ".nc"; empty when it fits.
std::string fileNameLengthProblem(const std::string& baseName);

// The base name of a segment's own file, as the export for each segment names it.
std::string segmentFileBaseName(const std::string& toolPathName, const std::string& segmentName);

} // namespace ToolPathModel
