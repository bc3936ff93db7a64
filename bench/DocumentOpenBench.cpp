// Opening a document and loading and validating its stored toolpath, as opening it in the host
// does, per toolpath segment: 10 000 segments, each on a sketch of its own with its start point,
// against 1 000.
#include "ExportFixture.h"

#include "objects/Application.h"
#include "swImplementation/Document.h"
#include "toolPathModel/ToolPath.h"
#include "utils/SldAppWrapper.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A part of `count` sketches of one line each and a stored toolpath with a segment on each,
// saved into the folder.
std::string savedDocument(int count, const std::string& folder) {
    const std::string path = folder + "/lines-" + std::to_string(count) + ".json";
    bench::saveLinesDocument(count, path, [](int) { return std::string("Line"); });
    return path;
}

// Open, load and validate in a fresh application; the check that all went well is outside
// the timed span.
Clock::duration timeOpening(const std::string& path, std::size_t& segments) {
    const auto application = swhost::Application::create();
    SldAppWrapper::set(application.p);
    const auto start = Clock::now();
    swhost::Document* opened = application->open(path);
    SolidWorksImplementation::Document document{CComPtr<SldWorks::IModelDoc2>(opened)};
    document.loadToolPath();
    document.notifyToolPathUpdated();
    const auto took = Clock::now() - start;
    const auto* toolPath = document.getToolPath();
    segments = toolPath != nullptr && !ToolPathModel::isInvalidStatus(toolPath->getStatus())
                   ? toolPath->getSegments().size()
                   : 0;
    SldAppWrapper::reset();
    return took;
}

void openAndValidatePerSegment(benchmark::State& state) {
    const std::string folder = bench::makeScratchFolder("document-bench");
    const std::string small = savedDocument(1000, folder);
    const std::string large = savedDocument(10000, folder);
    Clock::duration smallTime{};
    Clock::duration largeTime{};
    std::size_t smallSegments = 0;
    std::size_t largeSegments = 0;
    for (auto _ : state) {
        smallTime += timeOpening(small, smallSegments);
        largeTime += timeOpening(large, largeSegments);
    }
    std::filesystem::remove_all(folder);
    if (smallSegments != 1000 || largeSegments != 10000) {
        state.SkipWithError("a stored toolpath did not load as a valid toolpath");
        return;
    }
    state.counters["large_ms"] = bench::nanoseconds(largeTime) / 1e6 / state.iterations();
    state.counters["10000_to_1000_per_segment"] =
        (bench::nanoseconds(largeTime) / 10000) / (bench::nanoseconds(smallTime) / 1000);
}

BENCHMARK(openAndValidatePerSegment)->Unit(benchmark::kMillisecond);

} // namespace
