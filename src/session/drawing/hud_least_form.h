#pragma once

#include <cstdint>
#include <string_view>

struct GameSession;
struct UiBatch;

// The least HUD over the world: a crosshair at the screen's centre, the breaking bar of a
// half-mined block under it and the status line above the bottom edge, in UI units.

struct HudLeastForm {
    float screenWidth = 0.0f;  // UI units
    float screenHeight = 0.0f;
    float miningProgress = 0.0f;  // 0: no block half mined
    std::string_view statusText;  // shown while statusSeconds is above 0, already translated
    float statusSeconds = 0.0f;
};

// The share of a block's hits already struck; 0 when none is being mined or it is done.
float MiningProgress(std::uint32_t hits, std::uint32_t hitsNeeded);

void DrawHudLeastForm(const HudLeastForm& hud, UiBatch& batch);

// The session's HUD from its hand and status line into the interface batch.
void DrawSessionHudLeastForm(GameSession& session);
