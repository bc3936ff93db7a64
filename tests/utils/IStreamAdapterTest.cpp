/*
 * Tests the reader and writer that give an IStream the interface of standard stream sizes, offsets
 * and directions. Both work on one in-memory stream and share its position, so a read after a
 * write has to seek back first. Failures are armed through hooks that wait for the next call of
 * the given kind. Some tests use this as a probe: if the armed failure is still waiting after a
 * refused argument, the stream was never called.
 */
#include "utils/IStreamAdapter.h"
#include "utils/Exceptions.h"

#include <com/MemoryStream.h>
#include <com/TestHooks.h>

#include <boost/numeric/conversion/cast.hpp>
#include <gtest/gtest.h>

#include <string>

namespace {

using com::test::StreamCall;

class StreamAdapter : public ::testing::Test {
protected:
    void SetUp() override {
        IStream* raw = nullptr;
        ASSERT_EQ(com::createMemoryStream(content.data(), content.size(), &raw), S_OK);
        // Attach takes over the reference from the creation call without adding another.
        stream.Attach(raw);
    }
    // The hooks live outside the fixture, so a failure left armed could otherwise hit the next
    // test.
    void TearDown() override { com::test::clearFailures(); }

    // Reads from the current position, up to 64 bytes, and cuts the buffer to the count reported.
    // This is enough for the 8 bytes of content.
    std::string readAll(Utils::IStreamReader& reader) {
        std::string buffer(64, '\0');
        buffer.resize(static_cast<std::size_t>(reader.read(buffer.data(), 64)));
        return buffer;
    }

    const std::string content = "toolpath";
    CComPtr<IStream> stream;
};

TEST_F(StreamAdapter, ReadReportsTheBytesTheStreamGave) {
    Utils::IStreamReader reader(stream);
    char buffer[5] = {};
    EXPECT_EQ(reader.read(buffer, 4), 4);
    EXPECT_EQ(std::string(buffer, 4), "tool");
    // At the end the stream answers S_OK with fewer bytes than asked.
    EXPECT_EQ(readAll(reader), "path");
    EXPECT_EQ(reader.read(buffer, 4), 0);
}

// S_FALSE is no failure code, so nothing is thrown and the caller just sees a count of 0.
TEST_F(StreamAdapter, SFalseMeansNothingWasTransferredWhateverTheCount) {
    Utils::IStreamReader reader(stream);
    Utils::IStreamWriter writer(stream);
    char buffer[8] = {};
    com::test::failNextStreamCall(StreamCall::Read, S_FALSE);
    EXPECT_EQ(reader.read(buffer, 8), 0);
    reader.seek(0, std::ios::beg);
    com::test::failNextStreamCall(StreamCall::Write, S_FALSE);
    EXPECT_EQ(writer.write("path", 4), 0);
}

TEST_F(StreamAdapter, WriteReportsTheBytesWritten) {
    Utils::IStreamWriter writer(stream);
    EXPECT_EQ(writer.write("TOOL", 4), 4);
    Utils::IStreamReader reader(stream);
    reader.seek(0, std::ios::beg);
    // The four bytes written at position 0 replaced "tool" and left the rest as it was.
    EXPECT_EQ(readAll(reader), "TOOLpath");
}

TEST_F(StreamAdapter, TransferFailuresCarryTheirCode) {
    Utils::IStreamReader reader(stream);
    Utils::IStreamWriter writer(stream);
    char buffer[4] = {};
    com::test::failNextStreamCall(StreamCall::Read, E_FAIL);
    try {
        reader.read(buffer, 4);
        FAIL() << "no exception";
    } catch (const Utils::ComStatusError& e) {
        EXPECT_STREQ(e.what(), "Failed to read data from IStream. error code : -2147467259");
    }
    com::test::failNextStreamCall(StreamCall::Write, E_OUTOFMEMORY);
    try {
        writer.write("x", 1);
        FAIL() << "no exception";
    } catch (const Utils::ComStatusError& e) {
        EXPECT_STREQ(e.what(), "Failed to write data to IStream. error code : -2147024882");
    }
}

// With 8 bytes, 3 back from the end is 5 and one back from there is 4, which leaves "path". The
// seek to 2 then starts from the beginning again, whatever was read before.
TEST_F(StreamAdapter, SeekAnswersTheNewAbsolutePosition) {
    Utils::IStreamReader reader(stream);
    EXPECT_EQ(reader.seek(-3, std::ios::end), std::streampos(5));
    EXPECT_EQ(reader.seek(-1, std::ios::cur), std::streampos(4));
    EXPECT_EQ(readAll(reader), "path");
    EXPECT_EQ(reader.seek(2, std::ios::beg), std::streampos(2));
    EXPECT_EQ(readAll(reader), "olpath");
}

TEST_F(StreamAdapter, FailedSeekNamesDirectionAndOffset) {
    Utils::IStreamReader reader(stream);
    com::test::failNextStreamCall(StreamCall::Seek, E_FAIL);
    try {
        reader.seek(-8, std::ios::end);
        FAIL() << "no exception";
    } catch (const Utils::ComStatusError& e) {
        EXPECT_STREQ(e.what(), "Failed to seek from end with offset -8 error code : -2147467259");
    }
    // Before the start of the stream is the stream's own refusal.
    EXPECT_THROW(reader.seek(-1, std::ios::beg), Utils::ComStatusError);
}

TEST_F(StreamAdapter, UnknownDirectionIsRefusedBeforeTheStreamIsCalled) {
    Utils::IStreamReader reader(stream);
    com::test::failNextStreamCall(StreamCall::Seek, E_FAIL);
    try {
        // A value outside the three standard directions, which the message repeats as a number.
        reader.seek(0, static_cast<std::ios::seekdir>(3));
        FAIL() << "no exception";
    } catch (const Utils::IncorrectUsage& e) {
        EXPECT_STREQ(e.what(), "Direction should be one of the standard seek directions: "
                               "std::ios::beg, std::ios::end or std::ios::cur. Instead got 3");
    }
    // The armed failure is still waiting, so the stream saw no call.
    EXPECT_THROW(reader.seek(0, std::ios::beg), Utils::ComStatusError);
}

// The stream counts in unsigned 32 bits while std::streamsize is signed and wider. Without the
// check, -1 would turn into a huge count and 1 << 32 into 0.
TEST_F(StreamAdapter, SizeOutsideTheCountRangeIsRefusedBeforeTheStreamIsCalled) {
    Utils::IStreamReader reader(stream);
    Utils::IStreamWriter writer(stream);
    char buffer[4] = {};
    com::test::failNextStreamCall(StreamCall::Read, E_FAIL);
    EXPECT_THROW(reader.read(buffer, -1), boost::numeric::negative_overflow);
    EXPECT_THROW(writer.write(buffer, std::streamsize{1} << 32), boost::numeric::positive_overflow);
    // The read failure armed above strikes only now, so the read with -1 never reached the stream.
    EXPECT_THROW(reader.read(buffer, 4), Utils::ComStatusError);
}

TEST(CheckedStreamSize, FitsTheUnsignedThirtyTwoBitCount) {
    EXPECT_EQ(Utils::checkedStreamSize(0), 0u);
    // The largest count that fits. One more, 0x100000000, is the positive overflow tested below.
    EXPECT_EQ(Utils::checkedStreamSize(0xFFFFFFFF), 0xFFFFFFFFu);
    try {
        Utils::checkedStreamSize(-1);
        FAIL() << "no exception";
    } catch (const boost::numeric::bad_numeric_cast& e) {
        EXPECT_STREQ(e.what(), "bad numeric conversion: negative overflow");
    }
    try {
        Utils::checkedStreamSize(0x100000000);
        FAIL() << "no exception";
    } catch (const boost::numeric::bad_numeric_cast& e) {
        EXPECT_STREQ(e.what(), "bad numeric conversion: positive overflow");
    }
}

TEST(SeekDirection, MapsTheThreeStandardDirections) {
    EXPECT_EQ(Utils::toStreamSeekOrigin(std::ios::beg), STREAM_SEEK_SET);
    EXPECT_EQ(Utils::toStreamSeekOrigin(std::ios::cur), STREAM_SEEK_CUR);
    EXPECT_EQ(Utils::toStreamSeekOrigin(std::ios::end), STREAM_SEEK_END);
    // These names go into the text of a failed seek, as in "Failed to seek from end with offset
    // -8".
    EXPECT_EQ(Utils::seekDirectionName(std::ios::beg), "begin");
    EXPECT_EQ(Utils::seekDirectionName(std::ios::cur), "current position");
    EXPECT_EQ(Utils::seekDirectionName(std::ios::end), "end");
    EXPECT_THROW(Utils::seekDirectionName(static_cast<std::ios::seekdir>(7)),
                 Utils::IncorrectUsage);
}

} // namespace
