/*
 * Advances one swimmer per call: choose an aim point, ease the velocity towards it, then accept
 * the move only if it ends in water. A look point takes precedence over fleeing, fleeing over
 * chasing, and chasing over cruising, for which PickSwimTarget supplies the aim. State carries
 * over between calls in the creature's timers, aim point and velocity. Of the timers, only
 * windUpTimer is counted down here.
 */
#include <algorithm>
#include <cmath>

#include "creatures/ai/creature_blows.h"
#include "creatures/ai/facing.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "world/world.h"
#include "world/world_coords.h"

// Creatures of the water: they cruise between points of their depth band, chase a player
// who is in the water and flee from one who strikes them from the shore. They never leave
// the water: a move that would end outside it becomes a vertical move or none.
namespace creatures {
namespace {

constexpr float kSeaSurfaceY = 65.0f;     // the sea's top water blocks are at y 64
constexpr std::int32_t kSeaTopY = 64;
// These two heights bound the scans down and up a water column, so the loops end even if every
// cell is water.
constexpr std::int32_t kLowestWaterY = -447;
constexpr std::int32_t kHighestWaterY = kMaxBlockY;
constexpr std::int32_t kSwimTries = 8;
constexpr float kChaseRange = 14.0f;
constexpr float kFleeSeconds = 5.0f;
constexpr float kStruckRecently = 0.3f;
constexpr float kCruiseShare = 0.55f;
constexpr float kSurfaceGap = 0.15f;

bool IsWaterAt(const World& world, float x, float y, float z)
{
    return IsWaterCell(world.GetBlock(FloorToInt(x), FloorToInt(y), FloorToInt(z)));
}

// The lowest water cell of the column at or below y.
std::int32_t WaterBottom(const World& world, std::int32_t x, std::int32_t y, std::int32_t z)
{
    while (y - 1 >= kLowestWaterY && IsWaterCell(world.GetBlock(x, y - 1, z))) --y;
    return y;
}

}  // namespace

void CreatureWorld::PickSwimTarget(Creature& creature, const game::CreatureSpecies& speciesRecord, const World& world)
{
    const game::CreatureSpecies& s = speciesRecord;
    if (creature.hasWaterSurface != 0) {
        // An inland water body: anywhere between its bottom and its surface.
        const float bodyHeight = creature.scale * s.height;
        // The search runs at the cell of the body's middle, so a column counts only if it holds
        // water at the creature's present depth.
        const std::int32_t y = FloorToInt(creature.position.y + 0.5f * bodyHeight);
        for (std::int32_t i = 0; i < kSwimTries; ++i) {
            const float x = creature.position.x + 14.0f * RandomUnit() - 7.0f;
            const float z = creature.position.z + 14.0f * RandomUnit() - 7.0f;
            const std::int32_t bx = FloorToInt(x);
            const std::int32_t bz = FloorToInt(z);
            if (!IsWaterCell(world.GetBlock(bx, y, bz))) continue;
            const std::int32_t bottom = WaterBottom(world, bx, y, bz);
            // Ends on the first cell above the water, whose floor is the surface height.
            std::int32_t top = y + 1;
            while (top < kHighestWaterY && IsWaterCell(world.GetBlock(bx, top, bz))) ++top;
            const float low = static_cast<float>(bottom) + 0.3f;
            // The aim is the height of the body's underside, so its height and a margin come off
            // the surface. With bottom 50, top 54 and a body 1 high, it lies between 50.3 and
            // 52.8.
            const float high = static_cast<float>(top) - bodyHeight - 0.2f;
            // A column too shallow for the body uses up one of the tries.
            if (low > high) continue;
            creature.aimPoint = {x, low + RandomUnit() * (high - low), z};
            return;
        }
    } else {
        // The sea: a point of the species' depth band, kept off the sea floor.
        for (std::int32_t i = 0; i < kSwimTries; ++i) {
            const float x = creature.position.x + 18.0f * RandomUnit() - 9.0f;
            const float z = creature.position.z + 18.0f * RandomUnit() - 9.0f;
            const std::int32_t bx = FloorToInt(x);
            const std::int32_t bz = FloorToInt(z);
            if (!IsWaterCell(world.GetBlock(bx, kSeaTopY, bz))) continue;
            const float low = static_cast<float>(WaterBottom(world, bx, kSeaTopY, bz)) + 0.3f;
            const float high = kSeaSurfaceY - s.height - 0.2f;
            if (low > high) continue;
            // Depth is measured from the surface to the creature's back. For a band of 2 to 6, a
            // height of 1 and a random value of 0.5, y is 65 - 4 - 1 = 60.
            const float y = kSeaSurfaceY - (s.depthMin + RandomUnit() * (s.depthMax - s.depthMin)) - s.height;
            // Where the water is shallower than the band, the floor limit wins; otherwise y is
            // capped below the surface.
            creature.aimPoint = {x, low > y ? low : std::min(high, y), z};
            return;
        }
    }
    // With all tries spent the creature aims at itself. That is within the 0.6 arrival distance,
    // so the next cruising update searches again.
    creature.aimPoint = creature.position;
}

void CreatureWorld::UpdateSwimmingCreature(Creature& creature, const game::CreatureSpecies& speciesRecord,
                                           const World& world, float dt)
{
    const game::CreatureSpecies& s = speciesRecord;
    const Vector3 centre = creature.position + Vector3{0.0f, 0.5f * s.height, 0.0f};
    const Vector3 player = playerPos + Vector3{0.0f, 0.6f, 0.0f};
    const float d = (player - centre).Length();
    // Testing at two heights lets either one count the player as being in the water.
    const bool playerInWater = IsWaterAt(world, playerPos.x, playerPos.y + 0.3f, playerPos.z) ||
                               IsWaterAt(world, playerPos.x, playerPos.y + 1.0f, playerPos.z);

    if (s.temper == game::Temper::kHostile) {
        if (playerInWater && d < kChaseRange) {
            // Refreshed on each update while the player is in range.
            creature.chaseTimer = 1.0f;
        } else if (!playerInWater && creature.stats.sinceHit < kStruckRecently && creature.fleeTimer <= 0.0f) {
            // The flee timer must have run out first, so further hits neither extend a flight nor
            // move its origin. That origin lies 2 above the player, which tilts the flight
            // downward.
            creature.fleeTimer = kFleeSeconds;
            creature.targetPoint = playerPos + Vector3{0.0f, 2.0f, 0.0f};
        }
    }

    float speed = kCruiseShare * s.speed;
    if (creature.lookTimer > 0.0f) {
        creature.aimPoint = creature.lookPoint;
    } else if (creature.fleeTimer > 0.0f) {
        const Vector3 away = centre - creature.targetPoint;
        const float length = away.Length();
        // With no usable direction away it flees towards +x instead of dividing by almost zero.
        const Vector3 direction = length < 0.01f ? Vector3{1.0f, 0.0f, 0.0f} : away * (1.0f / length);
        // The aim is set 6 ahead again on each update, so a fleeing creature never arrives and
        // stops.
        creature.aimPoint = creature.position + direction * 6.0f;
        speed = s.speed;
    } else if (creature.chaseTimer > 0.0f && playerInWater) {
        // Subtracting half the height brings the body's centre, not its underside, to 0.4 above
        // the player's position.
        creature.aimPoint = playerPos + Vector3{0.0f, 0.4f - 0.5f * s.height, 0.0f};
        // A body 1 wide at scale 1 reaches 1.7. A wind-up starts within that distance, and the
        // blow still lands up to half a block farther.
        const float reach = creature.scale * s.width * 0.5f + 1.2f;
        if (creature.windUpTimer > 0.0f) {
            // The creature stops swimming towards its aim during the wind-up. The count advances
            // only in this branch, so it pauses if the player leaves the water.
            creature.windUpTimer -= dt;
            speed = 0.0f;
            if (creature.windUpTimer <= 0.0f) {
                // The reload starts whether or not the blow lands, so a miss costs as much time as
                // a hit.
                creature.reloadTimer = kBlowReloadSeconds;
                if (d <= reach + 0.5f && HasLineOfSight(world, centre, player)) {
                    AddBlowOnPlayer(*this, creature, s, centre);
                }
            }
        } else {
            speed = s.speed;
            if (d <= reach && creature.reloadTimer <= 0.0f) StartWindUp(creature, BlowWindUpSeconds(*this), 0.75f);
        }
    } else if ((creature.aimPoint - creature.position).Length() < 0.6f) {
        PickSwimTarget(creature, s, world);
    }

    const Vector3 toAim = creature.aimPoint - creature.position;
    const float e = toAim.Length();
    Vector3 wanted;
    if (e > 0.05f) wanted = toAim * (speed / e);
    // The group id shifts the phase, so creatures of different groups with equal clocks sway out
    // of step.
    const float phase = static_cast<float>(creature.groupId) * 1.3f + creature.pose.clock;
    // The exponential makes the easing independent of the step length: at dt 0.1 about 22% of the
    // gap closes, and two half steps close the same share.
    const float k = 1.0f - std::exp(-2.5f * dt);
    Vector3& vel = creature.velocity;
    // The sideways sway shrinks with the chosen speed and vanishes in a wind-up. The floor of 0.1
    // guards against a species speed of zero.
    vel.x += (0.25f * speed * std::sin(1.1f * phase) / std::max(s.speed, 0.1f) + wanted.x - vel.x) * k;
    vel.y += (0.15f * std::sin(0.7f * phase) + wanted.y - vel.y) * k;
    vel.z += (wanted.z - vel.z) * k;

    const float ceiling = creature.waterSurfaceY - s.height - kSurfaceGap;
    Vector3 next = creature.position + vel * dt;
    next.y = std::min(next.y, ceiling);
    // Both the underside and the middle of the body must end in water, which rejects moves into
    // banks as well as into the air.
    if (IsWaterAt(world, next.x, next.y + 0.5f * s.height, next.z) && IsWaterAt(world, next.x, next.y, next.z)) {
        creature.position = next;
    } else {
        // A refused move keeps x and z and tries a small rise instead. The added 0.02 lets even a
        // creature without vertical speed work its way up past a ledge.
        const float y = std::min(creature.position.y + std::fabs(vel.y) * dt + 0.02f, ceiling);
        if (IsWaterAt(world, creature.position.x, y, creature.position.z)) creature.position.y = y;
        vel = vel * 0.3f;
        // A chase or look point is kept, since it is renewed from its own source; a cruising
        // creature gets a new target so it does not press on against the same bank.
        if (creature.chaseTimer <= 0.0f && creature.lookTimer <= 0.0f) PickSwimTarget(creature, s, world);
    }
    // Below 0.05 blocks per second the old yaw stays, as the direction of so small a velocity
    // would make the body twitch.
    if (vel.x * vel.x + vel.z * vel.z > 0.05f * 0.05f) creature.view.yaw = WrapYaw(std::atan2(vel.x, vel.z));
}

}  // namespace creatures
