// The golem of origin, the void architect and the magnetised colossus as start-up reads them:
// each loads with no problem line as the kind whose scripts play it, with the moves and keys
// those scripts read, and with English texts.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/translation.h"
#include "models/definitions/creature_species.h"
#include "support/joined_lines.h"
#include "support/shipped_creatures.h"

namespace {

using content_testing::DataFolder;
using content_testing::FindBossMove;
using content_testing::SpanishCreatures;

constexpr std::uint8_t kNoKind = 0;
constexpr std::uint8_t kGolemOrigen = 29;
constexpr std::uint8_t kDemiurgo = 30;
constexpr std::uint8_t kOriginFists = 157, kRemake = 158, kElementShift = 159, kAlphaStone = 160;
constexpr std::uint8_t kGenesisSword = 161, kBlueprint = 162, kVoidWeave = 163, kDivineFury = 164;
constexpr std::uint8_t kMagnet = 165;

struct BossCase {
    const char* id;
    std::uint8_t kind;
    bool breakRoom;
    std::initializer_list<std::uint8_t> moves;
    const char* englishName;
};

const BossCase kBosses[] = {
    {"boss_golem_del_origen", kGolemOrigen, true, {kOriginFists, kRemake, kElementShift, kAlphaStone},
     "Golem of origin"},
    {"boss_arquitecto_del_vacio", kDemiurgo, false, {kGenesisSword, kBlueprint, kVoidWeave, kDivineFury},
     "Void architect"},
    {"boss_coloso_imantado", kNoKind, false, {kMagnet}, "Magnetised colossus"},
};

TEST(OriginArchitectMagnetBosses, LoadAsTheirKindsWithTheirMoves)
{
    const auto& mobs = SpanishCreatures();
    EXPECT_TRUE(mobs.problems.empty()) << testing_support::JoinedLines(mobs.problems);
    for (const BossCase& c : kBosses) {
        const game::CreatureSpecies* boss = mobs.Find(c.id);
        ASSERT_NE(boss, nullptr) << c.id;
        ASSERT_TRUE(boss->boss.present) << c.id;
        EXPECT_EQ(boss->dungeon, c.kind) << c.id;
        EXPECT_EQ(boss->boss.breakRoom, c.breakRoom) << c.id;
        EXPECT_GE(boss->boss.phases.size(), 2u) << c.id;
        EXPECT_TRUE(boss->loot.size() > 0) << c.id;
        for (const std::uint8_t move : c.moves) EXPECT_NE(FindBossMove(*boss, move), nullptr) << c.id << int(move);
    }
}

TEST(OriginArchitectMagnetBosses, TheMovesCarryTheKeysTheirScriptsRead)
{
    const auto& mobs = SpanishCreatures();
    const game::CreatureSpecies* golem = mobs.Find("boss_golem_del_origen");
    const game::CreatureSpecies* colossus = mobs.Find("boss_coloso_imantado");
    ASSERT_NE(golem, nullptr);
    ASSERT_NE(colossus, nullptr);
    const game::BossAttack* fists = FindBossMove(*golem, kOriginFists);
    const game::BossAttack* remake = FindBossMove(*golem, kRemake);
    ASSERT_NE(fists, nullptr);
    ASSERT_NE(remake, nullptr);
    EXPECT_GT(golem->voxelSize, 0.0f);
    EXPECT_GE(fists->count, 1u);
    EXPECT_GT(fists->stun, 0.0f);
    EXPECT_GT(remake->weak, 1.0f);
    EXPECT_GE(remake->count, 1u);
    // The magnet pulls from its radius, with a share of every player, for its seconds, and is
    // chosen from right beside the boss.
    const game::BossAttack* magnet = FindBossMove(*colossus, kMagnet);
    ASSERT_NE(magnet, nullptr);
    EXPECT_GT(magnet->radius, 0.0f);
    EXPECT_GT(magnet->pull, 0.0f);
    EXPECT_GT(magnet->chance, 0.0f);
    EXPECT_GT(magnet->seconds, 0.0f);
    EXPECT_EQ(magnet->min, 0.0f);
}

TEST(OriginArchitectMagnetBosses, ReadInEnglish)
{
    std::vector<std::string> problems;
    SetLanguage(true, DataFolder(), problems);
    const content_testing::ShippedCreatures english;
    SetLanguage(false, std::string(), problems);
    EXPECT_TRUE(problems.empty()) << testing_support::JoinedLines(problems);
    for (const BossCase& c : kBosses) {
        const game::CreatureSpecies* en = english.Find(c.id);
        const game::CreatureSpecies* es = SpanishCreatures().Find(c.id);
        ASSERT_NE(en, nullptr) << c.id;
        ASSERT_NE(es, nullptr) << c.id;
        EXPECT_EQ(en->name, c.englishName) << c.id;
        EXPECT_NE(en->boss.title, es->boss.title) << c.id;
        EXPECT_NE(en->description, es->description) << c.id;
        ASSERT_EQ(en->boss.phases.size(), es->boss.phases.size()) << c.id;
        for (std::size_t i = 0; i < en->boss.phases.size(); ++i)
            EXPECT_NE(en->boss.phases[i].say, es->boss.phases[i].say) << c.id << i;
    }
}

}  // namespace
