// A unique monster's defeat: kept per region with the day, written into the world record so the
// next save keeps it, and announced.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/vector_math.h"
#include "session/play/gameplay/uniques/unique_calendar.h"
#include "session/state/gameplay/events/incursion_state.h"

struct HudMessageList;
struct ModelAssets;
struct SessionRuleState;
struct SessionWorld;

namespace game {
struct UniqueRules;
struct UniqueTable;
}  // namespace game
struct WorldInfo;

// What a defeat reads (the species, the day) and writes (the rules' table, the world record,
// the messages).
struct UniqueDefeatRecords {
    SessionRuleState& rules;
    SessionWorld& world;
    HudMessageList& messages;
    const ModelAssets* models = nullptr;
};

// The defeat of the species at its index in the species table, fallen at `place`. Nothing for a
// species without a valid unique section.
void RecordSessionUniqueDefeat(const UniqueDefeatRecords& records, std::int32_t speciesIndex, const Vector3& place);

// The defeat of the species by its id, fallen at `place`, kept in the rules' table and the world
// record without a word: a kill another player made far away.
void KeepUniqueDefeat(SessionRuleState& rules, SessionWorld& world, std::string_view speciesId, const Vector3& place);

// The creature of that name came into the world at the point: its region replaces the one
// remembered for the name, or is added.
void RememberCreatureRegion(std::vector<CreatureRegion>& regions, std::string_view name, const Vector3& point,
                            const game::UniqueRules& rules);

// The region a defeat of the species is kept by: where it came into the world when that is
// remembered, else where it fell.
game::UniqueRegion DefeatRegion(std::span<const CreatureRegion> regions, std::string_view speciesId,
                                const Vector3& place, const game::UniqueRules& rules);

// The world record's list of slain uniques, as the table holds them.
void WriteUniqueDefeats(const game::UniqueTable& table, WorldInfo& info);

// "¡Has derrotado a <name>! Volverá en <days> días o con la Luna Carmesí".
std::string UniqueDefeatText(const std::string& name, float respawnDays);
