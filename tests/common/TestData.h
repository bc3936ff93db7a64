// The files under tests/data, e.g. testData("handles/part.json").
#pragma once

#include <string>

namespace TestSupport {

inline std::string testData(const std::string& name) {
    return std::string(TOOLPATH_TEST_DATA) + "/" + name;
}

} // namespace TestSupport
