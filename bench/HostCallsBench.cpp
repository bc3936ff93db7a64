// What one math-point round trip through the host call wrappers costs (create the point,
// transform it, read it back) against the same arithmetic on plain doubles, as a ratio.

#include "utils/MathWrappers.h"
#include "utils/QueryInterface.h"

#include "core/Session.h"
#include "objects/MathUtility.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using SldWorks::IMathPoint;
using SldWorks::IMathTransform;
using SldWorks::IMathUtility;

// Each pair of clock readings spans this many points, which spreads the cost of reading the clock
// thinly over them.
constexpr int kPointsPerIteration = 256;

// A quarter turn about z, scale 1, shifted by (0.5, 0, 0.1): rows, translation, scale, unused.
const std::vector<double> kTransform{0, 1, 0, -1, 0, 0, 0, 0, 1, 0.5, 0, 0.1, 1, 0, 0, 0};

std::array<double, 3> throughWrappers(IMathUtility* utility, IMathTransform* transform, double x,
                                      double y, double z) {
    const auto point = createMathPoint(utility, x, y, z);
    CComPtr<IDispatch> moved;
    point.get()->MultiplyTransform(transform, &moved);
    // The temporary from queryInterface lives until the end of this return expression, so the raw
    // pointer stays valid while the coordinates are read.
    return getPointVertex(queryInterface<IMathPoint>(moved).get());
}

// The host's row-vector convention: p' = p * R * scale + t.
std::array<double, 3> onDoubles(const std::vector<double>& m, double x, double y, double z) {
    // Elements 0 to 8 are the rotation, 9 to 11 the translation and 12 the scale. With kTransform,
    // the point (0, 0.2, 0) becomes (-0.2 + 0.5, 0, 0.1) = (0.3, 0, 0.1).
    return {(x * m[0] + y * m[3] + z * m[6]) * m[12] + m[9],
            (x * m[1] + y * m[4] + z * m[7]) * m[12] + m[10],
            (x * m[2] + y * m[5] + z * m[8]) * m[12] + m[11]};
}

void mathPointRoundTrip(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto session = std::make_shared<swhost::Session>();
    CComPtr<IMathUtility> utility{new swhost::MathUtility(session)};
    // Built once outside the loop, so creating the transform is not part of the measured round
    // trip.
    const auto transform = createTransform(utility, kTransform);
    std::chrono::duration<double> wrapped{0};
    std::chrono::duration<double> plain{0};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        // x runs from 0 to 0.255 and the second loop repeats the same inputs; DoNotOptimize keeps
        // the compiler from dropping results nobody reads.
        for (int k = 0; k < kPointsPerIteration; ++k) {
            benchmark::DoNotOptimize(
                throughWrappers(utility, transform.get(), 0.001 * k, 0.2, 0.0));
        }
        const auto t1 = Clock::now();
        for (int k = 0; k < kPointsPerIteration; ++k) {
            benchmark::DoNotOptimize(onDoubles(kTransform, 0.001 * k, 0.2, 0.0));
        }
        const auto t2 = Clock::now();
        wrapped += t1 - t0;
        plain += t2 - t1;
        // Only the wrapped half is reported, in seconds, so the plain loop does not count in the
        // benchmark's own time. The registration needs UseManualTime for this value to be used.
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    state.SetItemsProcessed(state.iterations() * kPointsPerIteration);
    state.counters["wrapped_ns_per_point"] =
        1e9 * wrapped.count() / (static_cast<double>(state.iterations()) * kPointsPerIteration);
    state.counters["plain_ns_per_point"] =
        1e9 * plain.count() / (static_cast<double>(state.iterations()) * kPointsPerIteration);
    // Both totals cover the same number of points, so the count cancels out of the ratio.
    state.counters["wrapped_per_plain"] = wrapped.count() / plain.count();
}

BENCHMARK(mathPointRoundTrip)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
