// The golem of origin, the void architect and the magnetised colossus as start-up reads them:
// each loads with no problem line as the kind whose scripts play it, with the moves and keys
// those scripts read, and with English texts.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "models/definitions/creature_species.h"
#include "support/boss_content_checks.h"
#include "support/shipped_creatures.h"

namespace {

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
    content_testing::ExpectCleanLoad(SpanishCreatures());
    content_testing::ForEachBoss(SpanishCreatures(), kBosses,
        [&](const BossCase& c, const game::CreatureSpecies& boss) {
        content_testing::ExpectBossBasics(boss, c.kind);
        content_testing::ExpectHasMoves(boss, std::span<const std::uint8_t>(c.moves.begin(), c.moves.end()));
        EXPECT_EQ(boss.boss.breakRoom, c.breakRoom);
    });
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
    const content_testing::ShippedCreatures english = content_testing::EnglishCreatures();
    for (const BossCase& c : kBosses)
        content_testing::ExpectEnglishBoss(english, SpanishCreatures(), c.id, c.englishName);
}

}  // namespace
