/*
 * Turns the JSON for base stats and loot into plain records, keeping what is valid and adding a
 * problem line for what is not. The two file loaders share one read step, then hand their sections
 * to the stats and loot parsers at the end, which take any JSON value and a prefix and so serve
 * other callers too. Nothing here stops a load: a bad number keeps its default, and a bad entry or
 * zone is dropped alone.
 */
#include "rules/stats_loot.h"

#include "content/item_registry.h"

namespace game {
namespace {

constexpr std::string_view kStatsFallback = "; estadísticas por defecto";
constexpr std::string_view kZoneFallback = "; sin botín por zona";

// Read and parse failures of these two files share one form: the name, the line
// and column (0 for a read failure), the message and the fallback.
bool ReadStatsFile(const std::string& path, std::string_view fallback, data::JsonValue& root,
                   ProblemList& problems)
{
    data::JsonError error;
    switch (ReadRuleFile(path, root, error)) {
    case RuleFileRead::kMissing:
        // A missing file adds no line: the caller keeps its defaults, which is a normal case and
        // not a fault.
        return false;
    case RuleFileRead::kUnreadable:
        error.line = 0;
        error.column = 0;
        error.message = "no se pudo leer";
        problems.push_back(FormatRuleParseProblem(path, error, fallback));
        return false;
    case RuleFileRead::kUnparsable:
        problems.push_back(FormatRuleParseProblem(path, error, fallback));
        return false;
    // A document that is not an object counts as read too; the callers then look for their section
    // in it.
    case RuleFileRead::kNotObject:
    case RuleFileRead::kRead:
        return true;
    }
    return false;
}

}  // namespace

void LoadPlayerStats(const std::string& path, BaseStats& stats, ProblemList& problems)
{
    data::JsonValue root;
    if (!ReadStatsFile(path, kStatsFallback, root, problems)) {
        return;
    }
    // Values are written over what `stats` already holds, so the caller must fill in the defaults
    // first. A file without the section leaves them as they are.
    if (const data::JsonValue* section = root.Find("stats")) {
        ParseCreatureStats(*section, stats, path, problems);
    }
}

void LoadZoneLoot(const std::string& path, const ItemRegistry& items, ZoneLoot& zones, ProblemList& problems)
{
    // Cleared before the read, so a missing or broken file leaves no zones instead of those from
    // an earlier load.
    zones = ZoneLoot{};
    data::JsonValue root;
    if (!ReadStatsFile(path, kZoneFallback, root, problems)) {
        return;
    }
    const data::JsonValue* list = root.Find("zones");
    if (list == nullptr || list->kind != data::kJsonArray) {
        problems.push_back(path + ": falta 'zones' (una lista [{\"maxLevel\": ..., \"loot\": [...]}])");
        return;
    }
    // Starts below the lowest level allowed, 1, so the first zone passes. With levels 10, 10 and
    // 20 the second zone is dropped with a line and the third is kept, since a dropped zone does
    // not move this mark.
    std::int32_t highest = 0;
    for (std::size_t i = 0; i < list->values.size(); ++i) {
        const data::JsonValue& zone = list->values[i];
        const std::string prefix = path + ": zones[" + std::to_string(i) + "]";
        // Used when the zone gives no usable level. As 500 is also the upper bound, no later zone
        // can be higher, so such a zone has to be the last.
        std::int32_t maxLevel = 500;
        ReadRuleInteger(zone, "maxLevel", 1, 500, maxLevel, prefix, problems);
        if (maxLevel <= highest) {
            problems.push_back(prefix + ": 'maxLevel' debe ir de menor a mayor");
            continue;
        }
        highest = maxLevel;
        LootList loot;
        LootList always;
        if (const data::JsonValue* value = zone.Find("loot")) {
            ParseLootSection(*value, items, loot, prefix, problems);
        }
        if (const data::JsonValue* value = zone.Find("always")) {
            ParseLootSection(*value, items, always, prefix + ".always", problems);
        }
        // The three lists grow together, after both sections are parsed, so one index means the
        // same zone in each. A zone with no valid loot is still added with empty lists, which
        // keeps its level range in place.
        zones.maxLevels.push_back(maxLevel);
        zones.loot.push_back(std::move(loot));
        zones.always.push_back(std::move(always));
    }
}

}  // namespace game

void ParseCreatureStats(const data::JsonValue& value, game::BaseStats& stats, std::string_view prefix,
                        game::ProblemList& problems)
{
    if (value.kind != data::kJsonObject) {
        problems.push_back(std::string(prefix) + ": 'stats' debe ser un objeto");
        return;
    }
    using game::kMostCreatureStat;
    // Each field is read on its own, so one bad value does not discard the others. Health alone
    // among these stats has a lower bound above 0.
    game::ReadRuleNumber(value, "health", game::kLeastCreatureHealth, kMostCreatureStat, stats.health, prefix,
                         problems);
    game::ReadRuleNumber(value, "armor", 0, kMostCreatureStat, stats.armor, prefix, problems);
    game::ReadRuleNumber(value, "damage", 0, kMostCreatureStat, stats.damage, prefix, problems);
    game::ReadRuleNumber(value, "regen", 0, kMostCreatureStat, stats.regen, prefix, problems);
    game::ReadRuleInteger(value, "level", game::kLeastCreatureLevel, game::kMostCreatureLevel, stats.level, prefix,
                          problems);
}

void ParseLootSection(const data::JsonValue& value, const game::ItemRegistry& items, game::LootList& loot,
                      std::string_view prefix, game::ProblemList& problems)
{
    if (value.kind != data::kJsonArray) {
        problems.push_back(std::string(prefix) + ": 'loot' debe ser una lista [{\"item\": ..., \"min\": ..., " +
                           "\"max\": ..., \"chance\": ...}]");
        return;
    }
    for (std::size_t i = 0; i < value.values.size(); ++i) {
        const data::JsonValue& element = value.values[i];
        const std::string elementPrefix = std::string(prefix) + ": loot[" + std::to_string(i) + "]";
        if (element.kind != data::kJsonObject) {
            problems.push_back(elementPrefix + " debe ser un objeto");
            continue;
        }
        const data::JsonValue* name = element.Find("item");
        // A name that is absent, not a string or unknown to the registry ends up as kNoItem, so
        // one test below covers all three.
        const std::uint16_t item =
            name != nullptr && name->kind == data::kJsonString ? items.FindByName(name->text) : game::kNoItem;
        if (item == game::kNoItem) {
            const std::string shown = name != nullptr ? name->text : std::string();
            problems.push_back(elementPrefix + ": el objeto '" + shown + "' no existe");
            continue;
        }
        std::int32_t min = 1;
        game::ReadRuleInteger(element, "min", 0, game::kMostLootCount, min, elementPrefix, problems);
        // Starts from the minimum just read, which is why `min` comes first. An entry with only
        // "min": 3 gives exactly 3, and one with only "max": 4 gives 1 to 4.
        std::int32_t max = min;
        game::ReadRuleInteger(element, "max", 0, game::kMostLootCount, max, elementPrefix, problems);
        if (max < min) {
            problems.push_back(elementPrefix + ": 'max' no puede ser menor que 'min'");
            // The entry is kept with a fixed count instead of being dropped: "min": 5 with "max":
            // 2 adds a line and gives 5. Stored entries therefore have max at or above min.
            max = min;
        }
        float chance = 1.0f;
        game::ReadRuleNumber(element, "chance", 0, game::kMostLootChance, chance, elementPrefix, problems);
        // Both counts lie between 0 and kMostLootCount, 999, so the casts to 16 bits lose nothing.
        // Entries are appended and duplicates are not merged, so an item listed twice stays as two
        // entries with their own chances.
        loot.push_back({item, static_cast<std::uint16_t>(min), static_cast<std::uint16_t>(max), chance});
    }
}
