// The travel directions found at the last start point examined, shared by every segment page
// of the module.
#pragma once

#include "toolPathModel/Point.h"
#include "toolPathModel/Vector.h"

// Directions are not normalised; one counts as present when its length is greater than 0.
struct DirectionState {
    // Model coordinates.
    Point point;
    Vector firstDirection;
    Vector secondDirection;
};

// Created at the first call, at (0, 0, 0) throughout, which needs the connected application's
// math utility; it lives until the module unloads.
DirectionState& directionState();
// Back to (0, 0, 0) throughout, with new math objects.
void resetDirectionState();
// A start point was examined and found since the last reset.
bool hasStartPointDirection();
