/*
 * Turns the two loot JSON files into tier lists whose items are registry indices. Each loader
 * empties its target, has ReadLootFile accept the file as a whole, then descends from tiers to
 * entries. A refused tier or entry is left out with a line in `problems`, while a fault of the
 * whole file ends the load with false. The chest loader has to store its tables before anything
 * that refers to them, because references are accepted only when they name a table already in
 * `chest.tables`.
 */
#include "content/loot_tables.h"

#include <algorithm>
#include <cmath>

#include "content/number_text.h"
#include "core/file_read.h"

namespace game {
namespace {

constexpr std::string_view kDungeonLootName = "dungeon_loot.json";
constexpr std::string_view kChestLootName = "chest_loot.json";
constexpr double kMinTierLevel = 1.0;
constexpr double kMaxTierLevel = 500.0;

std::string Line(std::string_view prefix, std::string_view text)
{
    std::string line(prefix);
    line += text;
    return line;
}

// Takes null so that the result of Find can be passed straight in, without a separate test for a
// missing member.
bool IsText(const data::JsonValue* value)
{
    return value != nullptr && value->kind == data::kJsonString;
}

// Reads, parses and checks a loot file; false (with its line) when it cannot be used.
bool ReadLootFile(const std::string& path, std::string_view name, data::JsonValue& root,
                  std::vector<std::string>& problems)
{
    std::string text;
    if (!ReadTextFile(path, text, kJsonFileCapBytes)) {
        problems.push_back(Line(name, ": no se pudo leer"));
        return false;
    }
    data::JsonError error;
    if (!data::ParseJson(text, root, error)) {
        problems.push_back(Line(name, ": " + error.message));
        return false;
    }
    if (root.kind != data::kJsonObject) {
        problems.push_back(Line(name, ": debe ser un {...}"));
        return false;
    }
    // A missing or non-numeric `format` is let through, and so is any number up to 1; 1.5 or 2 is
    // refused before any content is read.
    const data::JsonValue* format = root.Find("format");
    if (format != nullptr && format->kind == data::kJsonNumber && format->number > 1.0) {
        problems.push_back(Line(name, ": formato más nuevo que el del juego"));
        return false;
    }
    return true;
}

// One entry object; false when it breaks a rule.
bool ReadLootEntry(const data::JsonValue& element, const ItemRegistry& registry, LootEntry& entry)
{
    const data::JsonValue* item = element.Find("item");
    // The lookup is not judged here: a missing item and an unknown name are both caught below,
    // when the registry has no definition for the index.
    entry.item = IsText(item) ? registry.FindByName(item->text) : kNoItem;
    const double chance = element.GetNumber("chance", 1.0);

    // A number n is [n, n]; a pair's non-number counts as 0; anything else is [0, 0].
    double min = 1.0;
    // Without a `count` the entry gives exactly one item, the range [1, 1].
    double max = 1.0;
    if (const data::JsonValue* count = element.Find("count")) {
        if (count->kind == data::kJsonNumber) {
            min = max = count->number;
        } else if (count->kind == data::kJsonArray && count->values.size() == 2) {
            min = count->values[0].NumberOr(0.0);
            max = count->values[1].NumberOr(0.0);
        } else {
            // Zero is below the smallest count, so a `count` of the wrong shape is refused by the
            // range test below and needs no message of its own.
            min = max = 0.0;
        }
    }

    const ItemDefinition* definition = registry.Get(entry.item);
    // The comparisons are written positively and then negated so that a NaN, which fails every
    // comparison, is refused too. The null test must come first because the last test reads the
    // definition. With a largest stack of 20, [2, 20] passes, while [2, 21], [5, 3] and [0, 4] are
    // refused.
    if (definition == nullptr || !(chance > 0.0 && chance <= 1.0) || !(min >= 1.0) || !(min <= max) ||
        !(max <= definition->maxStack)) {
        return false;
    }
    // The bounds lie within 1 to the largest stack, so they fit the 16-bit counts.
    entry.chance = static_cast<float>(chance);
    // Fractions are dropped after the check, so [1.5, 2.9] is stored as 1 to 2. Truncation cannot
    // put the two bounds out of order.
    entry.countMin = static_cast<std::uint16_t>(ClampToInt32(min));
    entry.countMax = static_cast<std::uint16_t>(ClampToInt32(max));
    return true;
}

// Reads a `structures` or `factions` object into `target`: each member names a stored table.
void ReadTableReferences(const data::JsonValue* value, const ChestLoot& chest, LootNameMap<std::string>& target,
                         std::vector<std::string>& problems)
{
    // Both objects are optional: an absent one, or one of another kind, leaves `target` empty
    // without a line.
    if (value == nullptr || value->kind != data::kJsonObject) {
        return;
    }
    // `keys` and `values` run in parallel, so one index gives a member's name and its value.
    for (std::size_t i = 0; i < value->keys.size(); ++i) {
        const std::string& member = value->keys[i];
        const data::JsonValue& table = value->values[i];
        const std::string name = table.kind == data::kJsonString ? table.text : std::string();
        // Testing the name now means that every table name stored in `target` can be found in
        // `chest.tables`; a reference that fails is dropped and the others still count.
        if (chest.tables.find(name) == chest.tables.end()) {
            problems.push_back(Line(kChestLootName, ": '" + member + "' usa la tabla '" + name + "', que no existe"));
            continue;
        }
        target.insert_or_assign(member, name);
    }
}

// `default` or `underwater`: a stored table's name replaces `field`; any other keeps it.
void ReadTableChoice(const data::JsonValue& root, std::string_view key, std::string_view fallback,
                     const ChestLoot& chest, std::string& field, std::vector<std::string>& problems)
{
    // An absent key is looked up under `fallback`, so leaving it out still produces a line when no
    // table of that name was stored.
    const std::string name(root.GetString(key, fallback));
    if (chest.tables.find(name) == chest.tables.end()) {
        problems.push_back(
            Line(kChestLootName, ": la tabla de '" + std::string(key) + "' (" + name + ") no existe"));
        return;
    }
    field = name;
}

}  // namespace

// The kind of `value` is not checked here; the callers in this file pass only arrays. Accepted
// entries keep their file order, and the result may be empty.
std::vector<LootEntry> ParseLootEntries(const data::JsonValue& value, std::string_view prefix,
                                        const ItemRegistry& registry, std::vector<std::string>& problems)
{
    std::vector<LootEntry> entries;
    for (const data::JsonValue& element : value.values) {
        // ReadLootEntry sets `item` before its checks, so a refused entry is partly filled; it is
        // dropped at the end of this pass.
        LootEntry entry;
        if (ReadLootEntry(element, registry, entry)) {
            entries.push_back(entry);
            continue;
        }
        // The name is fetched again from the JSON because the entry holds only an index, and the
        // message has to show what was written.
        const data::JsonValue* item = element.Find("item");
        const std::string written = IsText(item) ? item->text : std::string();
        problems.push_back(
            Line(prefix, ": objeto '" + written + "' desconocido, o probabilidad/cantidad fuera de rango"));
    }
    return entries;
}

std::vector<LootTier> ParseLootTiers(const data::JsonValue& value, std::string_view prefix,
                                     const ItemRegistry& registry, std::vector<std::string>& problems)
{
    std::vector<LootTier> tiers;
    for (const data::JsonValue& element : value.values) {
        // A tier that is not an object has no maxLevel.
        const data::JsonValue* maxLevel = element.Find("maxLevel");
        // The range is tested on the double, before narrowing: 500.5 is refused, not cut down to
        // 500, while 12.9 passes and is stored as 12.
        if (maxLevel == nullptr || !IsNumberWithin(*maxLevel, kMinTierLevel, kMaxTierLevel)) {
            problems.push_back(Line(prefix, ": 'maxLevel' de 1 a 500"));
            continue;
        }
        const data::JsonValue* items = element.Find("items");
        if (items == nullptr || items->kind != data::kJsonArray) {
            problems.push_back(Line(prefix, ": un tramo sin 'items'"));
            continue;
        }
        LootTier tier;
        tier.maxLevel = ClampToInt32(maxLevel->number);
        // A tier stays even when all its entries were refused. It then still covers its levels,
        // giving nothing, and still makes the list count as non-empty.
        tier.entries = ParseLootEntries(*items, prefix, registry, problems);
        tiers.push_back(std::move(tier));
    }
    // PickLootTier takes the first tier that reaches the level, so the list must ascend. The sort
    // is stable so that, of two tiers with the same maxLevel, the one written first in the file is
    // found first: 30, 10, 30 becomes 10, then the two 30s in file order.
    std::stable_sort(tiers.begin(), tiers.end(),
                     [](const LootTier& a, const LootTier& b) { return a.maxLevel < b.maxLevel; });
    return tiers;
}

bool LoadDungeonLoot(std::vector<LootTier>& tiers, const std::string& path, const ItemRegistry& registry,
                     std::vector<std::string>& problems)
{
    // Cleared before the read, so a failed load leaves no tiers instead of those of an earlier
    // load.
    tiers.clear();
    data::JsonValue root;
    if (!ReadLootFile(path, kDungeonLootName, root, problems)) {
        return false;
    }
    const data::JsonValue* list = root.Find("tiers");
    if (list == nullptr || list->kind != data::kJsonArray) {
        problems.push_back(Line(kDungeonLootName, ": falta 'tiers'"));
        return false;
    }
    tiers = ParseLootTiers(*list, kDungeonLootName, registry, problems);
    return !tiers.empty();
}

bool LoadChestLoot(ChestLoot& chest, const std::string& path, const ItemRegistry& registry,
                   std::vector<std::string>& problems)
{
    // The four maps are emptied before the read, so after a failure no old reference remains. The
    // default and underwater names are not reset here.
    chest.tables.clear();
    chest.structureTables.clear();
    chest.factionTables.clear();
    chest.exclusive.clear();
    data::JsonValue root;
    if (!ReadLootFile(path, kChestLootName, root, problems)) {
        return false;
    }

    // A missing `tables` and one that is not an object both skip the loop and end at the empty
    // check below.
    if (const data::JsonValue* tables = root.Find("tables"); tables != nullptr && tables->kind == data::kJsonObject) {
        for (std::size_t i = 0; i < tables->keys.size(); ++i) {
            const std::string& name = tables->keys[i];
            const data::JsonValue& list = tables->values[i];
            if (list.kind != data::kJsonArray) {
                problems.push_back(Line(kChestLootName, ": la tabla '" + name + "' debe ser una lista de tramos"));
                continue;
            }
            // The prefix carries the table's name, so a fault inside the table "ruin" begins with
            // "chest_loot.json (ruin)". The temporary string outlives the call, and the returned
            // tiers do not refer to it.
            std::vector<LootTier> tiers =
                ParseLootTiers(list, std::string(kChestLootName) + " (" + name + ")", registry, problems);
            // A table without tiers is not stored, so whoever finds a table here can count on at
            // least one tier. References to it are then reported as naming no table.
            if (!tiers.empty()) {
                chest.tables.insert_or_assign(name, std::move(tiers));
            }
        }
    }
    if (chest.tables.empty()) {
        problems.push_back(Line(kChestLootName, ": falta 'tables'"));
        return false;
    }

    // These four calls search `chest.tables`, so they must stay after the loop that fills it.
    ReadTableReferences(root.Find("structures"), chest, chest.structureTables, problems);
    ReadTableReferences(root.Find("factions"), chest, chest.factionTables, problems);
    ReadTableChoice(root, "default", "ruin", chest, chest.defaultTable, problems);
    ReadTableChoice(root, "underwater", "shipwreck", chest, chest.underwaterTable, problems);

    // This part is optional, and a member that is not a list is passed over without a line.
    if (const data::JsonValue* exclusive = root.Find("exclusive");
        exclusive != nullptr && exclusive->kind == data::kJsonObject) {
        for (std::size_t i = 0; i < exclusive->keys.size(); ++i) {
            const std::string& key = exclusive->keys[i];
            const data::JsonValue& list = exclusive->values[i];
            if (list.kind != data::kJsonArray) {
                continue;
            }
            // Exclusive loot has no tiers: its entries are stored directly and do not depend on a
            // level.
            std::vector<LootEntry> entries =
                ParseLootEntries(list, std::string(kChestLootName) + " (exclusive " + key + ")", registry, problems);
            if (!entries.empty()) {
                chest.exclusive.insert_or_assign(key, std::move(entries));
            }
        }
    }
    // Bad references, choices or exclusive entries do not change the result, so a caller that
    // wants to know of them has to look at `problems`.
    return true;
}

}  // namespace game
