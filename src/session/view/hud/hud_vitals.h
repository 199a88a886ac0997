// The bottom-centre block of the HUD (hotbar, health with its status chips, mana, stamina,
// breath, experience, level texts and the held item's name) and the crosshair with the
// breaking bar. UI units; the block hangs from the hotbar: 428 wide, 60 above the bottom.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "session/view/hud/item_slot.h"

namespace game {
struct ItemDefinition;
struct ItemStack;
}  // namespace game
struct SessionHud;
struct UiBatch;

inline constexpr float kHotbarWidth = 428.0f;
inline constexpr float kHotbarPitch = 48.0f;
inline constexpr float kHotbarAboveBottom = 60.0f;
inline constexpr std::size_t kHotbarSlots = 9;

struct HotbarOrigin {
    float left = 0.0f;
    float top = 0.0f;
};
HotbarOrigin HotbarOriginFor(float screenWidth, float screenHeight);

// One status chip after the health text.
struct StatusTimers {
    float damageOverTimeSeconds = 0.0f;
    std::uint8_t damageOverTimeKind = 0;  // 1 burning, 5 poison, any other bleeding
    float poisonSeconds = 0.0f;
    float stunSeconds = 0.0f;
    float slowSeconds = 0.0f;
};

struct HudVitalsView {
    float screenWidth = 0.0f;
    float screenHeight = 0.0f;
    ItemSlotLook slotLook;
    std::array<const game::ItemStack*, kHotbarSlots> hotbar{};  // null: an empty slot
    std::uint32_t selectedSlot = 0;
    float health = 0.0f;
    float maxHealth = 0.0f;
    StatusTimers status;
    float mana = 0.0f;
    float maxMana = 0.0f;
    float stamina = 0.0f;
    float maxStamina = 0.0f;
    bool exhausted = false;
    float air = 0.0f;
    float maxAir = 0.0f;
    bool submerged = false;
    bool dead = false;
    std::int32_t level = 1;
    std::uint64_t experience = 0;
    std::uint64_t experienceToNext = 0;  // 0 at the maximum level
    std::string title;
    const game::ItemDefinition* heldItem = nullptr;
    const game::ItemStack* heldStack = nullptr;
    double realTime = 0.0;  // the "no air" warning blinks with it
};

// "%.0f / %.0f" of the health shown (never below 0, 0.01 under a whole number rounds down) and the maximum.
std::string HealthText(float health, float maxHealth);

// Draws the block and ages the experience notice by the frame time.
void DrawHotbarAndVitals(UiBatch& batch, const HudVitalsView& view, SessionHud& hud, float frameSeconds);

// The crosshair at the centre; the breaking bar under it while a block that needs two hits
// or more is half mined.
void DrawCrosshairAndBreaking(UiBatch& batch, float screenWidth, float screenHeight, std::uint32_t mineHits,
                              std::uint32_t mineHitsNeeded);
