// What the HUD reads of rooms that are not built yet, each in its empty form; each takes
// what the HUD can hand it now.
#pragma once

#include <cstdint>
#include <string>

#include "core/vector_math.h"
#include "session/view/hud/hud_status.h"

struct UiBatch;

// The other players' toasts, the sticker bubbles, the chat, the sticker picker and the
// companion's overlay, drawn over the HUD and under the level banner.
void DrawSessionSurfacePanels(UiBatch& batch);
// The dungeon or colossal room the player's feet stand in, as its status text; empty outside.
std::string StructureStatusText(const Vector3& feet);
