// The amethyst bell, the blood priestess and the trident colossus of the data folder, read as
// start-up reads the creature folders: each loads with no problem line as its dungeon kind,
// with the moves its kind's choice offers and the values their scripts act on, in English too.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "models/definitions/creature_species.h"
#include "support/boss_content_checks.h"
#include "support/shipped_creatures.h"

namespace {

using content_testing::MoveNeed;
using content_testing::ShippedCreatures;
using content_testing::SpanishCreatures;

constexpr std::uint8_t kToll = 108, kStaff = 109, kTempo = 110, kCounterNote = 111, kOrbs = 112, kCircle = 113,
                       kSacrifice = 114, kRedCore = 115, kTrident = 116, kPose = 117, kRays = 118, kWhirlpools = 119;

struct BossRow {
    std::string_view id;
    std::uint8_t kind;
    std::vector<std::uint8_t> moves;
    std::string_view name;
    std::string_view title;
};

const BossRow kRows[] = {
    {"boss_carillon_de_amatista", 17, {kCounterNote, kTempo, kStaff, kToll}, "Amethyst carillon",
     "Bell of the Eternal Beat"},
    {"boss_sacerdotisa_de_sangre", 18, {kRedCore, kSacrifice, kCircle, kOrbs}, "Blood priestess",
     "Voice of the Bleeding Heart"},
    {"boss_coloso_del_tridente", 19, {kWhirlpools, kRays, kPose, kTrident}, "Trident colossus",
     "Lord of the Sunken Sun"},
};

TEST(BellBloodTridentBosses, LoadAsTheirKindWithTheirMoves)
{
    content_testing::ExpectCleanLoad(SpanishCreatures());
    content_testing::ForEachBoss(SpanishCreatures(), kRows, [&](const BossRow& row, const game::CreatureSpecies& boss) {
        content_testing::ExpectBossShape(boss, row.kind, row.moves);
        EXPECT_GT(boss.heart.y, 0.0f) << "the bell's heart, the Red Core, the chest sun";
    });
}

// Values at or below these leave a move doing nothing: a wave with no reach, a counter-note
// window that never opens, a sacrifice that costs nothing, a Core that heals nothing, a pose
// whose sun is no weaker than the rest, rays that cannot leave the boss's feet.
TEST(BellBloodTridentBosses, EveryMoveHasWhatItsScriptActsOn)
{
    const MoveNeed needs[] = {
        {"boss_carillon_de_amatista", kToll, &game::BossAttack::radius, 1.0f},
        {"boss_carillon_de_amatista", kTempo, &game::BossAttack::radius, 1.0f},
        {"boss_carillon_de_amatista", kCounterNote, &game::BossAttack::seconds, 0.0f},
        {"boss_carillon_de_amatista", kStaff, &game::BossAttack::radius, 0.0f},
        {"boss_sacerdotisa_de_sangre", kSacrifice, &game::BossAttack::escape, 0.0f},
        {"boss_sacerdotisa_de_sangre", kSacrifice, &game::BossAttack::damage, 1.0f},
        {"boss_sacerdotisa_de_sangre", kRedCore, &game::BossAttack::escape, 0.0f},
        {"boss_sacerdotisa_de_sangre", kCircle, &game::BossAttack::radius, 0.0f},
        {"boss_coloso_del_tridente", kPose, &game::BossAttack::weak, 1.0f},
        {"boss_coloso_del_tridente", kRays, &game::BossAttack::radius, 4.0f},
        {"boss_coloso_del_tridente", kTrident, &game::BossAttack::radius, 0.0f},
        {"boss_coloso_del_tridente", kWhirlpools, &game::BossAttack::pull, 0.0f},
    };
    content_testing::ExpectMoveNeeds(SpanishCreatures(), needs);
}

TEST(BellBloodTridentBosses, ReadInEnglish)
{
    const ShippedCreatures english = content_testing::EnglishCreatures();
    for (const BossRow& row : kRows)
        content_testing::ExpectEnglishBoss(english, SpanishCreatures(), row.id, row.name, row.title);
}

}  // namespace
