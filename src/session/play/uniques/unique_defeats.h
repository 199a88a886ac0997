// A unique monster's defeat: kept per region with the day, written into the world record so the
// next save keeps it, and announced.
#pragma once

#include <span>
#include <string>

#include "core/vector_math.h"

struct HudMessageList;
struct ModelAssets;
struct SessionRuleState;
struct SessionWorld;

namespace game {
struct KillRecord;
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

// Every kill of the frame whose species is a unique.
// The unique monsters' step calls it once «The living world: weather, sound, hordes, incursions, uniques and meteors» lands.
void RecordUniqueDefeatsOfKills(const UniqueDefeatRecords& records, std::span<const game::KillRecord> kills);

// The world record's list of slain uniques, as the table holds them.
void WriteUniqueDefeats(const game::UniqueTable& table, WorldInfo& info);

// "¡Has derrotado a <name>! Volverá en <days> días o con la Luna Carmesí".
std::string UniqueDefeatText(const std::string& name, float respawnDays);
