// What one user action costs in a large toolpath against a small one: adding a segment through
// the segment page, editing it and removing it from the tree, in a stored toolpath of 800
// segments and in one of 8000, in one session with the add-in and its tree control loaded from
// the registry as the host loads them.
#include "ExportFixture.h"
#include "SessionFixture.h"

#include "session/UserSession.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct ActionTimes {
    std::vector<double> add;
    std::vector<double> edit;
    std::vector<double> remove;
};

double since(Clock::time_point start) {
    return bench::nanoseconds(Clock::now() - start);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Each action `repeats` times on the document, which is closed again unsaved.
ActionTimes timeActions(swhost::session::UserSession& user, const std::string& document,
                        int repeats) {
    user.open(document);
    ActionTimes times;
    for (int k = 0; k < repeats; ++k) {
        const std::string added = "Added" + std::to_string(k);
        auto start = Clock::now();
        user.chooseInTree(std::string("Lines"), "Add 2D Segment");
        user.typeText("Name", added);
        user.select("2D Sketch", "Line0");
        user.pressOK();
        times.add.push_back(since(start));

        start = Clock::now();
        user.chooseInTree(added, "Edit");
        user.typeText("Name", added + "e");
        user.pressOK();
        times.edit.push_back(since(start));

        start = Clock::now();
        user.chooseInTree(added + "e", "Remove");
        times.remove.push_back(since(start));
    }
    user.close(true);
    return times;
}

void addEditRemoveAt8000Against800(benchmark::State& state) {
    constexpr int small = 800;
    constexpr int large = 8000;
    constexpr int repeats = 15;
    const std::string folder = bench::makeScratchFolder("segment-actions-bench");
    const auto name = [](int i) { return "Seg" + std::to_string(i); };
    const std::string smallDocument = folder + "/small.json";
    const std::string largeDocument = folder + "/large.json";
    bench::saveLinesDocument(small, smallDocument, name);
    bench::saveLinesDocument(large, largeDocument, name);
    bench::registerModules(folder);
    ActionTimes atSmall;
    ActionTimes atLarge;
    bench::inStartedSession(state, [&](swhost::session::UserSession& user) {
        atSmall = timeActions(user, smallDocument, repeats);
        atLarge = timeActions(user, largeDocument, repeats);
    });
    std::filesystem::remove_all(folder);
    if (atSmall.add.empty()) {
        return;
    }
    state.counters["add_ms_at_800"] = median(atSmall.add) / 1e6;
    state.counters["add_8000_to_800"] = median(atLarge.add) / median(atSmall.add);
    state.counters["edit_8000_to_800"] = median(atLarge.edit) / median(atSmall.edit);
    state.counters["remove_8000_to_800"] = median(atLarge.remove) / median(atSmall.remove);
}

BENCHMARK(addEditRemoveAt8000Against800)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
