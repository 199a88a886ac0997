// The player's own points of the frame light list: the evolution burst round him (the
// charge of spiralling sparks, then the blast) and the glints of his upgraded gear, seen
// from behind in third person. Pure: they read plain values and append to the list.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "content/inventory.h"
#include "core/vector_math.h"

namespace creatures {
struct GlowLight;
}  // namespace creatures

inline constexpr std::uint32_t kEvolutionBurstDefaultColour = 0xFFD25A;
inline constexpr std::uint8_t kFirstGlintLevel = 7;

// What the evolution burst is drawn from; a timer below 0 draws nothing.
struct EvolutionBurstView {
    float timer = -1.0f;  // seconds into the ceremony
    std::uint32_t colour = kEvolutionBurstDefaultColour;
    std::int32_t stage = 0;  // the step just taken; its strength is 0.2 per stage + 0.6
    double realTime = 0.0;  // the session clock, seconds
    Vector3 centre;  // the player's feet
};

// What the gear glints are drawn from.
struct GearGlintView {
    const std::array<game::ItemStack, game::kEquipmentPositions>& equipment;
    std::uint8_t hiddenArmour = 0;  // bits 0-3: helmet, chest, greaves, boots hidden
    bool shieldRaised = false;
    bool thirdPerson = false;
    std::uint8_t glowLevel = 0;  // the player's gear glow level: none below 7
    float yaw = 0.0f;            // the camera's
    Vector3 origin;              // the drawn body's feet
    double realTime = 0.0;  // the session clock, seconds
};

void AppendEvolutionBurstLights(const EvolutionBurstView& view, std::vector<creatures::GlowLight>& lights);
void AppendGearGlintLights(const GearGlintView& view, std::vector<creatures::GlowLight>& lights);
