/*
 * Works out who stands in the carriage's way and when an ambush appears beside its road, both from
 * the CarriageState that the caller keeps between frames. CarriagePush turns the carriage's point
 * into a local frame, tests creature centres and the player against boxes in that frame, and hands
 * back the point to knock the player from. CarriageAmbush picks a spot on the road ahead and
 * spawns a party there. Both run on countdown timers in the state, so they expect to be called
 * every frame with the frame's dt.
 */
#include "session/play/gameplay/vehicles/carriage_encounters.h"

#include <array>
#include <cmath>
#include <string_view>

#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "session/play/gameplay/vehicles/road_obstacles.h"
#include "world/physics_probe.h"
#include "world/world.h"

namespace {

constexpr float kPushSeconds = 0.2f;
constexpr float kPushProbeSeconds = 1.0f;
constexpr float kCreatureReach = 6.0f;
// The middle of kCreatureBox lengthwise: (6.2 - 2.8) / 2 = 1.7. The box's farthest corner is about
// 5.5 blocks from the search centre, so a radius of kCreatureReach covers all of it. Change the
// three together.
constexpr float kCreatureSearchAhead = 1.7f;

// The box in front of and beside the carriage that it shoves out of its way.
struct PushBox {
    float behind;
    float ahead;
    float side;
    float below;
    float above;
};
constexpr PushBox kCreatureBox{2.8f, 6.2f, 1.9f, 1.0f, 3.5f};
constexpr PushBox kPlayerBox{2.7f, 6.1f, 1.8f, 1.5f, 2.6f};

constexpr float kAmbushSeconds = 40.0f;
constexpr float kAmbushAhead = 30.0f;
// Posts lie 13 blocks from the road's ends, so an ambush keeps at least 20 blocks of road from
// either post.
constexpr float kAmbushFromEnds = 33.0f;
constexpr float kAmbushSide = 7.0f;
// The party takes names from the front, so the last entry shows up only in a party of four.
constexpr std::array<std::string_view, 4> kWolves{"wolf", "wolf", "wolf", "dire_wolf"};
constexpr std::array<std::string_view, 4> kBandits{"bandits_warrior", "bandits_shooter", "bandits_warrior",
                                                   "bandits_leader"};

struct CarriageFrame {
    Vector3 at;
    float forwardX;
    float forwardZ;
    float sideX;
    float sideZ;
};

// Heading 0 looks along +z with +x as the side axis; both axes have length one, so plain dot
// products with them give blocks.
CarriageFrame FrameOf(const CarriageState& state)
{
    const float heading = state.point.heading;
    return {Vector3(state.point.x, state.height, state.point.z), std::sin(heading), std::cos(heading),
            std::cos(heading), -std::sin(heading)};
}

// The point on the carriage's axis level with `p`, moved one block towards it; false when
// `p` lies outside the box.
bool PushPoint(const CarriageFrame& frame, const PushBox& box, const Vector3& p, Vector3& from)
{
    const float dx = p.x - frame.at.x;
    const float dz = p.z - frame.at.z;
    const float along = dx * frame.forwardX + dz * frame.forwardZ;
    const float across = dx * frame.sideX + dz * frame.sideZ;
    const float up = p.y - frame.at.y;
    // The ends and the heights count as inside, the two sides do not. `from` is left unwritten on
    // this path.
    if (along < -box.behind || along > box.ahead || std::fabs(across) >= box.side || up < -box.below || up > box.above)
        return false;
    const float towards = across < 0.0f ? -1.0f : 1.0f;
    from = Vector3(frame.at.x + frame.forwardX * along + frame.sideX * towards, p.y,
                   frame.at.z + frame.forwardZ * along + frame.sideZ * towards);
    return true;
}

// Counts pushes, not creatures: one that stays in the box for a whole second is pushed, and
// counted, about five times. The counters are cleared each period even with the probe off, so
// switching it on never reports an old backlog.
void ReportPushes(CarriageState& state, float dt)
{
    state.pushProbeTimer -= dt;
    if (state.pushProbeTimer > 0.0f) return;
    state.pushProbeTimer = kPushProbeSeconds;
    if (state.pushedThisSecond > 0 && IsPhysicsProbeOn())
        LogPrintf("SONDA física: la diligencia empuja a %u en el último segundo%s, en (%.0f, %.0f), %.1f del eje",
                  state.pushedThisSecond, state.pushedPlayerThisSecond ? " (también al jugador)" : "", state.point.x,
                  state.point.z, state.obstacles.offset);
    state.pushedThisSecond = 0;
    state.pushedPlayerThisSecond = false;
}

}  // namespace

// The three shifts turn a non-zero state into another non-zero state, but zero stays zero for
// good, so the seed must not be zero.
std::uint32_t NextCarriageDraw(std::uint32_t& random)
{
    random ^= random << 13;
    random ^= random >> 17;
    random ^= random << 5;
    return random;
}

bool CarriagePush(CarriageState& state, float dt, creatures::CreatureWorld* creatureWorld, const Vector3& player,
                  bool playerWalks, Vector3& pushFrom)
{
    if (state.vehicleId == 0) return false;
    // Runs before the push timer is tested, because its own one-second timer has to see the dt of
    // every frame.
    ReportPushes(state, dt);
    state.pushTimer -= dt;
    if (state.pushTimer > 0.0f) return false;
    // Set to a full interval rather than added to, so a long frame leads to one push and not to
    // several in a row.
    state.pushTimer = kPushSeconds;
    const CarriageFrame frame = FrameOf(state);
    if (creatureWorld != nullptr) {
        std::vector<creatures::EntityId> ids;
        const Vector3 search(frame.at.x + frame.forwardX * kCreatureSearchAhead, frame.at.y + 1.0f,
                             frame.at.z + frame.forwardZ * kCreatureSearchAhead);
        creatureWorld->CollectEntitiesInRadius(search, kCreatureReach, ids);
        for (const creatures::EntityId id : ids) {
            Vector3 centre;
            Vector3 from;
            // The radius search is only a coarse first pass; the box decides. An id whose centre
            // can't be had is skipped.
            if (!creatureWorld->GetEntityCentre(id, centre) || !PushPoint(frame, kCreatureBox, centre, from)) continue;
            creatureWorld->KnockBack(id, from, kCarriagePushStrength);
            ++state.pushedThisSecond;
        }
    }
    // `pushFrom` is written only when this returns true, so callers must not read it otherwise.
    // Creatures have been pushed by now either way.
    if (!playerWalks || !PushPoint(frame, kPlayerBox, player, pushFrom)) return false;
    ++state.pushedThisSecond;
    state.pushedPlayerThisSecond = true;
    return true;
}

bool CarriageAmbush(CarriageState& state, float dt, const World& world, creatures::CreatureWorld& creatureWorld,
                    const std::vector<game::CreatureSpecies>& species, std::int32_t riddenVehicleId,
                    std::int32_t zoneLevel, bool night, CarriageAmbushReport& out)
{
    // The timer stands still while the player is off the carriage or it waits at a post, so only
    // time spent riding between posts counts towards the next roll.
    if (state.road == nullptr || state.vehicleId == 0 || state.point.atPost || riddenVehicleId != state.vehicleId)
        return false;
    state.ambushTimer -= dt;
    if (state.ambushTimer > 0.0f) return false;
    state.ambushTimer = kAmbushSeconds;
    const bool forced = state.forceAmbush;
    state.forceAmbush = false;
    // The draw comes first in the condition, so a forced ambush also moves the random state on. A
    // forced one skips the one-in-three chance but not the timer above or the distance from the
    // ends below.
    if (NextCarriageDraw(state.random) % 3u != 0u && !forced) return false;

    const RoadPath& road = *state.road;
    float roadHeading = 0.0f;
    road.PointAt(state.point.distance, &roadHeading);
    // The carriage uses the road in both directions. A heading within a quarter turn of the road's
    // own means distance grows ahead of it; otherwise it shrinks. At distance 100 the spot is at
    // 130 on the way out and at 70 on the way back.
    const bool withRoad = std::cos(state.point.heading - roadHeading) >= 0.0f;
    const float along = state.point.distance + (withRoad ? kAmbushAhead : -kAmbushAhead);
    if (along < kAmbushFromEnds || along > road.length - kAmbushFromEnds) return false;
    const RoadPoint onRoad = road.PointAt(along);
    const RoadPoint side = RoadSideDirection(road, along);
    const float toSide = (NextCarriageDraw(state.random) & 1u) != 0u ? kAmbushSide : -kAmbushSide;
    const float px = onRoad.x + side.x * toSide;
    const float pz = onRoad.z + side.z * toSide;
    // The first free height is one above the surface block of that column.
    out.point = Vector3(px, static_cast<float>(world.GetSurfaceY(static_cast<std::int32_t>(std::floor(px)),
                                                                 static_cast<std::int32_t>(std::floor(pz))) +
                                               1),
                        pz);
    // From here on `out` is filled in, even if no creature can be spawned afterwards; the earlier
    // returns leave it as it was.
    out.kind = night ? 1 : 0;
    out.count = 0;
    const std::uint32_t party = 3u + (NextCarriageDraw(state.random) & 1u);
    const auto& names = night ? kWolves : kBandits;
    const std::int32_t level = zoneLevel < 2 ? 1 : zoneLevel;
    for (std::uint32_t i = 0; i < party; ++i) {
        const std::int32_t index = game::FindCreatureSpecies(species, names[i]);
        // A species missing from the list costs one member and not the ambush, so `count` can be
        // lower than the party drawn.
        if (index < 0) continue;
        // The low two bits of `i` choose the corner of a two-block square: 0 is (-1, -1), 1 is
        // (+1, -1), 2 is (-1, +1) and 3 is (+1, +1). No two members share a spot.
        const float x = px + ((i & 1u) != 0u ? 1.0f : -1.0f);
        const float z = pz + ((i & 2u) != 0u ? 1.0f : -1.0f);
        const Vector3 at(x, static_cast<float>(world.GetSurfaceY(static_cast<std::int32_t>(std::floor(x)),
                                                                 static_cast<std::int32_t>(std::floor(z))) +
                                               1),
                         z);
        // Faces the road point the ambush was laid beside, with x before z to match the heading
        // convention of FrameOf.
        const float yaw = std::atan2(onRoad.x - x, onRoad.z - z);
        const creatures::EntityId id =
            creatureWorld.SpawnCreature(species, world, static_cast<std::uint32_t>(index), at, yaw, level, 1.0f, true);
        if (id == 0) continue;
        creatureWorld.SetRank(id, 0);
        ++out.count;
    }
    return out.count > 0;
}
