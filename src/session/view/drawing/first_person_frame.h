// The first-person hands in the session: drawn from what the character drawing left of the
// local player this frame (race, held item, hold pose, swing, charge, gear and pose clocks),
// so the hands and the body never disagree. The session's call is `DrawHeldModel`
// (drawing_seams.h). Writes only the held item's tip back into the local drawing state.
#pragma once

#include "models/draw/first_person_drawing.h"

class IRenderDevice;
struct Camera;
struct ModelAssets;
struct SessionView;

// The local player's first-person state, read from the character drawing's local fields;
// a frame without character drawing repeats the previous frame's values.
FirstPersonState LocalFirstPersonState(const ModelAssets& assets);

// The hands and held item from the camera and this frame's view; nothing without a device
// or models. The tip they reach is kept for the next frame's effects.
void DrawFirstPersonHands(ModelAssets* assets, IRenderDevice* device, const Camera& camera, const SessionView& scene);
