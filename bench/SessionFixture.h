// What the session benchmarks share: the add-in and the tree control of the build registered
// into a registry file of the benchmark's own, as their installer registers them. For a
// benchmark that bench/CMakeLists.txt gives the two modules' paths.
#pragma once

#include "cli/ModuleRegistration.h"

#include <com/Registry.h>

#include <string>

namespace bench {

inline void registerModules(const std::string& folder) {
    com::registry::useFile(folder + "/registry.txt");
    for (const char* module : {PATH_TREE_VIEW_MODULE, PATH_ADDIN_MODULE}) {
        swhost::cli::runRegistration(module, swhost::cli::Registration::Register);
    }
}

} // namespace bench
