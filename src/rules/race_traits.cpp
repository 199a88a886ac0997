/*
 * Turns race documents into RaceTraits records and answers what other code asks of them: a lookup
 * by id, a trait's name, and the regen and breath factors. LoadRaces empties the table, then gives
 * each readable file a fresh record, which ParseRaceTraits sets to neutral before it reads
 * modifiers and traits into it. A bad value adds a line to `problems` and leaves its field as it
 * was, so one mistake does not cost the rest of the race. Pointers that FindRace gives to loaded
 * races point into the table and end with the next LoadRaces.
 */
#include "rules/race_traits.h"

#include "content/file_problem.h"
#include "core/file_read.h"
#include "rules/rule_values.h"

namespace game {

namespace {

// Same order as `fields` in ReadModifiers, which pairs the two by index. A new modifier goes into
// both, and into the text of the unknown-key message.
constexpr std::array<const char*, 5> kModifierKeys = {"health", "damage", "armor", "regen", "speed"};

// The slot found here also indexes RaceTraits::traits, so kRaceTraitTable has to stay in RaceTrait
// order.
int FindTrait(std::string_view key)
{
    for (int slot = 0; slot < kRaceTraitCount; ++slot) {
        if (kRaceTraitTable[slot].key == key) {
            return slot;
        }
    }
    return -1;
}

void ReadModifiers(const data::JsonValue& modifiers, RaceTraits& race, std::string_view prefix,
                   std::vector<std::string>& problems)
{
    float* const fields[] = {&race.health, &race.damage, &race.armor, &race.regen, &race.speed};
    for (std::size_t i = 0; i < kModifierKeys.size(); ++i) {
        ReadRaceModifier(modifiers, kModifierKeys[i], *fields[i], prefix, problems);
    }
    // The lookups above pass over a misspelt key in silence, so a second pass over the keys as
    // written reports it.
    for (const std::string& key : modifiers.keys) {
        bool known = false;
        for (const char* name : kModifierKeys) {
            known = known || key == name;
        }
        if (!known) {
            problems.push_back(std::string(prefix) + ": 'modifiers." + key +
                               "' no existe (health, damage, armor, regen, speed)");
        }
    }
}

void ReadTrait(std::string_view key, const data::JsonValue& value, RaceTraits& race, std::string_view prefix,
               std::vector<std::string>& problems)
{
    const int slot = FindTrait(key);
    if (slot < 0) {
        problems.push_back(std::string(prefix) + ": el rasgo '" + std::string(key) + "' no existe; se ignora");
        return;
    }
    const RaceTraitRow& row = kRaceTraitTable[slot];
    // This test comes before the range check, which would take nothing but 0 when the bound is 0.
    // Numbers work here too: fallImmune 2 is stored as 1, and -1 as 0.
    if (row.upper == 0.0) {
        if (value.kind == data::kJsonBool) {
            race.traits[slot] = value.boolean ? 1.0f : 0.0f;
        } else if (value.kind == data::kJsonNumber) {
            race.traits[slot] = value.number > 0.0 ? 1.0f : 0.0f;
        } else {
            problems.push_back(std::string(prefix) + ": el rasgo '" + std::string(key) +
                               "' es de sí o no (true o false)");
        }
        return;
    }
    // A value out of range is refused, not clamped: swimSpeed 3.5 against a bound of 3 gives a
    // line, and the trait stays 0 unless an earlier entry of the same key set it.
    if (value.kind == data::kJsonNumber && value.number >= 0.0 && value.number <= row.upper) {
        race.traits[slot] = static_cast<float>(value.number);
        return;
    }
    problems.push_back(std::string(prefix) + ": el rasgo '" + std::string(key) + "' debe ser un número entre 0 y " +
                       FormatRuleBound(row.upper));
}

}  // namespace

void ReadRaceModifier(const data::JsonValue& modifiers, const char* key, float& out, std::string_view prefix,
                      std::vector<std::string>& problems)
{
    const data::JsonValue* value = modifiers.Find(key);
    // Leaving a modifier out is normal: `out` keeps its value, 1 when called from ParseRaceTraits,
    // and no line is added.
    if (value == nullptr) {
        return;
    }
    if (value->kind == data::kJsonNumber && value->number >= kLeastRaceModifier && value->number <= kMostRaceModifier) {
        out = static_cast<float>(value->number);
        return;
    }
    problems.push_back(std::string(prefix) + ": 'modifiers." + key + "' debe ser un número entre " +
                       FormatRuleBound(kLeastRaceModifier) + " y " + FormatRuleBound(kMostRaceModifier));
}

void ParseRaceTraits(const data::JsonValue& object, RaceTraits& race, std::string_view prefix,
                     std::vector<std::string>& problems)
{
    const data::JsonValue* id = object.Find("id");
    // An id that is not a string counts as missing. The race is still read, so its other problems
    // are reported, and LoadRaces then leaves it out of the table.
    race.id = id != nullptr && id->kind == data::kJsonString ? id->text : std::string();
    const data::JsonValue* name = object.Find("name");
    race.name = name != nullptr && name->kind == data::kJsonString ? name->text : race.id;
    // The readers below write only values that are present and valid, so everything else must be
    // neutral before they run.
    race.health = race.damage = race.armor = race.regen = race.speed = 1.0f;
    race.traits.fill(0.0f);

    if (const data::JsonValue* modifiers = object.Find("modifiers")) {
        if (modifiers->kind == data::kJsonObject) {
            ReadModifiers(*modifiers, race, prefix, problems);
        } else {
            problems.push_back(std::string(prefix) + ": 'modifiers' debe ser un objeto");
        }
    }
    if (const data::JsonValue* traits = object.Find("traits")) {
        if (traits->kind == data::kJsonObject) {
            // Every place of a key is read, so a later valid value wins.
            for (std::size_t i = 0; i < traits->keys.size(); ++i) {
                ReadTrait(traits->keys[i], traits->values[i], race, prefix, problems);
            }
        } else {
            problems.push_back(std::string(prefix) +
                               ": 'traits' debe ser un objeto {\"xpBonus\": 0.15, \"fallImmune\": true}");
        }
    }
}

void LoadRaces(RaceTable& table, const std::string& racesFolder, std::vector<std::string>& problems)
{
    table.races.clear();
    for (const std::string& path : ListFiles(racesFolder, "*.json")) {
        // Unreadable, unparsable and non-object files are reported by the drawing side's reader.
        data::JsonValue root;
        data::JsonError error;
        if (ReadRuleFile(path, root, error) != RuleFileRead::kRead) {
            continue;
        }
        const std::string prefix = "raza " + std::string(ProblemFileName(path));
        RaceTraits race;
        ParseRaceTraits(root, race, prefix, problems);
        if (!race.id.empty()) {
            table.races.push_back(std::move(race));
        }
    }
}

const RaceTraits* FindRace(const RaceTable& table, std::string_view id)
{
    for (const RaceTraits& race : table.races) {
        if (race.id == id) {
            return &race;
        }
    }
    return &table.defaultRace;
}

std::string_view TraitDisplayName(std::uint8_t slot)
{
    return slot < kRaceTraitCount ? kRaceTraitTable[slot].displayName : std::string_view("?");
}

float NightVigorFactor(const RaceTraits& race, bool isNight)
{
    // Traits are shares added to 1: nightVigor 0.25 gives 1.25 at night, and an absent trait,
    // stored as 0, gives 1.
    return isNight ? 1.0f + race.traits[kTraitNightVigor] : 1.0f;
}

float RaceRegenFactor(const RaceTraits& race, bool isNight, bool inWoods)
{
    // The two bonuses multiply: nightVigor 0.5 and floraRegen 1 give 1.5 * 2 = 3 at night in the
    // woods. The race's own `regen` modifier is not part of the result.
    const float flora = inWoods ? 1.0f + race.traits[kTraitFloraRegen] : 1.0f;
    return NightVigorFactor(race, isNight) * flora;
}

float BreathHoldFactor(const RaceTraits& race)
{
    return 1.0f + race.traits[kTraitBreathHold];
}

}  // namespace game
