#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "content/item_stack.h"
#include "core/vector_math.h"
#include "creatures/world/creature_record.h"

// What the creatures' hits on the player keep: the parry window, the shield, the dodge's
// flash, the timers the attack effects set, the thieves with what they stole, and the
// seams into rooms that are not built yet.

inline constexpr std::size_t kMostThieves = 64;
inline constexpr std::size_t kMostStolenStacks = 32;
// Attack-effect kinds run from 1 to this.
inline constexpr std::uint8_t kLastAttackEffect = 66;

// A creature that stole from the player and carries it until it dies or is long gone.
struct Thief {
    std::int32_t id = 0;
    Vector3 position;  // where it was last seen
    std::vector<game::ItemStack> stolen;
    float missingSeconds = 0.0f;  // gone without a body
};

struct SessionHits {
    float parryWindow = 0.0f;  // seconds; the parry key of Dark Velk worlds opens it
    float parryClock = 0.0f;
    float dodgeFlash = 0.0f;   // seconds, after a dodge
    bool shieldRaised = false;  // the weapon in the hand raises the off-hand shield
    float blindTimer = 0.0f;    // ink in the eyes: the screen is darkened
    float stoneTimer = 0.0f;    // turned to stone by a gaze
    std::vector<Thief> thieves;
};

// The hints shown only the first three times per kind in a program run (AppContext holds it).
struct AttackHintCounts {
    std::array<std::uint8_t, kLastAttackEffect + 1> shown{};
};
