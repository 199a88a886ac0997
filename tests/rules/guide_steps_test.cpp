/*
 * Loads the tutorial steps and the achievements from temporary JSON files, then asks which steps
 * are pending and which achievements are newly reached. Both loaders share a pattern: a bad entry
 * costs one problem line and is skipped, the rest keep their file order, and whatever the caller's
 * list held before is thrown away. The query functions return positions in the loaded lists, not
 * ids. Achievements are judged from goal counters, so events must be counted before asking.
 */
#include "rules/guide_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

// Loads a text as guide.json into a guide that already has contents. The stale step and the shown
// value of 7 would leak into a test's result if the loader did not reset them.
game::GuideSteps LoadGuide(std::string_view text, game::ProblemList& problems)
{
    TempFolder folder;
    const std::string path = folder.File("guide/guide.json");
    EXPECT_TRUE(WriteBytes(path, text));
    game::GuideSteps guide;
    guide.shown = 7;
    guide.steps.push_back({"stale", "stale", "", {}, {}});
    game::LoadGuideSteps(path, guide, problems);
    return guide;
}

// Reduces the steps to their ids, so that one comparison covers which steps were kept and in what
// order.
std::vector<std::string> StepIds(const game::GuideSteps& guide)
{
    std::vector<std::string> ids;
    for (const game::GuideStep& step : guide.steps) {
        ids.push_back(step.id);
    }
    return ids;
}

TEST(GuideSteps, EveryBadStepIsReportedAndSkippedAndTheRestStay)
{
    game::ProblemList problems;
    // Two of the nine entries are usable, log and sleep. The others fail for one reason apiece, so
    // a missing or doubled problem line points to the check that caused it.
    const game::GuideSteps guide = LoadGuide(R"({
        "groups": {"logs": ["wood_log", 5, "birch_log"]},
        "shown": 20,
        "steps": [
            {"id": "log", "text": "Consigue un tronco", "hint": "Golpea un árbol",
             "goal": {"event": "obtain", "target": "group:logs"}, "reward": {"xp": 10}},
            {"id": "bench", "goal": {"event": "craft"}},
            {"text": "Sin id", "goal": {"event": "craft"}},
            {"id": "log", "text": "Otra vez", "goal": {"event": "eat"}},
            {"id": "pick", "text": "Fabrica un pico"},
            {"id": "ore", "text": "Pica mineral", "goal": {"event": "obtain", "target": "group:ores"}},
            {"id": "eat", "text": "Come algo", "goal": {"event": "eat"}, "reward": {"items": [{"count": 2}]}},
            {"id": "sleep", "text": "Duerme en una cama", "goal": {"event": "sleep", "target": "bed"},
             "reward": {"items": [{"item": "bread", "count": 3}]}},
            "not an object"
        ]
    })",
                                             problems);
    // In file order, one line per skipped entry. A missing id, a missing text and an entry that is
    // not an object share the same message, hence its three appearances.
    const std::vector<std::string> expected = {
        "guide/guide.json: un paso sin 'id' o sin 'text'; se salta",
        "guide/guide.json: un paso sin 'id' o sin 'text'; se salta",
        "guide/guide.json: el paso 'log' está repetido; vale el primero",
        "guide/guide.json: 'pick': falta 'goal'; se salta",
        "guide/guide.json: 'ore': el grupo 'ores' no existe; se salta",
        "guide/guide.json: 'eat': un objeto de la recompensa sin 'item'; se salta",
        "guide/guide.json: un paso sin 'id' o sin 'text'; se salta",
    };
    EXPECT_EQ(problems, expected);
    EXPECT_EQ(StepIds(guide), (std::vector<std::string>{"log", "sleep"}));
    // 20 is above the upper limit and is brought down to 8 without a problem line.
    EXPECT_EQ(guide.shown, 8);
    const game::GuideStep& log = guide.steps[0];
    EXPECT_EQ(log.text, "Consigue un tronco");
    EXPECT_EQ(log.hint, "Golpea un árbol");
    // The 5 in the group list stays as an empty text in its place. This differs from a goal's own
    // target list, where such an entry is dropped.
    EXPECT_EQ(log.goal.targets, (std::vector<std::string>{"wood_log", "", "birch_log"}));
    EXPECT_EQ(log.reward.xp, 10u);
    ASSERT_EQ(guide.steps[1].reward.items.size(), 1u);
    EXPECT_EQ(guide.steps[1].reward.items[0].count, 3u);
}

TEST(GuideSteps, ShownIsClampedAndDefaultsToThree)
{
    struct Case {
        const char* shown;
        std::int32_t expected;
    };
    // Numbers are cut and held between 1 and 8: 4.9 gives 4 and 0.5 gives 1. A text or an absent
    // member gives 3. The value -1e300 does not fit an int32_t, and converting it directly would
    // be undefined behaviour, so the limit has to be applied while it is still floating point.
    const Case cases[] = {{"", 3}, {R"("shown": 20,)", 8}, {R"("shown": 0.5,)", 1},
                          {R"("shown": 4.9,)", 4}, {R"("shown": "5",)", 3}, {R"("shown": -1e300,)", 1}};
    for (const Case& c : cases) {
        game::ProblemList problems;
        // The fragment brings its own trailing comma, so the empty one still leaves valid JSON.
        const game::GuideSteps guide = LoadGuide(std::string("{") + c.shown + R"("steps": []})", problems);
        EXPECT_TRUE(problems.empty()) << c.shown;
        EXPECT_EQ(guide.shown, c.expected) << c.shown;
    }
}

TEST(GuideSteps, UnusableFilesGiveOneLineAndNoSteps)
{
    struct Case {
        const char* text;
        const char* problem;
    };
    // A wrong top level is reported with a 0:0 position; a missing list and a "steps" of the wrong
    // type give the same line without one.
    const Case cases[] = {
        {R"([{"id": "a"}])", "guide/guide.json:0:0: se esperaba un objeto"},
        {R"({"steps": {"id": "a"}})", "guide/guide.json: falta la lista 'steps'"},
        {R"({"shown": 2})", "guide/guide.json: falta la lista 'steps'"},
    };
    for (const Case& c : cases) {
        game::ProblemList problems;
        const game::GuideSteps guide = LoadGuide(c.text, problems);
        EXPECT_EQ(problems, (std::vector<std::string>{c.problem})) << c.text;
        EXPECT_TRUE(guide.steps.empty()) << c.text;
    }
    TempFolder folder;
    game::GuideSteps guide;
    guide.shown = 6;
    game::ProblemList problems;
    // The file was not written. A missing guide is no problem, but the 6 set above must still go
    // back to the default of 3.
    game::LoadGuideSteps(folder.File("guide/guide.json"), guide, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(guide.shown, 3);
}

TEST(GuideSteps, PendingStepsAreTheFirstNotDone)
{
    game::GuideSteps guide;
    for (const char* id : {"A", "B", "C", "D", "E"}) {
        guide.steps.push_back({id, id, "", {}, {}});
    }
    guide.shown = 3;
    const std::vector<std::string> aDone = {"A"};
    // A is done, so the next three positions are returned and E, at position 4, has to wait for a
    // free place.
    EXPECT_EQ(game::PendingGuideSteps(guide, aDone), (std::vector<std::uint32_t>{1, 2, 3}));
    // The done list is in another order than the steps, which must not matter. With E removed only
    // C and D are left, fewer than the three that may be shown.
    const std::vector<std::string> abDone = {"B", "A"};
    guide.steps.pop_back();
    EXPECT_EQ(game::PendingGuideSteps(guide, abDone), (std::vector<std::uint32_t>{2, 3}));
    guide.shown = 1;
    EXPECT_EQ(game::PendingGuideSteps(guide, {}), (std::vector<std::uint32_t>{0}));
}

TEST(Achievements, LoadingAndNewlyReached)
{
    TempFolder folder;
    const std::string path = folder.File("guide/achievements.json");
    ASSERT_TRUE(WriteBytes(path, R"({
        "groups": {"ores": ["coal_ore", "iron_ore"]},
        "achievements": [
            {"id": "miner", "name": "Minero", "desc": "Pica 3 minerales", "title": "el Minero",
             "goal": {"event": "obtain", "target": "group:ores", "count": 3}, "reward": {"xp": 50}},
            {"id": "walker", "name": "Caminante", "goal": {"event": "walk", "count": 100}},
            {"id": "miner", "name": "Repetido", "goal": {"event": "kill"}},
            {"id": "nameless", "goal": {"event": "kill"}},
            {"id": "bad", "name": "Malo", "goal": {"event": "kill", "count": 0}},
            {"id": "badreward", "name": "Malo", "goal": {"event": "kill"}, "reward": []},
            {"id": "killer", "name": "Cazador", "goal": {"event": "kill"}}
        ]
    })"));
    // Starts with one blank entry, which must be gone after loading; otherwise the size below
    // would be 4.
    std::vector<game::Achievement> achievements(1);
    game::ProblemList problems;
    game::LoadAchievements(path, achievements, problems);
    // The walker has no reward member and is accepted, while "reward": [] is present with the
    // wrong type and costs the achievement.
    const std::vector<std::string> expected = {
        "guide/achievements.json: el logro 'miner' está repetido; vale el primero",
        "guide/achievements.json: un logro sin 'id' o sin 'name'; se salta",
        "guide/achievements.json: 'bad': 'count' debe ser de 1 o más; se salta",
        "guide/achievements.json: 'badreward': 'reward' debe ser un objeto {xp, items}; se salta",
    };
    EXPECT_EQ(problems, expected);
    ASSERT_EQ(achievements.size(), 3u);
    EXPECT_EQ(achievements[0].title, "el Minero");
    EXPECT_EQ(achievements[0].desc, "Pica 3 minerales");
    EXPECT_EQ(achievements[1].title, "");
    EXPECT_EQ(achievements[2].id, "killer");

    game::GoalCounters counters;
    game::CountGoalEvent(counters, "obtain", "coal_ore", 2);
    game::CountGoalEvent(counters, "kill", "wolf", 1);
    // Two ores are short of the 3 needed. The hunter's goal gives no count or target, so a single
    // kill of anything reaches it; it sits at position 2 because skipped entries take no place.
    EXPECT_EQ(game::NewAchievements(achievements, counters, {}), (std::vector<std::uint32_t>{2}));
    game::CountGoalEvent(counters, "obtain", "iron_ore", 1);
    game::CountGoalEvent(counters, "walk", "player", 100);
    // The third ore is of another kind, and the group adds both kinds: 2 + 1 = 3. The walker's
    // goal names no target and reads the event total, so the "player" target counts for it.
    EXPECT_EQ(game::NewAchievements(achievements, counters, {}), (std::vector<std::uint32_t>{0, 1, 2}));
    // Earned ones are never reported again, however complete their goal.
    const std::vector<std::string> earned = {"killer", "miner"};
    EXPECT_EQ(game::NewAchievements(achievements, counters, earned), (std::vector<std::uint32_t>{1}));

    // Cleared so that the comparison below sees only what the second load reports.
    problems.clear();
    ASSERT_TRUE(WriteBytes(path, R"({"achievements": 3})"));
    game::LoadAchievements(path, achievements, problems);
    EXPECT_EQ(problems, (std::vector<std::string>{"guide/achievements.json: falta la lista 'achievements'"}));
    // The three achievements from the first load must not survive a file whose list is unusable.
    EXPECT_TRUE(achievements.empty());
}

}  // namespace
