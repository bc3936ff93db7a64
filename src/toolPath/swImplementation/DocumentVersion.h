// The 28-byte header in front of the stored toolpath: the key "PelkoDocumentVersion" and the
// format version as a signed 64-bit little-endian integer.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>

namespace SolidWorksImplementation {

// The key and the version in one write of 28 bytes.
void writeDocumentVersion(std::ostream& stream, std::int64_t version);

// The stored version, the stream left behind the header. A stream that does not begin with
// the header is rewound and gives 0, so an archive stored without a header is still read.
std::int64_t readDocumentVersion(std::istream& stream);

// Back to the first byte, with the stream state cleared; returns 0.
int rewindStream(std::istream& stream);

} // namespace SolidWorksImplementation
