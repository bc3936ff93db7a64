#include "toolPathModel/PathPoint.h"

namespace {

constexpr double millimetresPerMetre = 1000.0;

} // namespace

PathPoint::PathPoint(const Point& positionInMetres, const Vector& normal, const Vector& direction)
    : position(positionInMetres.getX() * millimetresPerMetre,
               positionInMetres.getY() * millimetresPerMetre,
               positionInMetres.getZ() * millimetresPerMetre),
      direction(direction), normal(normal) {}
