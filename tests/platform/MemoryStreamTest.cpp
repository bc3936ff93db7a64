#include <com/MemoryStream.h>
#include <com/TestHooks.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class MemoryStream : public ::testing::Test {
protected:
    void SetUp() override {
        com::test::clearFailures();
        ASSERT_EQ(com::createMemoryStream("abcdef", 6, &stream), S_OK);
    }
    void TearDown() override {
        com::test::clearFailures();
        EXPECT_EQ(stream->Release(), 0u);
    }

    std::string read(ULONG size, HRESULT expected = S_OK) {
        std::string buffer(size, '\0');
        ULONG done = 99;
        EXPECT_EQ(stream->Read(buffer.data(), size, &done), expected);
        buffer.resize(done);
        return buffer;
    }
    ULONGLONG seek(LONGLONG offset, DWORD origin) {
        LARGE_INTEGER move;
        move.QuadPart = offset;
        ULARGE_INTEGER position;
        position.QuadPart = 99;
        EXPECT_EQ(stream->Seek(move, origin, &position), S_OK);
        return position.QuadPart;
    }

    IStream* stream = nullptr;
};

// A stream adapter takes S_FALSE as "nothing transferred"; the tail must come with S_OK.
TEST_F(MemoryStream, ReadAtTheEndAnswersOkWithAShortThenZeroCount) {
    EXPECT_EQ(read(4), "abcd");
    EXPECT_EQ(read(4), "ef");
    EXPECT_EQ(read(4), "");
}

TEST_F(MemoryStream, SeekReportsTheAbsolutePositionFromEachOrigin) {
    EXPECT_EQ(seek(2, STREAM_SEEK_SET), 2u);
    EXPECT_EQ(seek(1, STREAM_SEEK_CUR), 3u);
    EXPECT_EQ(seek(-2, STREAM_SEEK_END), 4u);
    EXPECT_EQ(read(10), "ef");
    LARGE_INTEGER before;
    before.QuadPart = -7;
    EXPECT_EQ(stream->Seek(before, STREAM_SEEK_END, nullptr), STG_E_INVALIDFUNCTION);
    EXPECT_EQ(stream->Seek(before, 3, nullptr), STG_E_INVALIDFUNCTION);
}

TEST_F(MemoryStream, WritingPastTheEndGrowsTheBlock) {
    seek(4, STREAM_SEEK_SET);
    ULONG written = 0;
    EXPECT_EQ(stream->Write("XYZ", 3, &written), S_OK);
    EXPECT_EQ(written, 3u);
    HGLOBAL block = nullptr;
    ASSERT_EQ(GetHGlobalFromStream(stream, &block), S_OK);
    ASSERT_EQ(GlobalSize(block), 7u);
    const auto* bytes = static_cast<const char*>(GlobalLock(block));
    EXPECT_EQ(std::string(bytes, 7), "abcdXYZ");
    EXPECT_EQ(GlobalUnlock(block), FALSE);
    STATSTG stat;
    EXPECT_EQ(stream->Stat(&stat, STATFLAG_NONAME), S_OK);
    EXPECT_EQ(stat.cbSize.QuadPart, 7u);
}

TEST_F(MemoryStream, CloneSharesTheDataWithItsOwnPosition) {
    EXPECT_EQ(read(2), "ab");
    IStream* clone = nullptr;
    ASSERT_EQ(stream->Clone(&clone), S_OK);
    ULONG written = 0;
    clone->Write("CD", 2, &written);
    EXPECT_EQ(read(2), "CD");
    EXPECT_EQ(clone->Release(), 0u);
}

TEST_F(MemoryStream, InjectedFailureCodeTransfersNothing) {
    com::test::failNextStreamCall(com::test::StreamCall::Read, E_FAIL);
    EXPECT_EQ(read(3, E_FAIL), "");
    com::test::failNextStreamCall(com::test::StreamCall::Seek, STG_E_INVALIDFUNCTION);
    LARGE_INTEGER move;
    move.QuadPart = 3;
    EXPECT_EQ(stream->Seek(move, STREAM_SEEK_SET, nullptr), STG_E_INVALIDFUNCTION);
    com::test::failNextStreamCall(com::test::StreamCall::Write, E_ACCESSDENIED);
    ULONG written = 99;
    EXPECT_EQ(stream->Write("zz", 2, &written), E_ACCESSDENIED);
    EXPECT_EQ(written, 0u);
    EXPECT_EQ(read(6), "abcdef");
}

TEST_F(MemoryStream, InjectedSuccessCodeReplacesTheAnswerOfACompletedCall) {
    com::test::failNextStreamCall(com::test::StreamCall::Read, S_FALSE);
    EXPECT_EQ(read(3, S_FALSE), "abc");
    EXPECT_EQ(read(3), "def");
}

TEST(CreateStreamOnHGlobal, GivesAnEmptyStreamThatOwnsItsBlock) {
    IStream* stream = nullptr;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &stream), S_OK);
    IUnknown* unknown = nullptr;
    EXPECT_EQ(stream->QueryInterface(com::iidOf<IUnknown>(), reinterpret_cast<void**>(&unknown)),
              S_OK);
    unknown->Release();
    char byte = 0;
    ULONG done = 7;
    EXPECT_EQ(stream->Read(&byte, 1, &done), S_OK);
    EXPECT_EQ(done, 0u);
    EXPECT_EQ(stream->Release(), 0u);
}

} // namespace
