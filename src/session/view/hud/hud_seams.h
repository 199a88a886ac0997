// What the HUD reads of rooms that are not built yet, each in its empty form; each takes
// what the HUD can hand it now.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/vector_math.h"
#include "session/view/hud/hud_status.h"

struct DanceWheel;
struct UiBatch;

// What the surface panels read.
struct SurfacePanelSources {
    const DanceWheel& danceWheel;
    const std::vector<std::string>& stickers;  // the sticker registry, in the wheel's order
};

// The other players' toasts, the sticker bubbles, the chat, the dance and sticker wheel and
// the companion's overlay, drawn over the HUD and under the level banner, on a screen of
// `width` x `height` interface units.
void DrawSessionSurfacePanels(UiBatch& batch, float width, float height, const SurfacePanelSources& sources);
// The dungeon or colossal room the player's feet stand in, as its status text; empty outside.
std::string StructureStatusText(const Vector3& feet);
// The first steps still to do.
GuidePanelView GuideGoals();
