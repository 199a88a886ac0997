// The ring serpent of the Buried Ring, the ashen prophet and the herald of the void as start-up
// reads them: each loads with no problem line as the boss kind whose scripts play it, with the
// body that kind needs, the moves of that kind and what each script acts on, and English texts.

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

using content_testing::BossMove;
using content_testing::MoveNeed;
using content_testing::ShippedCreatures;
using content_testing::SpanishCreatures;

struct BossRow {
    std::string_view id;
    std::uint8_t kind;  // 22 ouroboros, 25 ankhor, 26 behemoth
    game::BodyStyle style;
    std::vector<std::uint8_t> moves;
    bool breakRoom;
    std::string_view englishName;
};

const std::vector<BossRow>& Bosses()
{
    static const std::vector<BossRow> rows = {
        {"boss_sierpe_del_anillo", 22, game::BodyStyle::kHopper, {148, 131, 130, 128, 129}, true, "Serpent of the Ring"},
        {"boss_profeta_ceniciento", 25, game::BodyStyle::kHopper, {143, 142, 141, 140}, false, "Ashen prophet"},
        {"boss_heraldo_del_vacio", 26, game::BodyStyle::kQuadruped, {147, 144, 146, 145}, true, "Herald of the void"},
    };
    return rows;
}

TEST(RingVolcanoBosses, LoadAsTheKindWhoseScriptsPlayThem)
{
    content_testing::ExpectCleanLoad(SpanishCreatures());
    content_testing::ForEachBoss(SpanishCreatures(), Bosses(),
        [&](const BossRow& row, const game::CreatureSpecies& boss) {
        content_testing::ExpectBossShape(boss, row.kind, row.moves);
        EXPECT_EQ(boss.style, row.style);
        EXPECT_EQ(boss.movementType, game::MovementType::kGround);
        EXPECT_EQ(boss.boss.breakRoom, row.breakRoom);
        content_testing::ExpectBone(boss, game::BoneId::kHead);
    });
}

TEST(RingVolcanoBosses, TheRingSerpentHasItsEightSegments)
{
    const game::CreatureSpecies* serpent = SpanishCreatures().Find("boss_sierpe_del_anillo");
    ASSERT_NE(serpent, nullptr);
    for (std::size_t slot = 0; slot < 8; ++slot) EXPECT_NE(serpent->extraIndex[slot], 0) << "segment_" << slot + 1;
}

// Values at or below these leave a move doing nothing: a roll or a bite that pushes nobody,
// a rebirth that heals nothing, a climb of no height, a board with no cells, a wave with no arc.
TEST(RingVolcanoBosses, EveryMoveHasWhatItsScriptActsOn)
{
    const MoveNeed needs[] = {
        {"boss_sierpe_del_anillo", 148, &game::BossAttack::speed, 0.0f},
        {"boss_sierpe_del_anillo", 148, &game::BossAttack::push, 0.0f},
        {"boss_sierpe_del_anillo", 131, &game::BossAttack::seconds, 0.0f},
        {"boss_sierpe_del_anillo", 130, &game::BossAttack::height, 0.0f},
        {"boss_sierpe_del_anillo", 130, &game::BossAttack::stun, 0.0f},
        {"boss_sierpe_del_anillo", 128, &game::BossAttack::push, 0.0f},
        {"boss_sierpe_del_anillo", 129, &game::BossAttack::escape, 0.0f},
        {"boss_profeta_ceniciento", 140, &game::BossAttack::angle, 0.0f},
        {"boss_profeta_ceniciento", 140, &game::BossAttack::push, 0.0f},
        {"boss_profeta_ceniciento", 141, &game::BossAttack::radius, 5.0f * 1.3f},
        {"boss_profeta_ceniciento", 142, &game::BossAttack::delay, 0.0f},
        {"boss_profeta_ceniciento", 143, &game::BossAttack::seconds, 0.0f},
        {"boss_heraldo_del_vacio", 144, &game::BossAttack::speed, 0.0f},
        {"boss_heraldo_del_vacio", 145, &game::BossAttack::pull, 0.0f},
        {"boss_heraldo_del_vacio", 146, &game::BossAttack::pool, 0.0f},
        {"boss_heraldo_del_vacio", 147, &game::BossAttack::speed, 0.0f},
    };
    content_testing::ExpectMoveNeeds(SpanishCreatures(), needs);
    SCOPED_TRACE("the charge's least and greatest distance");
    const BossMove charge[] = {{"boss_heraldo_del_vacio", 144}};
    content_testing::ExpectRangedMoves(SpanishCreatures(), charge);
}

TEST(RingVolcanoBosses, ReadInEnglish)
{
    const ShippedCreatures english = content_testing::EnglishCreatures();
    for (const BossRow& row : Bosses())
        content_testing::ExpectEnglishBoss(english, SpanishCreatures(), row.id, row.englishName);
}

}  // namespace
