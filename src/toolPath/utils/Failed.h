// The failure type shared by both deliverables: the tree control throws and catches it too.
#pragma once

#include <stdexcept>
#include <string>

namespace Utils {

// An operation reported failure or gave an unusable result.
struct Failed : public std::runtime_error {
    explicit Failed(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Utils
