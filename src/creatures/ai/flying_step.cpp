/*
 * Each step eases a velocity toward an aim point, moves by it and then corrects the new place
 * against ground and blocks. PickFlightTarget sets the aim point and flightState, where 1 means a
 * flower is the goal; UpdateFlyingCreature calls it again on arrival, after a perch and when the
 * way is blocked. During an attack the aim comes from the player's position instead: reloadTimer
 * chooses between circling and diving, and windUpTimer holds the creature back until the blow.
 * Cave flyers take their targets around homePoint and follow their own floor and collision rules.
 */
#include <algorithm>
#include <cmath>

#include "audio/sound_requests.h"
#include "creatures/ai/creature_blows.h"
#include "creatures/ai/creature_kinds.h"
#include "creatures/ai/facing.h"
#include "creatures/ai/free_movers.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "world/block_ids.h"
#include "world/world.h"

// Creatures of the air: they steer a point through space, perch on flowers, circle the
// player and dive at it.
namespace creatures {
namespace {

constexpr float kSeaFloorY = 64.0f;       // flyers never go below the sea's top water blocks
constexpr float kCaveFloorY = -1.0f;      // the only floor of a cave flyer
constexpr std::int32_t kCaveTries = 8;
constexpr std::int32_t kFlowerTries = 40;
constexpr float kFlowerChance = 0.75f;
constexpr float kCircleRadius = 7.0f;
// Circling ends while this much reload is still left, so the approach is under way before the next
// wind-up is allowed at zero.
constexpr float kCircleUntilReload = 0.49f;
constexpr float kDiveSpeedFactor = 1.35f;
constexpr float kWallRise = 1.5f;

bool IsFlowerBlock(BlockId id) { return id == blocks::kFlowerRed || id == blocks::kFlowerYellow; }

BlockId CellAt(const World& world, const Vector3& p)
{
    return world.GetBlock(FloorToInt(p.x), FloorToInt(p.y), FloorToInt(p.z));
}

// A one-off creature that is not ordinary attacks whatever its species' temper.
bool IsHostileFlyer(const Creature& creature, const game::CreatureSpecies& species)
{
    return species.temper == game::Temper::kHostile || (creature.oneOff != 0 && creature.ordinary == 0);
}

bool IsInsect(const game::CreatureSpecies& species)
{
    const CreatureKind kind = ClassifyCreatureKind(&species);
    return kind == CreatureKind::Insect || kind == CreatureKind::FlyingInsect;
}

void PlayWindUpCry(audio::SoundRequests* sounds, const game::CreatureSpecies& species, const Vector3& at)
{
    switch (ClassifyCreatureKind(&species)) {
    case CreatureKind::Beast:
        audio::RequestSoundAt(sounds, 40, at, 0.85f, 1.15f, 2.0f, 30.0f, Vector3{});
        break;
    case CreatureKind::Ghost:
        audio::RequestSoundAt(sounds, 42, at, 0.95f, 1.0f, 3.0f, 40.0f, Vector3{});
        break;
    case CreatureKind::Insect:
    case CreatureKind::FlyingInsect:
        audio::RequestSoundAt(sounds, 46, at, 0.95f, 1.05f, 2.0f, 32.0f, Vector3{});
        break;
    default:
        break;
    }
}

// A cave flyer's candidate counts when it lies well under the generated surface, out of
// water and with room for the body.
bool IsCaveFlightPoint(const World& world, const Vector3& p, float bodyHeight)
{
    const std::int32_t x = FloorToInt(p.x);
    const std::int32_t y = FloorToInt(p.y);
    const std::int32_t z = FloorToInt(p.z);
    TerrainSample sample;
    sample.surfaceHeight = world.GetSurfaceY(x, z);  // kept when the world has no generator
    world.SampleColumn(x, z, sample);
    // With a surface height of 60, cell 56 is accepted and cell 57 refused.
    if (y > sample.surfaceHeight - 4 || IsWaterCell(world.GetBlock(x, y, z))) return false;
    // Rounding the height up covers feet anywhere within their cell: a height of 1.2 tests three
    // cells, enough for feet at y + 0.9 and a head at y + 2.1.
    const std::int32_t top = y + static_cast<std::int32_t>(std::ceil(bodyHeight));
    for (std::int32_t cy = y; cy <= top; ++cy) {
        if (!IsPassableBlock(world.GetBlock(x, cy, z))) return false;
    }
    return true;
}

// The move of this step ends where the creature is, only rising.
void RiseInPlace(Vector3& next, const Vector3& from, float rise)
{
    next = {from.x, from.y + rise, from.z};
}

}  // namespace

// Tests the cells from the feet to the one holding the head, both included, in the single column
// under the point; the body's width plays no part.
bool ColumnBlocked(const World& world, const Vector3& point, float height)
{
    const std::int32_t x = FloorToInt(point.x);
    const std::int32_t z = FloorToInt(point.z);
    const std::int32_t top = FloorToInt(point.y + height);
    for (std::int32_t y = FloorToInt(point.y); y <= top; ++y) {
        if (!IsPassableBlock(world.GetBlock(x, y, z))) return true;
    }
    return false;
}

void CreatureWorld::PickFlightTarget(Creature& creature, const game::CreatureSpecies& speciesRecord,
                                     const World& world)
{
    // Cleared first, so that a flower search without success falls through to an ordinary target
    // that cannot end in a perch.
    creature.flightState = 0;
    if (creature.inCave != 0) {
        for (std::int32_t i = 0; i < kCaveTries; ++i) {
            const float r1 = RandomUnit();
            const float r2 = RandomUnit();
            const float r3 = RandomUnit();
            const Vector3 candidate =
                creature.homePoint + Vector3{12.0f * r1 - 6.0f, 4.5f * r2 - 2.0f, 12.0f * r3 - 6.0f};
            if (IsCaveFlightPoint(world, candidate, creature.scale * speciesRecord.height)) {
                creature.aimPoint = candidate;
                return;
            }
        }
        // When all tries fail, home is taken without the test the candidates had to pass.
        creature.aimPoint = creature.homePoint;
        return;
    }
    if (speciesRecord.behavior == game::WanderBehavior::kFlowers && RandomUnit() < kFlowerChance) {
        for (std::int32_t i = 0; i < kFlowerTries; ++i) {
            const std::int32_t x = FloorToInt(creature.position.x + 20.0f * RandomUnit() - 10.0f);
            const std::int32_t z = FloorToInt(creature.position.z + 20.0f * RandomUnit() - 10.0f);
            const std::int32_t surface = world.GetSurfaceY(x, z);
            if (IsFlowerBlock(world.GetBlock(x, surface, z))) {
                // The aim lies inside the flower's own cell, because a perched creature checks the
                // block at its position to learn whether the flower is still there.
                creature.aimPoint = {static_cast<float>(x) + 0.5f, static_cast<float>(surface) + 0.42f,
                                     static_cast<float>(z) + 0.5f};
                creature.flightState = 1;
                return;
            }
        }
    }
    const bool hover = speciesRecord.behavior == game::WanderBehavior::kHover;
    const float d = hover ? 3.5f : 8.0f;
    // Hovering species stay within 3.5 of home on each axis; the others choose around their
    // present position and so can wander ever farther.
    const Vector3& centre = hover ? creature.homePoint : creature.position;
    const float x = centre.x + 2.0f * d * RandomUnit() - d;
    const float z = centre.z + 2.0f * d * RandomUnit() - d;
    const float f = std::max(FindStandingHeight(world, x, z, creature.position.y + 0.5f), kSeaFloorY);
    creature.aimPoint = {x, f + speciesRecord.flyHeightMin +
                                RandomUnit() * (speciesRecord.flyHeightMax - speciesRecord.flyHeightMin),
                         z};
    // An aim inside a block is replaced by half the present height above the ground: from 6 above,
    // the new aim is 3 above, and never less than 0.25.
    if (!IsOpenBlock(CellAt(world, creature.aimPoint))) {
        creature.aimPoint.y = f + std::max(0.5f, creature.position.y - f) * 0.5f;
    }
}

void CreatureWorld::UpdateFlyingCreature(Creature& creature, const game::CreatureSpecies& speciesRecord,
                                         const World& world, float dt)
{
    const game::CreatureSpecies& s = speciesRecord;
    if (creature.perched != 0) {
        creature.velocity = {};
        creature.idleTimer -= dt;
        if (creature.idleTimer <= 0.0f || !IsFlowerBlock(CellAt(world, creature.position))) {
            creature.perched = 0;
            PickFlightTarget(creature, s, world);
        }
        return;
    }

    const bool attacking = IsHostileFlyer(creature, s) && creature.chaseTimer > 0.0f && creature.fleeTimer <= 0.0f &&
                           creature.lookTimer <= 0.0f;
    float speedFactor = 1.0f;
    if (attacking) {
        // Drops a flower goal, so that the landing test and the slow flower approach below cannot
        // take over an attack.
        creature.flightState = 0;
        const float scaledHeight = creature.scale * s.height;
        const Vector3 centre = creature.position + Vector3{0.0f, 0.5f * scaledHeight, 0.0f};
        const Vector3 target = playerPos + Vector3{0.0f, 1.0f, 0.0f};
        const float d = (target - centre).Length();
        const float reach = creature.scale * s.width * 0.5f + 1.4f;
        if (creature.windUpTimer > 0.0f) {
            creature.windUpTimer -= dt;
            // Aiming at its own position makes the wanted velocity zero; the creature brakes
            // smoothly and only the sway remains.
            creature.aimPoint = creature.position;
            speedFactor = 0.0f;
            if (creature.windUpTimer <= 0.0f) {
                // The reload starts whether or not the blow lands, so a miss also sends the
                // creature back to circling.
                creature.reloadTimer = kBlowReloadSeconds;
                // The extra 0.6 still hits a player who stepped back a little during the wind-up:
                // a reach of 1.8 lands up to 2.4.
                if (d <= reach + 0.6f && HasLineOfSight(world, centre, target)) {
                    AddBlowOnPlayer(*this, creature, s, centre);
                    if (IsInsect(s))
                        audio::RequestSoundAt(sounds, 43, creature.position, 0.9f, 1.15f, 2.0f, 28.0f, Vector3{});
                }
            }
        } else if (creature.reloadTimer > kCircleUntilReload) {
            // One lap takes about 7 units of the clock (2 pi / 0.9); the group id shifts the angle
            // so that different groups do not circle as one.
            const float a = creature.pose.clock * 0.9f + static_cast<float>(creature.groupId);
            creature.aimPoint = {playerPos.x + kCircleRadius * std::cos(a), playerPos.y + s.flyHeightMin + 3.0f,
                                 playerPos.z + kCircleRadius * std::sin(a)};
        } else {
            // Lowered by half the body, since position is at the feet and it is the centre that
            // must meet the target.
            creature.aimPoint = target - Vector3{0.0f, 0.5f * scaledHeight, 0.0f};
            speedFactor = kDiveSpeedFactor;
            if (d <= reach && creature.reloadTimer <= 0.0f) {
                StartWindUp(creature, BlowWindUpSeconds(*this), 0.75f);
                PlayWindUpCry(sounds, s, creature.position);
            }
        }
    }

    const bool toFlower = creature.flightState == 1;
    float e = (creature.aimPoint - creature.position).Length();
    if (toFlower && e < 0.2f) {
        creature.position = creature.aimPoint;
        creature.perched = 1;
        creature.idleTimer = 3.0f + 6.0f * RandomUnit();
        return;
    }
    if (!attacking && !toFlower && e < 0.5f) {
        PickFlightTarget(creature, s, world);
        e = (creature.aimPoint - creature.position).Length();
    }

    // Read again because the retargeting above may have just chosen a flower.
    const bool flowerApproach = creature.flightState == 1;
    // Within 1.2 of the flower the speed falls with the distance: half at 0.6, and a quarter from
    // 0.3 inward, so that it still arrives.
    const float v = flowerApproach ? std::clamp(e / 1.2f, 0.25f, 1.0f) : 1.0f;
    Vector3 wanted;
    if (e > 0.05f) wanted = (creature.aimPoint - creature.position) * (v * s.speed * speedFactor / e);

    const float phase = static_cast<float>(creature.groupId) * 1.7f + creature.pose.clock;
    const float amplitude = s.behavior == game::WanderBehavior::kFlowers ? 0.9f : 0.5f;
    // The exponential keeps the easing alike at different step lengths and below 1 on a long step;
    // a dt of 0.05 gives about 0.14.
    const float k = 1.0f - std::exp(-3.0f * dt);
    Vector3& vel = creature.velocity;
    // The sideways sway shrinks with v, which steadies the landing on a flower; the vertical bob
    // keeps its full size.
    vel.x += (amplitude * v * std::sin(2.3f * phase) + wanted.x - vel.x) * k;
    vel.y += (0.6f * amplitude * std::sin(3.1f * phase) + wanted.y - vel.y) * k;
    vel.z += (amplitude * v * std::cos(1.9f * phase) + wanted.z - vel.z) * k;

    const Vector3 from = creature.position;
    Vector3 next = from + vel * dt;
    const float ground = FindStandingHeight(world, next.x, next.z, std::max(from.y, next.y) + 0.5f);
    const float f = std::max(ground, kSeaFloorY);
    // Ordinary flight keeps 0.6 of the minimum height as clearance; the smaller values below let a
    // creature come down to a flower or to the player.
    float lowest = f + 0.6f * s.flyHeightMin;
    if (creature.inCave != 0) {
        lowest = kCaveFloorY;
    } else if (flowerApproach) {
        lowest = f + 0.3f;
    } else if (attacking) {
        lowest = f + 0.4f;
    }
    if (next.y < lowest) {
        // Compares the real ground, not the sea floor, so a creature below sea level is lifted at
        // once instead of climbing. From 70 with ground at 72 and a minimum height of 2, lowest is
        // 73.2, above 71.5, and counts as a wall.
        if (creature.inCave == 0 && ground > from.y && lowest > from.y + kWallRise) {
            // A wall ahead: climb where it stands.
            RiseInPlace(next, from, dt * s.speed);
            vel.x = 0.0f;
            vel.z = 0.0f;
            PickFlightTarget(creature, s, world);
        } else {
            next.y = lowest;
            if (vel.y < 0.0f) vel.y = 0.0f;
        }
    }

    const float bodyHeight = creature.scale * s.height;
    if (creature.inCave != 0) {
        // The move is refused only when the old place was free; a body already inside a block may
        // keep moving and get out.
        if (ColumnBlocked(world, next, bodyHeight) && !ColumnBlocked(world, from, bodyHeight)) {
            next = from;
            vel = {};
            PickFlightTarget(creature, s, world);
        }
    } else {
        const bool headOpen = IsOpenBlock(CellAt(world, next + Vector3{0.0f, bodyHeight, 0.0f}));
        const bool feetOpen = IsOpenBlock(CellAt(world, next));
        if (!headOpen && feetOpen) {
            // Puts the head just under the blocked cell: at 70.5 with a height of 0.8 the head is
            // at 71.3, so the feet go to 71 - 0.8 - 0.05 = 70.15.
            next.y = std::min(next.y, std::floor(next.y + bodyHeight) - bodyHeight - 0.05f);
            if (vel.y > 0.0f) vel.y = 0.0f;
            PickFlightTarget(creature, s, world);
        } else if (!feetOpen) {
            RiseInPlace(next, from, dt * s.speed);
            PickFlightTarget(creature, s, world);
        }
    }
    creature.position = next;
    // Below this horizontal speed the old facing stays, as the direction of a nearly still body
    // would jump about.
    if (vel.x * vel.x + vel.z * vel.z > 0.05f * 0.05f) creature.view.yaw = WrapYaw(std::atan2(vel.x, vel.z));
}

}  // namespace creatures
