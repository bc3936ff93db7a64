/*
 * Puts a fixed header in front of the archive and recognises it again on reading. The bytes are
 * assembled one by one, so the stored form does not depend on the machine's byte order.
 */
#include "swImplementation/DocumentVersion.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>

namespace SolidWorksImplementation {

namespace {

constexpr char versionKey[] = "PelkoDocumentVersion";
// Leaves out the terminating zero: 20 key bytes and 8 version bytes make 28.
constexpr std::size_t keySize = sizeof(versionKey) - 1;
constexpr std::size_t headerSize = keySize + sizeof(std::int64_t);

using Header = std::array<char, headerSize>;

std::int64_t readVersion(const Header& header) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(value); ++i) {
        // The cast to unsigned char keeps a byte such as 0xFF from being sign-extended over the
        // higher bytes. Bytes 2, 1 and six zeros give 2 + 1 * 256 = 258.
        value |= std::uint64_t(static_cast<unsigned char>(header[keySize + i])) << (8 * i);
    }
    std::int64_t version;
    std::memcpy(&version, &value, sizeof(version));
    return version;
}

} // namespace

void writeDocumentVersion(std::ostream& stream, std::int64_t version) {
    Header header;
    std::copy(versionKey, versionKey + keySize, header.begin());
    std::uint64_t value;
    std::memcpy(&value, &version, sizeof(value));
    for (std::size_t i = 0; i < sizeof(value); ++i) {
        header[keySize + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    stream.write(header.data(), header.size());
}

std::int64_t readDocumentVersion(std::istream& stream) {
    try {
        Header header;
        stream.read(header.data(), header.size());
        // A stream shorter than the header, or one that throws on the short read, counts as having
        // no header.
        if (stream.gcount() == std::streamsize(header.size()) &&
            std::equal(versionKey, versionKey + keySize, header.begin())) {
            return readVersion(header);
        }
    } catch (const std::exception&) {
    }
    return rewindStream(stream);
}

int rewindStream(std::istream& stream) {
    // A short read leaves the fail bit set, which would make the seek itself fail.
    stream.clear();
    stream.seekg(0, std::ios::beg);
    stream.clear();
    return 0;
}

} // namespace SolidWorksImplementation
