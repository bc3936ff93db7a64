// What a long session keeps: a user opens a part with a stored toolpath, opens its toolpath
// page, cancels it and closes the part, over and over, with the add-in and its tree control
// loaded from the registry as the host loads them. The resident size after 100 and after 1000
// such cycles; what closing leaves behind shows as their difference per cycle.
#include "ExportFixture.h"
#include "SessionFixture.h"

#include "session/UserSession.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// The resident set of the process, from the kernel's page count.
double residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

void cycle(swhost::session::UserSession& user, const std::string& document) {
    user.open(document);
    user.chooseInTree(std::string("Plate"), "Edit");
    user.pressCancel();
    user.close();
}

void residentSizeOverOpenEditCancelClose(benchmark::State& state) {
    const std::string folder = bench::makeScratchFolder("document-cycle-bench");
    const std::string document = folder + "/plate-toolpath.json";
    std::filesystem::copy_file(TOOLPATH_TEST_DATA "/e2e/plate-toolpath.json", document);
    bench::registerModules(folder);
    double after100 = 0;
    double after1000 = 0;
    bench::inStartedSession(state, [&](swhost::session::UserSession& user) {
        for (int done = 0; done < 1000; ++done) {
            cycle(user, document);
            if (done + 1 == 100) {
                after100 = residentBytes();
            }
        }
        after1000 = residentBytes();
    });
    std::filesystem::remove_all(folder);
    state.counters["resident_mb_after_100"] = after100 / 1e6;
    state.counters["resident_mb_after_1000"] = after1000 / 1e6;
    state.counters["kb_per_cycle_100_to_1000"] = (after1000 - after100) / 900 / 1e3;
}

BENCHMARK(residentSizeOverOpenEditCancelClose)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
