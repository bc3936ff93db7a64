// What the session benchmarks share: the add-in and the tree control of the build registered
// into a registry file of the benchmark's own, as their installer registers them, and a user's
// session with them started. For a benchmark that bench/CMakeLists.txt gives the two modules'
// paths.
#pragma once

#include "cli/ModuleRegistration.h"
#include "session/UserSession.h"

#include <com/Registry.h>

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

namespace bench {

inline void registerModules(const std::string& folder) {
    com::registry::useFile(folder + "/registry.txt");
    for (const char* module : {PATH_TREE_VIEW_MODULE, PATH_ADDIN_MODULE}) {
        swhost::cli::runRegistration(module, swhost::cli::Registration::Register);
    }
}

// Each iteration runs `use` on a new session whose add-ins started, and ends the session after
// it; add-ins that do not start skip the benchmark.
template <class Use> void inStartedSession(benchmark::State& state, Use&& use) {
    for (auto _ : state) {
        std::ostringstream shown;
        swhost::session::UserSession user(shown);
        if (!user.start().empty()) {
            state.SkipWithError("the add-ins did not start");
            break;
        }
        use(user);
        user.end();
    }
}

} // namespace bench
