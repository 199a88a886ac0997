// The crawling worm, the frost king, the two dungeon chiefs and the mist captain of the data
// folder: each loads with no problem line, with the body its scripts read (segments, a club
// arm, its dungeon kind), the moves its attack lists offer, guards that exist, and English.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_read.h"
#include "core/translation.h"
#include "models/definitions/boss_section.h"
#include "models/definitions/creature_folder.h"
#include "models/definitions/creature_species.h"
#include "models/model_library.h"
#include "support/joined_lines.h"
#include "support/shipped_item_registry.h"
#include "support/shipped_creatures.h"
#include "support/temp_folder.h"

namespace {

using content_testing::DataFolder;

// Every creature the game loads at start, with the problems of the load.
std::vector<game::CreatureSpecies> LoadAll(std::vector<std::string>& problems)
{
    content_testing::ShippedCreatures loaded;
    problems = loaded.problems;
    return loaded.species;
}

const game::CreatureSpecies* Find(const std::vector<game::CreatureSpecies>& list, std::string_view id)
{
    const std::int32_t index = game::FindCreatureSpecies(list, id);
    return index < 0 ? nullptr : &list[static_cast<std::size_t>(index)];
}

enum Body : std::uint8_t { kCrawler, kGiant, kDungeonKind };

struct BossRow {
    std::string_view id;
    Body body;
    std::uint8_t kind;  // the dungeon kind, 0 for the crawler and the giant
    std::vector<std::uint8_t> moves;
    std::string_view english;
};

const std::vector<BossRow>& Rows()
{
    static const std::vector<BossRow> rows = {
        {"boss_gusano_de_cristal", kCrawler, 0, {26, 24, 21, 25, 23, 22, 20, 27}, "Crystal worm"},
        {"boss_rey_escarcha", kGiant, 0, {28, 34, 33, 31, 29, 30, 32}, "Frost king"},
        {"boss_capataz_trasgo", kDungeonKind, 2, {44, 48, 48, 47, 46, 2, 5}, "Goblin foreman"},
        {"boss_guardian_osario", kDungeonKind, 1, {44, 48, 48, 47, 46, 2, 4}, "Ossuary guardian"},
        {"boss_capitan_de_la_niebla", kDungeonKind, 3, {44, 53, 52, 50, 51, 49}, "Captain of the mist"},
    };
    return rows;
}

TEST(CrawlerGiantChiefBosses, LoadWithTheBodiesAndMovesTheirScriptsRead)
{
    std::vector<std::string> problems;
    const auto species = LoadAll(problems);
    EXPECT_TRUE(problems.empty()) << testing_support::JoinedLines(problems);
    for (const BossRow& row : Rows()) {
        SCOPED_TRACE(std::string(row.id));
        const game::CreatureSpecies* boss = Find(species, row.id);
        ASSERT_NE(boss, nullptr);
        ASSERT_TRUE(boss->boss.present);
        EXPECT_GE(boss->boss.phases.size(), 1u);
        std::vector<std::uint8_t> moves;
        for (const game::BossAttack& attack : boss->boss.attacks) {
            moves.push_back(attack.kind);
            EXPECT_LE(static_cast<std::size_t>(attack.from), boss->boss.phases.size()) << int{attack.kind};
        }
        EXPECT_EQ(moves, row.moves);
        EXPECT_EQ(boss->dungeon, row.kind);
        EXPECT_EQ(boss->crawl, row.body == kCrawler ? 1 : 0);
        EXPECT_EQ(boss->giant, row.body == kGiant ? 1 : 0);
        if (row.body == kCrawler) EXPECT_EQ(boss->crawlSegments, 8) << "it coils only with segments";
        if (row.body == kGiant) {
            // The smash swings the club arm, part 2, and aims by its side offset.
            const game::ModelPart* club = boss->FindPart(game::BoneId::kHandR);
            ASSERT_NE(club, nullptr);
            EXPECT_NE(club->at.x, 0.0f);
        }
        EXPECT_EQ(boss->spawnCount, 0) << "they come only with their dungeon or when called";
        EXPECT_FALSE(boss->loot.empty());
    }
}

// The dungeon chiefs' shared list: one cartridge, then a volley of three, and a guard call
// of creatures that exist; the giant rests after a run of attacks and wakes with a shout.
TEST(CrawlerGiantChiefBosses, EveryMoveHasWhatItsScriptActsOn)
{
    std::vector<std::string> problems;
    const auto species = LoadAll(problems);
    for (const BossRow& row : Rows()) {
        SCOPED_TRACE(std::string(row.id));
        const game::CreatureSpecies* boss = Find(species, row.id);
        ASSERT_NE(boss, nullptr);
        std::vector<std::uint32_t> bombCounts;
        for (const game::BossAttack& attack : boss->boss.attacks) {
            if (attack.kind == 48) bombCounts.push_back(attack.count);
            if (attack.kind == 44) {
                ASSERT_FALSE(attack.summon.empty());
                for (const std::string& name : attack.summon) {
                    const game::CreatureSpecies* guard = Find(species, name);
                    ASSERT_NE(guard, nullptr) << name;
                    EXPECT_FALSE(guard->boss.present) << name;
                }
            }
            if (attack.kind == 34) EXPECT_GE(attack.count, 2u) << "the exhaustion follows a run of attacks";
            if (attack.kind == 28) EXPECT_GT(attack.slowSeconds, 0.0f) << "the wake-up shout slows";
            if (attack.kind == 23) EXPECT_GT(attack.escape, 0.0f);
            if (attack.kind == 46) EXPECT_GT(attack.stun, 0.05f) << "the rush leaves it stunned";
        }
        if (row.kind == 1 || row.kind == 2) EXPECT_EQ(bombCounts, (std::vector<std::uint32_t>{1, 3}));
    }
}

TEST(CrawlerGiantChiefBosses, ReadInEnglish)
{
    std::vector<std::string> problems;
    const auto spanish = LoadAll(problems);
    SetLanguage(true, DataFolder(), problems);
    const auto english = LoadAll(problems);
    SetLanguage(false, std::string(), problems);
    EXPECT_TRUE(problems.empty()) << testing_support::JoinedLines(problems);
    for (const BossRow& row : Rows()) {
        SCOPED_TRACE(std::string(row.id));
        const game::CreatureSpecies* en = Find(english, row.id);
        const game::CreatureSpecies* es = Find(spanish, row.id);
        ASSERT_NE(en, nullptr);
        ASSERT_NE(es, nullptr);
        EXPECT_EQ(en->name, row.english);
        EXPECT_NE(en->boss.title, es->boss.title);
        EXPECT_NE(en->description, es->description);
        ASSERT_EQ(en->boss.phases.size(), es->boss.phases.size());
        for (std::size_t i = 0; i < en->boss.phases.size(); ++i) EXPECT_NE(en->boss.phases[i].say, es->boss.phases[i].say);
    }
}

}  // namespace
