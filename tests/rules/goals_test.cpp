/*
 * Feeds hand-made events and JSON snippets into the goal rules and compares the counters, parsed
 * goals, rewards and codex pages that come out. Counting writes to a journal keyed by event and
 * target, and progress, completion and codex tallies are read back from that same journal, so the
 * tests count first and ask afterwards. The parsing tests are tables whose refused rows are
 * checked by their exact Spanish message, since that text is part of the expected result.
 */
#include "rules/goals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json_value.h"
#include "support/json_text.h"

namespace {

using testing_support::ParseJsonText;

TEST(GoalCounters, CountingAddsToTheTargetAndToTheEventTotal)
{
    game::GoalCounters counters;
    game::CountGoalEvent(counters, "kill", "wolf", 3);
    // The count lands under the target and again under "*", the event's total, so wolf 3 and bear
    // 2 later read as 5 through "*". One call raises the change number by one however large its
    // amount is.
    EXPECT_EQ(game::GoalCounter(counters, "kill", "wolf"), 3u);
    EXPECT_EQ(game::GoalCounter(counters, "kill", "*"), 3u);
    EXPECT_EQ(counters.changes, 1u);
    game::CountGoalEvent(counters, "kill", "bear", 2);
    EXPECT_EQ(game::GoalCounter(counters, "kill", "*"), 5u);
    EXPECT_EQ(counters.changes, 2u);

    // Nothing at all for these: no key, no change number.
    game::CountGoalEvent(counters, "kill", "*", 4);
    game::CountGoalEvent(counters, "kill", "wolf", 0);
    game::CountGoalEvent(counters, "", "wolf", 1);
    game::CountGoalEvent(counters, "kill", "", 1);
    EXPECT_EQ(counters.changes, 2u);
    // The three keys are kill:wolf, kill:bear and kill:*; a refused call that still created a key
    // would make this larger.
    EXPECT_EQ(counters.journal.size(), 3u);
    EXPECT_EQ(game::GoalCounter(counters, "kill", "fox"), 0u);
    EXPECT_EQ(game::GoalCounter(counters, "eat", "*"), 0u);
}

TEST(GoalCounters, DistinctTargetsSkipTheTotalAndOtherEvents)
{
    game::GoalCounters counters;
    for (const char* biome : {"forest", "desert", "forest", "tundra", "forest"}) {
        // Forest comes three times, so the journal holds three biome targets plus a total of 5.
        // The distinct count has to give 3, not 5 and not 4.
        game::CountGoalEvent(counters, "biome", biome, 1);
    }
    game::CountGoalEvent(counters, "biomes", "x", 1);  // shares the first letters, not the event
    game::CountGoalEvent(counters, "bio", "x", 1);
    // Written straight into the journal because CountGoalEvent refuses an empty target and a zero
    // amount; only a direct write can produce these two keys.
    counters.journal["biome:"] = 4;       // a key with nothing after the colon
    counters.journal["biome:swamp"] = 0;  // a zero counter from an edited file
    EXPECT_EQ(game::CountDistinctTargets(counters, "biome"), 3u);
    game::Goal goal;
    goal.event = "biome";
    goal.targets = {"*"};
    goal.count = 10;
    goal.distinct = true;
    // With distinct set, progress is the number of different targets. Without it the "*" target
    // would read the event total, 5.
    EXPECT_EQ(game::GoalProgress(counters, goal), 3u);
}

TEST(GoalCounters, ProgressAddsTheTargetsAndStopsAtTheCount)
{
    game::GoalCounters counters;
    game::Goal goal;
    goal.event = "obtain";
    goal.targets = {"log", "plank"};
    goal.count = 5;
    game::CountGoalEvent(counters, "obtain", "log", 3);
    game::CountGoalEvent(counters, "obtain", "plank", 1);
    game::CountGoalEvent(counters, "obtain", "stone", 9);
    // Only the listed targets are added: log 3 plus plank 1. The 9 stones go to the event total
    // alone.
    EXPECT_EQ(game::GoalProgress(counters, goal), 4u);
    game::CountGoalEvent(counters, "obtain", "plank", 2);
    // Log 3 plus plank 3 makes 6, which is cut to the goal's count of 5.
    EXPECT_EQ(game::GoalProgress(counters, goal), 5u);
    goal.targets = {"*"};
    EXPECT_EQ(game::GoalProgress(counters, goal), 5u);
    goal.count = 100;
    // A count of 100 lifts the cut and shows the whole total: 3 + 1 + 9 + 2 = 15.
    EXPECT_EQ(game::GoalProgress(counters, goal), 15u);

    // Plank stands at 3 here, so an unguarded sum would wrap round to 2. The count is raised to
    // the same maximum so that it cannot cut the result.
    counters.journal["obtain:log"] = ~0ull;  // sums saturate, never wrap to a small number
    goal.targets = {"log", "plank"};
    goal.count = ~0ull;
    EXPECT_EQ(game::GoalProgress(counters, goal), ~0ull);
}

TEST(Goals, ParsingGoals)
{
    // The wood group holds a text that itself looks like a group reference; it must come out
    // unexpanded, which shows that expansion goes one level deep. The group with an empty name is
    // there for the bare "group:" target.
    const game::GoalGroups groups = {{"wood", {"log", "group:ore", "plank"}}, {"", {"empty_named"}}};
    struct Case {
        const char* json;
        bool ok;
        std::vector<std::string> targets;
        std::uint64_t count;
        bool distinct;
        const char* error;
    };
    // Wrong types fall back to defaults, while numbers out of range are refused: count "9" becomes
    // 1, but 0, 0.5 and 2000000000 give an error. Fractions are cut, 2.7 to 2. In a target list,
    // entries that are empty or not text are dropped, and a target that is neither text nor list
    // means "*". Distinct needs a real true, so 1 leaves it off.
    const Case cases[] = {
        {R"({"event": "kill"})", true, {"*"}, 1, false, ""},
        {R"({"event": "kill", "target": "wolf", "count": 2.7})", true, {"wolf"}, 2, false, ""},
        {R"({"event": "kill", "target": ["a", 5, "", "b"], "count": 1000000000})", true, {"a", "b"}, 1000000000,
         false, ""},
        {R"({"event": "obtain", "target": ["group:wood", "stone"]})", true, {"log", "group:ore", "plank", "stone"},
         1, false, ""},
        {R"({"event": "obtain", "target": "group:"})", true, {"empty_named"}, 1, false, ""},
        {R"({"event": "obtain", "target": "group"})", true, {"group"}, 1, false, ""},
        {R"({"event": "obtain", "target": 7, "count": "9"})", true, {"*"}, 1, false, ""},
        {R"({"event": "biome", "distinct": true, "count": 3})", true, {"*"}, 3, true, ""},
        {R"({"event": "biome", "distinct": 1})", true, {"*"}, 1, false, ""},
        {R"({"event": "obtain", "target": "group:metal"})", false, {}, 1, false, "el grupo 'metal' no existe"},
        {R"({"event": "kill", "count": 0})", false, {}, 1, false, "'count' debe ser de 1 o más"},
        {R"({"event": "kill", "count": -1})", false, {}, 1, false, "'count' debe ser de 1 o más"},
        {R"({"event": "kill", "count": 0.5})", false, {}, 1, false, "'count' debe ser de 1 o más"},
        {R"({"event": "kill", "count": 2000000000})", false, {}, 1, false, "'count' debe ser de 1 o más"},
        {R"({"event": "kill", "count": 1e300})", false, {}, 1, false, "'count' debe ser de 1 o más"},
        {R"({"event": 5})", false, {}, 1, false, "objetivo sin 'event'"},
        {R"({"target": "x"})", false, {}, 1, false, "objetivo sin 'event'"},
        {R"(["kill"])", false, {}, 1, false, "un objetivo debe ser un objeto {event, target, count}"},
    };
    for (const Case& c : cases) {
        game::Goal goal;
        std::string error;
        const bool ok = game::ParseGoal(ParseJsonText(c.json), groups, goal, error);
        EXPECT_EQ(ok, c.ok) << c.json;
        // Refused rows compare the message only; their targets and count columns are fillers.
        if (c.ok) {
            EXPECT_EQ(goal.targets, c.targets) << c.json;
            EXPECT_EQ(goal.count, c.count) << c.json;
            EXPECT_EQ(goal.distinct, c.distinct) << c.json;
        } else {
            EXPECT_EQ(error, c.error) << c.json;
        }
    }
}

TEST(Goals, ParsingRewards)
{
    struct Case {
        const char* json;  // null: no member at all
        bool ok;
        std::uint64_t xp;
        std::vector<std::pair<std::string, std::uint32_t>> items;
        const char* error;
    };
    // Item counts are bent into 1 to 9999 where a goal's count would be refused: 50000 gives 9999,
    // 0 gives 1, 2.5 gives 2, and a text or absent count gives 1. A negative or huge xp is still
    // an error, and one item without a name refuses the whole reward.
    const Case cases[] = {
        {nullptr, true, 0, {}, ""},
        {R"({})", true, 0, {}, ""},
        {R"({"xp": 25.9, "items": [{"item": "torch", "count": 50000}, {"item": "bread", "count": 0},
                                    {"item": "rope"}, {"item": "gem", "count": "3"}, {"item": "coin", "count": 2.5},
                                    {"item": "ore", "count": 1e300}]})",
         true,
         25,
         {{"torch", 9999}, {"bread", 1}, {"rope", 1}, {"gem", 1}, {"coin", 2}, {"ore", 9999}},
         ""},
        {R"({"xp": 1000000000000, "items": []})", true, 1000000000000, {}, ""},
        {R"({"xp": "5"})", true, 0, {}, ""},
        {R"({"xp": -1})", false, 0, {}, "'xp' debe ser 0 o más"},
        {R"({"xp": 1e300})", false, 0, {}, "'xp' debe ser 0 o más"},
        {R"({"items": [{"item": "torch"}, {"count": 2}]})", false, 0, {}, "un objeto de la recompensa sin 'item'"},
        {R"({"items": ["torch"]})", false, 0, {}, "un objeto de la recompensa sin 'item'"},
        {R"(5)", false, 0, {}, "'reward' debe ser un objeto {xp, items}"},
    };
    for (const Case& c : cases) {
        game::Reward reward;
        // A leftover value that the parser has to overwrite: the rows with no member, an empty
        // object or a text xp expect 0, not 77.
        reward.xp = 77;
        std::string error;
        bool ok = false;
        if (c.json == nullptr) {
            ok = game::ParseReward(nullptr, reward, error);
        } else {
            // Kept in a named variable because ParseReward takes a pointer, so the value must live
            // through the call.
            const data::JsonValue value = ParseJsonText(c.json);
            ok = game::ParseReward(&value, reward, error);
        }
        const char* label = c.json == nullptr ? "(none)" : c.json;
        EXPECT_EQ(ok, c.ok) << label;
        if (!c.ok) {
            EXPECT_EQ(error, c.error) << label;
            continue;
        }
        EXPECT_EQ(reward.xp, c.xp) << label;
        // Must stop here on a mismatch, as the loop below indexes both lists by the same position.
        ASSERT_EQ(reward.items.size(), c.items.size()) << label;
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            EXPECT_EQ(reward.items[i].item, c.items[i].first) << label;
            EXPECT_EQ(reward.items[i].count, c.items[i].second) << label;
        }
    }
}

TEST(Goals, CodexPagesTallyTheirEventsPerEntry)
{
    game::GoalCounters counters;
    game::CountGoalEvent(counters, "kill", "wolf", 2);
    game::CountGoalEvent(counters, "tame", "wolf", 1);
    game::CountGoalEvent(counters, "kill", "boar", 4);
    game::CountGoalEvent(counters, "eat", "bear", 4);
    // Only kill and tame belong to this category. The wolf gets 2 + 1 = 3, while the bear, known
    // only through "eat", stays at 0.
    const game::CodexCategory beasts{
        "Bestias", {"kill", "tame"}, {{"bear", "Oso"}, {"wolf", "Lobo"}, {"boar", "Jabalí"}}};
    const game::CodexPage page = game::BuildCodexPage(beasts, counters);
    EXPECT_EQ(page.name, "Bestias");
    ASSERT_EQ(page.entries.size(), 3u);
    EXPECT_EQ(page.entries[0].label, "Oso");
    EXPECT_EQ(page.entries[0].tally, 0u);
    EXPECT_EQ(page.entries[1].tally, 3u);
    EXPECT_EQ(page.entries[2].id, "boar");
    EXPECT_EQ(page.entries[2].tally, 4u);
    // Wolf and boar have a tally above zero; the bear keeps its entry on the page but is not
    // counted as found.
    EXPECT_EQ(page.found, 2u);
}

TEST(Goals, CompleteOnceTheProgressReachesTheCount)
{
    game::Goal goal;
    goal.event = "kill";
    goal.targets = {"wolf"};
    goal.count = 3;
    game::GoalCounters counters;
    EXPECT_FALSE(game::IsGoalComplete(counters, goal));
    game::CountGoalEvent(counters, "kill", "wolf", 2);
    EXPECT_FALSE(game::IsGoalComplete(counters, goal));
    game::CountGoalEvent(counters, "kill", "wolf", 1);
    EXPECT_TRUE(game::IsGoalComplete(counters, goal));
    // The counter goes to 8, past the count of 3, and the goal must stay complete.
    game::CountGoalEvent(counters, "kill", "wolf", 5);
    EXPECT_TRUE(game::IsGoalComplete(counters, goal));
}

}  // namespace
