/*
 * Loads the incursion settings over a fresh set of defaults, one key at a time, so a bad or absent
 * value costs only itself. Numbers are mostly pulled into range without a word, while malformed
 * escort lists and nameless bosses add a problem line. The readers run only after the file has
 * parsed, and the boss list alone decides the result from there on. A second function reduces the
 * loaded bosses to the pairs the item book needs.
 */
#include "session/state/gameplay/events/incursion_rules.h"

#include <algorithm>
#include <cmath>

#include "core/json_value.h"
#include "rules/rule_values.h"

namespace game {

namespace {

// A present number is clamped into the range; any other value takes the default.
void ReadClampedNumber(const data::JsonValue& root, std::string_view key, double low, double high, float& field)
{
    const data::JsonValue* value = root.Find(key);
    if (value == nullptr)
        return;
    if (!value->IsNumber())
        return;  // the default, set by the reset, stands
    field = std::clamp(static_cast<float>(value->number), static_cast<float>(low), static_cast<float>(high));
}

// Lets a non-number in the distance pair count as 0, which the clamps then raise to the lower
// bound.
double NumberOrZero(const data::JsonValue& value) { return value.IsNumber() ? value.number : 0.0; }

void ReadDistance(const data::JsonValue& root, IncursionRules& rules)
{
    const data::JsonValue* distance = root.Find("distance");
    // Anything but a pair leaves both default distances in place.
    if (distance == nullptr || !distance->IsArray() || distance->Items().size() != 2)
        return;
    const float first = std::clamp(static_cast<float>(NumberOrZero(distance->Items()[0])), 16.0f, 150.0f);
    const float second = static_cast<float>(NumberOrZero(distance->Items()[1]));
    rules.distanceMin = first;
    // The far end is never below the near one: [200, 10] gives 150 to 150, and [20, 500] gives 20
    // to 160.
    rules.distanceMax = std::min(std::max(second, first), 160.0f);
}

// The string elements of an array appended while the list holds fewer than `cap`.
void AppendStrings(const data::JsonValue& array, std::vector<std::string>& list, std::size_t cap)
{
    for (const data::JsonValue& element : array.Items()) {
        // The cap counts what the list already holds, and elements that aren't strings use up none
        // of it.
        if (list.size() >= cap)
            return;
        if (element.IsString())
            list.push_back(element.Text());
    }
}

void ReadEscorts(const data::JsonValue& root, IncursionRules& rules, std::vector<std::string>& problems)
{
    const data::JsonValue* escorts = root.Find("escorts");
    if (escorts == nullptr || !escorts->IsObject())
        return;
    const auto& names = escorts->Keys();
    const auto& values = escorts->Items();
    // Keys and values are parallel lists, so one index serves both.
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string name(names[i]);
        if (!values[i].IsArray()) {
            problems.push_back(std::string(kIncursionRulesFile) + ": 'escorts." + name + "' debe ser una lista");
            // Only this boss is skipped; the problem line does not make the load return false.
            continue;
        }
        // Indexing creates the boss's entry, so an empty list in the file still leaves an entry
        // with no escorts.
        AppendStrings(values[i], rules.escorts[name], kMaxIncursionEscorts);
    }
}

void ReadLevels(const data::JsonValue& element, IncursionBossEntry& entry)
{
    const data::JsonValue* levels = element.Find("levels");
    // Unlike the distance pair, both elements must be numbers here, or the entry keeps 1 to 500.
    if (levels == nullptr || !levels->IsArray() || levels->Items().size() != 2 || !levels->Items()[0].IsNumber() ||
        !levels->Items()[1].IsNumber())
        return;
    const double first = std::clamp(std::trunc(levels->Items()[0].number), 1.0, 500.0);
    // Fractions are dropped before the limits apply, and the upper level is raised to the lower if
    // needed: [12.9, 5] becomes 12 to 12.
    const double second = std::min(std::max(std::trunc(levels->Items()[1].number), first), 500.0);
    entry.levelMin = static_cast<std::int32_t>(first);
    entry.levelMax = static_cast<std::int32_t>(second);
}

// False when an element named no boss.
bool ReadBosses(const data::JsonValue& root, IncursionRules& rules, std::vector<std::string>& problems)
{
    const data::JsonValue* list = root.Find("bossLoot");
    // The second key is looked up only when the first is absent. A first key that is present but
    // not a list is not replaced by it, and no bosses are read.
    if (list == nullptr)
        list = root.Find("bosses");
    if (list == nullptr || !list->IsArray())
        return true;
    bool whole = true;
    for (const data::JsonValue& element : list->Items()) {
        IncursionBossEntry entry;
        const data::JsonValue* boss = element.Find("boss");
        if (boss != nullptr && boss->IsString())
            entry.boss = boss->Text();
        if (entry.boss.empty()) {
            // A nameless element is reported and dropped, and the loop goes on, so the bosses
            // after it still load.
            problems.push_back(std::string(kIncursionRulesFile) + ": un jefe sin 'boss'");
            whole = false;
            continue;
        }
        ReadLevels(element, entry);
        if (const data::JsonValue* escort = element.Find("escort"); escort != nullptr && escort->IsArray())
            AppendStrings(*escort, entry.escort, kMaxIncursionEscorts);
        rules.bosses.push_back(std::move(entry));
    }
    return whole;
}

}  // namespace

bool LoadIncursions(const std::string& path, IncursionRules& rules, std::vector<std::string>& problems)
{
    // The reset comes before the read, so a missing or broken file leaves the defaults and nothing
    // from an earlier load.
    rules = IncursionRules{};
    data::JsonValue root;
    const RuleFileRead read = LoadPositionedRuleFile(path, kIncursionRulesFile, root, problems);
    // A missing file is a normal case and counts as success; any other failure to read stops here
    // with false.
    if (read == RuleFileRead::kMissing)
        return true;
    if (read != RuleFileRead::kRead)
        return false;

    ReadClampedNumber(root, "checkMinutes", 0.5, 240.0, rules.checkMinutes);
    ReadClampedNumber(root, "chance", 0.0, 1.0, rules.chance);
    ReadDistance(root, rules);
    ReadClampedNumber(root, "chaseRange", 0.0, 250.0, rules.chaseRange);
    ReadClampedNumber(root, "retreatMinutes", 0.5, 120.0, rules.retreatMinutes);
    // The cap equals the array's own size, so this list is in effect unlimited.
    if (const data::JsonValue* never = root.Find("neverRandom"); never != nullptr && never->IsArray())
        AppendStrings(*never, rules.neverRandom, never->Items().size());
    if (const data::JsonValue* below = root.Find("zonesBelow"); below != nullptr && below->IsNumber())
        rules.zonesBelow = static_cast<std::int32_t>(std::clamp(below->number, 0.0, 5.0));
    ReadEscorts(root, rules, problems);
    return ReadBosses(root, rules, problems);
}

// Keeps the file's order and any repeated boss; the upper level is left out.
std::vector<IncursionLevel> IncursionBossLevels(std::span<const IncursionBossEntry> bosses)
{
    std::vector<IncursionLevel> levels;
    levels.reserve(bosses.size());
    for (const IncursionBossEntry& entry : bosses)
        levels.push_back({entry.boss, entry.levelMin});
    return levels;
}

}  // namespace game
