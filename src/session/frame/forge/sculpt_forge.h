#pragma once

#include <cstdint>

#include "session/state/forge/forge_state.h"

struct GameSession;
namespace game {
struct ItemRegistry;
}  // namespace game

// The sculpting forge at an anvil: opening it with the held weapon, the material choice,
// aiming, sticking pieces on and taking them off (each paid with, or refunded as, one
// material item), turning and zooming the view, and closing it. Every change is written into
// the weapon's stack at once.

// The controls of one frame while the forge is open.
struct ForgeFrameInput {
    std::uint8_t materialKey = 0;  // a number key 1..8 pressed this frame, 0 none
    bool leftClick = false;
    bool rightHeld = false;
    float mouseDx = 0.0f;  // relative motion this frame, pixels
    float mouseDy = 0.0f;
    float mouseX = 0.0f;   // pointer in window pixels
    float mouseY = 0.0f;
    std::uint32_t width = 1;
    std::uint32_t height = 1;
    bool closePressed = false;  // the place binding
    float sideways = 0.0f;      // movement keys, -1..1
    float forward = 0.0f;
};

inline constexpr float kForgeReachBlocks = 6.0f;
inline constexpr float kForgeDragClickPixels = 6.0f;  // a shorter right-button hold is a click
inline constexpr float kForgeDragTurn = 0.01f;        // radians per pixel
inline constexpr float kForgeZoomPerNotch = -0.35f;

// The item id of forge material 1..8; the no-item id for 0, 9 and above or an unknown id.
std::uint16_t ForgeMaterialItem(const game::ItemRegistry& items, std::uint8_t material);

// At an anvil with a weapon in hand the place press opens the forge; true when the press
// was taken (opened, or refused with a message).
bool TryOpenSculptForge(GameSession& session);
// Once a frame before the hand and the view keys, while the forge is open.
void RunSculptForge(GameSession& session);
void RunSculptForgeWithInput(GameSession& session, const ForgeFrameInput& input);
// Writes the result into the weapon, restores the camera and recomputes the equipment;
// false when the forge was not open.
bool CloseSculptForge(GameSession& session);
// The wheel over the open forge zooms its view.
void ZoomSculptForge(GameSession& session, float notches);
// At exit, with the other device resources.
void ReleaseSculptForgeMeshes(GameSession& session);
