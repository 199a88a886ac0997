/*
 * Maps a turn to one of the boss hordes that follow the plain ones, finds the species of its first
 * unit and spawns it by how it moves. The plain hordes are counted by id prefix in the horde key
 * code, so the turn works only while the boss definitions stand after all the plain ones. A failed
 * spawn is turned into a line for the player; a success is logged and returns an empty line.
 */
#include "session/play/creatures/boss_keys.h"

#include <algorithm>
#include <cmath>

#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "models/assets/model_assets.h"
#include "session/state/app_context.h"
#include "session/state/opening/session_world.h"
#include "world/world.h"

// The bosses' own hordes come after the plain ones, one per boss species.
std::int32_t BossEntryCount(const SessionWorld& world)
{
    const creatures::CreatureWorld* creatureWorld = world.creatureWorld.get();
    if (creatureWorld == nullptr) return 0;
    // With 12 definitions of which 9 are plain, this gives 3 boss entries, so valid turns are 0 to
    // 2.
    return static_cast<std::int32_t>(creatureWorld->hordes.definitions.size()) - PlainHordeCount(world);
}

std::string BossSpawnFailedText(const game::CreatureSpecies& species)
{
    if (species.movementType == game::MovementType::kWater) return std::string(kNoWaterForBossText) + species.name;
    return std::string(kNoRoomForBossText);
}

std::string SpawnSessionBoss(const HordeKeyRecords& records, std::int32_t turn)
{
    creatures::CreatureWorld* creatureWorld = records.world.creatureWorld.get();
    if (creatureWorld == nullptr || records.world.world == nullptr || records.app.models == nullptr) return {};
    creatures::HordeSystem& hordes = creatureWorld->hordes;
    if (turn < 0 || turn >= BossEntryCount(records.world)) return {};
    const std::int32_t index = PlainHordeCount(records.world) + turn;
    const creatures::HordeDefinition& definition = hordes.definitions[static_cast<std::size_t>(index)];
    const std::vector<game::CreatureSpecies>& table = Species(*records.app.models);
    // A horde without units yields -1, which the range check below turns into an empty result
    // before the table is read.
    const std::int32_t speciesIndex = definition.units.empty() ? -1 : definition.units.front().speciesIndex;
    if (speciesIndex < 0 || speciesIndex >= static_cast<std::int32_t>(table.size())) return {};
    const game::CreatureSpecies& species = table[static_cast<std::size_t>(speciesIndex)];
    const World& world = *records.world.world;
    const std::int32_t level = std::max(1, world.ZoneLevelAtPosition(records.playerFeet, false));

    bool came = false;
    if (species.movementType == game::MovementType::kGround) {
        // Unit vector on the ground plane: yaw 0 faces +z, a positive quarter turn faces +x.
        const Vector3 ahead{std::sin(records.yaw), 0.0f, std::cos(records.yaw)};
        came = hordes.SpawnHordeAhead(world, table, records.app.combatRules, records.playerFeet, ahead, index, level,
                                      1) > 0;
    } else {
        came = creatureWorld->SpawnCreature(table, world, static_cast<std::uint32_t>(speciesIndex), records.playerFeet,
                                            records.yaw, level, species.boss.scale, false) != 0;
    }
    if (!came) return BossSpawnFailedText(species);
    LogPrintf("Jefe: %s, nivel %d", species.id.c_str(), level);
    return {};
}
