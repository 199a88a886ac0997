// The sculpting forge's rules: opening it on a weapon, the material choice, aiming, sticking
// pieces on and taking them off (each paid with, or refunded as, one material item), turning
// and zooming the view, and closing it. Every change is written into the weapon's stack at
// once. Touches the forge's record, the hero's inventory, the camera and the HUD messages.
#pragma once

#include <cstdint>
#include <string>

#include "content/item_registry.h"
#include "content/item_stack.h"
#include "core/vector_math.h"
#include "session/state/forge/forge_state.h"

namespace audio {
struct SoundRequests;
}  // namespace audio
struct HudMessageList;
struct ModelAssets;
struct World;
namespace game {
struct Inventory;
struct ItemDefinition;
}  // namespace game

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
std::uint16_t SculptMaterialItem(const game::ItemRegistry& items, std::uint8_t material);

// What the forge reads and changes in the session.
struct ForgeWorld {
    SessionForge& forge;
    game::Inventory& inventory;  // the hero's: the weapon and the materials
    Camera& camera;
    HudMessageList& messages;
    const ModelAssets* models = nullptr;
    const game::ItemRegistry* items = nullptr;
    audio::SoundRequests* sounds = nullptr;  // a piece stuck on or taken off; none: silent
};

// The top of the anvil the camera looks at within reach of the eye, where the weapon floats;
// false when no anvil is in reach.
bool FindAnvilPoint(const World* world, const Camera& camera, const Vector3& eye, Vector3& point);

// Opens the forge on the held `stack` over the anvil, or says why its sculpt cannot be edited.
// `closeKey` names the place binding in the help message.
void OpenSculptForgeOn(const ForgeWorld& world, const game::ItemStack& stack, const game::ItemDefinition& weapon,
                       bool dwarf, const Vector3& anvilPoint, const std::string& closeKey);

// What one frame of the open forge leaves to the session: a material to give back, and
// whether the forge closes (its weapon gone, the player dead or the place binding pressed).
struct ForgeFrameOutcome {
    std::uint16_t refundItem = game::kNoItem;
    bool close = false;
};
ForgeFrameOutcome RunForgeFrame(const ForgeWorld& world, const ForgeFrameInput& input, bool playerDead,
                                float frameSeconds);

// Writes the result into the weapon and restores the camera; false when the forge was not open.
bool CloseForge(const ForgeWorld& world);
// The wheel over the open forge zooms its view.
void ZoomSculptForge(SessionForge& forge, float notches);
