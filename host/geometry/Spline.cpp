/*
 * Fits a cubic through the given points, then evaluates, inverts and measures it. The constructor
 * works out one knot and one second derivative per point, and the methods read these three
 * parallel arrays without changing them. evaluate brings the parameter into [0, 1] or extends the
 * curve, and evaluateInside blends the two points and second derivatives of the span that spanOf
 * picks. Length and closest point are left to arcLength and closestParameter, which receive the
 * spline itself.
 */
#include "geometry/Spline.h"

#include "geometry/ArcLength.h"
#include "geometry/ClosestParameter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace swhost::geometry {

namespace {

constexpr int kClosestSamplesPerSpan = 8;
constexpr int kLengthPiecesPerSpan = 4;

// Thomas algorithm; a[0] and c[n - 1] are not used. The systems here are diagonally dominant.
template <class T>
std::vector<T> solveTridiagonal(const std::vector<double>& a, std::vector<double> b,
                                const std::vector<double>& c, std::vector<T> r) {
    // b and r are taken by value because the elimination overwrites them. At least one row is
    // needed, since n - 1 would wrap around at zero.
    const std::size_t n = b.size();
    for (std::size_t i = 1; i < n; ++i) {
        const double m = a[i] / b[i - 1];
        b[i] -= m * c[i - 1];
        r[i] = r[i] - r[i - 1] * m;
    }
    r[n - 1] = r[n - 1] / b[n - 1];
    for (std::size_t i = n - 1; i-- > 0;) {
        r[i] = (r[i] - r[i + 1] * c[i]) / b[i];
    }
    return r;
}

// Tridiagonal with the two corner entries `corner` (top right and bottom left), solved by the
// Sherman-Morrison correction of two plain tridiagonal solutions.
std::vector<Vec3> solveCyclic(const std::vector<double>& a, std::vector<double> b,
                              const std::vector<double>& c, double corner,
                              const std::vector<Vec3>& r) {
    const std::size_t n = b.size();
    // The corners are written as an outer product that also adds to the first and last diagonal
    // entries, so those additions are taken out here. This gamma doubles b[0] instead of
    // cancelling it.
    const double gamma = -b[0];
    b[0] -= gamma;
    b[n - 1] -= corner * corner / gamma;
    std::vector<Vec3> x = solveTridiagonal(a, b, c, r);
    std::vector<double> u(n, 0.0);
    u[0] = gamma;
    u[n - 1] = corner;
    const std::vector<double> z = solveTridiagonal(a, b, c, u);
    const Vec3 factor =
        (x[0] + x[n - 1] * (corner / gamma)) / (1.0 + z[0] + corner * z[n - 1] / gamma);
    for (std::size_t i = 0; i < n; ++i) {
        x[i] = x[i] - factor * z[i];
    }
    return x;
}

} // namespace

Spline::Spline(std::vector<Vec3> points)
    : points_(std::move(points)), closed_(points_.size() > 1 && points_.front() == points_.back()) {
    if (points_.size() < 2 || (closed_ && points_.size() < 4)) {
        throw std::invalid_argument("A spline needs two points, a closed one three.");
    }
    const std::size_t spans = points_.size() - 1;
    std::vector<double> h(spans);
    knots_.assign(points_.size(), 0.0);
    // Chords of 1 and 3 give running sums 0, 1, 4 and, after the division below, knots 0, 0.25, 1.
    for (std::size_t i = 0; i < spans; ++i) {
        h[i] = distance(points_[i], points_[i + 1]);
        if (!(h[i] > 0.0)) {
            throw std::invalid_argument("A spline needs distinct consecutive points.");
        }
        knots_[i + 1] = knots_[i] + h[i];
    }
    const double total = knots_.back();
    for (std::size_t i = 0; i < spans; ++i) {
        h[i] /= total;
        knots_[i] /= total;
    }
    // The loop above leaves the last knot at the total length; it has to be exactly 1 to match
    // endParameter.
    knots_.back() = 1.0;

    // Second derivatives at the knots: natural ends when open, periodic when closed.
    auto slope = [&](std::size_t i) { return (points_[i + 1] - points_[i]) / h[i]; };
    // Entries left at zero are the natural end condition, and they make an open spline of two
    // points a straight line.
    secondDerivatives_.assign(points_.size(), Vec3{});
    if (closed_) {
        std::vector<double> a(spans), b(spans), c(spans);
        std::vector<Vec3> r(spans);
        for (std::size_t i = 0; i < spans; ++i) {
            // Adding spans before the modulo keeps the unsigned index from wrapping: 0 gives the
            // last span, which ends at the shared point.
            const std::size_t before = (i + spans - 1) % spans;
            a[i] = h[before];
            b[i] = 2.0 * (h[before] + h[i]);
            c[i] = h[i];
            r[i] = (slope(i) - slope(before)) * 6.0;
        }
        const std::vector<Vec3> m = solveCyclic(a, b, c, h[spans - 1], r);
        std::copy(m.begin(), m.end(), secondDerivatives_.begin());
        // The shared point is one unknown of the system but has two entries here.
        secondDerivatives_.back() = m.front();
    } else if (spans > 1) {
        const std::size_t inner = spans - 1;
        std::vector<double> a(inner), b(inner), c(inner);
        std::vector<Vec3> r(inner);
        for (std::size_t k = 0; k < inner; ++k) {
            const std::size_t i = k + 1;
            a[k] = h[i - 1];
            b[k] = 2.0 * (h[i - 1] + h[i]);
            c[k] = h[i];
            r[k] = (slope(i) - slope(i - 1)) * 6.0;
        }
        const std::vector<Vec3> m = solveTridiagonal(a, b, c, r);
        std::copy(m.begin(), m.end(), secondDerivatives_.begin() + 1);
    }
}

std::size_t Spline::spanOf(double t) const {
    // The last knot not above t starts the span: with knots 0, 0.25, 1 a t of 0.25 gives span 1.
    // The limit below brings t = 1 back from index 2 to the last span, 1.
    const auto upper = std::upper_bound(knots_.begin(), knots_.end(), t);
    const auto index =
        static_cast<std::size_t>(std::max<std::ptrdiff_t>(upper - knots_.begin() - 1, 0));
    return std::min(index, points_.size() - 2);
}

CurvePoint Spline::evaluateInside(double t) const {
    const std::size_t i = spanOf(t);
    const double h = knots_[i + 1] - knots_[i];
    const double a = (knots_[i + 1] - t) / h;
    const double b = (t - knots_[i]) / h;
    const Vec3& mi = secondDerivatives_[i];
    const Vec3& mj = secondDerivatives_[i + 1];
    const Vec3 derivative = (points_[i + 1] - points_[i]) / h +
                            (mj * (3.0 * b * b - 1.0) - mi * (3.0 * a * a - 1.0)) * (h / 6.0);
    if (t == knots_[i]) {
        return {points_[i], derivative};
    }
    if (t == knots_[i + 1]) {
        return {points_[i + 1], derivative};
    }
    const Vec3 point = points_[i] * a + points_[i + 1] * b +
                       (mi * (a * a * a - a) + mj * (b * b * b - b)) * (h * h / 6.0);
    return {point, derivative};
}

CurvePoint Spline::evaluate(double t) const {
    if (t >= 0.0 && t <= 1.0) {
        return evaluateInside(t);
    }
    if (closed_) {
        // 1.25 becomes 0.25 and -0.25 becomes 0.75.
        return evaluateInside(t - std::floor(t));
    }
    // Open ends continue straight along their tangents.
    const double end = t < 0.0 ? 0.0 : 1.0;
    const CurvePoint c = evaluateInside(end);
    return {c.point + c.derivative * (t - end), c.derivative};
}

double Spline::reverseEvaluate(const Vec3& p) const {
    // The shared point of a closed spline is found at the front, so it yields 0 and not 1.
    const auto exact = std::find(points_.begin(), points_.end(), p);
    if (exact != points_.end()) {
        return knots_[static_cast<std::size_t>(exact - points_.begin())];
    }
    const int samples = kClosestSamplesPerSpan * static_cast<int>(points_.size() - 1);
    const double t = closestParameter(*this, p, 0.0, 1.0, samples, closed_);
    if (t < 0.0) {
        return t + 1.0;
    }
    return t > 1.0 ? t - 1.0 : t;
}

double Spline::length() const {
    double sum = 0.0;
    // Spans are measured one by one because the third derivative can jump at a knot; each call
    // then sees a single cubic.
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        sum += arcLength(*this, knots_[i], knots_[i + 1], kLengthPiecesPerSpan);
    }
    return sum;
}

std::vector<double> Spline::initialBreaks(double t0, double t1) const {
    // Knots and span middles, repeated per turn for a closed spline run across its seam.
    std::vector<double> breaks;
    // For t0 = 0.75, t1 = 1.25 and knots 0, 0.25, 1, turn 0 adds nothing and turn 1 adds 1 and
    // 1.125, as the bounds themselves are left out. The last knot starts no span, so a seam is
    // added once, by the turn beginning there.
    for (double turn = std::floor(t0); turn <= std::floor(t1); turn += 1.0) {
        for (std::size_t i = 0; i + 1 < knots_.size(); ++i) {
            for (double at : {knots_[i], 0.5 * (knots_[i] + knots_[i + 1])}) {
                const double t = turn + at;
                if (t > t0 && t < t1) {
                    breaks.push_back(t);
                }
            }
        }
    }
    return breaks;
}

} // namespace swhost::geometry
