/*
 * Integrates the speed of a curve, the length of its derivative, over a parameter interval.
 */
#include "geometry/ArcLength.h"

#include <array>

namespace swhost::geometry {

namespace {

// Nodes on [-1, 1], paired by index with the weights below.
constexpr std::array<double, 5> kNodes{0.0, -0.5384693101056831, 0.5384693101056831,
                                       -0.9061798459386640, 0.9061798459386640};
constexpr std::array<double, 5> kWeights{0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                                         0.2369268850561891, 0.2369268850561891};

} // namespace

double arcLength(const Curve& curve, double t0, double t1, int pieces) {
    const double width = (t1 - t0) / pieces;
    double sum = 0.0;
    for (int piece = 0; piece < pieces; ++piece) {
        const double mid = t0 + (piece + 0.5) * width;
        for (std::size_t k = 0; k < kNodes.size(); ++k) {
            sum += kWeights[k] * length(curve.evaluate(mid + 0.5 * width * kNodes[k]).derivative);
        }
    }
    // The weights add up to 2, the width of [-1, 1], hence the half; t1 below t0 gives a negative
    // result.
    return 0.5 * width * sum;
}

} // namespace swhost::geometry
