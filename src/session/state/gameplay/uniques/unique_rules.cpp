/*
 * Reads the tuning of unique monsters from a table of number keys plus one list of item ids. The
 * table ties each key to its range and to the member it fills, so one loop handles them all. Each
 * rejected value adds a problem line, and the count of lines at the end gives the result.
 */
#include "session/state/gameplay/uniques/unique_rules.h"

#include "core/file_read.h"
#include "core/json_value.h"
#include "rules/rule_values.h"
#include "session/state/gameplay/uniques/unique_item_names.h"

namespace game {

namespace {

constexpr std::string_view kShortName = "world/uniques.json";

// The number keys in the order the file is checked, with their inclusive ranges; the three
// whole numbers are stored truncated.
struct RuleKey {
    const char* key;
    double low;
    double high;
    // Exactly one of the two member pointers is set, and it chooses the reader; a row with both
    // null would write through a null member pointer.
    float UniqueRules::*number;
    std::int32_t UniqueRules::*whole;
};

// The order of the rows is also the order in which their problem lines appear.
constexpr RuleKey kRuleKeys[] = {
    {"checkSeconds", 1.0, 3600.0, &UniqueRules::checkSeconds, nullptr},
    {"respawnDays", 0.0, 365.0, &UniqueRules::respawnDays, nullptr},
    {"chanceScale", 0.0, 10.0, &UniqueRules::chanceScale, nullptr},
    {"regionSize", 64.0, 16384.0, &UniqueRules::regionSize, nullptr},
    {"crimsonEvery", 2.0, 365.0, nullptr, &UniqueRules::crimsonEvery},
    {"nightFrom", 0.0, 24.0, &UniqueRules::nightFrom, nullptr},
    {"nightTo", 0.0, 24.0, &UniqueRules::nightTo, nullptr},
    {"crimsonLevelBoost", 0.0, 5.0, &UniqueRules::crimsonLevelBoost, nullptr},
    {"crimsonBoostMaxLevel", 1.0, 500.0, nullptr, &UniqueRules::crimsonBoostMaxLevel},
    {"graceMinutes", 0.0, 600.0, &UniqueRules::graceMinutes, nullptr},
    {"cosmicMinDanger", 1.0, 500.0, nullptr, &UniqueRules::cosmicMinDanger},
    {"cosmicChance", 0.0, 1.0, &UniqueRules::cosmicChance, nullptr},
    {"cosmicHours", 0.25, 24.0, &UniqueRules::cosmicHours, nullptr},
    {"triggerRadius", 4.0, 512.0, &UniqueRules::triggerRadius, nullptr},
};

}  // namespace

std::string UniqueRulesPath(const std::string& dataFolder) { return JoinPath(dataFolder, "world/uniques.json"); }

bool LoadUniqueRules(const std::string& path, const ItemRegistry& items, UniqueRules& rules,
                     std::vector<std::string>& problems)
{
    // This also empties `neverRandom`, which is not read from this file, so it has to be filled
    // after the load.
    rules = UniqueRules{};
    // The list may already hold lines from other files, so only growth from here on counts as a
    // problem.
    const std::size_t before = problems.size();
    data::JsonValue root;
    const RuleFileRead read = LoadPositionedRuleFile(path, kShortName, root, problems);
    if (read == RuleFileRead::kMissing)
        return true;
    if (read != RuleFileRead::kRead)
        return false;

    const std::string prefix = std::string(kShortName) + ": ";
    for (const RuleKey& k : kRuleKeys) {
        if (k.number != nullptr)
            ReadRulePrintfNumber(root, k.key, k.low, k.high, rules.*k.number, prefix, problems);
        else
            ReadRulePrintfTruncated(root, k.key, k.low, k.high, rules.*k.whole, prefix, problems);
    }

    const data::JsonValue* loot = root.Find("crimsonDoubleLoot");
    if (loot != nullptr && loot->kind == data::kJsonArray) {
        for (const data::JsonValue& element : loot->values) {
            // An element that isn't a string is treated like an unknown id, so both end in the
            // same problem line.
            const std::uint16_t item =
                element.kind == data::kJsonString ? UniqueItemId(items, element.text) : kNoUniqueItem;
            if (item == kNoUniqueItem) {
                problems.push_back(prefix + "'crimsonDoubleLoot' nombra un objeto que no existe; se ignora");
                continue;
            }
            // The order is kept and repeats are not removed: an id named twice is stored twice.
            rules.crimsonDoubleLoot.push_back(item);
        }
    }
    // False doesn't mean that nothing was loaded: with 3 lines before and 4 after, one value was
    // rejected and the good ones are still in `rules`.
    return problems.size() == before;
}

}  // namespace game
