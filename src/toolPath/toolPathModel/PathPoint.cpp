/*
 * Scales the position alone, so 0.25 m along an axis becomes 250, while direction and normal are
 * copied unscaled.
 */
#include "toolPathModel/PathPoint.h"

#include "toolPathModel/Units.h"

PathPoint::PathPoint(const Point& positionInMetres, const Vector& normal, const Vector& direction)
    : position(positionInMetres.getX() * millimetresPerMetre,
               positionInMetres.getY() * millimetresPerMetre,
               positionInMetres.getZ() * millimetresPerMetre),
      direction(direction), normal(normal) {}
