// Base stats of creatures and the player and creature loot by danger zone, with the readers of
// player/stats.json, world/zone_loot.json and the stats and loot sections of a creature file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/json_value.h"
#include "rules/rule_values.h"

namespace game {

struct ItemRegistry;

// The "stats" section of a creature file, and the player's base stats.
struct BaseStats {
    float health = 30.0f;
    float armor = 0.0f;
    float damage = 5.0f;
    float regen = 0.0f;  // health per second
    std::int32_t level = 1;
};

// What the player starts from before player/stats.json is read: the defaults.
inline constexpr BaseStats kPlayerBaseStats{};

// One entry of a creature's "loot" list: an item with a count range and a chance (0..1); named
// apart from the chest tables' entries, which the content side keeps.
struct CreatureLootEntry {
    std::uint16_t item = 0xFFFF;
    std::uint16_t min = 1;
    std::uint16_t max = 1;
    float chance = 1.0f;
};

using LootList = std::vector<CreatureLootEntry>;

// The ranges the readers of a creature's "stats" and "loot" take; another value is a problem
// line and keeps the default.
inline constexpr double kLeastCreatureHealth = 1;
inline constexpr double kMostCreatureStat = 1000000;
inline constexpr std::int32_t kLeastCreatureLevel = 1;
inline constexpr std::int32_t kMostCreatureLevel = 500;
inline constexpr std::int32_t kMostLootCount = 999;
inline constexpr double kMostLootChance = 1;

// Loot by how deep in the danger zones a creature dies: one element per zone,
// in ascending order of the zone's highest level.
struct ZoneLoot {
    std::vector<std::int32_t> maxLevels;
    std::vector<LootList> loot;
    std::vector<LootList> always;
};

// Reads player/stats.json's "stats" over the caller's defaults (kPlayerBaseStats).
void LoadPlayerStats(const std::string& path, BaseStats& stats, ProblemList& problems);
// Empties `zones`, then reads world/zone_loot.json into it.
void LoadZoneLoot(const std::string& path, const ItemRegistry& items, ZoneLoot& zones, ProblemList& problems);

}  // namespace game

// Reads a "stats" object: health, armor, damage, regen and level, each keeping
// its value on a fault; lines open with `prefix`.
void ParseCreatureStats(const data::JsonValue& value, game::BaseStats& stats, std::string_view prefix,
                        game::ProblemList& problems);
// Appends the valid entries of a "loot" list to `loot`; an entry naming no item
// of the registry is dropped with one line.
void ParseLootSection(const data::JsonValue& value, const game::ItemRegistry& items, game::LootList& loot,
                      std::string_view prefix, game::ProblemList& problems);
