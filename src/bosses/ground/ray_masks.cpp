/*
 * Remembers which players each ray of a boss's fan has burned, as bits in the boss's own fanMasks.
 * The attack clears the masks before its rays run, then asks before each burn and marks after the
 * range tests. A ray number outside 0..6 reads as not burned, and marking it does nothing.
 */
#include "bosses/ground/ray_masks.h"

#include "bosses/state/boss_players.h"

namespace game {

namespace {

// Unchecked index: callers test ValidRay first or loop below kMostRays.
std::uint32_t MaskOf(const creatures::Creature& boss, std::int32_t ray) { return boss.boss.fanMasks[ray]; }

void SetMask(creatures::Creature& boss, std::int32_t ray, std::uint32_t mask) { boss.boss.fanMasks[ray] = mask; }

bool ValidRay(std::int32_t ray) { return ray >= 0 && ray < kMostRays; }

}  // namespace

void ClearRayMasks(creatures::Creature& boss)
{
    for (std::int32_t ray = 0; ray < kMostRays; ++ray) SetMask(boss, ray, 0u);
}

bool RayHasBurned(const creatures::Creature& boss, std::int32_t ray, std::uint32_t playerIndex)
{
    return ValidRay(ray) && (MaskOf(boss, ray) & BossPlayerBit(playerIndex)) != 0;
}

void MarkRayBurned(creatures::Creature& boss, std::int32_t ray, std::uint32_t playerIndex)
{
    if (ValidRay(ray)) SetMask(boss, ray, MaskOf(boss, ray) | BossPlayerBit(playerIndex));
}

bool AnyRayBurned(const creatures::Creature& boss)
{
    for (std::int32_t ray = 0; ray < kMostRays; ++ray) {
        if (MaskOf(boss, ray) != 0) return true;
    }
    return false;
}

}  // namespace game
