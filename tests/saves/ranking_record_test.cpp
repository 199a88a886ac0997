#include "saves/ranking_record.h"

#include <gtest/gtest.h>

#include <string>

#include "core/json_value.h"
#include "core/json_writer.h"

namespace {

data::JsonValue Parse(const std::string& text)
{
    data::JsonValue value;
    data::JsonError error;
    EXPECT_TRUE(data::ParseJson(text, value, error)) << text << ": " << error.message;
    return value;
}

std::string Written(const RankingRecord& record)
{
    data::JsonTextWriter writer;
    data::BeginJsonObject(writer, false);
    WriteRankingRecord(writer, record);
    data::EndJsonContainer(writer, '}');
    return writer.output;
}

TEST(RankingRecord, ANewRecordIsWrittenWithItsFixedMembersOnly)
{
    EXPECT_EQ(Written(RankingRecord{}),
              "{\n  \"ranking\": {\n    \"version\": 1,\n    \"seconds\": 0,\n"
              "    \"secondsBy\": { \"novice\": 0, \"adventurer\": 0, \"darkvelk\": 0 },\n"
              "    \"cheated\": false,\n    \"cheatWorld\": false,\n    \"creative\": false,\n"
              "    \"commands\": [],\n    \"milestones\": {},\n    \"worlds\": []\n  }\n}\n");
}

TEST(RankingRecord, AWrittenRecordReadsBackTheSame)
{
    RankingRecord record;
    record.tampered = true;
    record.legacy = true;
    record.legacyLevel = 140;
    record.legacyDate = "2024-05-01";
    record.seconds = 7200.25;
    record.secondsBy = {1.5, 2.5, 3.5};
    record.creative = true;
    record.commands = {{"/tp", 3.0, false}, {"/give", 4.0, true}};
    record.commandsDropped = 9;
    record.milestones = {{"level100", -1.0}, {"evo1", 55.5}};
    record.worlds = {{"w1", "darkvelk", true, 60.0}};
    record.hardLinkPresent = true;
    record.hardLinkLevel = 20;
    record.hardLinkSeconds = 99.0;
    record.hardLinkDate = "2024-06-01";
    RankingRecord read;
    ReadRankingRecord(Parse(Written(record)), read);
    EXPECT_TRUE(read.present);
    EXPECT_TRUE(read.tampered);
    EXPECT_EQ(read.legacyLevel, 140);
    EXPECT_EQ(read.legacyDate, "2024-05-01");
    EXPECT_EQ(read.seconds, 7200.25);
    EXPECT_EQ(read.secondsBy, record.secondsBy);
    EXPECT_TRUE(read.creative);
    ASSERT_EQ(read.commands.size(), 2u);
    EXPECT_TRUE(read.commands[1].net);
    EXPECT_EQ(read.commandsDropped, 9u);
    EXPECT_EQ(read.milestones, record.milestones);
    ASSERT_EQ(read.worlds.size(), 1u);
    EXPECT_EQ(read.worlds[0].challenge, "darkvelk");
    EXPECT_TRUE(read.worlds[0].net);
    EXPECT_TRUE(read.hardLinkPresent);
    EXPECT_EQ(read.hardLinkLevel, 20);
    EXPECT_EQ(read.hardLinkDate, "2024-06-01");
}

TEST(RankingRecord, BadValuesReadAsZeroAndListsStopAtTheirLimits)
{
    std::string commands;
    for (int i = 0; i < 250; ++i)
        commands += std::string(i == 0 ? "" : ", ") + "{\"c\": \"/x\", \"s\": " + std::to_string(i) + "}";
    std::string milestones;
    for (int i = 0; i < 70; ++i)
        milestones += std::string(i == 0 ? "" : ", ") + "\"m" + std::to_string(i) + "\": 1";
    const data::JsonValue root = Parse("{\"ranking\": {\"seconds\": 2e12, \"legacyLevel\": 5e11, \"commandsDropped\": -4, "
                                       "\"secondsBy\": 3, \"commands\": [" + commands + "], \"milestones\": {\"s\": \"x\", " +
                                       milestones + "}, \"darkvelk\": {\"level\": \"9\"}}}");
    RankingRecord read;
    ReadRankingRecord(root, read);
    EXPECT_EQ(read.seconds, 0.0);
    EXPECT_EQ(read.legacyLevel, 2147483647);
    EXPECT_EQ(read.commandsDropped, 0u);
    EXPECT_EQ(read.secondsBy, (std::array<double, 3>{}));
    EXPECT_EQ(read.commands.size(), 200u);
    ASSERT_EQ(read.milestones.size(), 64u);
    EXPECT_EQ(read.milestones[0], (std::pair<std::string, double>{"s", 0.0}));
    EXPECT_TRUE(read.hardLinkPresent);
    EXPECT_EQ(read.hardLinkLevel, 0);

    RankingRecord absent;
    ReadRankingRecord(Parse("{\"ranking\": 5}"), absent);
    EXPECT_FALSE(absent.present);
    ReadRankingRecord(Parse("{\"ranking\": {}}"), absent);
    EXPECT_TRUE(absent.present);
    EXPECT_FALSE(absent.hardLinkPresent);
}

}  // namespace
