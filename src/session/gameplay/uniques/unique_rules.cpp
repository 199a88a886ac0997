/*
 * Loads the tuning values of the uniques from a JSON file into a rules record. The load resets the
 * record, reads the file, passes each number with its range to the shared rule readers, and last
 * turns the loot names into item ids through the registry. Problems gather in the caller's list,
 * and the result tells whether this load added one.
 */
#include "session/gameplay/uniques/unique_rules.h"

#include "core/file_read.h"
#include "core/json_value.h"
#include "rules/rule_values.h"
#include "session/gameplay/uniques/unique_item_names.h"

namespace game {

namespace {

constexpr std::string_view kShortName = "world/uniques.json";

// One row ties a key and its range to the field that receives it; the pointer to member lets a
// single lambda serve every float field.
struct NumberKey {
    const char* key;
    double low;
    double high;
    float UniqueRules::*field;
};

// A separate type because a pointer to member fixes the field's type: a whole-number key cannot be
// aimed at a float field by mistake.
struct WholeKey {
    const char* key;
    double low;
    double high;
    std::int32_t UniqueRules::*field;
};

}  // namespace

std::string UniqueRulesPath(const std::string& dataFolder) { return JoinPath(dataFolder, "world/uniques.json"); }

bool LoadUniqueRules(const std::string& path, const ItemRegistry& items, UniqueRules& rules,
                     std::vector<std::string>& problems)
{
    // Reset before reading, so a missing or rejected file leaves the defaults and a second load
    // does not append to the loot list of the first.
    rules = UniqueRules{};
    // The list may arrive with problems from other loads. With 3 on entry, ending at 3 returns
    // true and ending at 4 returns false.
    const std::size_t before = problems.size();
    data::JsonValue root;
    const RuleFileRead read = LoadPositionedRuleFile(path, kShortName, root, problems);
    // The file is optional: without it the defaults stand and the load counts as a success.
    if (read == RuleFileRead::kMissing)
        return true;
    if (read != RuleFileRead::kRead)
        return false;

    // The keys in the order the file is checked; the three whole numbers are truncated.
    const std::string prefix = std::string(kShortName) + ": ";
    const auto number = [&](const NumberKey& k) {
        ReadRulePrintfNumber(root, k.key, k.low, k.high, rules.*k.field, prefix, problems);
    };
    const auto whole = [&](const WholeKey& k) {
        ReadRulePrintfTruncated(root, k.key, k.low, k.high, rules.*k.field, prefix, problems);
    };
    number({"checkSeconds", 1.0, 3600.0, &UniqueRules::checkSeconds});
    number({"respawnDays", 0.0, 365.0, &UniqueRules::respawnDays});
    number({"chanceScale", 0.0, 10.0, &UniqueRules::chanceScale});
    number({"regionSize", 64.0, 16384.0, &UniqueRules::regionSize});
    whole({"crimsonEvery", 2.0, 365.0, &UniqueRules::crimsonEvery});
    number({"nightFrom", 0.0, 24.0, &UniqueRules::nightFrom});
    number({"nightTo", 0.0, 24.0, &UniqueRules::nightTo});
    number({"crimsonLevelBoost", 0.0, 5.0, &UniqueRules::crimsonLevelBoost});
    whole({"crimsonBoostMaxLevel", 1.0, 500.0, &UniqueRules::crimsonBoostMaxLevel});
    number({"graceMinutes", 0.0, 600.0, &UniqueRules::graceMinutes});
    whole({"cosmicMinDanger", 1.0, 500.0, &UniqueRules::cosmicMinDanger});
    number({"cosmicChance", 0.0, 1.0, &UniqueRules::cosmicChance});
    number({"cosmicHours", 0.25, 24.0, &UniqueRules::cosmicHours});
    number({"triggerRadius", 4.0, 512.0, &UniqueRules::triggerRadius});

    // An absent key or a value that is not an array is passed over without a message. Inside the
    // array, a non-string element is reported just like an unknown name, and a repeated name is
    // stored again.
    const data::JsonValue* loot = root.Find("crimsonDoubleLoot");
    if (loot != nullptr && loot->kind == data::kJsonArray) {
        for (const data::JsonValue& element : loot->values) {
            const std::uint16_t item =
                element.kind == data::kJsonString ? UniqueItemId(items, element.text) : kNoUniqueItem;
            if (item == kNoUniqueItem) {
                problems.push_back(prefix + "'crimsonDoubleLoot' nombra un objeto que no existe; se ignora");
                continue;
            }
            rules.crimsonDoubleLoot.push_back(item);
        }
    }
    // False does not undo the load: with one unknown loot name among three, the other two stay in
    // the record.
    return problems.size() == before;
}

}  // namespace game
