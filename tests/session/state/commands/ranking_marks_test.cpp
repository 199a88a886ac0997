/*
 * Checks what is written into a player's ranking record: commands used, milestones reached, the
 * mark left by test cheats and the link made for Dark Velk. Each test starts from an empty record,
 * calls the marking functions and reads its fields. The lists are bounded and milestones are
 * unique, so the tests run past the limits and repeat names.
 */
#include "session/state/commands/ranking_marks.h"

#include <gtest/gtest.h>

#include <string>

#include "core/log.h"
#include "session/panels_fixture.h"

namespace {

TEST(RankingMarks, TheCommandLogStopsAtTwoHundred)
{
    RankingRecord ranking;
    ranking.seconds = 42.5;
    // The word is cut to 24 characters and stamped with the record's current play time.
    RecordCommandUse(ranking, std::string(30, 'c'), true);
    ASSERT_EQ(ranking.commands.size(), 1u);
    EXPECT_EQ(ranking.commands[0].text, std::string(24, 'c'));
    EXPECT_EQ(ranking.commands[0].seconds, 42.5);
    EXPECT_TRUE(ranking.commands[0].net);
    // Adds 200 more entries to the first one. The 201st no longer fits, and it is counted as
    // dropped instead of replacing an older one.
    for (int i = 1; i < 201; ++i)
        RecordCommandUse(ranking, "tp", false);
    EXPECT_EQ(ranking.commands.size(), 200u);
    EXPECT_EQ(ranking.commandsDropped, 1u);
}

TEST(RankingMarks, MilestonesAreKeptOnce)
{
    RankingRecord ranking;
    RecordMilestone(ranking, "level200", 10.0);
    // The second report of the same milestone is ignored, and the first time, 10.0, stands.
    RecordMilestone(ranking, "level200", 99.0);
    ASSERT_EQ(ranking.milestones.size(), 1u);
    EXPECT_EQ(ranking.milestones[0].second, 10.0);

    // Level 320 covers the hundreds 100, 200 and 300, and evolution 2 covers 1 and 2. Since
    // "level200" is already there, four names are added behind it in that order.
    RecordReachedMilestones(ranking, 320, 2, -1.0);
    std::vector<std::string> names;
    for (const auto& entry : ranking.milestones)
        names.push_back(entry.first);
    EXPECT_EQ(names, (std::vector<std::string>{"level200", "level100", "level300", "evo1", "evo2"}));

    RankingRecord full;
    for (int i = 0; i < 70; ++i)
        RecordMilestone(full, "m" + std::to_string(i), i);
    // Further milestones are ignored once 64 are kept.
    EXPECT_EQ(full.milestones.size(), 64u);
}

TEST(RankingMarks, DatesInUtc)
{
    struct Case {
        std::int64_t seconds;
        const char* date;
    };
    // The leap days check both the ordinary rule and the year 2000, which is divisible by 400. The
    // value -1 needs rounding down to the day before: rounding toward zero would give 1970-01-01.
    const Case cases[] = {
        {0, "1970-01-01"},
        {1709164800, "2024-02-29"},          // 29 February 2024, 00:00
        {1709164800 + 86399, "2024-02-29"},  // its last second
        {1709164800 + 86400, "2024-03-01"},
        {951782400, "2000-02-29"},
        {-1, "1969-12-31"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateTextOfSeconds(c.seconds), c.date) << c.seconds;
    // The date changes from run to run, so its length is all that can be checked.
    EXPECT_EQ(TodayDateText().size(), 10u);
}

TEST(RankingMarks, TheTestCheatSwitchMarksARecordOnce)
{
    RankingRecord ranking;
    // With the switch off, asking leaves the record unmarked.
    EXPECT_FALSE(DarkVelkTestCheatsAllowed(ranking, false));
    EXPECT_FALSE(ranking.tampered);
    const testing_support::LogMarker mark;
    EXPECT_TRUE(DarkVelkTestCheatsAllowed(ranking, true));
    // The second call still allows the cheats but logs no second line. The marks stay on the
    // record.
    EXPECT_TRUE(DarkVelkTestCheatsAllowed(ranking, true));
    EXPECT_TRUE(ranking.tampered);
    EXPECT_TRUE(ranking.cheated);
    EXPECT_EQ(mark.Count("VELK_PRUEBAS_TRUCOS: trucos de prueba"), 1);
}

TEST(RankingMarks, TheDarkVelkLink)
{
    RankingRecord ranking;
    // The link copies the play time held in the record at that moment, so it is set first.
    ranking.seconds = 3600.0;
    // Read on both sides, so a link made as midnight passes finds its day.
    const std::string dayBefore = TodayDateText();
    LinkDarkVelk(ranking, 37, "Aria");
    const std::string dayAfter = TodayDateText();
    EXPECT_TRUE(ranking.hardLinkPresent);
    EXPECT_EQ(ranking.hardLinkLevel, 37);
    EXPECT_EQ(ranking.hardLinkSeconds, 3600.0);
    EXPECT_TRUE(ranking.hardLinkDate == dayBefore || ranking.hardLinkDate == dayAfter) << ranking.hardLinkDate;
}

}  // namespace
