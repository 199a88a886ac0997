// The two walking bosses of the data folder, read as start-up reads the creature folders:
// each loads with no problem line and the attack list its fight is built on, every value a
// script needs to do anything is there, its pack can be called, and its texts have English.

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

using content_testing::FindBossMove;
using content_testing::MoveNeed;
using LoadedCreatures = content_testing::ShippedCreatures;

const LoadedCreatures& Spanish() { return content_testing::SpanishCreatures(); }

// The attack ids of the moves the fights use.
constexpr std::uint8_t kSwipe = 1, kDoubleSwipe = 2, kCharge = 3, kSlam = 4, kRoar = 5, kPounce = 7, kBreath = 8,
                       kHowl = 9, kDodge = 10, kStalk = 11, kFrostHowl = 12;

struct BossRow {
    std::string_view id;
    std::vector<std::uint8_t> moves;  // in the order the file lists them
    std::size_t phases;
    bool ravage;
};

const std::vector<BossRow>& Bosses()
{
    static const std::vector<BossRow> rows = {
        {"boss_huargo_alfa", {kSwipe, kPounce, kHowl, kStalk, kDodge, kBreath, kFrostHowl}, 2, false},
        {"boss_ogro_rompemuros", {kRoar, kDoubleSwipe, kSlam, kCharge}, 1, true},
    };
    return rows;
}

TEST(WalkingBosses, LoadWithTheirAttackListsAndAHead)
{
    content_testing::ExpectCleanLoad(Spanish());
    content_testing::ForEachBoss(Spanish(), Bosses(), [&](const BossRow& row, const game::CreatureSpecies& boss) {
        // The generic attack choice fights a boss of no dungeon kind.
        content_testing::ExpectBossShape(boss, 0, row.moves, row.phases);
        EXPECT_FALSE(boss.boss.title.empty());
        EXPECT_EQ(boss.boss.phases.size(), row.phases);
        EXPECT_EQ(boss.boss.ravage, row.ravage);
        // The mouth and head points of the breath and the blows come from its head part.
        content_testing::ExpectBone(boss, game::BoneId::kHead);
        EXPECT_EQ(boss.movementType, game::MovementType::kGround);
    });
}

// Values below these leave the move doing nothing: no recovery step after the double swipe,
// no stun after a wall crash, no slowing by the howls and the roar, no frozen feet from the
// breath, a dodge that never happens.
TEST(WalkingBosses, EveryMoveHasWhatItsScriptActsOn)
{
    const MoveNeed needs[] = {
        {"boss_ogro_rompemuros", kDoubleSwipe, &game::BossAttack::recover, 0.05f},
        {"boss_ogro_rompemuros", kCharge, &game::BossAttack::stun, 0.05f},
        {"boss_ogro_rompemuros", kRoar, &game::BossAttack::slowSeconds, 0.0f},
        {"boss_huargo_alfa", kFrostHowl, &game::BossAttack::slowSeconds, 0.0f},
        {"boss_huargo_alfa", kBreath, &game::BossAttack::stun, 0.0f},
        {"boss_huargo_alfa", kDodge, &game::BossAttack::chance, 0.0f},
    };
    content_testing::ExpectMoveNeeds(Spanish(), needs);
}

// The phased moves open in phases the boss has; the charge and the pounce have room between
// their least and greatest distance; a roar would shut the frost howl out for the whole fight
// (the choice starts only the first of the two), so the warg has none.
TEST(WalkingBosses, PhasesAndRangesLetEveryMoveBeChosen)
{
    content_testing::ForEachBoss(Spanish(), Bosses(), [&](const BossRow&, const game::CreatureSpecies& boss) {
        content_testing::ExpectMovesWithinPhases(boss);
        for (const std::uint8_t ranged : {kCharge, kPounce, kStalk}) {
            if (const game::BossAttack* attack = FindBossMove(boss, ranged)) {
                EXPECT_LT(attack->min, attack->max) << int(ranged);
            }
        }
    });
    const game::CreatureSpecies* warg = Spanish().Find("boss_huargo_alfa");
    ASSERT_NE(warg, nullptr);
    EXPECT_EQ(FindBossMove(*warg, kRoar), nullptr);
    ASSERT_NE(FindBossMove(*warg, kFrostHowl), nullptr);
    EXPECT_EQ(FindBossMove(*warg, kFrostHowl)->from, 2);
}

// A summon name the species table does not hold makes the howl call nobody, silently.
TEST(WalkingBosses, TheHowlCallsWolvesAndWargsThatExist)
{
    const game::CreatureSpecies* warg = Spanish().Find("boss_huargo_alfa");
    ASSERT_NE(warg, nullptr);
    const game::BossAttack* howl = FindBossMove(*warg, kHowl);
    ASSERT_NE(howl, nullptr);
    EXPECT_EQ(howl->summon, (std::vector<std::string>{"wolf", "warg"}));
    content_testing::ExpectCallsCreaturesThatExist(Spanish(), *howl);
}

// With English chosen the names, titles and phase lines come out in English, one per phase.
TEST(WalkingBosses, ReadInEnglish)
{
    const LoadedCreatures english = content_testing::EnglishCreatures();
    struct Texts {
        std::string_view id, name, title;
    };
    for (const Texts& texts : {Texts{"boss_huargo_alfa", "Alpha warg", "Lord of the White Pack"},
                               Texts{"boss_ogro_rompemuros", "Wall-breaker ogre", "Scourge of the Walls"}}) {
        content_testing::ExpectEnglishBoss(english, Spanish(), texts.id, texts.name, texts.title);
        SCOPED_TRACE(std::string(texts.id));
        const game::CreatureSpecies* en = english.Find(texts.id);
        const game::CreatureSpecies* es = Spanish().Find(texts.id);
        ASSERT_NE(en, nullptr);
        ASSERT_NE(es, nullptr);
        ASSERT_EQ(en->boss.phases.size(), es->boss.phases.size());
        for (std::size_t i = 0; i < en->boss.phases.size(); ++i) {
            EXPECT_FALSE(en->boss.phases[i].say.empty()) << i;
            EXPECT_EQ(en->boss.phases[i].below, es->boss.phases[i].below) << i;
        }
    }
}

}  // namespace
