// The panels drawn over the HUD from other rooms: the chat's bubbles and stickers over the
// players and the dance and sticker wheel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/vector_math.h"
#include "content/sticker_files.h"
#include "session/view/chat/surface_panels.h"
#include "session/view/hud/hud_status.h"

struct DanceWheel;
struct UiBatch;

// What the surface panels read.
struct SurfacePanelSources {
    const DanceWheel& danceWheel;
    const screens::StickerList& stickers;  // the game's stickers, in the wheel's order
    ChatSurfaceView chat;                  // the chat with the bubbles and stickers over the players
};

// The speech bubbles and stickers over the players, the chat and the dance and sticker wheel,
// drawn over the HUD and under the level banner, on a screen of `width` x `height` interface units.
void DrawSessionSurfacePanels(UiBatch& batch, float width, float height, const SurfacePanelSources& sources);
