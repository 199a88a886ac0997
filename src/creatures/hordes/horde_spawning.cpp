/*
 * Places new horde units in the world and acts on living ones by group. SpawnHorde tries random
 * spots around a centre, tests each against the terrain, draws a species by weight and builds the
 * unit in a slot of `units`; SpawnHordeAhead only works out a centre in front of the origin and
 * hands over to it. Random choices come from Draw(), so the order of the draws decides the outcome
 * for a given seed. Each unit's id joins a prefix taken from the spawn serial with its slot, and
 * livingCount rises with every unit made.
 */
#include <algorithm>
#include <cmath>

#include "core/log.h"
#include "core/vector_math.h"
#include "creatures/ai/creature_kinds.h"
#include "creatures/hordes/horde_system.h"
#include "creatures/hordes/horde_terrain.h"
#include "creatures/hordes/horde_unit_body.h"
#include "models/definitions/creature_species.h"
#include "world/world.h"

namespace creatures {

namespace {

constexpr float kVeteranScale = 1.12f;
constexpr std::int32_t kSpawnSearchDown = 16;
constexpr std::int32_t kSpawnSearchUp = 16;
constexpr std::int32_t kStragglerSearch = 4;
constexpr std::int32_t kStragglerTries = 12;
constexpr float kSpawnClearanceShare = 0.6f;
constexpr float kLightSampleSeconds = 0.3f;
constexpr float kSightCheckSeconds = 0.5f;

struct EligibleTroop {
    std::int32_t speciesIndex = 0;
    float runningWeight = 0.0f;
};

float BodyScale(const game::CreatureSpecies& kind) { return kind.boss.present ? kind.boss.scale : 1.0f; }

// Whether every block a body of the species needs from the feet up is open.
bool BodyFits(const World& world, const game::CreatureSpecies& kind, float x, float z, std::int32_t feet)
{
    const float scale = BodyScale(kind);
    // The 0.05 taken off each side keeps a body from claiming a block it barely touches: scale 1
    // and width 1 give 0.45, so at x = 5.5 the span is 5.05 to 5.95, all in block 5. The lower
    // bound keeps a very thin body from getting a negative half width.
    const float halfWidth = std::max(scale * kind.width * 0.5f - 0.05f, 0.05f);
    // At least two blocks are tested, however small the species. A scaled height of 1.8 gives
    // ceil(1.75) = 2, and 2.5 gives ceil(2.45) = 3.
    const auto blocks = std::max(2, static_cast<std::int32_t>(std::ceil(scale * kind.height - 0.05f)));
    const auto x0 = BlockOf(x - halfWidth);
    const auto x1 = BlockOf(x + halfWidth);
    const auto z0 = BlockOf(z - halfWidth);
    const auto z1 = BlockOf(z + halfWidth);
    for (std::int32_t bx = x0; bx <= x1; ++bx)
        for (std::int32_t bz = z0; bz <= z1; ++bz)
            for (std::int32_t y = feet; y < feet + blocks; ++y)
                if (!IsOpenAt(world, bx, y, bz)) return false;
    return true;
}

}  // namespace

std::int32_t HordeSystem::SpawnHorde(const World& world, const std::vector<game::CreatureSpecies>& speciesTable,
                                     const game::CombatRules* rulesOfCombat, const Vector3& centre, float radius,
                                     const Vector3& origin, std::int32_t definitionIndex, std::int32_t level,
                                     std::int32_t count, std::int32_t groupId, std::int32_t flags)
{
    // A bad index leaves before anything changes, the stored rules and the spawn serial included.
    if (definitionIndex < 0 || static_cast<std::size_t>(definitionIndex) >= definitions.size()) return 0;
    // Stored before the loop because Rules() reads it when the stats are scaled; null selects the
    // built-in rules.
    combatRules = rulesOfCombat;
    level = std::max(level, 1);

    std::vector<EligibleTroop> troops;
    float weightTotal = 0.0f;
    for (const HordeTroop& troop : definitions[static_cast<std::size_t>(definitionIndex)].units) {
        if (troop.fromLevel > level || troop.speciesIndex < 0 ||
            static_cast<std::size_t>(troop.speciesIndex) >= speciesTable.size())
            continue;
        // Weights are kept as running sums for the draw below: weights 2, 1 and 1 are stored as 2,
        // 3 and 4.
        weightTotal += troop.weight;
        troops.push_back({troop.speciesIndex, weightTotal});
    }
    // The draw below falls back on troops.back(), so an empty list must not get past here.
    if (troops.empty()) return 0;

    const std::int32_t baseHeight = FeetRowOf(centre.y);
    // The surface rule holds only if the origin itself stands no more than one row below the
    // surface. From deeper down, units may appear underground.
    const bool keepOnSurface =
        (flags & kHordeSpawnAnyDepth) == 0 &&
        FeetRowOf(origin.y) >= world.GetSurfaceY(BlockOf(origin.x),
                                               BlockOf(origin.z)) - 1;
    // All units of one call share this prefix and differ by slot. The serial moves on even if no
    // spot is found.
    const std::int32_t idPrefix = HordeIdPrefix(spawnSerial);
    ++spawnSerial;

    std::int32_t made = 0;
    std::size_t slot = 0;
    // Bounds the search where few spots fit: a count of 10 gives 64 attempts, after which fewer
    // units than asked are returned.
    const std::int32_t attempts = count > 0 ? 4 * count + 24 : 0;
    // Capped at 60% of the radius so that part of the disc stays usable: with the centre on the
    // origin and a radius of 10, units can still land between 6 and 10 blocks away.
    const float clearance = std::min(kSpawnClearanceShare * radius, rules.spawnClearance);
    for (std::int32_t attempt = 0; attempt < attempts && made < count; ++attempt) {
        while (slot < units.size() && units[slot].gone == 0) ++slot;
        // Slots of gone units are filled before the list grows, and growth stops at maxUnits. A
        // failed attempt leaves `slot` where it is, so the next one tries the same slot.
        if (slot == units.size() && units.size() >= static_cast<std::size_t>(std::max(rules.maxUnits, 0))) break;

        const float angle = Draw() * kTwoPi;
        // The square root spreads spots evenly over the disc's area: a draw of 0.25 gives half the
        // radius, the circle that holds a quarter of the area. Without it they would crowd the
        // centre.
        const float distance = std::sqrt(Draw()) * radius;
        const float x = centre.x + std::cos(angle) * distance;
        const float z = centre.z + std::sin(angle) * distance;
        if (std::hypot(x - origin.x, z - origin.z) < clearance) continue;
        const auto cellX = BlockOf(x);
        const auto cellZ = BlockOf(z);
        const std::int32_t feet = FindHordeSpawnHeight(world, cellX, cellZ, baseHeight, kSpawnSearchDown,
                                                       kSpawnSearchUp);
        if (feet == kNoHordeFloor) continue;
        const float pick = Draw() * weightTotal;
        // The last troop stands in when no running sum exceeds the pick, as when all weights are
        // zero or rounding lifts the pick to the total. With sums 2, 3 and 4, a pick of 2.5 takes
        // the second troop.
        std::int32_t speciesIndex = troops.back().speciesIndex;
        for (const EligibleTroop& troop : troops) {
            if (troop.runningWeight > pick) {
                speciesIndex = troop.speciesIndex;
                break;
            }
        }
        const game::CreatureSpecies& kind = speciesTable[static_cast<std::size_t>(speciesIndex)];
        if ((flags & kHordeSpawnNoClearance) == 0 && !BodyFits(world, kind, x, z, feet)) continue;
        if (keepOnSurface && feet < world.GetSurfaceY(cellX, cellZ)) continue;

        // Growing the list can move all units in memory, so the reference is taken after it, and
        // pointers to units held from before the call may no longer be valid.
        if (slot == units.size()) units.emplace_back();
        HordeUnit& unit = units[slot];
        // A reused slot still holds the state of the unit that left it, so everything is reset
        // first.
        unit = HordeUnit{};
        unit.speciesIndex = speciesIndex;
        unit.position = {x, static_cast<float>(feet), z};
        // The x difference comes first, so yaw 0 faces +z and the unit looks toward the origin.
        unit.yaw = std::atan2(origin.x - x, origin.z - z);
        // Maps the draw from 0..1 to -1..1: a jitter of 0.1 gives between 0.9 and 1.1 times the
        // species' speed.
        unit.speed = kind.speed * (1.0f + (2.0f * Draw() - 1.0f) * rules.speedJitter);
        const bool boss = kind.boss.present;
        // A boss has a fixed rank and skips the veteran draw, so it uses one random number fewer
        // than other units.
        std::uint8_t rank = kHordeBossRank;
        if (!boss) rank = Draw() < rules.veteranChance ? kHordeVeteranRank : 0;
        unit.stats = game::ScaledCreatureStats(kind.stats, level, rank, Rules(), boss, Challenge());
        if (boss && difficultyProbe.enabled) {
            const game::CurrentChallengeRules& factors = Challenge();
            LogPrintf("SONDA dificultad: sale el jefe %s en la horda, nivel %d: vida %.0f, daño %.1f (dificultad: vida "
                      "x%.2f, daño x%.2f)",
                      kind.id.c_str(), unit.stats.level, static_cast<double>(unit.stats.maxHealth),
                      static_cast<double>(unit.stats.damage), static_cast<double>(factors.bossHealth),
                      static_cast<double>(factors.bossDamage));
        }
        SizeUnit(unit, kind, boss ? kind.boss.scale : (rank == kHordeVeteranRank ? kVeteranScale : 1.0f));
        unit.range = RangedReach(kind);
        // With no variants the default stays, which also avoids a modulo by zero. With 3 variants
        // a draw of 0.5 gives floor(1.5) = 1; the modulo keeps a product rounded up to 3 in range.
        const std::uint32_t variants = VariantCount(kind);
        if (variants > 0)
            unit.variant = static_cast<std::int32_t>(static_cast<std::uint32_t>(std::floor(Draw() * variants)) %
                                                     variants);
        // Random starting values keep units spawned together from running their timers in step.
        unit.coolDown = Draw() * (unit.range > 0.0f ? rules.rangedInterval : rules.attackInterval);
        unit.lightTimer = Draw() * kLightSampleSeconds;
        unit.sightTimer = Draw() * kSightCheckSeconds;
        unit.id = idPrefix | static_cast<std::int32_t>(slot);
        unit.groupId = groupId;
        unit.gone = 0;
        ++livingCount;
        ++made;
    }
    // Reached even when no unit was made, though not by the early returns above.
    floorValid = 0;
    return made;
}

std::int32_t HordeSystem::SpawnHordeAhead(const World& world, const std::vector<game::CreatureSpecies>& speciesTable,
                                          const game::CombatRules* rulesOfCombat, const Vector3& origin,
                                          const Vector3& direction, std::int32_t definitionIndex, std::int32_t level,
                                          std::int32_t count)
{
    float dx = direction.x;
    float dz = direction.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    // Only the horizontal part counts: (3, y, 4) becomes (0.6, 0.8). A nearly vertical direction
    // has no usable heading and falls back to +z rather than dividing by almost zero.
    if (length > 0.001f) {
        dx /= length;
        dz /= length;
    } else {
        dx = 0.0f;
        dz = 1.0f;
    }
    const Vector3 centre{origin.x + rules.spawnDistance * dx, origin.y, origin.z + rules.spawnDistance * dz};
    // Group 0 leaves the units ungrouped, and flags 0 keeps both the surface rule and the body
    // test on.
    return SpawnHorde(world, speciesTable, rulesOfCombat, centre, rules.spawnSpread, origin, definitionIndex, level,
                      count, 0, 0);
}

std::int32_t HordeSystem::ReturnStragglers(std::int32_t groupId, const World& world, const Vector3& centre,
                                           float radius)
{
    // Units without a group carry 0, so this stops them from all being gathered up.
    if (groupId == 0) return 0;
    std::int32_t moved = 0;
    const std::int32_t baseHeight = FeetRowOf(centre.y);
    for (HordeUnit& unit : units) {
        if (unit.gone != 0 || unit.groupId != groupId) continue;
        // A unit that finds no floor in its tries stays where it is and is not counted. The floor
        // is looked for within 4 rows of the centre's height, against 16 when spawning.
        for (std::int32_t attempt = 0; attempt < kStragglerTries; ++attempt) {
            const float angle = Draw() * kTwoPi;
            const float distance = std::sqrt(Draw()) * radius;
            const float x = centre.x + std::cos(angle) * distance;
            const float z = centre.z + std::sin(angle) * distance;
            const std::int32_t feet =
                FindHordeSpawnHeight(world, BlockOf(x),
                                     BlockOf(z), baseHeight, kStragglerSearch,
                                     kStragglerSearch);
            if (feet == kNoHordeFloor) continue;
            unit.position = {x, static_cast<float>(feet), z};
            // Old motion is dropped so the unit does not arrive still pushed or falling.
            unit.velocity = {};
            unit.knockback = {};
            unit.fallSpeed = 0.0f;
            ++moved;
            break;
        }
    }
    return moved;
}

std::int32_t HordeSystem::PromoteGroupUnit(std::int32_t groupId, const std::vector<game::CreatureSpecies>& speciesTable,
                                           const game::CombatRules* rulesOfCombat, std::uint8_t rank, float scale)
{
    HordeUnit* chosen = nullptr;
    for (HordeUnit& unit : units) {
        if (unit.gone != 0 || unit.groupId != groupId || unit.speciesIndex < 0 ||
            static_cast<std::size_t>(unit.speciesIndex) >= speciesTable.size())
            continue;
        // Takes the first melee unit, or the first ranged one if the group has no melee: ranges 8,
        // 0, 0 choose the second unit. Once a melee unit is held, nothing replaces it.
        if (chosen == nullptr || (chosen->range > 0.0f && unit.range <= 0.0f)) chosen = &unit;
    }
    if (chosen == nullptr) return 0;
    const game::CreatureSpecies& kind = speciesTable[static_cast<std::size_t>(chosen->speciesIndex)];
    // Unlike SpawnHorde, rules passed here serve this call only and are not stored.
    const game::CombatRules& statRules = rulesOfCombat != nullptr ? *rulesOfCombat : Rules();
    // The whole stats block is replaced, with only the level carried over, raised to 1 if lower.
    chosen->stats = game::ScaledCreatureStats(kind.stats, std::max(chosen->stats.level, 1), rank, statRules,
                                              kind.boss.present, Challenge());
    SizeUnit(*chosen, kind, scale);
    return chosen->id;
}

}  // namespace creatures
