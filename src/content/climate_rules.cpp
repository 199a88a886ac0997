/*
 * Overrides climate values from a JSON object by walking a table that ties each key to a member of
 * ClimateRules and, for numbers, to its permitted range. LoadClimateRules takes lists through
 * ReadClimateList and numbers through TakeTuningNumber; a value it rejects adds one problem line
 * and the remaining keys are still read. The walk follows the table, so a key that only the file
 * has does not affect the rules. InitClimateRules gives the starting values that loading then
 * overrides.
 */
#include "content/climate_rules.h"

#include <array>

#include "content/tuning_file.h"

namespace game {

namespace {

constexpr std::string_view kClimateFile = "world/climate.json";

// One key of the file: a ranged number (a float field, or the one integer field) or a list.
struct ClimateKey {
    const char* key;
    // One of these three pointers is set in each row and the other two are null. The loader tests
    // `list`, then `integer`, and otherwise writes through `number`, so a row with none set would
    // go through a null member pointer.
    float ClimateRules::*number;
    std::int32_t ClimateRules::*integer;
    std::vector<std::string> ClimateRules::*list;
    double low;
    double high;
};

constexpr ClimateKey Number(const char* key, float ClimateRules::*field, double low, double high)
{
    return {key, field, nullptr, nullptr, low, high};
}

constexpr ClimateKey List(const char* key, std::vector<std::string> ClimateRules::*field)
{
    return {key, nullptr, nullptr, field, 0.0, 0.0};
}

// In the order of the record.
const std::array<ClimateKey, 20> kClimateKeys = {{
    Number("sandSprintCost", &ClimateRules::sandSprintCost, 1, 10),
    List("sandProofItems", &ClimateRules::sandProofItems),
    List("sandMounts", &ClimateRules::sandMounts),
    Number("boltSeconds", &ClimateRules::boltSeconds, 1, 600),
    Number("boltRadius", &ClimateRules::boltRadius, 4, 128),
    Number("boltHit", &ClimateRules::boltHit, 0.5, 16),
    Number("boltDamage", &ClimateRules::boltDamage, 0, 1),
    Number("boltMetalChance", &ClimateRules::boltMetalChance, 0, 1),
    {"boltBurnLeaves", nullptr, &ClimateRules::boltBurnLeaves, nullptr, 0, 64},
    List("metalWords", &ClimateRules::metalWords),
    Number("winterStaminaRegen", &ClimateRules::winterStaminaRegen, 0, 1),
    Number("campfireRadius", &ClimateRules::campfireRadius, 1, 32),
    Number("warmIceResist", &ClimateRules::warmIceResist, 0, 1),
    List("warmItems", &ClimateRules::warmItems),
    Number("springBabyChance", &ClimateRules::springBabyChance, 0, 1),
    Number("springWildFinds", &ClimateRules::springWildFinds, 1, 10),
    Number("summerNightSight", &ClimateRules::summerNightSight, 1, 5),
    Number("autumnMushroomChance", &ClimateRules::autumnMushroomChance, 0, 1),
    List("mushrooms", &ClimateRules::mushrooms),
    Number("autumnGlide", &ClimateRules::autumnGlide, 0, 2),
}};

void ReadClimateList(const data::JsonValue& value, const ClimateKey& key, ClimateRules& rules,
                     std::vector<std::string>& problems)
{
    if (value.kind != data::kJsonArray) {
        problems.push_back(TuningKeyProblem(kClimateFile, key.key, " debe ser una lista"));
        return;
    }
    std::vector<std::string>& list = rules.*key.list;
    // The file's list replaces the current one rather than adding to it, so an empty array leaves
    // the list empty.
    list.clear();
    for (const data::JsonValue& element : value.values) {
        list.push_back(element.kind == data::kJsonString ? element.text : std::string());
    }
}

}  // namespace

void LoadClimateRules(const std::string& path, ClimateRules& rules, std::vector<std::string>& problems)
{
    data::JsonValue root;
    if (!ReadTuningObject(path, kClimateFile, root, problems)) {
        return;
    }
    for (const ClimateKey& key : kClimateKeys) {
        if (key.list != nullptr) {
            if (const data::JsonValue* value = root.Find(key.key)) {
                ReadClimateList(*value, key, rules, problems);
            }
            continue;
        }
        double number = 0.0;
        switch (TakeTuningNumber(root, key.key, key.low, key.high, number)) {
        case TuningValue::kAbsent:
            // A missing key is normal: the field keeps what it held, with no message.
            break;
        case TuningValue::kBad:
            problems.push_back(TuningKeyProblem(kClimateFile, key.key, " fuera de rango; se usa el de siempre"));
            break;
        case TuningValue::kTaken:
            // The integer field takes the float truncated toward zero.
            if (key.integer != nullptr) {
                // A value of 6.9 becomes 6. The row's range of 0 to 64 keeps the cast far from
                // overflow.
                rules.*key.integer = static_cast<std::int32_t>(static_cast<float>(number));
            } else {
                rules.*key.number = static_cast<float>(number);
            }
            break;
        }
    }
}

}  // namespace game

void InitClimateRules(game::ClimateRules& rules)
{
    // Loading changes only the keys it finds, so reusing a record without this reset would carry
    // earlier overrides into the next load.
    rules = game::ClimateRules{};
}
