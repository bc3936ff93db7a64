#pragma once

#include "geometry/Vec3.h"

#include <array>

namespace swhost::geometry {

// A rigid transform with uniform scale in the host's row-vector convention:
// p' = p * R * scale + t, where the rows of R are the images of the x, y and z axes.
class Transform {
public:
    // The host's 16 values: R row after row (9), t (3), scale (1), three unused values.
    using Array = std::array<double, 16>;

    Transform() = default;
    Transform(const std::array<double, 9>& rotation, const Vec3& translation, double scale);

    static Transform identity() { return {}; }
    static Transform fromArray(const Array& values);
    // The unused values are given back as they came in through fromArray.
    Array toArray() const;

    const std::array<double, 9>& rotation() const { return rotation_; }
    const Vec3& translation() const { return translation_; }
    double scale() const { return scale_; }

    // Rotation, scale and translation.
    Vec3 applyToPoint(const Vec3& p) const;
    // Rotation and scale only: directions and normals do not move.
    Vec3 applyToVector(const Vec3& v) const;

    // Throws std::domain_error when the transform cannot be inverted (zero scale, singular R).
    Transform inverse() const;
    // The transform that applies `first` and then this one.
    Transform multiply(const Transform& first) const;

private:
    std::array<double, 9> rotation_{1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
    Vec3 translation_{};
    double scale_ = 1.0;
    std::array<double, 3> unused_{};
};

} // namespace swhost::geometry
