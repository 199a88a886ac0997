// The crawling worm, the frost king, the two dungeon chiefs and the mist captain of the data
// folder: each loads with no problem line, with the body its scripts read (segments, a club
// arm, its dungeon kind), the moves its attack lists offer, guards that exist, and English.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "models/definitions/boss_section.h"
#include "models/definitions/creature_species.h"
#include "support/boss_content_checks.h"
#include "support/shipped_creatures.h"

namespace {

using content_testing::ShippedCreatures;
using content_testing::SpanishCreatures;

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
        {"boss_guardian_osario", kDungeonKind, 1, {44, 45, 48, 48, 47, 46, 2, 4}, "Ossuary guardian"},
        {"boss_capitan_de_la_niebla", kDungeonKind, 3, {44, 53, 52, 50, 51, 49}, "Captain of the mist"},
    };
    return rows;
}

TEST(CrawlerGiantChiefBosses, LoadWithTheBodiesAndMovesTheirScriptsRead)
{
    content_testing::ExpectCleanLoad(SpanishCreatures());
    content_testing::ForEachBoss(SpanishCreatures(), Rows(),
        [&](const BossRow& row, const game::CreatureSpecies& boss) {
        content_testing::ExpectBossShape(boss, row.kind, row.moves, 1);
        EXPECT_EQ(boss.crawl, row.body == kCrawler ? 1 : 0);
        EXPECT_EQ(boss.giant, row.body == kGiant ? 1 : 0);
        if (row.body == kCrawler) EXPECT_EQ(boss.crawlSegments, 8) << "it coils only with segments";
        if (row.body == kGiant) {
            // The smash swings the club arm, part 2, and aims by its side offset.
            const game::ModelPart* club = boss.FindPart(game::BoneId::kHandR);
            ASSERT_NE(club, nullptr);
            EXPECT_NE(club->at.x, 0.0f);
        }
    });
}

// The dungeon chiefs' shared list: one cartridge, then a volley of three, and a guard call
// of creatures that exist, and a chief that falls apart lies so a while; the giant rests after
// a run of attacks and wakes with a shout.
TEST(CrawlerGiantChiefBosses, EveryMoveHasWhatItsScriptActsOn)
{
    const ShippedCreatures& loaded = SpanishCreatures();
    content_testing::ForEachBoss(loaded, Rows(), [&](const BossRow& row, const game::CreatureSpecies& boss) {
        std::vector<std::uint32_t> bombCounts;
        for (const game::BossAttack& attack : boss.boss.attacks) {
            if (attack.kind == 48) bombCounts.push_back(attack.count);
            if (attack.kind == 44) content_testing::ExpectCallsCreaturesThatExist(loaded, attack);
            if (attack.kind == 34) EXPECT_GE(attack.count, 2u) << "the exhaustion follows a run of attacks";
            if (attack.kind == 28) EXPECT_GT(attack.slowSeconds, 0.0f) << "the wake-up shout slows";
            if (attack.kind == 23) EXPECT_GT(attack.escape, 0.0f);
            if (attack.kind == 46) EXPECT_GT(attack.stun, 0.05f) << "the rush leaves it stunned";
            if (attack.kind == 45) EXPECT_GE(attack.seconds, 1.0f) << "it lies in pieces long enough to be struck";
        }
        if (row.kind == 1 || row.kind == 2) EXPECT_EQ(bombCounts, (std::vector<std::uint32_t>{1, 3}));
    });
}

TEST(CrawlerGiantChiefBosses, ReadInEnglish)
{
    const ShippedCreatures english = content_testing::EnglishCreatures();
    for (const BossRow& row : Rows())
        content_testing::ExpectEnglishBoss(english, SpanishCreatures(), row.id, row.english);
}

}  // namespace
