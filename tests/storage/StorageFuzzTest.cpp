// Damaged and hostile streams: the load must end as a load ends (nothing changed, or the
// toolpath replaced or dropped and that reported once), never crash, never take the memory a
// stream claims, and never change what the document stores.
#include "StorageFixture.h"

#include "swImplementation/SolidworksArchive.h"
#include "swImplementation/ToolPathSerialization.h"

#include <boost/archive/archive_exception.hpp>

#include <random>
#include <sstream>

using SolidWorksImplementation::Document;
using ToolPathModel::ToolPath;

// The document member is only a source of a valid toolpath and is never saved here; each damaged
// stream is loaded by a fresh Document.
class StorageFuzzTest : public StorageFixture {
protected:
    StorageFuzzTest() {
        document.setToolPath(sampleToolPath());
        golden = goldenStream();
    }

    void expectLoadEndsCleanly(const std::string& bytes) {
        // Prints the stream with a failure, so the damaging input can be reproduced.
        SCOPED_TRACE(::testing::PrintToString(bytes));
        setStream(bytes);
        Document loading{CComPtr<SldWorks::IModelDoc2>(hostDocument)};
        // Holding a toolpath beforehand makes a drop visible as a reported null.
        loading.setToolPath(*document.getToolPath());
        ToolPath* before = loading.getToolPath();
        std::vector<ToolPath*> changes;
        loading.setToolPathChangedCallback(
            [&](ToolPath* toolPath) { changes.push_back(toolPath); });

        loading.loadToolPath();

        // No report means that the pointer is still the old one. Otherwise there is exactly one
        // report, and it names what is held now, null included.
        if (changes.empty()) {
            EXPECT_EQ(loading.getToolPath(), before);
        } else {
            ASSERT_EQ(changes.size(), 1u);
            EXPECT_EQ(loading.getToolPath(), changes.front());
        }
        if (loading.getToolPath() != nullptr) {
            // Damaged bytes may still load, with references that lead nowhere; validating them
            // must end cleanly too.
            loading.notifyToolPathUpdated();
        }
        EXPECT_EQ(stream(), bytes);
        EXPECT_EQ(requests(), releases());
    }

    std::string golden;
};

TEST_F(StorageFuzzTest, EveryTruncationEndsCleanly) {
    // Starts with an empty stream and stops one byte short of the complete one.
    for (std::size_t length = 0; length < golden.size(); ++length) {
        expectLoadEndsCleanly(golden.substr(0, length));
    }
}

TEST_F(StorageFuzzTest, BitFlipsEndCleanly) {
    // The fixed seed repeats the same damage on each run.
    std::mt19937 random(20240611);
    for (std::size_t at = 0; at < golden.size(); ++at) {
        // Bit 0 turns '0' into '1', bit 5 turns 'A' into 'a', and bit 7 takes a character out of
        // ASCII.
        for (const int bit : {0, 5, 7}) {
            std::string flipped = golden;
            flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
            expectLoadEndsCleanly(flipped);
        }
    }
    for (int round = 0; round < 300; ++round) {
        std::string damaged = golden;
        for (int flips = 0; flips < 4; ++flips) {
            damaged[random() % damaged.size()] = static_cast<char>(random() % 256);
        }
        expectLoadEndsCleanly(damaged);
    }
}

TEST_F(StorageFuzzTest, RandomStreamsEndCleanly) {
    std::mt19937 random(7);
    // Both headers stay intact, so that reading gets as far as the toolpath's own fields.
    const std::string prefix = golden.substr(0, 28) + "22 serialization::archive 18 ";
    // Tokens a text archive could hold, in random order. The last claims twelve characters but
    // brings ten, "165 0 2 0 ", so reading it runs into the next token.
    const std::string tokens[] = {"0 ",     "1 ",          "-1 ", "-7 ",          "2 ",
                                  "18 ",    "\n",          "9 ",  "1e308 ",       "nan ",
                                  "65535 ", "4294967295 ", "x",   "12 165 0 2 0 "};
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const std::size_t length = random() % 200;
        for (std::size_t i = 0; i < length; ++i) {
            text += static_cast<char>(random() % 256);
        }
        expectLoadEndsCleanly(text);
        // Behind a valid version header, the same noise is met by the archive reader itself.
        expectLoadEndsCleanly(golden.substr(0, 28) + text);

        std::string tokenised = prefix;
        for (int i = 0; i < 40; ++i) {
            tokenised += tokens[random() % std::size(tokens)];
        }
        expectLoadEndsCleanly(tokenised);
    }
}

TEST_F(StorageFuzzTest, HugeCountsAndLengthsFailInsteadOfAllocating) {
    // 2^64-1, 2^63-1, 2^32 and one thousand million: limits of the integer types, and a count that
    // fits in 32 bits but far exceeds the stream.
    const std::string huge[] = {"18446744073709551615", "9223372036854775807", "4294967296",
                                "1000000000"};
    for (const std::string& value : huge) {
        // The claim is placed in turn in the segment count, the name's length, the length of the
        // coordinate system's reference and the length of Boost's signature.
        expectLoadEndsCleanly(replaced(golden, " 0 0 2 0 1 A", " 0 0 " + value + " 0 1 A"));
        expectLoadEndsCleanly(replaced(golden, "8 Toolpath", value + " Toolpath"));
        expectLoadEndsCleanly(replaced(golden, "14 165 0 2", value + " 165 0 2"));
        expectLoadEndsCleanly(replaced(golden, "22 serialization", value + " serialization"));
    }
    // The numbers behind Boost's header are the pointer's class id, tracking flag and class
    // version. The id becomes -5 and then 3, and finally the version becomes 4.
    expectLoadEndsCleanly(replaced(golden, "18 0 1 0\n", "18 -5 1 0\n"));
    expectLoadEndsCleanly(replaced(golden, "18 0 1 0\n", "18 3 1 0\n"));
    expectLoadEndsCleanly(replaced(golden, "18 0 1 0\n", "18 0 1 4\n"));
}

// Boost's text archive of a length or count, as the stream has it after Boost's header.
class ArchiveBoundTest : public ::testing::Test {
protected:
    template <class Value> void read(const std::string& body, Value& value) {
        std::istringstream stream("22 serialization::archive 18 " + body);
        // The constructor consumes the signature, so the value is read from the start of `body`.
        Utils::SolidworksIArchive archive(stream, 0);
        archive >> value;
    }
};

TEST_F(ArchiveBoundTest, StringLengthIsBoundByTheBytesLeft) {
    std::string text;
    read("5 abcde", text);
    EXPECT_EQ(text, "abcde");
    read("0 ", text);
    EXPECT_EQ(text, "");
    // The first claims one character more than the five present; the others must be refused before
    // a string of that size is allocated.
    for (const std::string body : {"6 abcde", "4000000000 abc", "18446744073709551615 a"}) {
        EXPECT_THROW(read(body, text), boost::archive::archive_exception) << body;
    }
}

TEST_F(ArchiveBoundTest, CollectionCountIsBoundByTheBytesLeft) {
    boost::serialization::collection_size_type count;
    read("3 abc", count);
    EXPECT_EQ(std::size_t(count), 3u);
    // A count passes only if at least that many bytes are left: three fit "abc" but not "a". A
    // negative count is refused as well.
    for (const std::string body : {"3 a", "4294967296 ", "-1 "}) {
        EXPECT_THROW(read(body, count), boost::archive::archive_exception) << body;
    }
}

TEST_F(ArchiveBoundTest, SignatureLengthIsBoundByTheBytesLeft) {
    std::istringstream stream("4000000000 serialization::archive 18 -1\n");
    // The signature is read in the constructor, so the refusal comes before a value is asked for.
    EXPECT_THROW(Utils::SolidworksIArchive(stream, 0), boost::archive::archive_exception);
}
