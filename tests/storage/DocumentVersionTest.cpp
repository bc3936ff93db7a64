/*
 * Checks the 28-byte version header through string streams, without a host application: writing
 * it, reading it back, and falling back to version 0 from the start of the stream when it is
 * absent or incomplete.
 */
#include "swImplementation/DocumentVersion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

using SolidWorksImplementation::readDocumentVersion;
using SolidWorksImplementation::rewindStream;
using SolidWorksImplementation::writeDocumentVersion;

namespace {

const std::string key = "PelkoDocumentVersion";

std::string header(std::int64_t version) {
    std::ostringstream stream;
    writeDocumentVersion(stream, version);
    return stream.str();
}

} // namespace

TEST(DocumentVersion, HeaderIsTheKeyAndTheVersionLittleEndian) {
    EXPECT_EQ(header(0), key + std::string(8, '\0'));
    // The lowest byte comes first, so 08 leads. In two's complement, -1 becomes eight FF bytes.
    EXPECT_EQ(header(0x0102030405060708), key + "\x08\x07\x06\x05\x04\x03\x02\x01");
    EXPECT_EQ(header(-1), key + std::string(8, '\xFF'));
}

TEST(DocumentVersion, ReadingAHeaderGivesItsVersionAndStopsBehindIt) {
    for (const std::int64_t version :
         {std::int64_t(0), std::int64_t(1), std::int64_t(-1), std::int64_t(0x7FFFFFFFFFFFFFFF)}) {
        std::istringstream stream(header(version) + "rest");
        EXPECT_EQ(readDocumentVersion(stream), version);
        std::string rest;
        stream >> rest;
        EXPECT_EQ(rest, "rest");
    }
}

TEST(DocumentVersion, StreamWithoutTheHeaderGivesZeroAndIsReadFromItsStart) {
    const std::string archiveAlone = "22 serialization::archive 18 -1\n";
    // As long as a full header and wrong only in the key's last letter, so a reader comparing less
    // than the whole key would return a version made of 01 bytes.
    const std::string wrongKey = "PelkoDocumentVersiom" + std::string(8, '\x01') + "rest";
    for (const std::string& content :
         {archiveAlone, wrongKey, std::string("short"), key + "\x01\x02"}) {
        std::istringstream stream(content);
        EXPECT_EQ(readDocumentVersion(stream), 0) << content;
        // The short inputs run into the end of the stream, so the reader must clear the error
        // state as well as seek back.
        EXPECT_TRUE(stream.good()) << content;
        std::string first;
        std::getline(stream, first, '\n');
        EXPECT_EQ(first, content.substr(0, content.find('\n'))) << content;
    }
}

TEST(DocumentVersion, RewindClearsTheEndOfTheStream) {
    std::istringstream stream("abc");
    std::string all;
    // The second extraction finds nothing, which sets the fail bit besides the end bit.
    stream >> all >> all;
    ASSERT_TRUE(stream.eof());
    EXPECT_EQ(rewindStream(stream), 0);
    EXPECT_TRUE(stream.good());
    EXPECT_EQ(stream.get(), 'a');
}
