#pragma once

#include <functional>

#include "models/draw/first_person_drawing.h"

// The first-person hands in the session: what the character drawing hands over of the local
// player this frame, and the held item's tip it gives back.
struct SessionFirstPerson {
    // Fills the local player's drawing state; empty: the least form from the hand and the
    // worn shield, at rest.
    std::function<void(FirstPersonState& state)> localState;
    HandPoint handPoint;
};
