/*
 * Keeps a journal of counted events under text keys and measures goals, rewards and codex pages
 * for the rest of the rules. CountGoalEvent writes each deed under its own target and under "*",
 * so a goal for any target needs one lookup instead of a scan. GoalProgress either adds up the
 * counters of a goal's targets or, for a distinct goal, walks the sorted keys of one event.
 * ParseGoal and ParseReward build their values from JSON, clear the output first and stop at the
 * first fault.
 */
#include "rules/goals.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {
namespace {

constexpr std::string_view kAnyTarget = "*";
constexpr std::string_view kGroupPrefix = "group:";
constexpr double kMaxGoalCount = 1000000000.0;
constexpr double kMaxRewardXp = 1000000000000.0;
constexpr double kMaxRewardItemCount = 9999.0;

// The colon ends the event name, so a search for "kill:" does not meet "killed:rat". Event names
// need to be free of colons to stay distinct: "a:b" with target "c" gives the same key as "a" with
// target "b:c".
std::string CounterKey(std::string_view event, std::string_view target)
{
    std::string key;
    key.reserve(event.size() + 1 + target.size());
    key += event;
    key += ':';
    key += target;
    return key;
}

// Counters come from saved heroes too, so sums saturate rather than wrap.
std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b)
{
    // Tested before adding, because a + b would already have wrapped.
    return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

// Appends one target text, expanding "group:<name>"; false with the message for a missing group.
bool AddTarget(const std::string& text, const GoalGroups& groups, Goal& goal, std::string& error)
{
    if (text.size() > kGroupPrefix.size() - 1 && text.starts_with(kGroupPrefix)) {
        const std::string_view name = std::string_view(text).substr(kGroupPrefix.size());
        // The map's std::less<> lets find take the string_view without building a string.
        const auto group = groups.find(name);
        if (group == groups.end()) {
            error = "el grupo '" + std::string(name) + "' no existe";
            return false;
        }
        goal.targets.insert(goal.targets.end(), group->second.begin(), group->second.end());
        return true;
    }
    if (!text.empty()) {
        goal.targets.push_back(text);
    }
    return true;
}

}  // namespace

void CountGoalEvent(GoalCounters& counters, std::string_view event, std::string_view target, std::uint64_t amount)
{
    // The target "*" is refused because both passes of the loop below would then raise the same
    // total, counting the deed twice.
    if (amount == 0 || event.empty() || target.empty() || target == kAnyTarget) {
        return;
    }
    for (const std::string_view key : {target, kAnyTarget}) {
        auto found = counters.journal.find(CounterKey(event, key));
        if (found == counters.journal.end()) {
            found = counters.journal.emplace(CounterKey(event, key), 0).first;
        }
        found->second = SaturatingAdd(found->second, amount);
    }
    // Raised once per event, not once per key; an ignored event leaves it alone.
    ++counters.changes;
}

std::uint64_t GoalCounter(const GoalCounters& counters, std::string_view event, std::string_view target)
{
    // A missing key reads as 0 and is not created, so asking about a goal does not grow the saved
    // journal.
    const auto found = counters.journal.find(CounterKey(event, target));
    return found == counters.journal.end() ? 0 : found->second;
}

std::uint32_t CountDistinctTargets(const GoalCounters& counters, std::string_view event)
{
    // An empty target gives the bare prefix, such as "kill:". The map is sorted, so the event's
    // keys lie together from lower_bound on and the first key without the prefix ends the walk.
    const std::string prefix = CounterKey(event, "");
    std::uint32_t distinct = 0;
    for (auto it = counters.journal.lower_bound(prefix); it != counters.journal.end(); ++it) {
        const std::string& key = it->first;
        if (!key.starts_with(prefix)) {
            break;
        }
        const std::string_view target = std::string_view(key).substr(prefix.size());
        // The "*" total is no target of its own. With kill:* at 5, kill:bat at 2 and kill:rat at
        // 3, the result is 2.
        if (!target.empty() && it->second != 0 && target != kAnyTarget) {
            ++distinct;
        }
    }
    return distinct;
}

std::uint64_t GoalProgress(const GoalCounters& counters, const Goal& goal)
{
    std::uint64_t total = 0;
    // A distinct goal ignores its list of targets and looks at the event alone.
    if (goal.distinct) {
        total = CountDistinctTargets(counters, goal.event);
    } else {
        for (const std::string& target : goal.targets) {
            // A target listed twice, directly or through a group, is added twice.
            total = SaturatingAdd(total, GoalCounter(counters, goal.event, target));
        }
    }
    // Counters of 4 and 9 against a count of 10 report 10, not 13.
    return std::min(total, goal.count);
}

bool ParseGoal(const data::JsonValue& value, const GoalGroups& groups, Goal& goal, std::string& error)
{
    // A reused goal keeps nothing from before. After a failure it may be partly filled, so use it
    // only when the result is true.
    goal = Goal();
    if (value.kind != data::kJsonObject) {
        error = "un objetivo debe ser un objeto {event, target, count}";
        return false;
    }
    if (const data::JsonValue* event = value.Find("event"); event != nullptr && event->kind == data::kJsonString) {
        goal.event = event->text;
    }
    if (goal.event.empty()) {
        error = "objetivo sin 'event'";
        return false;
    }
    if (const data::JsonValue* target = value.Find("target")) {
        if (target->kind == data::kJsonArray) {
            for (const data::JsonValue& element : target->values) {
                // An element that is not text holds the empty text, which adds nothing.
                if (!AddTarget(element.text, groups, goal, error)) {
                    return false;
                }
            }
        } else if (!AddTarget(target->text, groups, goal, error)) {
            return false;
        }
    }
    // Reached when "target" is missing, is not text, or names only empty groups: the goal then
    // accepts any target.
    if (goal.targets.empty()) {
        goal.targets.emplace_back(kAnyTarget);
    }
    if (const data::JsonValue* count = value.Find("count"); count != nullptr && count->kind == data::kJsonNumber) {
        // The negated range also rejects NaN, and the upper limit keeps the conversion below in
        // range. Fractions are cut, so 2.9 becomes 2.
        if (!(count->number >= 1.0 && count->number <= kMaxGoalCount)) {
            error = "'count' debe ser de 1 o más";
            return false;
        }
        goal.count = static_cast<std::uint64_t>(count->number);
    }
    const data::JsonValue* distinct = value.Find("distinct");
    goal.distinct = distinct != nullptr && distinct->kind == data::kJsonBool && distinct->boolean;
    return true;
}

bool ParseReward(const data::JsonValue* value, Reward& reward, std::string& error)
{
    reward = Reward();
    if (value == nullptr) {
        return true;
    }
    if (value->kind != data::kJsonObject) {
        error = "'reward' debe ser un objeto {xp, items}";
        return false;
    }
    if (const data::JsonValue* xp = value->Find("xp"); xp != nullptr && xp->kind == data::kJsonNumber) {
        if (!(xp->number >= 0.0 && xp->number <= kMaxRewardXp)) {
            error = "'xp' debe ser 0 o más";
            return false;
        }
        reward.xp = static_cast<std::uint64_t>(xp->number);
    }
    const data::JsonValue* items = value->Find("items");
    // A missing list, or a member of another type, is a valid reward without items; the xp read
    // above stays.
    if (items == nullptr || items->kind != data::kJsonArray) {
        return true;
    }
    for (const data::JsonValue& element : items->values) {
        RewardItem item;
        if (const data::JsonValue* id = element.Find("item"); id != nullptr && id->kind == data::kJsonString) {
            item.item = id->text;
        }
        if (item.item.empty()) {
            // Drops the xp and items read so far, so a failed reward is empty rather than half
            // filled.
            reward = Reward();
            error = "un objeto de la recompensa sin 'item'";
            return false;
        }
        // Clamped before the conversion, so a huge count cannot overflow it.
        const double count = element.GetNumber("count", 1.0);
        // Out of range is corrected here, not reported as it is for a goal: 0 becomes 1, 2.7
        // becomes 2 and 50000 becomes 9999.
        item.count = static_cast<std::uint32_t>(std::clamp(count, 1.0, kMaxRewardItemCount));
        reward.items.push_back(std::move(item));
    }
    return true;
}

CodexPage BuildCodexPage(const CodexCategory& category, const GoalCounters& counters)
{
    CodexPage page;
    page.name = category.name;
    page.entries.reserve(category.entries.size());
    for (const CodexEntry& entry : category.entries) {
        std::uint64_t tally = 0;
        for (const std::string& event : category.events) {
            tally = SaturatingAdd(tally, GoalCounter(counters, event, entry.id));
        }
        // Counts entries, not deeds: tallies of 3, 0 and 8 make `found` 2.
        if (tally != 0) {
            ++page.found;
        }
        // Entries with a tally of 0 get a row too, so the page keeps the length and order of the
        // category.
        page.entries.push_back({entry.id, entry.label, tally});
    }
    return page;
}

}  // namespace game
