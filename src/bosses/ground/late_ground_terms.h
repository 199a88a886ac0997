// What the scripts of the late walking bosses (the dwarf king, the ring serpent, the storm
// knight, the lava heart and the void behemoth, the golem of origin, the void architect and the
// magnet) share beyond the common script shape: the body they measure, the charge that the
// drill, the ring bite and the magma charge run, and the search for a place the body fits.
#pragma once

#include <array>
#include <cstdint>

#include "bosses/scripts/script_frame.h"
#include "bosses/state/boss_step.h"
#include "core/vector_math.h"

namespace creatures {
struct Creature;
}  // namespace creatures

namespace game {

// The nearest-miss tally before anyone was measured.
inline constexpr float kNoMissYet = 1.0e9f;

// The species' movement width and height × the boss's size scale.
float BossBodyWidth(const BossStep& step);
float BossBodyHeight(const BossStep& step);
// A body of that width and height stands free at the point.
bool BodyFitsAtPoint(const BossStep& step, const Vector3& point, float width, float height);
// The boss's speed multiplier (its combat speed factor, 1 unaffected).
float BossSpeedMultiplier(const creatures::Creature& boss);

// A charge: the wind-up turn rate, the lowest charge speed, the charge length and its longest
// time. The drill charge is {3.0, 0.5, `max`, 2.5}, the ring bite {3.0, 1.0, 15, 2.0} and the
// magma charge {2.5, 1.0, `max`, 2.5}.
struct ChargeShape {
    float turnRate = 3.0f;
    float slowest = 0.5f;
    float length = 0.0f;
    float longest = 2.5f;
};

// The wind-up (step 0; the body settles first): turns toward the target during the first 80 %
// of the step; at its end the yaw snaps to the aim, the hit mask, the blocked time and the
// nearest miss are cleared and the charge step starts, lasting length / v clamped to
// 0.3 .. longest (v = max(slowest, walk speed × `speed` × speed multiplier)).
void ChargeWindUp(const BossStep& step, const ScriptTerms& terms, const ChargeShape& shape);
// One simulation step of the charge itself (step 1): the body runs forward along the yaw at
// walk speed × `speed` × speed multiplier × slow factor; after the first 0.15 s, moving less
// than 30 % of that counts as blocked time (`attackValue`), moving more clears it. The caller
// then tests the players and asks ChargeOver.
void ChargeMove(const BossStep& step, const ScriptTerms& terms);
// The charge ran into a wall: blocked for more than 0.15 s.
bool ChargeHitWall(const creatures::Creature& boss);
// The charge step is over or the charge ran into a wall.
bool ChargeOver(const creatures::Creature& boss);
// " (se estampa contra la pared)" after a wall, else "": the tail of a charge's miss line.
const char* ChargeWallSuffix(const creatures::Creature& boss);

// Where a body of the width and height can stand near a point: the point itself, or the first
// ground of rings 1..4 blocks out (8 directions each, π/4 apart from +z) that lies within 3
// blocks of the point's height and fits the body.
enum class BodyFit : std::uint8_t { kNowhere, kHere, kAside };
BodyFit FindBodyFit(const BossStep& step, const Vector3& point, float width, float height, Vector3& place);

// A set of per-player masks, one per wave, ray or arm of an attack: player j has bit
// min(j, 31) in every mask, so no two players ever share a bit. The drill king's seismic fan
// keeps its seven in the attack's scratch (see dwarf_king_volleys.cpp).
template <std::size_t N>
struct PlayerMasks {
    std::array<std::uint32_t, N> masks{};

    // Sets the player's bit in mask i; false when it was set already.
    bool Take(std::size_t i, std::uint32_t playerIndex)
    {
        const std::uint32_t bit = 1u << (playerIndex < 31u ? playerIndex : 31u);
        if ((masks[i] & bit) != 0) return false;
        masks[i] |= bit;
        return true;
    }
    bool Any() const
    {
        for (const std::uint32_t mask : masks) {
            if (mask != 0) return true;
        }
        return false;
    }
};

}  // namespace game
