/*
 * Holds the one DirectionState that all callers share by reference, so a reset is seen by each of
 * them.
 */
#include "ui/DirectionState.h"

DirectionState& directionState() {
    static DirectionState state;
    return state;
}

void resetDirectionState() {
    DirectionState& state = directionState();
    state.point.set(0.0, 0.0, 0.0);
    state.firstDirection.set(0.0, 0.0, 0.0);
    state.secondDirection.set(0.0, 0.0, 0.0);
}

bool hasStartPointDirection() {
    // A first direction of (0, 3, 4) has length 5 and counts as present; after a reset the length
    // is 0.
    return directionState().firstDirection.getLength() > 0.0;
}
