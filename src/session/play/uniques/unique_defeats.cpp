#include "session/play/uniques/unique_defeats.h"

#include <cstdio>

#include "core/translation.h"
#include "models/assets/model_assets.h"
#include "rules/hit_resolution.h"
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
    const game::UniqueRules& rules = records.rules.uniqueRules;
    // Where it appeared is not remembered yet, so the region is the place of death.
    const game::UniqueRegion cell = game::UniqueRegionCell(place.x, place.z, rules);
    game::RecordUniqueDefeat(records.rules.uniques.defeats, fallen.id, cell, records.world.clock.Day());
    WriteUniqueDefeats(records.rules.uniques, records.world.info);
    const std::string& name = fallen.name.empty() ? fallen.id : fallen.name;
    PushHudMessage(records.messages, TranslateString(UniqueDefeatText(name, rules.respawnDays)));
}

void RecordUniqueDefeatsOfKills(const UniqueDefeatRecords& records, std::span<const game::KillRecord> kills)
{
    for (const game::KillRecord& kill : kills)
        RecordSessionUniqueDefeat(records, kill.speciesIndex, kill.position);
}

void WriteUniqueDefeats(const game::UniqueTable& table, WorldInfo& info)
{
    info.uniquesSlain.clear();
    for (const game::UniqueDefeat& defeat : table.defeats)
        info.uniquesSlain.push_back({defeat.speciesId, defeat.cellX, defeat.cellZ, defeat.day});
}

std::string UniqueDefeatText(const std::string& name, float respawnDays)
{
    char days[32];
    std::snprintf(days, sizeof(days), "%.0f", static_cast<double>(respawnDays));
    return "¡Has derrotado a " + name + "! Volverá en " + days + " días o con la Luna Carmesí";
}
