/*
 * Turns two JSON rule files into lists of guide steps and achievements, then answers which entries
 * matter for the hero's present state. Both loaders take the same path: read the file, collect its
 * named goal groups, check each entry's texts and id, parse its goal and reward, and keep the
 * entry only if all of that succeeds. The two selections change nothing and return indices into
 * the loaded lists, so those indices hold only until the next load.
 */
#include "rules/guide_steps.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::string_view kGuideName = "guide/guide.json";
constexpr std::string_view kAchievementsName = "guide/achievements.json";
// The bounds are doubles because they clamp the JSON number before it is cast to an integer.
constexpr double kMinShown = 1.0;
constexpr double kMaxShown = 8.0;

// Maps each key of the optional "groups" object to its list of member texts, which ParseGoal then
// uses. A missing or wrongly typed object gives an empty map and no problem line.
GoalGroups ReadGroups(const data::JsonValue& root)
{
    GoalGroups groups;
    const data::JsonValue* object = root.Find("groups");
    if (object == nullptr || object->kind != data::kJsonObject) {
        return groups;
    }
    for (std::size_t i = 0; i < object->keys.size(); ++i) {
        // Indexing creates the group before its value is checked, so a group whose value is no
        // array still exists, with no members.
        std::vector<std::string>& members = groups[object->keys[i]];
        if (object->values[i].kind != data::kJsonArray) {
            continue;
        }
        for (const data::JsonValue& element : object->values[i].values) {
            members.push_back(element.text);
        }
    }
    return groups;
}

// The member's text; empty when missing, not text, or the element is no object.
std::string TextOf(const data::JsonValue& element, std::string_view key)
{
    return std::string(element.GetString(key, ""));
}

// Reads the goal and the reward of one entry; false with the line already added.
bool ReadGoalAndReward(const data::JsonValue& element, std::string_view displayName, const std::string& id,
                       const GoalGroups& groups, Goal& goal, Reward& reward, ProblemList& problems)
{
    // The goal is parsed first and the reward only if the goal was good, so a bad entry yields one
    // line, about the first fault found. An absent "reward" goes to ParseReward as whatever Find
    // returns, and that function decides whether it is acceptable.
    const data::JsonValue* goalValue = element.Find("goal");
    std::string error;
    if (goalValue == nullptr) {
        error = "falta 'goal'";
    } else if (ParseGoal(*goalValue, groups, goal, error)) {
        if (ParseReward(element.Find("reward"), reward, error)) {
            return true;
        }
    }
    problems.push_back(std::string(displayName) + ": '" + id + "': " + error + "; se salta");
    return false;
}

template <typename Entry>
bool HasId(const std::vector<Entry>& entries, const std::string& id)
{
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.id == id; });
}

bool Contains(std::span<const std::string> ids, const std::string& id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void LoadGuideSteps(const std::string& path, GuideSteps& guide, ProblemList& problems)
{
    // List and count are reset before reading, so a failed load leaves no steps and the default
    // count instead of the previous file's data.
    guide.steps.clear();
    guide.shown = kDefaultGuideShown;
    data::JsonValue root;
    if (LoadPositionedRuleFile(path, kGuideName, root, problems) != RuleFileRead::kRead) {
        return;
    }
    const GoalGroups groups = ReadGroups(root);
    // Clamping comes before the cast, which drops the fraction: 2.7 becomes 2, 0 becomes 1 and 20
    // becomes 8. A "shown" that is no number keeps the default without a problem line.
    if (const data::JsonValue* shown = root.Find("shown"); shown != nullptr && shown->kind == data::kJsonNumber) {
        guide.shown = static_cast<std::int32_t>(std::clamp(shown->number, kMinShown, kMaxShown));
    }
    const data::JsonValue* steps = root.Find("steps");
    if (steps == nullptr || steps->kind != data::kJsonArray) {
        problems.push_back(std::string(kGuideName) + ": falta la lista 'steps'");
        return;
    }
    for (const data::JsonValue& element : steps->values) {
        GuideStep step;
        step.id = TextOf(element, "id");
        step.text = TextOf(element, "text");
        step.hint = TextOf(element, "hint");
        // The hint may stay empty. This test precedes the later ones because their messages name
        // the entry by its id.
        if (step.id.empty() || step.text.empty()) {
            problems.push_back(std::string(kGuideName) + ": un paso sin 'id' o sin 'text'; se salta");
            continue;
        }
        // Compares only with steps already kept. If the first entry with an id was dropped for a
        // bad goal, a later one with the same id can still be accepted.
        if (HasId(guide.steps, step.id)) {
            problems.push_back(std::string(kGuideName) + ": el paso '" + step.id + "' está repetido; vale el primero");
            continue;
        }
        if (ReadGoalAndReward(element, kGuideName, step.id, groups, step.goal, step.reward, problems)) {
            guide.steps.push_back(std::move(step));
        }
    }
}

// Follows the same order as LoadGuideSteps, but here the id and the name are required, while the
// description and the title may be empty.
void LoadAchievements(const std::string& path, std::vector<Achievement>& achievements, ProblemList& problems)
{
    achievements.clear();
    data::JsonValue root;
    if (LoadPositionedRuleFile(path, kAchievementsName, root, problems) != RuleFileRead::kRead) {
        return;
    }
    const GoalGroups groups = ReadGroups(root);
    const data::JsonValue* list = root.Find("achievements");
    if (list == nullptr || list->kind != data::kJsonArray) {
        problems.push_back(std::string(kAchievementsName) + ": falta la lista 'achievements'");
        return;
    }
    for (const data::JsonValue& element : list->values) {
        Achievement achievement;
        achievement.id = TextOf(element, "id");
        achievement.name = TextOf(element, "name");
        achievement.desc = TextOf(element, "desc");
        achievement.title = TextOf(element, "title");
        if (achievement.id.empty() || achievement.name.empty()) {
            problems.push_back(std::string(kAchievementsName) + ": un logro sin 'id' o sin 'name'; se salta");
            continue;
        }
        if (HasId(achievements, achievement.id)) {
            problems.push_back(std::string(kAchievementsName) + ": el logro '" + achievement.id +
                               "' está repetido; vale el primero");
            continue;
        }
        if (ReadGoalAndReward(element, kAchievementsName, achievement.id, groups, achievement.goal,
                              achievement.reward, problems)) {
            achievements.push_back(std::move(achievement));
        }
    }
}

std::vector<std::uint32_t> PendingGuideSteps(const GuideSteps& guide, std::span<const std::string> doneIds)
{
    std::vector<std::uint32_t> pending;
    // A negative count is raised to 0 before the unsigned cast; otherwise it would turn into a
    // huge limit and list every pending step.
    const std::size_t shown = static_cast<std::size_t>(std::max(guide.shown, 0));
    // Stops as soon as enough steps are found. With shown = 3, steps a to f and a and c done, the
    // result is 1, 3, 4.
    for (std::size_t i = 0; i < guide.steps.size() && pending.size() < shown; ++i) {
        if (!Contains(doneIds, guide.steps[i].id)) {
            pending.push_back(static_cast<std::uint32_t>(i));
        }
    }
    return pending;
}

std::vector<std::uint32_t> NewAchievements(const std::vector<Achievement>& achievements,
                                           const GoalCounters& counters, std::span<const std::string> earnedIds)
{
    std::vector<std::uint32_t> reached;
    for (std::size_t i = 0; i < achievements.size(); ++i) {
        const Achievement& achievement = achievements[i];
        // The id lookup runs first, so progress is computed only for achievements not yet earned.
        // Completion is an exact match with the goal's count, which relies on GoalProgress
        // stopping at that count.
        if (!Contains(earnedIds, achievement.id) &&
            GoalProgress(counters, achievement.goal) == achievement.goal.count) {
            reached.push_back(static_cast<std::uint32_t>(i));
        }
    }
    return reached;
}

}  // namespace game
