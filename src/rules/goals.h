// Named event counters and the goals and rewards read back from them: guide
// steps, achievements, quest boards and the codex all measure deeds this way.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/json_value.h"

namespace game {

// Counts kept per "event:target" and per "event:*"; saved as the hero's journal.
struct GoalCounters {
    std::map<std::string, std::uint64_t, std::less<>> journal;
    // Raised on every counted event, so the game loop knows when to re-check goals.
    std::uint32_t changes = 0;
};

struct Goal {
    std::string event;
    // Never empty after parsing: "*" stands for any target.
    std::vector<std::string> targets;
    std::uint64_t count = 1;
    // Count distinct targets of the event instead of adding counters.
    bool distinct = false;
};

struct RewardItem {
    std::string item;  // an item id of the registry, looked up when granted
    std::uint32_t count = 1;
};

struct Reward {
    std::uint64_t xp = 0;
    std::vector<RewardItem> items;
};

// Group name to targets, from a file's "groups"; valid only while that file is read.
using GoalGroups = std::map<std::string, std::vector<std::string>, std::less<>>;

struct CodexEntry {
    std::string id;
    std::string label;
};

struct CodexCategory {
    std::string name;
    std::vector<std::string> events;
    std::vector<CodexEntry> entries;
};

struct CodexPageEntry {
    std::string id;
    std::string label;
    std::uint64_t tally = 0;
};

struct CodexPage {
    std::string name;
    std::vector<CodexPageEntry> entries;
    std::uint32_t found = 0;  // entries whose tally is not 0
};

// Adds `amount` to event:target and to event:*; nothing for an empty event or
// target, the target "*" or an amount of 0.
void CountGoalEvent(GoalCounters& counters, std::string_view event, std::string_view target, std::uint64_t amount);
std::uint64_t GoalCounter(const GoalCounters& counters, std::string_view event, std::string_view target);
std::uint32_t CountDistinctTargets(const GoalCounters& counters, std::string_view event);
// Never above the goal's count; the goal is complete when it reaches it.
// Guide steps, achievements and the codex's rows measure goals with it.
std::uint64_t GoalProgress(const GoalCounters& counters, const Goal& goal);
// True once the progress has reached the goal's count.
inline bool IsGoalComplete(const GoalCounters& counters, const Goal& goal)
{
    return GoalProgress(counters, goal) >= goal.count;
}

// Reads {event, target, count, distinct}; false with the Spanish message on the first fault.
bool ParseGoal(const data::JsonValue& value, const GoalGroups& groups, Goal& goal, std::string& error);
// Reads {xp, items}; a null `value` (no member) is a valid empty reward.
bool ParseReward(const data::JsonValue* value, Reward& reward, std::string& error);

// One codex category's entries with their tallies over the category's events.
CodexPage BuildCodexPage(const CodexCategory& category, const GoalCounters& counters);

}  // namespace game
