/*
 * Loads the equipment sets from a JSON file, keeping the valid ones and reporting each rejected
 * one with a line. LoadEquipmentSets hands every element of the list to ReadSet together with the
 * sets accepted so far, and ReadSet fills a fresh set or stops at the first fault. One bad set
 * therefore costs only itself, though the load as a whole then returns false.
 */
#include "rules/equipment_sets.h"

#include <string_view>

#include "rules/rule_values.h"

namespace game {

namespace {

constexpr std::string_view kDisplayName = "equipment/sets.json";

// Reads one element of `sets`; false with the message of its first fault.
bool ReadSet(const data::JsonValue& element, const std::vector<EquipmentSet>& accepted, EquipmentSet& set,
             std::string& message)
{
    const data::JsonValue* id = element.Find("id");
    // Stored before any check can fail, because the caller puts set.id into the problem line even
    // for a rejected set.
    if (id != nullptr && id->kind == data::kJsonString) {
        set.id = id->text;
    }
    if (set.id.empty()) {
        message = "falta 'id'";
        return false;
    }
    // Compares with accepted sets only: of two valid sets with one id the first stays, while the
    // id of a rejected set can still be used by a later one.
    for (const EquipmentSet& other : accepted) {
        if (other.id == set.id) {
            message = "el id está repetido";
            return false;
        }
    }
    const data::JsonValue* name = element.Find("name");
    set.name = name != nullptr && name->kind == data::kJsonString ? name->text : set.id;

    const data::JsonValue* pieces = element.Find("pieces");
    // When 'pieces' is absent or not a number, the set keeps its default count without a line.
    if (pieces != nullptr && pieces->kind == data::kJsonNumber) {
        // Range-tested before it becomes an integer.
        if (!IsRuleIntegerWithin(*pieces, 2.0, 9.0)) {
            message = "'pieces' debe ser un entero de 2 a 9";
            return false;
        }
        set.pieces = static_cast<std::int32_t>(pieces->number);
    }

    const data::JsonValue* bonus = element.Find("bonus");
    if (bonus == nullptr || bonus->kind != data::kJsonObject) {
        message = "falta 'bonus' {...}";
        return false;
    }
    for (std::size_t i = 0; i < bonus->keys.size(); ++i) {
        // This key is skipped inside the bonus, since it is not read as a stat; the set's effects
        // come from the element itself further down.
        if (bonus->keys[i] == "effects") {
            continue;
        }
        std::string statMessage;
        if (!ReadStatBlock(set.bonus, bonus->keys[i], bonus->values[i], statMessage)) {
            message = "'bonus." + statMessage;
            return false;
        }
    }
    const StatBlock& b = set.bonus;
    // Checked on the finished block, after all keys are in. Four of these stats must not be above
    // 0, but kBlockMove is neutral at 1, so any other value counts as blocking.
    if (b[StatId::kGlideFall] > 0.0f || b[StatId::kGlideSpeed] > 0.0f || b[StatId::kBlock] > 0.0f ||
        b[StatId::kBlockArc] > 0.0f || b[StatId::kBlockMove] != 1.0f) {
        message = "un conjunto no planea ni bloquea";
        return false;
    }
    if (const data::JsonValue* effects = element.Find("effects")) {
        if (!ParseEffectList(*effects, set.effects, message)) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The earlier content of `sets` is dropped even when the load fails. A missing file means no sets
// and counts as success.
bool LoadEquipmentSets(const std::string& path, std::vector<EquipmentSet>& sets, std::vector<std::string>& problems)
{
    sets.clear();
    data::JsonValue root;
    data::JsonError error;
    switch (ReadRuleFile(path, root, error)) {
    case RuleFileRead::kMissing:
        return true;
    case RuleFileRead::kUnreadable:
        problems.push_back(std::string(kDisplayName) + ": no se pudo leer");
        return false;
    case RuleFileRead::kUnparsable:
        problems.push_back(FormatRuleParseProblem(kDisplayName, error, ""));
        return false;
    // Both cases go on to the check for a 'sets' array, so a root that is no object is not
    // reported separately.
    case RuleFileRead::kNotObject:
    case RuleFileRead::kRead:
        break;
    }
    const data::JsonValue* list = root.Find("sets");
    if (list == nullptr || list->kind != data::kJsonArray) {
        problems.push_back(std::string(kDisplayName) + ": se esperaba {\"sets\": [ ... ]}");
        return false;
    }
    bool allValid = true;
    for (const data::JsonValue& element : list->values) {
        // Made anew for each element, so nothing from a rejected set carries over into the next.
        EquipmentSet set;
        std::string message;
        if (!ReadSet(element, sets, set, message)) {
            problems.push_back(std::string(kDisplayName) + ": conjunto '" + set.id + "': " + message + "; se ignora");
            allValid = false;
            continue;
        }
        sets.push_back(std::move(set));
    }
    return allValid;
}

}  // namespace game
