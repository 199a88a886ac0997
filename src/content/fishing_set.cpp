/*
 * Builds a FishingSet from a folder of JSON files, turning names into registry indices and
 * checking ranges before values are stored. LoadFishing empties the set and passes each file to
 * LoadFishingFile, which reads the rules, fish, treasure, junk and bait drops in that order into
 * the same set. Files therefore add up: lists grow, a later file's rules lie over the earlier
 * ones, and the first fish with a given id stays. Faults become lines in the problem list, and
 * loading goes on with whatever can still be used.
 */
#include "content/fishing_set.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "content/content_ids.h"
#include "content/file_problem.h"
#include "content/number_text.h"
#include "core/file_read.h"

namespace game {
namespace {

constexpr std::size_t kMaxFishIdBytes = 40;
constexpr int kTopFishZone = 6;
constexpr double kMaxFishWeight = 1000.0;
constexpr double kMinStrength = 1.0;
constexpr double kMaxStrength = 100000.0;
constexpr double kHoursInDay = 24.0;
constexpr double kMaxCatchWeight = 10000.0;
constexpr double kMaxCatchCount = 999.0;

// The ranged rule keys, in the order they are read; the first one out of range ends
// the reading of the others.
struct RuleKey {
    std::string_view key;
    // A pointer to member lets one loop check and write any of the float fields, so a new ranged
    // key needs just a table row.
    float FishingRules::*field;
    double min;
    double max;
};

constexpr RuleKey kRuleKeys[] = {
    {"biteSeconds", &FishingRules::biteSeconds, 0.5, 600.0},
    {"biteJitter", &FishingRules::biteJitter, 0.0, 0.95},
    {"wetBonus", &FishingRules::wetBonus, 0.0, 5.0},
    {"goldenBonus", &FishingRules::goldenBonus, 0.0, 5.0},
    {"biteWindowMin", &FishingRules::biteWindowMin, 0.05, 5.0},
    {"castMin", &FishingRules::castMin, 1.0, 100.0},
    {"castMax", &FishingRules::castMax, 1.0, 200.0},
    {"chargeSeconds", &FishingRules::chargeSeconds, 0.1, 10.0},
    {"lift", &FishingRules::lift, 0.1, 50.0},
    {"gravity", &FishingRules::gravity, 0.1, 50.0},
    {"zoneBase", &FishingRules::zoneBase, 0.01, 1.0},
    {"zoneMin", &FishingRules::zoneMin, 0.01, 1.0},
    {"zoneMax", &FishingRules::zoneMax, 0.01, 1.0},
    {"fill", &FishingRules::fill, 0.01, 10.0},
    {"drain", &FishingRules::drain, 0.0, 10.0},
    {"startProgress", &FishingRules::startProgress, 0.01, 0.99},
    {"snapAbove", &FishingRules::snapAbove, 0.5, 1.0},
    {"snapSeconds", &FishingRules::snapSeconds, 0.05, 30.0},
    {"slackBelow", &FishingRules::slackBelow, 0.0, 0.5},
    {"slackSeconds", &FishingRules::slackSeconds, 0.05, 30.0},
    {"fishSpeed", &FishingRules::fishSpeed, 0.01, 10.0},
    {"jerkChance", &FishingRules::jerkChance, 0.0, 20.0},
    {"treasureChance", &FishingRules::treasureChance, 0.0, 1.0},
    {"junkChance", &FishingRules::junkChance, 0.0, 1.0},
};

// The two whole-number rule keys; a bad one fails the rules without a line of its own.
struct ByteRuleKey {
    std::string_view key;
    std::uint8_t FishingRules::*field;
    double min;
    double max;
};

// A jerkZone of 7 is allowed although fish zones end at 6: it turns jerking off for every fish.
// The upper limit of 255 is the most a byte field holds.
constexpr ByteRuleKey kByteRuleKeys[] = {
    {"jerkZone", &FishingRules::jerkZone, 1.0, 7.0},
    {"treasureDepth", &FishingRules::treasureDepth, 1.0, 255.0},
};

// The order must follow FishWeather, because the position in this table is stored as the enum
// value.
constexpr std::string_view kWeatherNames[] = {"any", "wet", "dry"};

bool IsFishId(std::string_view text)
{
    // Biome names in a fish's list go through this check too, so the length limit holds for both.
    return text.size() <= kMaxFishIdBytes && IsValidContentId(text);
}

// A number that equals its floor, within [min, max].
bool IsWholeWithin(double number, double min, double max)
{
    return IsWithin(number, min, max) && std::floor(number) == number;
}

// A member's number, or `fallback` when it is absent or of another kind.
double NumberOr(const data::JsonValue* value, double fallback)
{
    // A value of the wrong kind is not reported: a weight written as "5" in quotes reads as the
    // fallback.
    return value != nullptr && value->kind == data::kJsonNumber ? value->number : fallback;
}

bool IsText(const data::JsonValue* value)
{
    return value != nullptr && value->kind == data::kJsonString;
}

// Reads a file's "rules" over a working copy of the rules in force; the copy is
// applied whole or not at all.
void ApplyRules(const data::JsonValue& value, FishingRules& rules, std::string_view fileName,
                std::vector<std::string>& problems)
{
    // The copy starts from the rules already in force, so a file changes only the keys it names
    // and keeps what earlier files set.
    FishingRules working = rules;
    bool failed = false;

    for (const RuleKey& entry : kRuleKeys) {
        const data::JsonValue* member = value.Find(entry.key);
        // A member that is not a number is passed over like an absent one and does not fail the
        // rules.
        if (member == nullptr || member->kind != data::kJsonNumber) {
            continue;
        }
        if (!IsWithin(member->number, entry.min, entry.max)) {
            problems.push_back(FormatFileProblem(fileName, "'rules." + std::string(entry.key) + "' fuera de rango"));
            failed = true;
            // The break ends only this loop. The keys below are still read, but the failed flag
            // throws the whole working copy away in the end.
            break;
        }
        working.*entry.field = static_cast<float>(member->number);
    }

    for (const ByteRuleKey& entry : kByteRuleKeys) {
        const data::JsonValue* member = value.Find(entry.key);
        if (member == nullptr || member->kind != data::kJsonNumber) {
            continue;
        }
        if (IsWithin(member->number, entry.min, entry.max)) {
            working.*entry.field = static_cast<std::uint8_t>(ClampToInt32(member->number));
        } else {
            failed = true;
        }
    }

    if (const data::JsonValue* hours = value.Find("goldenHours"); hours != nullptr && hours->kind == data::kJsonArray) {
        // A given list replaces the windows instead of adding to them, so an empty array leaves no
        // golden hours. Elements that are not pairs are dropped without a problem line.
        working.goldenHours.clear();
        for (const data::JsonValue& pair : hours->values) {
            if (pair.kind != data::kJsonArray || pair.values.size() != 2) {
                continue;
            }
            // A negative bound is kept, and FishBiteDelay reads such a pair as golden at every
            // hour.
            working.goldenHours.push_back(HourWindow{static_cast<float>(pair.values[0].NumberOr(0.0)),
                                                     static_cast<float>(pair.values[1].NumberOr(0.0))});
        }
    }

    // The list must have one number for each of the six zones; with any other length the
    // experience in force stays. Negative numbers become 0.
    if (const data::JsonValue* xp = value.Find("xpPerZone");
        xp != nullptr && xp->kind == data::kJsonArray && xp->values.size() == kFishZones) {
        for (int zone = 0; zone < kFishZones; ++zone) {
            const double number = xp->values[static_cast<std::size_t>(zone)].NumberOr(0.0);
            working.xpPerZone[zone] = number < 0.0 ? 0 : ClampToInt32(number);
        }
    }

    // These pairs can be compared only after the merge, since a file may set one side alone. A
    // castMin of 30 is within its own range, yet it is refused while castMax is still 25.
    if (failed || working.castMin > working.castMax || working.zoneMin > working.zoneMax) {
        // This line comes in addition to the one for a ranged key, and it is the only one for a
        // bad byte key or a crossed pair.
        problems.push_back(FormatFileProblem(fileName, "'rules' no se aplican"));
        return;
    }
    rules = working;
}

// On false the drop may be half filled, so the caller must discard it.
bool ReadBaitDrop(const data::JsonValue& element, const ItemRegistry& registry, BaitDrop& drop)
{
    const data::JsonValue* item = element.Find("item");
    const data::JsonValue* block = element.Find("block");
    if (!IsText(item) || !IsText(block)) {
        return false;
    }
    drop.item = registry.FindByName(item->text);
    const double chance = NumberOr(element.Find("chance"), 0.0);
    // A missing chance has become 0 and is refused here, so the key is required. The negated
    // comparison also turns away a NaN. The block lookup comes last and fills drop.block.
    if (drop.item == kNoItem || !(chance > 0.0 && chance <= 1.0) || !FindBlockByName(block->text, drop.block)) {
        return false;
    }
    drop.chance = static_cast<float>(chance);
    return true;
}

// An unreadable file, broken JSON, a root that is not an object or a newer format ends the file
// before the set is touched. Later faults leave what was already read in place.
void LoadFishingFile(FishingSet& set, const std::string& path, const ItemRegistry& registry,
                     std::vector<std::string>& problems)
{
    const std::string_view name = ProblemFileName(path);
    std::string text;
    if (!ReadTextFile(path, text, kJsonFileCapBytes)) {
        problems.push_back(FormatFileProblem(name, "no se pudo leer"));
        return;
    }
    data::JsonValue root;
    data::JsonError error;
    const bool parsed = data::ParseJson(text, root, error);
    if (!parsed || root.kind != data::kJsonObject) {
        // A parse error gives its position, as in "name.json:3:14: ..."; a root of the wrong kind
        // has none, so zeros keep the line in the same form.
        const std::string where = parsed ? ":0:0" : ":" + std::to_string(error.line) + ":" + std::to_string(error.column);
        problems.push_back(std::string(name) + where + ": " + (parsed ? "debe ser un {...}" : error.message));
        return;
    }
    // A missing format, or one that is not a number, is accepted like 1.
    if (const data::JsonValue* format = root.Find("format");
        format != nullptr && format->kind == data::kJsonNumber && format->number > 1.0) {
        problems.push_back(FormatFileProblem(name, "formato más nuevo que el del juego"));
        return;
    }

    if (const data::JsonValue* rules = root.Find("rules"); rules != nullptr && rules->kind == data::kJsonObject) {
        ApplyRules(*rules, set.rules, name, problems);
    }

    if (const data::JsonValue* fish = root.Find("fish")) {
        if (fish->kind != data::kJsonArray) {
            problems.push_back(FormatFileProblem(name, "'fish' debe ser una lista"));
            // The file's rules are already applied at this point and stay so; its treasure, junk
            // and bait drops are not read.
            return;
        }
        for (const data::JsonValue& element : fish->values) {
            // A fresh definition for each element is needed, because parsing leaves absent keys at
            // their defaults and appends to the biome list.
            FishDefinition definition;
            std::string message;
            if (!ParseFishDefinition(element, registry, definition, message)) {
                problems.push_back(FormatFileProblem(name, message));
                // A bad fish costs only itself; the rest of the list is still read.
                continue;
            }
            // The search covers fish from earlier files too, so ids stay unique in the whole set
            // and listing order decides which one is kept.
            const bool repeated = std::any_of(set.fish.begin(), set.fish.end(),
                                              [&](const FishDefinition& other) { return other.id == definition.id; });
            if (repeated) {
                problems.push_back(FormatFileProblem(name, "'" + definition.id + "' repetido"));
                continue;
            }
            set.fish.push_back(std::move(definition));
        }
    }

    std::string message;
    // An absent list is a null pointer, which counts as success. A fault in the treasure list
    // skips this file's junk list, while the bait drops below are read in either case.
    if (!ParseCatchList(root.Find("treasure"), registry, set.treasure, "treasure", message)) {
        problems.push_back(FormatFileProblem(name, message));
    } else if (!ParseCatchList(root.Find("junk"), registry, set.junk, "junk", message)) {
        problems.push_back(FormatFileProblem(name, message));
    }

    if (const data::JsonValue* drops = root.Find("baitDrops"); drops != nullptr && drops->kind == data::kJsonArray) {
        for (const data::JsonValue& element : drops->values) {
            BaitDrop drop;
            if (!ReadBaitDrop(element, registry, drop)) {
                // Each bad drop gets its own line and the next ones are still tried, unlike the
                // catch lists, which stop at their first bad element.
                problems.push_back(FormatFileProblem(
                    name, "'baitDrops' con bloque u objeto desconocido o probabilidad fuera de (0, 1]"));
                continue;
            }
            set.baitDrops.push_back(drop);
        }
    }
}

}  // namespace

void LoadFishing(FishingSet& set, const std::string& folder, const ItemRegistry& registry,
                 std::vector<std::string>& problems)
{
    // Clearing first makes a reload replace the set instead of doubling it. It also ends the life
    // of the entries that ChooseCatchEntry pointers refer to, and changes what fish indices mean.
    set.fish.clear();
    set.treasure.clear();
    set.junk.clear();
    set.baitDrops.clear();
    set.rules = FishingRules{};
    for (const std::string& path : ListFiles(folder, "*.json")) {
        LoadFishingFile(set, path, registry, problems);
    }
}

// Checks run key by key and the first fault ends them, leaving the fish partly filled; a false
// result means it must not be used.
bool ParseFishDefinition(const data::JsonValue& value, const ItemRegistry& registry, FishDefinition& fish,
                         std::string& message)
{
    if (value.kind != data::kJsonObject) {
        message = "cada pez debe ser un {...}";
        return false;
    }
    const data::JsonValue* id = value.Find("id");
    if (!IsText(id) || !IsFishId(id->text)) {
        message = "'id' ausente o inválido";
        return false;
    }
    // The id has to be stored before any call to refuse, which quotes it in the message.
    fish.id = id->text;
    auto refuse = [&](std::string_view why) {
        message = "'" + fish.id + "': " + std::string(why);
        return false;
    };

    const data::JsonValue* item = value.Find("item");
    // Without a text "item" the id doubles as the item name, so a fish with only the id "trout"
    // looks for an item called "trout".
    fish.item = registry.FindByName(IsText(item) ? std::string_view(item->text) : std::string_view(fish.id));
    if (fish.item == kNoItem) {
        return refuse("su objeto no existe ('item', o el mismo id)");
    }

    const double zone = NumberOr(value.Find("zone"), 1.0);
    // The whole-number test makes the cast below exact: 2.5 is refused instead of becoming zone 2.
    // The upper limit matches the six entries of xpPerZone.
    if (!IsWholeWithin(zone, 1.0, kTopFishZone)) {
        return refuse("'zone' de 1 a 6");
    }
    fish.zone = static_cast<std::uint8_t>(zone);

    const double minDepth = NumberOr(value.Find("minDepth"), 1.0);
    if (!IsWholeWithin(minDepth, 1.0, 255.0)) {
        return refuse("'minDepth' de 1 a 255");
    }
    fish.minDepth = static_cast<std::uint8_t>(minDepth);

    const double weight = NumberOr(value.Find("weight"), 1.0);
    const double strength = NumberOr(value.Find("strength"), 100.0);
    const double agility = NumberOr(value.Find("agility"), 0.3);
    // Weight must be above 0, since a fish of weight 0 could never be drawn by ChooseFish. The
    // range checks run on the doubles, before they are narrowed to float.
    if (!(weight > 0.0 && weight <= kMaxFishWeight) || !IsWithin(strength, kMinStrength, kMaxStrength) ||
        !IsWithin(agility, 0.0, 1.0)) {
        return refuse("'weight' (0-1000], 'strength' 1-100000 y 'agility' 0-1");
    }
    fish.weight = static_cast<float>(weight);
    fish.strength = static_cast<float>(strength);
    fish.agility = static_cast<float>(agility);

    const data::JsonValue* lava = value.Find("lava");
    // Anything but a JSON true, such as 1 or "true", means water.
    fish.lava = lava != nullptr && lava->kind == data::kJsonBool && lava->boolean;

    if (const data::JsonValue* biomes = value.Find("biomes")) {
        if (biomes->kind != data::kJsonArray) {
            return refuse("'biomes' es una lista");
        }
        for (const data::JsonValue& biome : biomes->values) {
            if (biome.kind != data::kJsonString || !IsFishId(biome.text)) {
                // One bad biome refuses the whole fish; leaving it out could empty the list, and
                // an empty list means the fish bites everywhere.
                return refuse("bioma inválido");
            }
            fish.biomes.push_back(biome.text);
        }
    }

    if (const data::JsonValue* bait = value.Find("bait")) {
        // A bait that is present but not text becomes kNoItem and goes on to the check below, so
        // it is refused. Ignoring it would let the fish bite without bait.
        const std::uint16_t index = bait->kind == data::kJsonString ? registry.FindByName(bait->text) : kNoItem;
        const ItemDefinition* definition = registry.Get(index);
        // A negative baitBite marks an item that is not bait, while 0 is a valid bait that does
        // not shorten the wait. The negated comparison refuses a NaN as well.
        if (definition == nullptr || !(definition->baitBite >= 0.0f)) {
            return refuse("'bait' debe ser un objeto cebo");
        }
        fish.bait = index;
    }

    if (const data::JsonValue* hours = value.Find("hours")) {
        if (hours->kind != data::kJsonArray || hours->values.size() != 2) {
            return refuse("'hours' es [desde, hasta]");
        }
        const data::JsonValue& from = hours->values[0];
        const data::JsonValue& to = hours->values[1];
        // The start must be below 24 but the end may be 24, so [20, 24] reaches the end of the
        // day. A start later than the end is allowed and crosses midnight, as in [22, 4]. Without
        // the key both bounds stay at -1, which means no window.
        if (from.kind != data::kJsonNumber || to.kind != data::kJsonNumber || !(from.number >= 0.0) ||
            !(from.number < kHoursInDay) || !IsWithin(to.number, 0.0, kHoursInDay)) {
            return refuse("'hours' entre 0 y 24");
        }
        fish.hoursFrom = static_cast<float>(from.number);
        fish.hoursTo = static_cast<float>(to.number);
    }

    // A weather that is not text is ignored like a missing one; text outside the table refuses the
    // fish.
    if (const data::JsonValue* weather = value.Find("weather"); IsText(weather)) {
        const auto* found = std::find(std::begin(kWeatherNames), std::end(kWeatherNames), weather->text);
        if (found == std::end(kWeatherNames)) {
            return refuse("'weather' debe ser any, wet o dry");
        }
        // The distance from the start is the enum value: "dry" is at position 2, which is
        // kFishWeatherDry.
        fish.weather = static_cast<std::uint8_t>(found - std::begin(kWeatherNames));
    }
    return true;
}

// The target is shared by all files, so entries pile up in listing order. Repeated items are not
// refused: two entries of weight 1 and 2 are drawn as often as one of weight 3.
bool ParseCatchList(const data::JsonValue* value, const ItemRegistry& registry, std::vector<CatchEntry>& target,
                    const std::string& listName, std::string& message)
{
    if (value == nullptr) {
        return true;
    }
    if (value->kind != data::kJsonArray) {
        message = "'" + listName + "' debe ser una lista";
        return false;
    }
    for (const data::JsonValue& element : value->values) {
        // An element that is not an object finds no item.
        const data::JsonValue* item = element.Find("item");
        const std::uint16_t index = IsText(item) ? registry.FindByName(item->text) : kNoItem;
        const double weight = NumberOr(element.Find("weight"), 1.0);
        const double count = NumberOr(element.Find("count"), 1.0);
        // Weight and count default to 1 when absent, so an item name alone makes a valid entry. A
        // weight of 0 is refused, which means a list with entries has a positive total for
        // ChooseCatchEntry.
        if (index == kNoItem || !(weight > 0.0 && weight <= kMaxCatchWeight) || !IsWithin(count, 1.0, kMaxCatchCount)) {
            message = "'" + listName + "': objeto desconocido o peso/cantidad fuera de rango";
            return false;
        }
        // The count is at most 999 here, so it fits the 16-bit field.
        target.push_back(CatchEntry{index, static_cast<float>(weight), static_cast<std::uint16_t>(ClampToInt32(count))});
    }
    return true;
}

}  // namespace game
