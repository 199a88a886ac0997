#pragma once

#include "models/draw/first_person_drawing.h"

struct ModelAssets;

// The first-person hands in the session: drawn from what the character drawing left of the
// local player this frame (race, held item, hold pose, swing, charge, gear and pose clocks),
// so the hands and the body never disagree. The session's call is `DrawHeldModel`
// (drawing_seams.h); it writes the held item's tip back into the local drawing state.

// The local player's first-person state, read from the character drawing's local fields;
// a frame without character drawing repeats the previous frame's values.
FirstPersonState LocalFirstPersonState(const ModelAssets& assets);
