// The ouroboros breaks its way: while it bites from its ring or rolls upright, the blocks at
// the ring's front rim go, a few per step as its breaking charge allows.
#include "bosses/ground/ring_breaking.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "bosses/breaking/boss_breakers.h"
#include "bosses/breaking/break_pass.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/state/boss_step.h"
#include "creatures/world/creature_world.h"

namespace game {
namespace {

using namespace boss_moves;
using creatures::BossState;
using creatures::Creature;

constexpr float kRingRadiusPerScale = 13.7f;
constexpr float kRimSoundRise = 3.0f;
constexpr float kRimSoundPitch = 0.5f;
constexpr float kRimSoundHeard = 60.0f;
constexpr std::int32_t kBiteFanRays = 6;       // each side of the facing
constexpr float kBiteFanStep = 0.17f;          // radians between rays
constexpr float kBiteHeightPerScale = 5.5f;
constexpr float kRingThicknessPerScale = 1.35f;
// The break list holds no more than this; a ring too large for it breaks its lower rim first.
constexpr std::size_t kMostRingCells = 2048;

// The cells one step may break, on the stack: the step allocates nothing.
struct RingCells {
    std::array<Vector3i, kMostRingCells> cells;
    std::size_t size = 0;

    void Add(const Vector3i& cell)
    {
        if (size < cells.size()) cells[size++] = cell;
    }
};

Vector3i Cell(const Vector3& p)
{
    return {static_cast<std::int32_t>(std::floor(p.x)), static_cast<std::int32_t>(std::floor(p.y)),
            static_cast<std::int32_t>(std::floor(p.z))};
}

// The ring's bite: a fan of rays ahead, two blocks deep at the ring's radius, up its height.
void CollectBiteCells(const Creature& boss, float radius, RingCells& cells)
{
    const float top = kBiteHeightPerScale * boss.scale;
    for (std::int32_t k = -kBiteFanRays; k <= kBiteFanRays; ++k) {
        const float yaw = boss.Yaw() + kBiteFanStep * static_cast<float>(k);
        const Vector3 d{std::sin(yaw), 0.0f, std::cos(yaw)};
        for (float h = 1.0f; h <= top; h += 1.0f) {
            for (float j = 0.0f; j <= 1.0f; j += 1.0f) {
                cells.Add(Cell(boss.position + d * (radius + 0.5f + j) + Vector3{0.0f, h, 0.0f}));
            }
        }
    }
}

// The rolling ring: the front rim of the upright ring, two blocks deep, across its thickness.
void CollectRimCells(const Creature& boss, float radius, RingCells& cells)
{
    const Vector3 f{std::sin(boss.Yaw()), 0.0f, std::cos(boss.Yaw())};
    const Vector3 s{f.z, 0.0f, -f.x};
    const float thickness = kRingThicknessPerScale * boss.scale + 0.5f;
    for (float h = 1.0f; h <= 2.0f * radius; h += 1.0f) {
        const float c = std::sqrt(std::max(0.0f, radius * radius - (h - radius) * (h - radius)));
        for (float w = -thickness; w <= thickness + 0.01f; w += 1.0f) {
            for (float j = 0.0f; j <= 1.0f; j += 1.0f) {
                cells.Add(Cell(boss.position + f * (c + 0.5f + j) + s * w + Vector3{0.0f, h, 0.0f}));
            }
        }
    }
}

// Spends the charge on the cells ahead: the bite's fan, or the rolling ring's rim.
void BreakAhead(BossStep& step, bool bite)
{
    Creature& boss = step.boss;
    BossState& state = boss.boss;
    const float radius = kRingRadiusPerScale * boss.scale;
    RingCells ring;
    if (bite) {
        CollectBiteCells(boss, radius, ring);
    } else {
        CollectRimCells(boss, radius, ring);
    }
    const auto n = BreakBossBlocks(step.creatures, boss, step.species, step.world,
                                   std::span<const Vector3i>(ring.cells.data(), ring.size), BodyBreakLimit(boss),
                                   static_cast<std::int32_t>(std::floor(boss.position.y)));
    state.breakCharge -= static_cast<float>(n);
    state.brokenCount += n;
    if (n == 0) return;
    const Vector3 f{std::sin(boss.Yaw()), 0.0f, std::cos(boss.Yaw())};
    PlayBodyBreakSound(step.sounds, boss, boss.position + f * radius + Vector3{0.0f, kRimSoundRise, 0.0f},
                       kRimSoundPitch, kRimSoundHeard);
}

}  // namespace

void BreakRingWay(BossStep& step)
{
    if (!step.definition.breakRoom || step.creatures.joinedClient != 0) return;
    Creature& boss = step.boss;
    const bool bite = InAttackSteps(boss, kRingBite, 1, 1);
    const bool other = boss.attackId == 0 ? boss.moving != 0 : InAttackSteps(boss, kWallClimb, 0, 0) || InAttackSteps(boss, kRockRain, 1, 1);
    const bool breaking = boss.chaseTimer > 0.0f && (bite || other);
    if (ChargeBodyBreak(step.creatures, boss, step.species, step.dt, breaking)) BreakAhead(step, bite);
    LogBodyBreaks(boss, step.species, step.dt);
}

}  // namespace game
