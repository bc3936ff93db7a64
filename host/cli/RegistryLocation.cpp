/*
 * Works out the registry file's path from the first source that supplies one, without touching the
 * file system.
 */
#include "cli/RegistryLocation.h"

#include <cstdlib>
#include <stdexcept>

namespace swhost::cli {

namespace {

// Unset and empty variables both come back as an empty string, so callers fall through to the next
// source in either case.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

} // namespace

std::string registryFile(const std::optional<std::string>& given) {
    // A path from the command line wins even when it is empty, unlike the variables.
    if (given) {
        return *given;
    }
    if (std::string named = environment(registryVariable); !named.empty()) {
        return named;
    }
    if (const std::string config = environment("XDG_CONFIG_HOME"); !config.empty()) {
        return config + "/swhost/registry.txt";
    }
    const std::string home = environment("HOME");
    if (home.empty()) {
        throw std::runtime_error(std::string("no registry file: set ") + registryVariable +
                                 ", XDG_CONFIG_HOME or HOME, or give --registry FILE");
    }
    return home + "/.config/swhost/registry.txt";
}

} // namespace swhost::cli
