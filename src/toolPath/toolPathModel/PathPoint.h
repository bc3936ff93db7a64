// One point of a segment's path: where the tool is, where it heads next and the sketch plane's
// normal along which the program offsets its approach and retract moves.
#pragma once

#include "toolPathModel/Point.h"
#include "toolPathModel/Vector.h"

struct PathPoint {
    // The position is given in metres and held in millimetres; normal and direction are held
    // as given.
    PathPoint(const Point& positionInMetres, const Vector& normal, const Vector& direction);

    Point position;
    Vector direction;
    Vector normal;
};
