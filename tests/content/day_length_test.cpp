/*
 * Checks how game::LoadWorldTime reads world/time.json into a day length in seconds, a set of
 * sleep rules and a list of problem lines. LoadText writes a text into a fresh temporary folder,
 * loads it over default values and hands back the result, so a refused value shows up as its
 * default. The last test calls the loader directly, since it needs a folder without the file.
 */
#include "content/day_length.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/joined_lines.h"
#include "support/temp_folder.h"

namespace {

using game::SleepRules;
using testing_support::JoinedLines;

constexpr const char* kDayLine = "world/time.json: 'dayMinutes' debe ser un número de 1 a 1440; se usan 20\n";

struct Loaded {
    float daySeconds = game::kDefaultDaySeconds;
    SleepRules sleep;
    std::vector<std::string> problems;
};

Loaded LoadText(const std::string& text)
{
    testing_support::TempFolder folder;
    // EXPECT and not ASSERT: a gtest ASSERT returns without a value, which a function returning
    // Loaded can't do.
    EXPECT_TRUE(testing_support::WriteBytes(folder.Path() / "world" / "time.json", text));
    Loaded loaded;
    game::LoadWorldTime(folder.Path().string(), loaded.daySeconds, loaded.sleep, loaded.problems);
    return loaded;
}

TEST(DayLength, DayMinutesWithinRangeSetTheDayElseOneLine)
{
    struct Case {
        const char* text;
        float daySeconds;
        const char* problems;
    };
    // Minutes become seconds, so 1440 gives 86400, and both ends of the range are accepted. The
    // refused texts fall back to 20 minutes, 1200 seconds.
    const Case cases[] = {
        {R"({"dayMinutes": 1440})", 86400.0f, ""},
        {R"({"dayMinutes": 1})", 60.0f, ""},
        {R"({"dayMinutes": 0})", 1200.0f, kDayLine},
        {R"({"dayMinutes": 0.5})", 1200.0f, kDayLine},
        {R"({"dayMinutes": 1441})", 1200.0f, kDayLine},
        {R"({"dayMinutes": "20"})", 1200.0f, kDayLine},
        // The day length is required: a file without it is told too.
        {R"({"sleepFrom": 20})", 1200.0f, kDayLine},
        // A file that is no object gives only the day length's line.
        {R"([{"dayMinutes": 5}])", 1200.0f, kDayLine},
        {R"({"dayMinutes": 5,)", 1200.0f, kDayLine},
    };
    for (const Case& c : cases) {
        const Loaded loaded = LoadText(c.text);
        EXPECT_FLOAT_EQ(loaded.daySeconds, c.daySeconds) << c.text;
        EXPECT_EQ(JoinedLines(loaded.problems), c.problems) << c.text;
    }
    EXPECT_FLOAT_EQ(LoadText(R"({"sleepFrom": 20})").sleep.sleepFrom, 20.0f);
}

TEST(DayLength, SleepKeysKeepTheirDefaultsWhenBad)
{
    // 24 is accepted for sleepFrom, so the two lines are for wakeAt and sleepFadeSeconds; a bad
    // key doesn't spoil the others.
    const Loaded loaded = LoadText(R"({"dayMinutes": 30, "wakeAt": -1, "sleepFrom": 24, "sleepFadeSeconds": 0.1})");
    EXPECT_EQ(JoinedLines(loaded.problems),
              "world/time.json: 'wakeAt' fuera de rango; se usa el de siempre\n"
              "world/time.json: 'sleepFadeSeconds' fuera de rango; se usa el de siempre\n");
    EXPECT_FLOAT_EQ(loaded.daySeconds, 1800.0f);
    EXPECT_FLOAT_EQ(loaded.sleep.wakeAt, 6.0f);
    EXPECT_FLOAT_EQ(loaded.sleep.sleepFrom, 24.0f);
    EXPECT_FLOAT_EQ(loaded.sleep.sleepFadeSeconds, 2.0f);
    EXPECT_FLOAT_EQ(LoadText(R"({"dayMinutes": 30, "wakeAt": 24})").sleep.wakeAt, 24.0f);
}

TEST(DayLength, SleepInStormIsFalseOnlyWhenSaidSo)
{
    EXPECT_FALSE(LoadText(R"({"dayMinutes": 20, "sleepInStorm": false})").sleep.sleepInStorm);
    const Loaded text = LoadText(R"({"dayMinutes": 20, "sleepInStorm": "no"})");
    // A string is not a boolean, so the default true stays, and no line tells of it.
    EXPECT_TRUE(text.sleep.sleepInStorm);
    EXPECT_TRUE(text.problems.empty());
}

TEST(DayLength, NoFolderOrNoFileReadsNothing)
{
    // An empty path and a folder without the file must both leave the defaults and add no line;
    // the checks at the end cover both calls.
    Loaded loaded;
    game::LoadWorldTime("", loaded.daySeconds, loaded.sleep, loaded.problems);
    testing_support::TempFolder folder;
    game::LoadWorldTime(folder.Path().string(), loaded.daySeconds, loaded.sleep, loaded.problems);
    EXPECT_TRUE(loaded.problems.empty());
    EXPECT_FLOAT_EQ(loaded.daySeconds, 1200.0f);
    EXPECT_FLOAT_EQ(loaded.sleep.sleepFrom, 18.0f);
}

}  // namespace
