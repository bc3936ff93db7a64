/*
 * Applies, inverts and chains transforms made of a 3x3 matrix, a translation and a separate scale.
 * Points go through applyToVector and then get the translation, while inverse and multiply build
 * new objects and leave their operands alone. The scale stays out of the matrix throughout, so
 * each operation has to carry it along itself.
 */
#include "geometry/Transform.h"

#include <cmath>
#include <stdexcept>

namespace swhost::geometry {

namespace {

using Matrix = std::array<double, 9>;

// Row vector times matrix: the images of the axes weighted by the coordinates.
Vec3 timesMatrix(const Vec3& p, const Matrix& m) {
    return {p.x * m[0] + p.y * m[3] + p.z * m[6], p.x * m[1] + p.y * m[4] + p.z * m[7],
            p.x * m[2] + p.y * m[5] + p.z * m[8]};
}

Matrix product(const Matrix& a, const Matrix& b) {
    Matrix r{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // With row vectors, p * (a * b) applies a first and b second.
            r[i * 3 + j] = a[i * 3] * b[j] + a[i * 3 + 1] * b[3 + j] + a[i * 3 + 2] * b[6 + j];
        }
    }
    return r;
}

} // namespace

Transform::Transform(const std::array<double, 9>& rotation, const Vec3& translation, double scale)
    : rotation_(rotation), translation_(translation), scale_(scale) {}

Transform Transform::fromArray(const Array& values) {
    Transform t({values[0], values[1], values[2], values[3], values[4], values[5], values[6],
                 values[7], values[8]},
                {values[9], values[10], values[11]}, values[12]);
    t.unused_ = {values[13], values[14], values[15]};
    return t;
}

Transform::Array Transform::toArray() const {
    const auto& r = rotation_;
    return {r[0],   r[1],       r[2],       r[3],           r[4],           r[5],
            r[6],   r[7],       r[8],       translation_.x, translation_.y, translation_.z,
            scale_, unused_[0], unused_[1], unused_[2]};
}

Vec3 Transform::applyToPoint(const Vec3& p) const {
    return applyToVector(p) + translation_;
}

Vec3 Transform::applyToVector(const Vec3& v) const {
    return timesMatrix(v, rotation_) * scale_;
}

Transform Transform::inverse() const {
    const auto& m = rotation_;
    // Cofactors of the first row; they give the determinant and, divided by it, the first column
    // of the inverse.
    const double c0 = m[4] * m[8] - m[5] * m[7];
    const double c1 = m[5] * m[6] - m[3] * m[8];
    const double c2 = m[3] * m[7] - m[4] * m[6];
    const double det = m[0] * c0 + m[1] * c1 + m[2] * c2;
    if (!std::isfinite(det) || det == 0.0 || !std::isfinite(scale_) || scale_ == 0.0) {
        throw std::domain_error("The transform cannot be inverted.");
    }
    const Matrix inv{
        c0 / det, (m[2] * m[7] - m[1] * m[8]) / det, (m[1] * m[5] - m[2] * m[4]) / det,
        c1 / det, (m[0] * m[8] - m[2] * m[6]) / det, (m[2] * m[3] - m[0] * m[5]) / det,
        c2 / det, (m[1] * m[6] - m[0] * m[7]) / det, (m[0] * m[4] - m[1] * m[3]) / det};
    const double scale = 1.0 / scale_;
    // Solving p' = p * R * s + t for p gives the translation -t * inv / s. With R the identity, s
    // = 2 and t = (4, 0, 0), the result has scale 0.5 and translation (-2, 0, 0).
    return Transform(inv, -timesMatrix(translation_, inv) * scale, scale);
}

Transform Transform::multiply(const Transform& first) const {
    // The translation of the first transform is itself moved by this one: (1, 0, 0) under scale 2
    // and translation (0, 0, 3) becomes (2, 0, 3). The three unused values of the result are zero.
    return Transform(product(first.rotation_, rotation_), applyToPoint(first.translation_),
                     scale_ * first.scale_);
}

} // namespace swhost::geometry
