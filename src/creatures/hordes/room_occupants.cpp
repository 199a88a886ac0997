// The occupants a dungeon room puts into the world when a player enters it: the boss of a boss
// room, then the room's horde, sized by the room's level and the horde rules' room cap.
#include <algorithm>
#include <cmath>
#include <string>

#include "creatures/hordes/encounter_start.h"
#include "creatures/hordes/horde_system.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"

namespace creatures {

namespace {

constexpr std::int32_t kNormalPlacement = 0;
// No surface rule and no clearance test: the last try to get a boss out at all.
constexpr std::int32_t kForcedPlacement = kHordeSpawnAnyDepth | kHordeSpawnNoClearance;
constexpr float kForcedRadius = 4.0f;
constexpr float kBossNearShare = 0.3f;
constexpr float kBossNearLeast = 1.0f;
constexpr float kBossWideLeast = 2.0f;
constexpr float kHordeLeast = 1.5f;

// Flyers and swimmers come as one creature; a walker only when its boss section has phases
// (a walker without them is played by its "boss:" horde unit).
bool ComesAsCreature(const game::CreatureSpecies& kind)
{
    if (kind.movementType != game::MovementType::kGround) return true;
    return kind.boss.present && !kind.boss.phases.empty();
}

float BossScale(const game::CreatureSpecies& kind) { return kind.boss.present ? kind.boss.scale : 1.0f; }

}  // namespace

std::int32_t HordeSystem::SpawnRoomOccupants(const World& world, const std::vector<game::CreatureSpecies>& speciesTable,
                                             const game::CombatRules* rulesOfCombat, const EncounterStart& encounter,
                                             const Vector3& target, std::int32_t groupId, bool& hordeMissing,
                                             CreatureWorld* creatureWorld, std::int32_t* bossId)
{
    if (bossId != nullptr) *bossId = 0;
    std::int32_t placed = 0;
    const Vector3 centre{encounter.centreX, encounter.floorY, encounter.centreZ};
    const std::int32_t level = encounter.zoneLevel;

    if (encounter.isBoss != 0 && !encounter.boss.empty()) {
        const std::int32_t bossHorde = FindHorde(std::string(kBossHordePrefix) + encounter.boss);
        const std::int32_t speciesIndex = game::FindCreatureSpecies(speciesTable, encounter.boss);
        bool spawned = false;
        if (creatureWorld != nullptr && bossId != nullptr && speciesIndex >= 0 &&
            ComesAsCreature(speciesTable[static_cast<std::size_t>(speciesIndex)])) {
            const game::CreatureSpecies& kind = speciesTable[static_cast<std::size_t>(speciesIndex)];
            const float yaw = std::atan2(target.x - centre.x, target.z - centre.z);
            *bossId = creatureWorld->SpawnCreature(speciesTable, world, static_cast<std::uint32_t>(speciesIndex),
                                                   centre, yaw, level, BossScale(kind), false);
            spawned = *bossId != 0;
            if (spawned) ++placed;
        }
        // Nearby first, then wider, then forced in beside the target.
        if (!spawned && bossHorde >= 0) {
            std::int32_t unit = SpawnHorde(world, speciesTable, rulesOfCombat, centre,
                                           std::max(encounter.radius * kBossNearShare, kBossNearLeast), target,
                                           bossHorde, level, 1, groupId, kNormalPlacement);
            if (unit == 0)
                unit = SpawnHorde(world, speciesTable, rulesOfCombat, centre,
                                  std::max(encounter.radius - 1.0f, kBossWideLeast), target, bossHorde, level, 1,
                                  groupId, kNormalPlacement);
            if (unit == 0)
                unit = SpawnHorde(world, speciesTable, rulesOfCombat, target, kForcedRadius, centre, bossHorde, level,
                                  1, groupId, kForcedPlacement);
            placed += unit;
        }
    }

    const std::int32_t horde = FindHorde(encounter.faction);
    hordeMissing = horde < 0;
    if (horde < 0) return placed;
    std::int32_t count = std::min(std::max(static_cast<std::int32_t>(rules.roomCap), 1),
                                  UnitLevelCurve(rules.countByLevel, definitions[static_cast<std::size_t>(horde)], level));
    if (encounter.isBoss != 0) count = static_cast<std::int32_t>(std::ceil(static_cast<float>(count) * rules.bossEscort));
    return placed + SpawnHorde(world, speciesTable, rulesOfCombat, centre, std::max(encounter.radius - 1.0f, kHordeLeast),
                               target, horde, level, count, groupId, kNormalPlacement);
}

}  // namespace creatures
