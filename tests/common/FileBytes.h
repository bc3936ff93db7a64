// The bytes of a file as they stand on disk; empty for a file that cannot be read.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace TestSupport {

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace TestSupport
