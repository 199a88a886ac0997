// The five winged bosses as start-up reads them: each loads with no problem line as a flyer of
// the style whose script plays it, with every move of that style within the frame's twelve
// slots, the bones its geometry and animators read, the model sets its looks switch to, what
// each script acts on, and English texts.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "models/definitions/boss_section.h"
#include "models/definitions/creature_species.h"
#include "support/boss_content_checks.h"
#include "support/shipped_creatures.h"

namespace {

using content_testing::BossMove;
using content_testing::MoveNeed;
using content_testing::SpanishCreatures;
using game::BoneId;

constexpr std::uint8_t kRoc = 1;
constexpr std::uint8_t kDragon = 2;

struct WingedRow {
    std::string_view id;
    std::uint8_t kind;    // `anim.dungeon`: 11 kukulcan, 21 zephyros, 27 aethelgard, 0 none
    std::uint8_t flight;  // `anim.flight`: 1 roc, 2 dragon, 0 none
    std::vector<std::uint8_t> moves;
    bool breakRoom;
    std::int32_t heartBlocks;  // the highest heart block its looks switch to (0: none)
    std::string_view englishName;
};

const std::vector<WingedRow>& Winged()
{
    static const std::vector<WingedRow> rows = {
        {"boss_roc_de_la_tormenta", 0, kRoc, {13, 14, 15, 16, 17, 18, 19}, false, 0, "Storm Roc"},
        // The dragon's pose codes 1 to 5 pick heart blocks hv to hv + 4 (perched and grounded last).
        {"boss_dragon_del_caldero", 0, kDragon, {13, 36, 37, 38, 39, 40, 41, 42, 43}, false, 5, "Cauldron Dragon"},
        {"boss_serpiente_emplumada", 11, 0, {82, 83, 84, 85}, true, 1, "Feathered Serpent"},
        {"boss_ojo_del_cielo", 21, 0, {124, 125, 126, 127}, true, 2, "Eye of the Sky"},
        {"boss_astro_caido", 27, 0, {149, 150, 151, 152}, true, 1, "Fallen Star"},
    };
    return rows;
}

TEST(WingedBosses, LoadAsFlyersOfTheStyleWhoseScriptPlaysThem)
{
    content_testing::ExpectCleanLoad(SpanishCreatures());
    content_testing::ForEachBoss(SpanishCreatures(), Winged(), [](const WingedRow& row, const game::CreatureSpecies& boss) {
        content_testing::ExpectBossShape(boss, row.kind, row.moves);
        EXPECT_EQ(boss.style, game::BodyStyle::kFlyer);
        EXPECT_EQ(boss.movementType, game::MovementType::kAir);
        EXPECT_EQ(boss.flight, row.flight);
        EXPECT_EQ(boss.boss.breakRoom, row.breakRoom);
        EXPECT_LE(boss.boss.attacks.size(), 12u) << "the winged step reads only the first twelve entries";
        for (const BoneId bone : {BoneId::kBody, BoneId::kHead, BoneId::kHandR, BoneId::kHandL, BoneId::kTail,
                                  BoneId::kWingR, BoneId::kWingL})
            content_testing::ExpectBone(boss, bone);
    });
}

TEST(WingedBosses, TheFeatheredSerpentHasItsEightSegments)
{
    const game::CreatureSpecies* serpent = SpanishCreatures().Find("boss_serpiente_emplumada");
    ASSERT_NE(serpent, nullptr);
    EXPECT_EQ(serpent->crawlSegments, 8);
}

// A heart block past the last model set is silently not shown: the attack would have no look.
TEST(WingedBosses, EveryHeartBlockTheLooksSwitchToIsAModelSet)
{
    content_testing::ForEachBoss(SpanishCreatures(), Winged(), [](const WingedRow& row, const game::CreatureSpecies& boss) {
        const auto count = static_cast<std::int32_t>(boss.modelSets.size());
        if (row.heartBlocks == 0) {
            // The roc shows its lightning and tempest through its attack look instead.
            EXPECT_GT(boss.attackVariant, 0);
            EXPECT_LT(boss.attackVariant, count);
            return;
        }
        ASSERT_GT(boss.heartVariant, 0);
        const std::int32_t highest = row.flight == kDragon ? boss.heartVariant + row.heartBlocks - 1
                                                           : boss.heartVariant * row.heartBlocks;
        EXPECT_LT(highest, count);
    });
}

// Values at or below these leave a move doing nothing: a dive or grab that hurts nobody, a grab
// that holds no time, bolts that never fall, a perch searched for in no ring, a landing or a
// take-off that never comes, a spiral that stuns for nothing, waves that never travel.
TEST(WingedBosses, EveryMoveHasWhatItsScriptActsOn)
{
    const MoveNeed needs[] = {
        {"boss_roc_de_la_tormenta", 13, &game::BossAttack::radius, 4.0f},
        {"boss_roc_de_la_tormenta", 13, &game::BossAttack::seconds, 0.0f},
        {"boss_roc_de_la_tormenta", 14, &game::BossAttack::damage, 0.0f},
        {"boss_roc_de_la_tormenta", 15, &game::BossAttack::seconds, 0.0f},
        {"boss_roc_de_la_tormenta", 15, &game::BossAttack::height, 2.0f},
        {"boss_roc_de_la_tormenta", 16, &game::BossAttack::radius, 1.0f},
        {"boss_roc_de_la_tormenta", 17, &game::BossAttack::delay, 0.0f},
        {"boss_roc_de_la_tormenta", 18, &game::BossAttack::seconds, 0.0f},
        {"boss_roc_de_la_tormenta", 19, &game::BossAttack::radius, 4.0f},
        {"boss_roc_de_la_tormenta", 19, &game::BossAttack::seconds, 0.0f},
        {"boss_dragon_del_caldero", 36, &game::BossAttack::seconds, 0.0f},
        {"boss_dragon_del_caldero", 36, &game::BossAttack::angle, 5.0f},
        {"boss_dragon_del_caldero", 37, &game::BossAttack::speed, 1.0f},
        {"boss_dragon_del_caldero", 38, &game::BossAttack::height, 2.0f},
        {"boss_dragon_del_caldero", 40, &game::BossAttack::stun, 0.0f},
        {"boss_dragon_del_caldero", 41, &game::BossAttack::radius, 1.0f},
        {"boss_dragon_del_caldero", 43, &game::BossAttack::damage, 1.0f},
        {"boss_serpiente_emplumada", 82, &game::BossAttack::damage, 0.0f},
        {"boss_serpiente_emplumada", 84, &game::BossAttack::seconds, 0.0f},
        {"boss_serpiente_emplumada", 85, &game::BossAttack::stun, 0.5f},
        {"boss_ojo_del_cielo", 124, &game::BossAttack::push, 0.0f},
        {"boss_ojo_del_cielo", 125, &game::BossAttack::seconds, 0.0f},
        {"boss_ojo_del_cielo", 126, &game::BossAttack::pull, 0.0f},
        {"boss_ojo_del_cielo", 127, &game::BossAttack::delay, 0.0f},
        {"boss_astro_caido", 149, &game::BossAttack::max, 4.0f},
        {"boss_astro_caido", 150, &game::BossAttack::radius, 4.0f},
        {"boss_astro_caido", 151, &game::BossAttack::seconds, 0.0f},
        {"boss_astro_caido", 152, &game::BossAttack::max, 6.0f},
    };
    content_testing::ExpectMoveNeeds(SpanishCreatures(), needs);
    SCOPED_TRACE("the soar's height band, the pauses in the air and on the ground, the arc's reach");
    const BossMove ranged[] = {{"boss_roc_de_la_tormenta", 13}, {"boss_dragon_del_caldero", 13},
                               {"boss_dragon_del_caldero", 38}, {"boss_dragon_del_caldero", 39},
                               {"boss_ojo_del_cielo", 124}};
    content_testing::ExpectRangedMoves(SpanishCreatures(), ranged);
    // Six waves leave room for more than one jump; a lightning of one bolt is no storm.
    const game::BossAttack* wings = content_testing::FindNeededMove(SpanishCreatures(), {"boss_astro_caido", 151});
    const game::BossAttack* bolts = content_testing::FindNeededMove(SpanishCreatures(), {"boss_roc_de_la_tormenta", 17});
    ASSERT_NE(wings, nullptr);
    ASSERT_NE(bolts, nullptr);
    EXPECT_GE(wings->count, 2u);
    EXPECT_GE(bolts->count, 2u);
}

TEST(WingedBosses, ReadInEnglish)
{
    const content_testing::ShippedCreatures english = content_testing::EnglishCreatures();
    for (const WingedRow& row : Winged())
        content_testing::ExpectEnglishBoss(english, SpanishCreatures(), row.id, row.englishName);
}

}  // namespace
