/*
 * Checks how AddPlayTime adds a frame's seconds to a RankingRecord in three places, the total, the
 * time per challenge and the entry of the world, and how MarkWorldCheats sets its flags. A record
 * gathers state over calls, so tests of a single rule start with a new one.
 */
#include "session/play/network/play_record.h"

#include <gtest/gtest.h>

#include "saves/ranking_record.h"

namespace {

TEST(PlayRecord, EachChallengeKeepsItsOwnTime)
{
    struct Case {
        std::uint8_t challenge;
        std::size_t index;
        const char* name;
    };
    // The challenge number is not the index of its time: 0 goes to index 1 and 1 to index 0. An
    // unknown number such as 9 is counted as adventurer.
    const Case cases[] = {{0, 1, "adventurer"}, {1, 0, "novice"}, {2, 2, "darkvelk"}, {9, 1, "adventurer"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RankingRecord record;
        EXPECT_TRUE(AddPlayTime(record, {c.challenge, 0x1234ABCDu, false}, 2.0));
        EXPECT_DOUBLE_EQ(record.seconds, 2.0);
        EXPECT_DOUBLE_EQ(record.secondsBy[c.index], 2.0);
        ASSERT_EQ(record.worlds.size(), 1u);
        // The id is written as lowercase hexadecimal: 0x1234ABCD becomes 1234abcd.
        EXPECT_EQ(record.worlds[0].id, "1234abcd");
        EXPECT_EQ(record.worlds[0].challenge, c.name);
    }
}

TEST(PlayRecord, OnlyFramesUpToFiveSecondsCount)
{
    // Zero, negative and over-long frames must leave the record untouched, so no world entry
    // appears either; 5.0 itself still counts.
    for (const double seconds : {0.0, -1.0, 5.01, 60.0}) {
        RankingRecord record;
        EXPECT_FALSE(AddPlayTime(record, {}, seconds)) << seconds;
        EXPECT_EQ(record.seconds, 0.0);
        EXPECT_TRUE(record.worlds.empty());
    }
    RankingRecord record;
    EXPECT_TRUE(AddPlayTime(record, {}, 5.0));
    EXPECT_DOUBLE_EQ(record.seconds, 5.0);
}

// The same world alone and joined are two entries; an entry takes the world's challenge of
// now, and once 64 worlds are kept a new one only adds to the totals.
TEST(PlayRecord, WorldsAreKeptByIdAndJoinedFlag)
{
    RankingRecord record;
    AddPlayTime(record, {0, 7, false}, 1.0);
    AddPlayTime(record, {0, 7, true}, 1.0);
    // Same id and joined flag as the first call, so no third entry appears: 1.0 + 1.5 gives 2.5
    // and the challenge is replaced.
    AddPlayTime(record, {2, 7, false}, 1.5);
    ASSERT_EQ(record.worlds.size(), 2u);
    EXPECT_DOUBLE_EQ(record.worlds[0].seconds, 2.5);
    EXPECT_EQ(record.worlds[0].challenge, "darkvelk");
    EXPECT_TRUE(record.worlds[1].net);

    // Ids start at 100 to stay clear of world 7, and the loop ends only because each new id adds
    // an entry.
    for (std::uint32_t id = 100; record.worlds.size() < kRankingMaxWorlds; ++id)
        AddPlayTime(record, {0, id, false}, 1.0);
    const double before = record.seconds;
    EXPECT_TRUE(AddPlayTime(record, {0, 99999, false}, 1.0));
    EXPECT_EQ(record.worlds.size(), kRankingMaxWorlds);
    EXPECT_DOUBLE_EQ(record.seconds, before + 1.0);
}

TEST(PlayRecord, CreativeCountsAsCheating)
{
    RankingRecord record;
    MarkWorldCheats(record, false, false);
    EXPECT_FALSE(record.cheated);
    MarkWorldCheats(record, false, true);
    EXPECT_TRUE(record.creative);
    EXPECT_TRUE(record.cheated);
    // A new record is needed because the flags set above would hide the result of this call.
    RankingRecord cheats;
    MarkWorldCheats(cheats, true, false);
    EXPECT_TRUE(cheats.cheated);
    EXPECT_FALSE(cheats.creative);
}

}  // namespace
