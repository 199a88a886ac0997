// Single creatures brought into being outside the reserve: near a point after a spot search,
// or at an exact point with no search (the riders of carts). Only the host spawns.
#include <cstddef>
#include <vector>

#include "core/diagnostic_probe.h"
#include "core/log.h"
#include "creatures/ai/creature_kinds.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/spawn/level_and_rank.h"
#include "creatures/spawn/spawn_spots.h"
#include "creatures/world/habitat_sample.h"
#include "creatures/world/creature_world.h"
#include "world/world.h"

namespace creatures {

namespace {

constexpr std::uint8_t kNormalRank = 0;
constexpr std::uint8_t kLegendaryRank = 4;
constexpr float kIdleSpread = 3.0f;

bool IsBossProbeOn()
{
    // Read once, on the first call; a later change of the variable is not noticed.
    static const bool on = IsProbeVariableSet("VELK_SONDA_JEFE");
    return on;
}

// The first dead one-off record, or a new one at the end; either way a fresh default record.
std::size_t TakeOneOffRecord(std::vector<Creature>& creatures)
{
    // Records without the oneOff mark are never taken, which leaves the reserve's slots alone. The
    // fresh record has lost that mark, so the caller must set it again for the slot to be reusable
    // after death. Adding at the end may move the whole list, so references into it taken earlier
    // no longer hold.
    std::size_t index = 0;
    while (index < creatures.size() && !(creatures[index].oneOff != 0 && creatures[index].removed != 0)) ++index;
    if (index == creatures.size()) creatures.emplace_back();
    InitCreatureDefaults(creatures[index]);
    return index;
}

}  // namespace

// Gives 0 when nothing was spawned. The spot search comes before a record is taken, so a failed
// search leaves the creature list as it was.
EntityId CreatureWorld::SpawnCreature(const SpeciesList& speciesList, const World& world, std::uint32_t speciesIndex,
                                      const Vector3& at, float yaw, std::int32_t level, float scale, bool ordinary)
{
    if (joinedClient != 0 || speciesIndex >= speciesList.size()) return 0;
    species = &speciesList;
    const game::CreatureSpecies& kind = speciesList[speciesIndex];
    const bool boss = kind.boss.present;
    // Zero or a negative scale stands for normal size.
    if (scale <= 0.0f) scale = 1.0f;
    const float bodyHeight = scale * kind.height;

    SpawnSpot spot;
    if (kind.movementType == game::MovementType::kWater) {
        spot = FindWaterSpot(*this, world, kind, at, bodyHeight);
        if (!spot.found) {
            // Only a boss gets the second search for arena water; another water creature without a
            // spot is not spawned.
            if (!boss) return 0;
            const ArenaWaterSpot arena = FindArenaWaterSpot(world, at, bodyHeight);
            if (!arena.spot.found) return 0;
            if (IsBossProbeOn()) LogPrintf("%s", ArenaWaterProbeLine(kind, arena).c_str());
            spot = arena.spot;
        }
    } else {
        spot = FindGroundSpot(*this, world, at, scale, kind.height);
        if (!spot.found) return 0;
    }

    Creature& creature = creatures[TakeOneOffRecord(creatures)];
    creature.speciesIndex = speciesIndex;
    creature.ordinary = ordinary ? 1 : 0;
    creature.oneOff = 1;
    // A group id of its own makes the creature a group of one, led by itself.
    creature.groupId = nextGroupId++;
    creature.leader = 1;
    creature.variant = static_cast<std::int32_t>(PickVariant(kind, RandomUnit()));
    InitCreature(creature, kind);

    // An encounter creature or a boss comes at the top rank.
    const std::uint8_t rank = ordinary && !boss ? kNormalRank : kLegendaryRank;
    creature.stats = game::ScaledCreatureStats(kind.stats, ClampCreatureLevel(level), rank, Rules(), boss, Challenge());
    if (boss) LogDifficultyProbe(difficultyProbe, kind, creature.stats, Challenge());

    creature.scale = scale;
    creature.body.width = kind.width * scale;
    creature.body.height = kind.height * scale;
    creature.body.walkSpeed = kind.speed;
    // At a speed of 5 a swimmer gets 4 in water and a non-swimmer 2.5.
    creature.body.swimSpeed = kind.speed * (kind.swimmer ? 0.8f : 0.5f);
    creature.body.floatDepth = kind.floatDepth;
    creature.view.yaw = yaw;
    // Equal to the view yaw, so the creature does not begin by turning.
    creature.targetYaw = yaw;
    creature.view.pitch = 0.0f;
    // Up to 3 seconds at random, so that creatures spawned together do not act in step.
    creature.idleTimer = kIdleSpread * RandomUnit();

    PlaceCreature(creature, kind, world, spot.point);
    if (spot.hasWaterSurface) {
        // Written after PlaceCreature, so the point found by the water search is the one that
        // stands.
        creature.position = spot.point;
        creature.waterSurfaceY = spot.waterSurfaceY;
        creature.hasWaterSurface = 1;
    }
    creature.arenaWater = spot.arenaWater ? 1 : 0;

    // A flyer called in a cave keeps to the cave, low over its floor.
    if (creature.freeMover != 0 && creature.waterMover == 0 && IsUnderground(world, at)) {
        // The cave test looks at the requested point, not at the spot found. The four positions
        // are moved together; an old prevPosition would make the creature seem to have leapt here.
        const Vector3 cave{spot.point.x,
                           CaveFlightFeetY(world, at.y, FloorToInt(spot.point.x), FloorToInt(spot.point.z), bodyHeight),
                           spot.point.z};
        creature.position = cave;
        creature.body.position = cave;
        creature.aimPoint = cave;
        creature.prevPosition = cave;
        creature.inCave = 1;
    }
    // Taken last, after the water and cave corrections, so home is where the creature really
    // begins.
    creature.homePoint = creature.position;
    creature.awake = 1;
    return creature.id;
}

// Unlike SpawnCreature, it searches for no spot and does not call PlaceCreature, so the three
// positions are written here by hand. Size stays at the species' own and the rank is normal even
// for a boss.
EntityId CreatureWorld::SpawnCreatureOfSpecies(const SpeciesList& speciesList, std::uint32_t speciesIndex,
                                               const Vector3& at, float yaw, std::int32_t level)
{
    if (joinedClient != 0 || speciesIndex >= speciesList.size()) return 0;
    species = &speciesList;
    const game::CreatureSpecies& kind = speciesList[speciesIndex];

    Creature& creature = creatures[TakeOneOffRecord(creatures)];
    creature.speciesIndex = speciesIndex;
    creature.oneOff = 1;
    creature.mountedShooter = 1;
    creature.groupId = nextGroupId++;
    creature.leader = 1;
    InitCreature(creature, kind);
    creature.stats = game::ScaledCreatureStats(kind.stats, ClampCreatureLevel(level), kNormalRank, Rules(),
                                               kind.boss.present, Challenge());
    creature.scale = 1.0f;
    creature.body.width = kind.width;
    creature.body.height = kind.height;
    creature.view.yaw = yaw;
    creature.targetYaw = yaw;
    creature.position = at;
    creature.body.position = at;
    creature.prevPosition = at;
    creature.awake = 1;
    // Between 1 and 2 seconds, so riders spawned together do not fire their first shots at once.
    creature.reloadTimer = 1.0f + RandomUnit();
    return creature.id;
}

}  // namespace creatures
