/*
 * Turns a unique's death into a lasting record: the region and day go into the rules' defeat
 * table, the table is copied into the world record, and the local player is told. The region comes
 * from a note kept per species name when the unique entered the world, so one that wandered before
 * dying still counts where it appeared. KeepUniqueDefeat is the silent half and does not check the
 * species; RecordSessionUniqueDefeat adds the checks and the message.
 */
#include "session/play/uniques/unique_defeats.h"

#include <cstdio>

#include "core/translation.h"
#include "models/assets/model_assets.h"
#include "saves/world_info.h"
#include "session/play/gameplay/uniques/unique_places.h"
#include "session/state/gameplay/uniques/unique_rules.h"
#include "session/state/gameplay/uniques/unique_triggers.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/opening/session_world.h"
#include "session/state/rules/session_rule_state.h"

void RecordSessionUniqueDefeat(const UniqueDefeatRecords& records, std::int32_t speciesIndex, const Vector3& place)
{
    if (records.models == nullptr || speciesIndex < 0)
        return;
    const std::vector<game::CreatureSpecies>& species = Species(*records.models);
    if (static_cast<std::size_t>(speciesIndex) >= species.size())
        return;
    const game::CreatureSpecies& fallen = species[static_cast<std::size_t>(speciesIndex)];
    if (!fallen.unique.valid)
        return;
    KeepUniqueDefeat(records.rules, records.world, fallen.id, place);
    const std::string& name = fallen.name.empty() ? fallen.id : fallen.name;
    PushHudMessage(records.messages, TranslateString(UniqueDefeatText(name, records.rules.uniqueRules.respawnDays)));
}

void KeepUniqueDefeat(SessionRuleState& rules, SessionWorld& world, std::string_view speciesId, const Vector3& place)
{
    // The copy into the world record comes last, since it mirrors the table and would otherwise
    // lack this defeat.
    const game::UniqueRegion cell = DefeatRegion(world.incursions.regions, speciesId, place, rules.uniqueRules);
    game::RecordUniqueDefeat(rules.uniques.defeats, speciesId, cell, world.clock.Day());
    WriteUniqueDefeats(rules.uniques, world.info);
}

void RememberCreatureRegion(std::vector<CreatureRegion>& regions, std::string_view name, const Vector3& point,
                            const game::UniqueRules& rules)
{
    const std::uint64_t region = game::UniqueRegionKey(game::UniqueRegionCell(point.x, point.z, rules));
    for (CreatureRegion& entry : regions) {
        // One entry per name: a later arrival overwrites the earlier region, so DefeatRegion can
        // stop at its first match.
        if (entry.name == name) {
            entry.region = region;
            return;
        }
    }
    regions.push_back({std::string(name), region});
}

game::UniqueRegion DefeatRegion(std::span<const CreatureRegion> regions, std::string_view speciesId,
                                const Vector3& place, const game::UniqueRules& rules)
{
    for (const CreatureRegion& entry : regions) {
        // The low 32 bits hold the first coordinate and the high 32 the second; the casts restore
        // negative cells, so 0x00000002FFFFFFFF gives {-1, 2}.
        if (entry.name == speciesId)
            return {static_cast<std::int32_t>(static_cast<std::uint32_t>(entry.region)),
                    static_cast<std::int32_t>(static_cast<std::uint32_t>(entry.region >> 32))};
    }
    return game::UniqueRegionCell(place.x, place.z, rules);
}

void WriteUniqueDefeats(const game::UniqueTable& table, WorldInfo& info)
{
    // Rebuilt from nothing, so entries no longer in the table vanish from the record too.
    info.uniquesSlain.clear();
    for (const game::UniqueDefeat& defeat : table.defeats)
        info.uniquesSlain.push_back({defeat.speciesId, defeat.cellX, defeat.cellZ, defeat.day});
}

std::string UniqueDefeatText(const std::string& name, float respawnDays)
{
    char days[32];
    // Rounds to whole days: 6.6 is shown as 7.
    std::snprintf(days, sizeof(days), "%.0f", static_cast<double>(respawnDays));
    return "¡Has derrotado a " + name + "! Volverá en " + days + " días o con la Luna Carmesí";
}
