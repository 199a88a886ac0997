// The session's one rule-loading call: the authored data folder loads through it with
// no problem line, and a folder of broken files reports them in the loading order.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "authored_content.h"
#include "content/content_ids.h"
#include "content/item_registry.h"
#include "rules/session_rules.h"
#include "support/joined_lines.h"
#include "support/temp_folder.h"

namespace {

using testing_support::JoinedLines;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// One session file holding only "[", and the line its loader gives for it: the file's
// name (after the data folder when `withFolder`), the position and the loader's ending.
struct BrokenFile {
    std::string_view name;
    bool withFolder;
    std::string_view ending;
};

// In the order the files must load.
constexpr std::array<BrokenFile, 14> kBrokenFiles{{
    {"world/zone_loot.json", true, "; sin botín por zona"},
    {"player/difficulty.json", false, ""},
    {"world/challenge.json", false, "; dificultades del mundo por defecto"},
    {"player/thermals.json", false, ""},
    {"world/mining.json", false, ""},
    {"equipment/sets.json", false, ""},
    {"guide/guide.json", false, ""},
    {"guide/achievements.json", false, ""},
    {"guide/quests.json", false, ""},
    {"player/vitals.json", false, ""},
    {"economy/prices.json", false, ""},
    {"economy/merchants.json", false, ""},
    {"economy/stall.json", false, ""},
    {"player/stats.json", true, "; estadísticas por defecto"},
}};

TEST(SessionRules, BrokenFilesReportInLoadingOrder)
{
    TempFolder folder;
    std::vector<std::string> expected;
    for (const BrokenFile& file : kBrokenFiles) {
        ASSERT_TRUE(WriteBytes(folder.File(file.name), "[")) << file.name;
        const std::string name = file.withFolder ? folder.File(file.name) : std::string(file.name);
        expected.push_back(name + ":1:2: fin de archivo inesperado" + std::string(file.ending));
    }
    game::ItemRegistry items;
    game::SessionRules rules;
    rules.equipmentSets.resize(3);
    rules.player.stats.health = 999.0f;
    game::ProblemList problems{"una línea anterior"};
    game::LoadSessionRules(rules, folder.Path().string(), items, problems);

    expected.insert(expected.begin(), "una línea anterior");
    EXPECT_EQ(JoinedLines(problems), JoinedLines(expected));
    // The record starts over from the defaults, whatever it held before.
    EXPECT_TRUE(rules.equipmentSets.empty());
    EXPECT_EQ(rules.player.stats.health, game::kPlayerBaseStats.health);
    EXPECT_EQ(rules.economy.stall, game::StallRules{});
    EXPECT_EQ(rules.economy.merchants, game::MerchantRules{});
}

TEST(SessionRules, AnEmptyFolderKeepsEveryDefaultSilently)
{
    TempFolder folder;
    game::ItemRegistry items;
    game::SessionRules rules;
    game::ProblemList problems;
    game::LoadSessionRules(rules, folder.Path().string(), items, problems);
    EXPECT_TRUE(problems.empty()) << JoinedLines(problems);
    EXPECT_EQ(rules.player.stats.health, game::kPlayerBaseStats.health);
    EXPECT_EQ(rules.world.mining.drillGrade, game::kDefaultDrillGrade);
}

TEST(SessionRules, TheAuthoredDataLoadsWithoutAProblemLine)
{
    AuthoredContent content;
    game::ProblemList& problems = content.problems;
    ASSERT_TRUE(problems.empty()) << JoinedLines(problems);
    ASSERT_GT(content.items.Count(), 400u);

    game::SessionRules rules;
    game::LoadSessionRules(rules, content.dataFolder, content.items, problems);
    EXPECT_TRUE(problems.empty()) << JoinedLines(problems);
    // The authored files arrived in their records, names resolved through the registry.
    EXPECT_NE(rules.economy.prices.goldCoin, game::kNoItem);
    EXPECT_EQ(rules.economy.merchants.trades.size(), 4u);
    EXPECT_EQ(rules.economy.merchants.provisions.size(), 6u);
    EXPECT_FALSE(rules.equipmentSets.empty());
    EXPECT_FALSE(rules.player.thermals.sources.empty());
    BlockId ore = 0;
    ASSERT_TRUE(FindBlockByName("iron_ore", ore));
    EXPECT_EQ(rules.world.mining.grade[ore], 2);
}

}  // namespace
