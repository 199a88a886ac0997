// What the minimap shows inside its frame: the explored ground around the player at zoom 2,
// the markers without their names, and the player's arrow at the centre turned the way the
// camera looks.
#pragma once

#include "core/vector_math.h"
#include "session/view/hud/map_overlay.h"

class LanSession;
struct SessionPlayer;
struct SessionUse;
struct SessionWorld;
struct UiBatch;

inline constexpr float kMinimapZoom = 2.0f;
inline constexpr float kMinimapArrowSize = 7.0f;

// The square at (x, y) with the player's feet at its centre.
MapView MinimapView(float x, float y, float size, const Vector3& player);

// What the minimap reads: the player's feet and view, the explored map and the markers' records.
struct MinimapSources {
    const SessionPlayer& player;
    const SessionWorld& world;
    const SessionUse& use;
    const LanSession& lan;
};

void DrawMinimapContents(const MinimapSources& sources, UiBatch& batch, float x, float y, float size);
