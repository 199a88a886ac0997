// The ring serpent of the Buried Ring, the ashen prophet and the herald of the void as start-up
// reads them: each loads with no problem line as the boss kind whose scripts play it, with the
// body that kind needs, the moves of that kind and what each script acts on, and English texts.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/translation.h"
#include "models/definitions/boss_section.h"
#include "models/definitions/creature_species.h"
#include "support/joined_lines.h"
#include "support/shipped_creatures.h"

namespace {

using content_testing::DataFolder;
using content_testing::FindBossMove;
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
    const ShippedCreatures& loaded = SpanishCreatures();
    EXPECT_TRUE(loaded.problems.empty()) << testing_support::JoinedLines(loaded.problems);
    for (const BossRow& row : Bosses()) {
        SCOPED_TRACE(std::string(row.id));
        const game::CreatureSpecies* boss = loaded.Find(row.id);
        ASSERT_NE(boss, nullptr);
        ASSERT_TRUE(boss->boss.present);
        EXPECT_EQ(boss->dungeon, row.kind);
        EXPECT_EQ(boss->style, row.style);
        EXPECT_EQ(boss->movementType, game::MovementType::kGround);
        std::vector<std::uint8_t> moves;
        for (const game::BossAttack& attack : boss->boss.attacks) moves.push_back(attack.kind);
        EXPECT_EQ(moves, row.moves);
        EXPECT_EQ(boss->boss.breakRoom, row.breakRoom);
        EXPECT_GE(boss->boss.phases.size(), 2u);
        for (const game::BossAttack& attack : boss->boss.attacks)
            EXPECT_LE(static_cast<std::size_t>(attack.from), boss->boss.phases.size()) << int(attack.kind);
        EXPECT_GE(boss->boneIndex[static_cast<std::size_t>(game::BoneId::kHead)], 0);
        EXPECT_EQ(boss->spawnCount, 0);
        EXPECT_FALSE(boss->loot.empty());
    }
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
    struct Need {
        std::string_view boss;
        std::uint8_t move;
        float game::BossAttack::*field;
        float above;
    };
    const Need needs[] = {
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
    for (const Need& need : needs) {
        SCOPED_TRACE(std::string(need.boss) + " move " + std::to_string(need.move));
        const game::CreatureSpecies* boss = SpanishCreatures().Find(need.boss);
        ASSERT_NE(boss, nullptr);
        const game::BossAttack* attack = FindBossMove(*boss, need.move);
        ASSERT_NE(attack, nullptr);
        EXPECT_GT(attack->*need.field, need.above);
    }
    const game::CreatureSpecies* herald = SpanishCreatures().Find("boss_heraldo_del_vacio");
    ASSERT_NE(herald, nullptr);
    const game::BossAttack* charge = FindBossMove(*herald, 144);
    ASSERT_NE(charge, nullptr);
    EXPECT_LT(charge->min, charge->max) << "the charge's least and greatest distance";
}

TEST(RingVolcanoBosses, ReadInEnglish)
{
    std::vector<std::string> problems;
    SetLanguage(true, DataFolder(), problems);
    const ShippedCreatures english;
    SetLanguage(false, std::string(), problems);
    EXPECT_TRUE(problems.empty()) << testing_support::JoinedLines(problems);
    EXPECT_TRUE(english.problems.empty()) << testing_support::JoinedLines(english.problems);
    for (const BossRow& row : Bosses()) {
        SCOPED_TRACE(std::string(row.id));
        const game::CreatureSpecies* en = english.Find(row.id);
        const game::CreatureSpecies* es = SpanishCreatures().Find(row.id);
        ASSERT_NE(en, nullptr);
        ASSERT_NE(es, nullptr);
        EXPECT_EQ(en->name, row.englishName);
        EXPECT_NE(en->boss.title, es->boss.title);
        EXPECT_NE(en->description, es->description);
        ASSERT_EQ(en->boss.phases.size(), es->boss.phases.size());
        for (std::size_t i = 0; i < en->boss.phases.size(); ++i) EXPECT_NE(en->boss.phases[i].say, es->boss.phases[i].say);
    }
}

}  // namespace
