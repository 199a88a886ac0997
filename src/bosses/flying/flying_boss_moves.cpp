/*
 * Holds the moves winged bosses share: the attack clock and its steps, flight, turning, the search
 * for a perch, the lightning mark and the circling soar. A script starts an attack, advances its
 * clock once per simulation step and goes on to the next attack step when the clock reports the
 * end. Flight and turning are separate calls, so a boss can fly one way while facing another.
 * Positions, velocity and attack state are written straight into the boss, and the frame's flight
 * speed and target must be measured beforehand.
 */
#include "bosses/flying/flying_boss_moves.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "bosses/choice/forced_move.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_probes.h"
#include "core/log.h"
#include "core/vector_math.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"
#include "models/definitions/creature_species.h"
#include "models/pose/motion_math.h"
#include "world/world.h"

namespace game {

namespace {

using creatures::Creature;

constexpr float kSeaFloorY = 64.0f;        // a flyer never sinks below the sea's top
constexpr float kArrivedDistance = 0.05f;
constexpr float kSlowDownFactor = 4.0f;    // within a quarter of the top speed it slows
constexpr float kGroundProbeRaise = 0.5f;
constexpr float kHighestStepUp = 1.0f;     // ground rising more than this ahead is a wall
constexpr float kLeastClimbSpeed = 6.0f;
constexpr float kTurnDistanceSq = 0.01f;
constexpr float kTurnFlightSpeed = 0.5f;
constexpr std::int32_t kPerchTries = 24;
constexpr std::int32_t kLowestPerch = 65;
constexpr std::int32_t kCanopySearchBlocks = 48;  // above the tallest tree's crown
constexpr float kStrikeSearchRaise = 40.0f;
constexpr float kSkyFrom = 1.5f;
constexpr float kSkyTo = 14.0f;
constexpr float kSoarShortest = 0.67f;
constexpr float kSoarLongest = 1.33f;
constexpr float kOtherSenseBelow = 0.5f;
constexpr float kSoarBobRate = 0.7f;

// Floors rather than truncates, so -0.5 falls in cell -1; a bare cast would give 0.
std::int32_t Cell(float v) { return static_cast<std::int32_t>(std::floor(v)); }

// Sets the wanted yaw along with the shown one, so no older turn is left pending against it.
void SetYaw(Creature& boss, float yaw)
{
    boss.view.yaw = yaw;
    boss.targetYaw = yaw;
}

void Approach(Creature& boss, float heading, float rate, float dt)
{
    SetYaw(boss, ExpApproachAngle(boss.view.yaw, heading, rate, dt));
}

// Where a flyer coming down on the column would stand: on its highest block that is not air.
// The surface skips leaves, plants and water, so a crown over it would be perched in.
std::int32_t PerchHeight(const World& world, std::int32_t x, std::int32_t z, std::int32_t surface)
{
    std::int32_t top = surface;
    // Goes on through gaps of air, so a crown above a bare trunk counts: with a surface of 70 and
    // the highest leaf at 78 the result is 79. The height is that of the free cell, and its floor
    // is one below.
    for (std::int32_t y = surface; y < surface + kCanopySearchBlocks; ++y)
        if (world.GetBlock(x, y, z) != blocks::kAir) top = y + 1;
    return top;
}

}  // namespace

void StartFlyingBossAttack(FlyingBossFrame& frame, std::int32_t slot, std::uint8_t attackId, float duration)
{
    StartBossAttack(frame.step, slot, attackId, duration);
}

void NextBossAttackStep(FlyingBossFrame& frame, float duration)
{
    SetBossStep(frame.step, static_cast<std::uint8_t>(frame.step.boss.attackStep + 1), duration);
}

// Each call adds the step length, so a second call in the same step would run the attack at double
// speed. It keeps answering true until a new step or attack resets the clock.
bool AdvanceAttackClock(FlyingBossFrame& frame)
{
    Creature& boss = frame.step.boss;
    boss.attackElapsed += frame.step.dt;
    return boss.attackElapsed >= boss.attackDuration;
}

// Null for a slot outside the entries in use, such as -1, so callers must test it. The pointer
// leads into the definition and is not the caller's to free.
const BossAttack* FlyingAttackEntry(const FlyingBossFrame& frame, std::int32_t slot)
{
    if (slot < 0 || slot >= frame.step.usable) return nullptr;
    return &BossAttackAt(frame.step.definition.attacks, static_cast<std::size_t>(slot));
}

std::int32_t FindReadyAttackSlot(const FlyingBossFrame& frame, std::uint8_t attackId, std::string_view name)
{
    return FindPhaseAttack(frame.step, ProcessMoveSelector(), attackId, name);
}

// Zero stands for no forced move and also for a name not listed here; the match is exact, capitals
// included.
std::uint8_t ForcedFlyerAttackId()
{
    const std::string& forced = ForcedBossAttackName();
    if (forced == "dive") return flyer_moves::kDive;
    if (forced == "grab") return flyer_moves::kGrab;
    if (forced == "gale") return flyer_moves::kGale;
    if (forced == "lightning") return flyer_moves::kLightning;
    if (forced == "perch") return flyer_moves::kPerch;
    return 0;
}

// Flight passes through these blocks and a perch refuses them as a floor, so adding one changes
// both. A block not listed counts as solid.
bool IsFlyThroughBlock(BlockId block)
{
    using namespace blocks;
    switch (block) {
    case kAir: case kLeaves: case kWater: case kFlowerRed: case kFlowerYellow: case kBirchLeaves:
    case kPineLeaves: case kTallGrass: case kPebbles: case kBushLeaves: case kMushroomRed: case kMushroomBrown:
    case kDryTallGrass: case kDeadBush: case kAcaciaLeaves: case kJungleLeaves: case kLadder: case kKelp:
    case kSeaGrass: case kFlowerBlue: case kFlowerWhite: case kFlowerPink: case kMapleLeaves: case kGoldenLeaves:
    case kBambooLeaves: case kMangroveLeaves: case kDarkLeaves: case kPalmLeaves: case kPrimordialLeaves:
    case kGiantFern: case kCelestialLeaves: case kCrop: case kRail: case kRailSwitch: case kSpikes: case kFlare:
    case kCoralPinkPlaced: case kCoralCyanPlaced: case kCoralYellowPlaced: case kCoralPurplePlaced:
    case kBubbleCoralPlaced: case kGlowCapPlaced: case kGlowLichenPlaced: case kFire:
        return true;
    default:
        return false;
    }
}

void FlyToward(FlyingBossFrame& frame, const Vector3& point, float maxSpeed, float responsiveness, float clearance)
{
    Creature& boss = frame.step.boss;
    const float dt = frame.step.dt;
    const Vector3 offset = point - boss.position;
    const float d = offset.Length();
    // Speed falls with distance: with a top speed of 10, a point 1 block away is approached at 4,
    // and full speed is reached from 2.5 blocks. Within kArrivedDistance the wish is to stop,
    // which also avoids dividing by zero.
    const Vector3 desired = d > kArrivedDistance ? offset * (std::min(kSlowDownFactor * d, maxSpeed) / d) : Vector3{};
    // The exponential makes the easing independent of the step length: a responsiveness of 2 over
    // 0.05 seconds closes about 9.5 percent of the gap.
    const float ease = 1.0f - std::exp(-responsiveness * dt);
    boss.velocity = boss.velocity + (desired - boss.velocity) * ease;
    Vector3 next = boss.position + boss.velocity * dt;
    // Searches from the higher of the old and new heights, so a fast descent does not begin its
    // search beneath ground it is about to cross.
    const float ground = std::max(
        creatures::FindStandingHeight(frame.step.world, next.x, next.z,
                                      std::max(boss.position.y, next.y) + kGroundProbeRaise),
        kSeaFloorY);
    const BlockId ahead = frame.step.world.GetBlock(Cell(next.x), Cell(next.y + kGroundProbeRaise), Cell(next.z));
    // The rise is measured from the present height, not the next one: at 70, ground at 71 is flown
    // over and 71.5 is a wall.
    if (ground <= boss.position.y + kHighestStepUp && IsFlyThroughBlock(ahead)) {
        // Too low a path is lifted at once to the clearance; downward speed is dropped, or it
        // would push into the limit again next step.
        if (next.y < ground + clearance) {
            next.y = ground + clearance;
            boss.velocity.y = std::max(boss.velocity.y, 0.0f);
        }
        boss.position = next;
    } else {
        // A slope or a wall ahead: stop sideways and climb where it is until it clears.
        boss.velocity.x = 0.0f;
        boss.velocity.z = 0.0f;
        boss.velocity.y = std::max(boss.velocity.y, 0.0f);
        // The climb goes into the position and not the velocity, so the boss does not shoot upward
        // once the way is clear.
        boss.position.y += std::max(kLeastClimbSpeed, frame.flightSpeed) * dt;
    }
    // The body has a position of its own, which would lag behind if this were left out.
    boss.body.position = boss.position;
}

void TurnTowardPoint(FlyingBossFrame& frame, const Vector3& point, float rate)
{
    Creature& boss = frame.step.boss;
    const float dx = point.x - boss.position.x;
    const float dz = point.z - boss.position.z;
    // Within 0.1 block the direction is mostly noise, so the boss keeps its yaw.
    if (dx * dx + dz * dz <= kTurnDistanceSq) return;
    Approach(boss, std::atan2(dx, dz), rate, frame.step.dt);
}

void TurnWithFlight(FlyingBossFrame& frame, float rate)
{
    Creature& boss = frame.step.boss;
    // A hovering boss keeps its heading instead of twitching after tiny drifts.
    if (std::hypot(boss.velocity.x, boss.velocity.z) <= kTurnFlightSpeed) return;
    Approach(boss, std::atan2(boss.velocity.x, boss.velocity.z), rate, frame.step.dt);
}

float FlyerGroundHeight(const World& world, float x, float z, float fromY)
{
    return std::max(creatures::FindStandingHeight(world, x, z, fromY), kSeaFloorY);
}

Vector3 FlyerGroundPoint(const World& world, const Vector3& point)
{
    // Starting a block above the point lets ground slightly higher than it be found.
    return {point.x, FlyerGroundHeight(world, point.x, point.z, point.y + 1.0f), point.z};
}

// Returns the highest spot that passes among the tries, or nothing when none does, so callers need
// another plan.
std::optional<Vector3> FindPerchSpot(FlyingBossFrame& frame, const Vector3& centre, float radius, float minY,
                                     float maxY)
{
    creatures::CreatureWorld& creatures = frame.step.creatures;
    const World& world = frame.step.world;
    std::optional<Vector3> best;
    for (std::int32_t i = 0; i < kPerchTries; ++i) {
        // Both draws happen on every try, so the sequence does not depend on the ground.
        const float a = creatures.RandomUnit() * kTwoPi;
        // Starting at a quarter of the radius keeps the perch away from the centre itself.
        const float d = creatures.RandomRange(0.25f * radius, radius);
        const std::int32_t x = Cell(centre.x + std::sin(a) * d);
        const std::int32_t z = Cell(centre.z + std::cos(a) * d);
        if (!world.HasColumn(x, z)) continue;
        const std::int32_t h = PerchHeight(world, x, z, world.GetSurfaceY(x, z));
        const auto height = static_cast<float>(h);
        // The fixed minimum applies even when minY is lower, which keeps perches above the sea's
        // top.
        if (height < minY || height > maxY || h < kLowestPerch) continue;
        // PerchHeight counts leaves and plants, so a column topped by a tree crown is rejected
        // here instead of being perched inside.
        if (IsFlyThroughBlock(world.GetBlock(x, h - 1, z))) continue;
        // Equal heights keep the earlier find.
        if (best && height <= best->y) continue;
        best = Vector3{static_cast<float>(x) + 0.5f, height, static_cast<float>(z) + 0.5f};
    }
    return best;
}

// Stores the strike in leapTarget and restarts its age; the boss step ends the animation once that
// age passes half a second.
void MarkLightningStrike(FlyingBossFrame& frame, float x, float z, float y)
{
    Creature& boss = frame.step.boss;
    boss.attackAnimating = 1;
    boss.attackAnimTime = 0.0f;
    // The raised start lets ground well above y, such as a hill, take the strike.
    boss.leapTarget = {x, FlyerGroundHeight(frame.step.world, x, z, y + kStrikeSearchRaise), z};
    boss.boss.flying.strikeAge = 0.0f;
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s marca un rayo en (%.0f, %.0f, %.0f)", frame.step.species.id.c_str(),
                  static_cast<double>(boss.leapTarget.x), static_cast<double>(boss.leapTarget.y),
                  static_cast<double>(boss.leapTarget.z));
    }
}

bool HasOpenSky(const FlyingBossFrame& frame)
{
    // Looks from 1.5 to 14 blocks above the target's feet, so a roof higher than that still counts
    // as open sky.
    return creatures::HasLineOfSight(frame.step.world, frame.target + Vector3{0.0f, kSkyFrom, 0.0f},
                                     frame.target + Vector3{0.0f, kSkyTo, 0.0f});
}

void StartSoar(FlyingBossFrame& frame, std::int32_t slot, float seconds)
{
    creatures::CreatureWorld& creatures = frame.step.creatures;
    // Varies the length by about a third either way: 6 seconds become 4.02 to 7.98.
    const float length = creatures.RandomRange(kSoarShortest, kSoarLongest) * seconds;
    StartFlyingBossAttack(frame, slot, flyer_moves::kSoar, length);
    // During a soar the attack step holds the sense of the circle, not a stage, so moving on a
    // step would reverse a boss circling with 0.
    frame.step.boss.attackStep = creatures.RandomUnit() < kOtherSenseBelow ? 1 : 0;
}

Vector3 SoarPoint(const FlyingBossFrame& frame, const BossAttack& soar, float lead)
{
    const Creature& boss = frame.step.boss;
    const float sense = boss.attackStep == 1 ? -1.0f : 1.0f;
    // Runs from 0 to 1 over about 9 seconds; the id shifts the phase so that several bosses do not
    // bob together.
    const float bob = 0.5f + 0.5f * std::sin(static_cast<float>(boss.id) + kSoarBobRate * boss.attackElapsed);
    const float h = soar.min + bob * (soar.max - soar.min);
    // The point stays a fixed angle ahead of where the boss is now, so it recedes as the boss
    // flies and draws it round. With the boss due +z of the target, a radius of 12, a lead of 0.5
    // and sense 1, it lies near (5.75, 10.53) from the target.
    const float a = std::atan2(boss.position.x - frame.target.x, boss.position.z - frame.target.z) + lead * sense;
    return frame.target + Vector3{soar.radius * std::sin(a), h, soar.radius * std::cos(a)};
}

}  // namespace game
