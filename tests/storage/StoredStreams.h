// The stream stored for the storage tests' sample toolpath, and the helpers that craft damaged
// copies of it, for the storage tests and for those that open a document holding one.
#pragma once

#include "TestData.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

inline std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file.good()) << path;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The stream as stored for the sample toolpath.
inline std::string goldenStream() {
    return readFile(TestSupport::testData("storage/toolpath-two-segments.stream"));
}

// The text with the first occurrence of the token replaced.
inline std::string replaced(std::string text, const std::string& token, const std::string& by) {
    const std::size_t at = text.find(token);
    EXPECT_NE(at, std::string::npos) << token;
    return at == std::string::npos ? text : text.replace(at, token.size(), by);
}

// The 28-byte header in front of the archive, with any version.
inline std::string versionHeader(std::int64_t version) {
    std::string bytes = "PelkoDocumentVersion";
    for (int i = 0; i < 8; ++i) {
        bytes += static_cast<char>((static_cast<std::uint64_t>(version) >> (8 * i)) & 0xFF);
    }
    return bytes;
}

// Where the toolpath's archive begins: behind the version header and Boost's archive header.
const std::size_t behindArchiveHeader = 28 + std::string("22 serialization::archive 18 ").size();
