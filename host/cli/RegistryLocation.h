// Where the host keeps its registry: the file given on the command line, else the one the
// environment names, else the user's own under the configuration folder.
#pragma once

#include <optional>
#include <string>

namespace swhost::cli {

// The environment variable that names the registry file.
inline constexpr const char* registryVariable = "SWHOST_REGISTRY";

std::string registryFile(const std::optional<std::string>& given);

} // namespace swhost::cli
