// Golden files compared line by line, so that a failure names the first line that differs. The
// actual text is written into the build tree and its path printed beside the failure.
//
// TOOLPATH_REGENERATE_GOLDENS=1 in the environment rewrites the generated goldens (the examples'
// programs, stored streams, tree prints) from what the test produced instead of comparing them,
// so that a deliberate change shows as a diff to review. Hand-made references are never
// rewritten: they are compared either way.
#pragma once

#include "FileBytes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace TestSupport {

enum class Golden { Generated, HandMade };

namespace Details {

inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> split;
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t end = text.find('\n', begin);
        const std::size_t stop = end == std::string::npos ? text.size() : end + 1;
        split.push_back(text.substr(begin, stop - begin));
        begin = stop;
    }
    return split;
}

// The line with line ends and other unprintable bytes spelled out, so that "\r\n" against "\n"
// is seen.
inline std::string shown(const std::string& line) {
    std::ostringstream out;
    for (const unsigned char c : line) {
        if (c == '\n') {
            out << "\\n";
        } else if (c == '\r') {
            out << "\\r";
        } else if (c < 0x20 || c >= 0x7F) {
            static const char digits[] = "0123456789ABCDEF";
            out << "\\x" << digits[c >> 4] << digits[c & 0xF];
        } else {
            out << c;
        }
    }
    return out.str();
}

inline void writeText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

inline bool regenerating() {
    const char* value = std::getenv("TOOLPATH_REGENERATE_GOLDENS");
    return value != nullptr && std::string(value) == "1";
}

} // namespace Details

// EXPECT_TRUE(matchesGolden(actual, path)): `path` is the golden file in the source tree.
inline ::testing::AssertionResult matchesGolden(const std::string& actual,
                                                const std::filesystem::path& golden,
                                                Golden kind = Golden::Generated) {
    namespace fs = std::filesystem;
    if (kind == Golden::Generated && Details::regenerating()) {
        Details::writeText(golden, actual);
        return ::testing::AssertionSuccess() << "rewrote " << golden;
    }
    if (!fs::exists(golden)) {
        return ::testing::AssertionFailure() << "no golden file " << golden;
    }
    const std::string expected = readBytes(golden.string());
    if (actual == expected) {
        return ::testing::AssertionSuccess();
    }
    // Under the build tree at the golden's place in the sources; by name for one elsewhere.
    fs::path place = fs::relative(golden, fs::path(TOOLPATH_SOURCE_DIR));
    if (place.empty() || *place.begin() == "..") {
        place = golden.filename();
    }
    const fs::path written = fs::path(TOOLPATH_TEST_ACTUAL) / place;
    Details::writeText(written, actual);

    const auto want = Details::lines(expected);
    const auto got = Details::lines(actual);
    std::size_t line = 0;
    while (line < want.size() && line < got.size() && want[line] == got[line]) {
        ++line;
    }
    auto failure = ::testing::AssertionFailure();
    failure << golden.filename().string() << " differs first at line " << line + 1 << "\n";
    failure << "  golden: "
            << (line < want.size() ? Details::shown(want[line]) : std::string("(end of file)"))
            << "\n";
    failure << "  actual: "
            << (line < got.size() ? Details::shown(got[line]) : std::string("(end of file)"))
            << "\n";
    failure << "  actual file: " << written.string() << "\n";
    if (kind == Golden::Generated) {
        failure << "  to accept the change, rerun with TOOLPATH_REGENERATE_GOLDENS=1 and review "
                   "the diff";
    }
    return failure;
}

} // namespace TestSupport
