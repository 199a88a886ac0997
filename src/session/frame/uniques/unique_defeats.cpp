/*
 * Records the defeat of unique creatures and tells the player about it. Each kill is checked
 * against the species table, and only a species with valid unique data goes on. Its defeat is
 * entered by species, region and day, the whole table is copied into the world's info, and a
 * message is queued.
 */
#include "session/frame/uniques/unique_defeats.h"

#include <cstdio>

#include "core/translation.h"
#include "models/assets/model_assets.h"
#include "rules/hit_resolution.h"
#include "saves/world_info.h"
#include "session/frame/game_session.h"
#include "session/play/gameplay/uniques/unique_places.h"
#include "session/state/gameplay/uniques/unique_rules.h"
#include "session/state/gameplay/uniques/unique_triggers.h"
#include "session/state/hud/hud_messages.h"

void RecordSessionUniqueDefeat(GameSession& session, std::int32_t speciesIndex, const Vector3& place)
{
    if (session.app.models == nullptr || speciesIndex < 0)
        return;
    const std::vector<game::CreatureSpecies>& species = Species(*session.app.models);
    // Kills carry a bare species index, so one past the end of the table is ignored rather than
    // read.
    if (static_cast<std::size_t>(speciesIndex) >= species.size())
        return;
    const game::CreatureSpecies& fallen = species[static_cast<std::size_t>(speciesIndex)];
    if (!fallen.unique.valid)
        return;
    const game::UniqueRules& rules = session.rules.uniqueRules;
    // Where it appeared is not remembered yet, so the region is the place of death.
    const game::UniqueRegion cell = game::UniqueRegionCell(place.x, place.z, rules);
    // The table has to be updated before the copy below, or the world's info would lack this
    // defeat.
    game::RecordUniqueDefeat(session.rules.uniques.defeats, fallen.id, cell, session.world.clock.Day());
    WriteUniqueDefeats(session.rules.uniques, session.world.info);
    // A species without a display name is announced by its id.
    const std::string& name = fallen.name.empty() ? fallen.id : fallen.name;
    PushHudMessage(session.panels.hudMessages, TranslateString(UniqueDefeatText(name, rules.respawnDays)));
}

void RecordUniqueDefeatsOfKills(GameSession& session, std::span<const game::KillRecord> kills)
{
    for (const game::KillRecord& kill : kills)
        RecordSessionUniqueDefeat(session, kill.speciesIndex, kill.position);
}

// Rebuilds the list from scratch, so repeated calls add no duplicates and defeats dropped from the
// table vanish here too.
void WriteUniqueDefeats(const game::UniqueTable& table, WorldInfo& info)
{
    info.uniquesSlain.clear();
    for (const game::UniqueDefeat& defeat : table.defeats)
        info.uniquesSlain.push_back({defeat.speciesId, defeat.cellX, defeat.cellZ, defeat.day});
}

std::string UniqueDefeatText(const std::string& name, float respawnDays)
{
    char days[32];
    // Rounds to whole days for the text only: 2.6 reads as 3, while the rule keeps its fraction.
    std::snprintf(days, sizeof(days), "%.0f", static_cast<double>(respawnDays));
    return "¡Has derrotado a " + name + "! Volverá en " + days + " días o con la Luna Carmesí";
}
