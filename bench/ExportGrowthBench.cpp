// How the export grows with the size of one segment: the time per path point of a circle of
// about a million points against one of about ten thousand, and the heap the big export takes
// above what the process held before it, per path point.
#include "ExportFixture.h"
#include "HeapPeak.h"

#include "toolPathModel/gcode/ProgramBuilding.h"

#include <benchmark/benchmark.h>

namespace {

using Clock = std::chrono::steady_clock;

// The host's chord tolerance of 1e-5 m alone decides the points of these circles.
constexpr double smallRadius = 200.0;
constexpr double largeRadius = 2.0e6;
constexpr double tolerance = 1e-3;
// Both circles in as many arcs, so that each arc of the large one stays within what the host
// tessellates at once.
constexpr int arcs = 16;

void exportGrowth(benchmark::State& state) {
    const bench::CircleToolPath small(1, smallRadius, tolerance, arcs);
    const bench::CircleToolPath large(1, largeRadius, tolerance, arcs);
    Clock::duration smallTime{};
    Clock::duration largeTime{};
    std::size_t largestPeak = 0;
    // The first export of the process pays for growing the heap; neither size should.
    buildToolPathProgram(small.toolPath()).writeToFile(small.folder());
    for (auto _ : state) {
        const auto t0 = Clock::now();
        buildToolPathProgram(small.toolPath()).writeToFile(small.folder());
        const auto t1 = Clock::now();
        bench::resetHeapPeak();
        const std::size_t before = bench::heapHeld();
        buildToolPathProgram(large.toolPath()).writeToFile(large.folder());
        const auto t2 = Clock::now();
        largestPeak = std::max(largestPeak, bench::heapPeak() - before);
        smallTime += t1 - t0;
        largeTime += t2 - t1;
    }
    const double smallPoints = static_cast<double>(small.pathPoints());
    const double largePoints = static_cast<double>(large.pathPoints());
    state.counters["small_points"] = smallPoints;
    state.counters["large_points"] = largePoints;
    state.counters["large_to_small_per_point"] = (bench::nanoseconds(largeTime) / largePoints) /
                                                 (bench::nanoseconds(smallTime) / smallPoints);
    state.counters["peak_bytes_per_point"] = static_cast<double>(largestPeak) / largePoints;
}

BENCHMARK(exportGrowth)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
