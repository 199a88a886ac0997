// The mine golems, the swamp sorcerer and the sun priest of the data folder, read as start-up
// reads the creature folders: each loads with no problem line as its dungeon kind, with the
// moves its kind's choice offers and the values their scripts act on, and reads in English.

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

constexpr std::uint8_t kAwaken = 28, kMuster = 44, kCaveIn = 47, kPick = 59, kCart = 60, kOverheat = 61, kRam = 62,
                       kSteam = 63, kFrenzy = 64, kOrbs = 69, kMudHands = 70, kCloud = 71, kDrain = 72, kKhopesh = 73,
                       kSunbeam = 74, kWraps = 75, kSandstorm = 76, kScarabs = 77;

struct BossRow {
    std::string_view id;
    std::uint8_t kind;  // the dungeon animation set
    std::vector<std::uint8_t> moves;
};

const std::vector<BossRow>& Bosses()
{
    static const std::vector<BossRow> rows = {
        {"boss_golem_capataz", 5, {kOverheat, kPick, kRam, kCart, kSteam, kCaveIn, kFrenzy}},
        {"boss_excavadora_de_vapor", 6, {kOverheat, kSteam, kRam, kCart, kPick, kCaveIn, kFrenzy}},
        {"boss_ahogado_del_lodo", 8, {kMuster, kDrain, kCloud, kMudHands, kOrbs}},
        {"boss_sumo_sacerdote_solar", 9, {kAwaken, kSandstorm, kScarabs, kSunbeam, kWraps, kKhopesh}},
    };
    return rows;
}

TEST(MineSwampSandBosses, LoadAsTheirKindWithTheirMoves)
{
    content_testing::ExpectCleanLoad(Spanish());
    content_testing::ForEachBoss(Spanish(), Bosses(), [&](const BossRow& row, const game::CreatureSpecies& boss) {
        content_testing::ExpectBossShape(boss, row.kind, row.moves);
        content_testing::ExpectBone(boss, game::BoneId::kHead);
    });
}

// Values at or below these leave a move doing nothing: an overheat that bares nothing or
// never comes, a drain that never lets go, a storm with no reach, a bandage that cannot fly.
TEST(MineSwampSandBosses, EveryMoveHasWhatItsScriptActsOn)
{
    const MoveNeed needs[] = {
        {"boss_golem_capataz", kOverheat, &game::BossAttack::weak, 1.0f},
        {"boss_excavadora_de_vapor", kOverheat, &game::BossAttack::weak, 1.0f},
        {"boss_golem_capataz", kRam, &game::BossAttack::stun, 0.3f},
        {"boss_excavadora_de_vapor", kSteam, &game::BossAttack::burn, 0.0f},
        {"boss_ahogado_del_lodo", kDrain, &game::BossAttack::escape, 0.0f},
        {"boss_ahogado_del_lodo", kCloud, &game::BossAttack::min, 0.0f},
        {"boss_ahogado_del_lodo", kMudHands, &game::BossAttack::seconds, 0.4f},
        {"boss_sumo_sacerdote_solar", kSandstorm, &game::BossAttack::radius, 1.0f},
        {"boss_sumo_sacerdote_solar", kWraps, &game::BossAttack::escape, 0.0f},
        {"boss_sumo_sacerdote_solar", kSunbeam, &game::BossAttack::angle, 0.0f},
        {"boss_sumo_sacerdote_solar", kAwaken, &game::BossAttack::radius, 0.0f},
    };
    content_testing::ExpectMoveNeeds(Spanish(), needs);
    for (const std::string_view golem : {"boss_golem_capataz", "boss_excavadora_de_vapor"}) {
        const game::CreatureSpecies* boss = Spanish().Find(golem);
        ASSERT_NE(boss, nullptr);
        EXPECT_GE(FindBossMove(*boss, kOverheat)->count, 2u) << golem << ": the streak that brings the overheat";
    }
    // The sun priest's beam starts from the sun in its chest, above its feet.
    const game::CreatureSpecies* priest = Spanish().Find("boss_sumo_sacerdote_solar");
    ASSERT_NE(priest, nullptr);
    EXPECT_GT(priest->heart.y, 0.0f);
}

TEST(MineSwampSandBosses, TheSorcererCallsCreaturesThatExist)
{
    const game::CreatureSpecies* sorcerer = Spanish().Find("boss_ahogado_del_lodo");
    ASSERT_NE(sorcerer, nullptr);
    const game::BossAttack* muster = FindBossMove(*sorcerer, kMuster);
    ASSERT_NE(muster, nullptr);
    content_testing::ExpectCallsCreaturesThatExist(Spanish(), *muster);
}

TEST(MineSwampSandBosses, ReadInEnglish)
{
    const LoadedCreatures english = content_testing::EnglishCreatures();
    struct Texts {
        std::string_view id, name, title;
    };
    const Texts rows[] = {
        {"boss_golem_capataz", "Golem overseer", "Stone Overseer"},
        {"boss_excavadora_de_vapor", "Steam excavator", "Borer of the Galleries"},
        {"boss_ahogado_del_lodo", "Drowned one of the mud", "Lord of the Mire"},
        {"boss_sumo_sacerdote_solar", "Solar high priest", "Voice of the Sleeping Sun"},
    };
    for (const Texts& texts : rows)
        content_testing::ExpectEnglishBoss(english, Spanish(), texts.id, texts.name, texts.title);
}

}  // namespace
