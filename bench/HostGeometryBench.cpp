// Tessellation throughput of the host's curves, and how many times dearer a tessellated point is
// than a point evaluated directly (the floor: every tessellated point is at least one evaluation).

#include "geometry/CircularArc.h"
#include "geometry/Spline.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using swhost::geometry::CircularArc;
using swhost::geometry::Curve;
using swhost::geometry::Spline;
using swhost::geometry::Vec3;

constexpr double kChordTolerance = 1e-5;
constexpr double kLengthTolerance = 1e-5;

// A wave 1 cm apart per defining point, as a long freehand spline in a sketch.
std::vector<std::unique_ptr<Curve>> longSpline(int points) {
    std::vector<Vec3> wave;
    for (int k = 0; k < points; ++k) {
        wave.push_back({0.01 * k, 0.005 * std::sin(0.7 * k), 0.0});
    }
    std::vector<std::unique_ptr<Curve>> curves;
    curves.push_back(std::make_unique<Spline>(wave));
    return curves;
}

// Quarter arcs of radii between 5 mm and 50 mm.
std::vector<std::unique_ptr<Curve>> manyArcs(int count) {
    std::vector<std::unique_ptr<Curve>> curves;
    for (int k = 0; k < count; ++k) {
        const double r = 0.005 + 0.045 * (k % 10) / 9.0;
        const Vec3 c{0.1 * k, 0.0, 0.0};
        curves.push_back(
            std::make_unique<CircularArc>(c, Vec3{0, 0, 1}, c + Vec3{r, 0, 0}, c + Vec3{0, r, 0}));
    }
    return curves;
}

// Manual time is the tessellation alone; the floor evaluates as many points spread evenly.
void runTessellation(benchmark::State& state, const std::vector<std::unique_ptr<Curve>>& curves) {
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> tessellating{0};
    std::chrono::duration<double> evaluating{0};
    std::size_t points = 0;
    for (auto _ : state) {
        std::size_t iterationPoints = 0;
        std::vector<std::size_t> counts;
        const auto t0 = Clock::now();
        for (const auto& curve : curves) {
            const auto tess = curve->tessellate(kChordTolerance, kLengthTolerance,
                                                curve->evaluate(curve->startParameter()).point,
                                                curve->evaluate(curve->endParameter()).point);
            counts.push_back(tess.size());
            iterationPoints += tess.size();
            benchmark::DoNotOptimize(tess.data());
        }
        const auto t1 = Clock::now();
        for (std::size_t i = 0; i < curves.size(); ++i) {
            const Curve& curve = *curves[i];
            const double step = (curve.endParameter() - curve.startParameter()) / counts[i];
            for (std::size_t k = 0; k < counts[i]; ++k) {
                benchmark::DoNotOptimize(curve.evaluate(curve.startParameter() + k * step));
            }
        }
        const auto t2 = Clock::now();
        tessellating += t1 - t0;
        evaluating += t2 - t1;
        points += iterationPoints;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    state.SetItemsProcessed(static_cast<int64_t>(points));
    state.counters["points"] = static_cast<double>(points) / state.iterations();
    state.counters["vsEvaluation"] = tessellating.count() / evaluating.count();
}

void BM_TessellateLongSpline(benchmark::State& state) {
    runTessellation(state, longSpline(static_cast<int>(state.range(0))));
}
// Flat points per second across sizes shows the work staying linear.
BENCHMARK(BM_TessellateLongSpline)->RangeMultiplier(10)->Range(100, 10000)->UseManualTime();

void BM_TessellateManyArcs(benchmark::State& state) {
    runTessellation(state, manyArcs(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_TessellateManyArcs)->RangeMultiplier(10)->Range(10, 1000)->UseManualTime();

} // namespace
