/*
 * Picks a plain horde by turn, sizes it and spawns it ahead of the player, then reports it in one
 * line. Boss hordes share the definition list and are told apart only by their id prefix, so turns
 * count plain hordes while spawning needs the index in the whole list. The boss key relies on the
 * same count to find where its own entries start.
 */
#include "session/play/creatures/horde_keys.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "models/assets/model_assets.h"
#include "session/state/app_context.h"
#include "session/state/opening/session_world.h"
#include "world/world.h"

namespace {

constexpr std::string_view kBossHordePrefix = "boss:";
constexpr std::int32_t kBigHordeLevel = 300;

bool IsBossHorde(const creatures::HordeDefinition& definition)
{
    // An id shorter than the prefix gives a shorter piece that cannot match, so it counts as
    // plain.
    return std::string_view(definition.id).substr(0, kBossHordePrefix.size()) == kBossHordePrefix;
}

}  // namespace

std::int32_t PlainHordeCount(const SessionWorld& world)
{
    const creatures::CreatureWorld* creatureWorld = world.creatureWorld.get();
    if (creatureWorld == nullptr) return 0;
    const auto& definitions = creatureWorld->hordes.definitions;
    return static_cast<std::int32_t>(
        std::count_if(definitions.begin(), definitions.end(), [](const auto& d) { return !IsBossHorde(d); }));
}

void ClearSessionHordes(SessionWorld& world)
{
    if (creatures::CreatureWorld* creatureWorld = world.creatureWorld.get()) creatureWorld->hordes.Clear();
}

std::string HordeThrownText(const std::string& name, std::int32_t level, bool levelThreeHundredSize,
                            std::int32_t spawned, std::int32_t standing)
{
    // With 8 spawned and 20 standing, a horde named Lobos at level 12 reads: Horda: Lobos, nivel
    // 12, +8 (20 en pie).
    std::string text = "Horda: " + name + ", nivel " + std::to_string(level);
    if (levelThreeHundredSize) text += " (tamaño de nivel 300)";
    return text + ", +" + std::to_string(spawned) + " (" + std::to_string(standing) + " en pie)";
}

std::string ThrowSessionHorde(const HordeKeyRecords& records, std::int32_t turn, bool levelThreeHundredSize)
{
    creatures::CreatureWorld* creatureWorld = records.world.creatureWorld.get();
    if (creatureWorld == nullptr || records.world.world == nullptr || records.app.models == nullptr) return {};
    creatures::HordeSystem& hordes = creatureWorld->hordes;
    // The turn counts the plain hordes only; the definition index skips the bosses' own.
    std::int32_t index = -1;
    for (std::int32_t i = 0, plain = 0; i < static_cast<std::int32_t>(hordes.definitions.size()); ++i) {
        if (IsBossHorde(hordes.definitions[static_cast<std::size_t>(i)])) continue;
        // With a plain horde, a boss horde and another plain one, turn 1 stops at index 2. A turn
        // below 0 or past the last plain horde leaves -1 and gives an empty line.
        if (plain++ == turn) {
            index = i;
            break;
        }
    }
    if (index < 0) return {};
    const creatures::HordeDefinition& definition = hordes.definitions[static_cast<std::size_t>(index)];
    const World& world = *records.world.world;
    const std::int32_t level = std::max(1, world.ZoneLevelAtPosition(records.playerFeet, false));
    // The big size changes only how many units are asked for; they still spawn at the zone level.
    const std::int32_t count = creatures::HordeSystem::UnitLevelCurve(
        hordes.rules.countByLevel, definition, levelThreeHundredSize ? kBigHordeLevel : level);
    const Vector3 ahead{std::sin(records.yaw), 0.0f, std::cos(records.yaw)};
    const std::int32_t spawned =
        hordes.SpawnHordeAhead(world, Species(*records.app.models), records.app.combatRules, records.playerFeet, ahead,
                               index, level, count);
    const std::string text = HordeThrownText(definition.name, level, levelThreeHundredSize, spawned, hordes.livingCount);
    // The text goes in as an argument, so a percent sign in a horde's name is not read as a
    // format.
    LogPrintf("%s", text.c_str());
    return text;
}
