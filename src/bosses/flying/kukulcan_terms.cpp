/*
 * Measures the column of air around the serpent, flies it through that column and tears out the
 * blocks its body meets. The measured terms are taken fresh from the boss's position, while the
 * flight works out its own floor and roof again, so it can also be called without them. Leaves
 * count as open air for both the roof and the walls. Breaking draws on a charge kept in the boss
 * state, which is paid down by the number of blocks really broken.
 */
#include "bosses/flying/kukulcan_terms.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "bosses/breaking/boss_breakers.h"
#include "bosses/breaking/break_pass.h"
#include "bosses/flying/celestial_terms.h"
#include "bosses/geometry/body_points.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace game {

namespace {

using creatures::Creature;

constexpr float kClearanceShare = 1.2f;
constexpr float kClearanceExtra = 0.3f;
constexpr float kCruiseLowest = 1.0f;
constexpr float kCruiseHighest = 14.0f;
constexpr std::int32_t kCeilingSearch = 24;
constexpr float kOpenCeiling = 24.5f;
constexpr float kFloorLift = 0.4f;
constexpr float kStill = 0.05f;
constexpr float kLowSample = 0.2f;

constexpr float kMouthBack = 0.8f;
constexpr float kTailLength = 10.0f;
constexpr float kTailHeightShare = 0.4f;
constexpr float kMouthReach = 1.5f;
constexpr float kBodyReach = 1.2f;
constexpr float kLeastBudget = 1.0f;
constexpr float kBreakPitch = 0.6f;
constexpr float kBreakHeard = 50.0f;

// Cells whose centres lie within 1.5 of the mouth and 1.2 of the middle and the tail.
constexpr std::size_t kMostCells = 3 * 64;
using SerpentCells = std::array<Vector3i, kMostCells>;

bool IsOpen(BlockId id) { return IsPassableBlock(id) || IsLeavesBlock(id); }

// Rounds down rather than toward zero, so -0.2 falls in cell -1 and not in cell 0.
std::int32_t Floor(float v) { return static_cast<std::int32_t>(std::floor(v)); }

void AddBall(const Vector3& centre, float radius, SerpentCells& cells, std::size_t& n)
{
    const float r2 = radius * radius;
    for (std::int32_t x = Floor(centre.x - radius); x <= Floor(centre.x + radius); ++x) {
        for (std::int32_t y = Floor(centre.y - radius); y <= Floor(centre.y + radius); ++y) {
            for (std::int32_t z = Floor(centre.z - radius); z <= Floor(centre.z + radius); ++z) {
                const float dx = static_cast<float>(x) + 0.5f - centre.x;
                const float dy = static_cast<float>(y) + 0.5f - centre.y;
                const float dz = static_cast<float>(z) + 0.5f - centre.z;
                if (dx * dx + dy * dy + dz * dz > r2 || n >= cells.size()) continue;
                cells[n++] = Vector3i{x, y, z};
            }
        }
    }
}

float TailHeight(const FlyingBossFrame& frame)
{
    const CreatureSpecies& species = frame.step.species;
    const ModelPart* tail = species.FindPart(BoneId::kTail);
    // A model without a tail part falls back on 0.4 of the body height, so the tail ball still has
    // a place.
    if (tail == nullptr) return kTailHeightShare * frame.bodyHeight;
    return species.voxelSize * tail->at.y * frame.step.boss.scale;
}

}  // namespace

float NestCeiling(const World& world, float x, float z, float y)
{
    const std::int32_t bx = Floor(x);
    const std::int32_t bz = Floor(z);
    // At y = 10.2 the search begins at block 11 and ends at block 34, which is 24 blocks; an open
    // column then gives 34.7.
    const std::int32_t from = Floor(y + 0.5f) + 1;
    for (std::int32_t by = from; by <= from - 1 + kCeilingSearch; ++by) {
        if (!IsOpen(world.GetBlock(bx, by, bz))) return static_cast<float>(by);
    }
    return y + kOpenCeiling;
}

KukulcanTerms MeasureKukulcan(const FlyingBossFrame& frame)
{
    const Creature& boss = frame.step.boss;
    const Vector3& p = boss.position;
    KukulcanTerms terms;
    terms.clearance = kClearanceShare * frame.bodyHeight + kClearanceExtra;
    terms.ground = creatures::FindStandingHeight(frame.step.world, p.x, p.z, p.y + 0.5f);
    terms.ceiling = NestCeiling(frame.step.world, p.x, p.z, p.y);
    // The outer max wins under a low roof: with ground 10, ceiling 12 and clearance 2.7 the roof
    // allows 9.3, but the result is 11. With a ceiling of 40 the limit of 14 over the ground gives
    // 24.
    terms.cruise = std::max(terms.ground + kCruiseLowest,
                            std::min(terms.ground + kCruiseHighest, terms.ceiling - terms.clearance));
    terms.mouthOffset = AttackOriginPoint(frame.step.species, p, boss.Yaw(), boss.scale) - p;
    return terms;
}

void NestFlyToward(FlyingBossFrame& frame, const Vector3& goal, float speed, float responsiveness)
{
    Creature& boss = frame.step.boss;
    const World& world = frame.step.world;
    const float dt = frame.step.dt;
    const Vector3 p = boss.position;
    const float clearance = kClearanceShare * frame.bodyHeight + kClearanceExtra;
    const float floor = creatures::FindStandingHeight(world, p.x, p.z, p.y + 0.5f) + kFloorLift;
    // The top is never let below the floor, because clamp needs its lower bound to be no higher
    // than its upper one. In a very low gap both are equal and the height is fixed.
    const float top = std::max(NestCeiling(world, p.x, p.z, p.y) - clearance, floor);
    const Vector3 d{goal.x - p.x, std::clamp(goal.y, floor, top) - p.y, goal.z - p.z};
    const float length = d.Length();
    // Speed falls off near the goal to 4 × the distance, so at 0.5 blocks it is at most 2 per
    // second, and within 0.05 the wanted velocity is zero. This also keeps the division away from
    // a zero length.
    const Vector3 want = length > kStill ? d * (std::min(4.0f * length, speed) / length) : Vector3{};
    // The exponential makes the easing depend on elapsed time rather than on the number of steps:
    // responsiveness 2 over 0.05 seconds closes about 9.5% of the gap.
    const float k = 1.0f - std::exp(-responsiveness * dt);
    boss.velocity = boss.velocity + (want - boss.velocity) * k;
    Vector3 next = p + boss.velocity * dt;
    // Two heights are sampled at the next spot, mid-body and just above the feet, so a low step
    // stops the serpent as well as a full wall.
    const bool blocked =
        !IsOpen(world.GetBlock(Floor(next.x), Floor(next.y + 0.5f * frame.bodyHeight), Floor(next.z))) ||
        !IsOpen(world.GetBlock(Floor(next.x), Floor(next.y + kLowSample), Floor(next.z)));
    if (blocked) {
        // Only the sideways motion is dropped; the climb or descent goes on, so the serpent can
        // still rise past the edge that stopped it.
        boss.velocity.x = 0.0f;
        boss.velocity.z = 0.0f;
        next.x = p.x;
        next.z = p.z;
    }
    next.y = std::clamp(next.y, floor, top);
    boss.position = next;
    KeepInsideRoom(frame);
}

void BreakAlongSerpent(FlyingBossFrame& frame)
{
    Creature& boss = frame.step.boss;
    const CreatureSpecies& species = frame.step.species;
    creatures::CreatureWorld& world = frame.step.creatures;
    if (!species.boss.breakRoom) return;
    // The shared charge keeps the sound's cool-down and the budget; this body breaks from one.
    ChargeBodyBreak(world, boss, species, frame.step.dt, frame.engaged);
    // Under one whole unit of charge no block can be paid for, so the cells aren't gathered at
    // all.
    if (frame.engaged && boss.boss.breakCharge >= kLeastBudget) {
        const Vector3 facing{std::sin(boss.Yaw()), 0.0f, std::cos(boss.Yaw())};
        const Vector3 mouth = AttackOriginPoint(species, boss.position, boss.Yaw(), boss.scale) - facing * kMouthBack;
        // The tail lies 10 × scale behind the position along the flat facing, and the middle is
        // halfway between mouth and tail, so all three balls turn with the yaw.
        const Vector3 tail =
            boss.position - facing * (kTailLength * boss.scale) + Vector3{0.0f, TailHeight(frame), 0.0f};
        const Vector3 middle = (mouth + tail) * 0.5f;
        SerpentCells cells;
        std::size_t n = 0;
        AddBall(mouth, kMouthReach, cells, n);
        AddBall(middle, kBodyReach, cells, n);
        AddBall(tail, kBodyReach, cells, n);
        const std::uint32_t broken = BreakBossBlocks(world, boss, species, frame.step.world,
                                                     std::span<const Vector3i>(cells.data(), n), BodyBreakLimit(boss),
                                                     Floor(boss.position.y));
        boss.boss.breakCharge -= static_cast<float>(broken);
        boss.boss.brokenCount += broken;
        if (broken > 0) PlayBodyBreakSound(frame.step.sounds, boss, mouth, kBreakPitch, kBreakHeard);
    }
    LogBodyBreaks(boss, species, frame.step.dt);
}

}  // namespace game
