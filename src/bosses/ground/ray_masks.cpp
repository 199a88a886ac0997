#include "bosses/ground/ray_masks.h"

#include <bit>

#include "bosses/state/boss_players.h"

namespace game {

namespace {

// The fan's masks live in the attack's scratch, which a fan attack leaves unused: the hit mask
// for the first ray, the six floats of the aim and start points (as raw bits) for the others.
// Nothing reads those floats as numbers while a fan runs.
struct ScratchWord {
    Vector3 creatures::BossState::* point;
    float Vector3::* axis;
};
constexpr ScratchWord kScratch[kMostRays - 1] = {
    {&creatures::BossState::attackAim, &Vector3::x},   {&creatures::BossState::attackAim, &Vector3::y},
    {&creatures::BossState::attackAim, &Vector3::z},   {&creatures::BossState::attackStart, &Vector3::x},
    {&creatures::BossState::attackStart, &Vector3::y}, {&creatures::BossState::attackStart, &Vector3::z},
};

std::uint32_t MaskOf(const creatures::Creature& boss, std::int32_t ray)
{
    if (ray == 0) return boss.boss.hitMask;
    const ScratchWord& w = kScratch[ray - 1];
    return std::bit_cast<std::uint32_t>(boss.boss.*w.point.*w.axis);
}

void SetMask(creatures::Creature& boss, std::int32_t ray, std::uint32_t mask)
{
    if (ray == 0) {
        boss.boss.hitMask = mask;
        return;
    }
    const ScratchWord& w = kScratch[ray - 1];
    boss.boss.*w.point.*w.axis = std::bit_cast<float>(mask);
}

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
