// The amethyst bell, the blood priestess and the trident colossus of the data folder, read as
// start-up reads the creature folders: each loads with no problem line as its dungeon kind,
// with the moves its kind's choice offers and the values their scripts act on, in English too.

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
using LoadedCreatures = content_testing::ShippedCreatures;

const LoadedCreatures& Spanish() { return content_testing::SpanishCreatures(); }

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
    const LoadedCreatures& loaded = Spanish();
    EXPECT_TRUE(loaded.problems.empty()) << testing_support::JoinedLines(loaded.problems);
    for (const BossRow& row : kRows) {
        SCOPED_TRACE(std::string(row.id));
        const game::CreatureSpecies* boss = loaded.Find(row.id);
        ASSERT_NE(boss, nullptr);
        ASSERT_TRUE(boss->boss.present);
        EXPECT_EQ(boss->dungeon, row.kind);
        std::vector<std::uint8_t> moves;
        for (const game::BossAttack& attack : boss->boss.attacks) moves.push_back(attack.kind);
        EXPECT_EQ(moves, row.moves);
        EXPECT_GE(boss->boss.phases.size(), 2u);
        EXPECT_EQ(boss->spawnCount, 0);
        EXPECT_FALSE(boss->loot.empty());
        EXPECT_GT(boss->heart.y, 0.0f) << "the bell's heart, the Red Core, the chest sun";
    }
}

// Values at or below these leave a move doing nothing: a wave with no reach, a counter-note
// window that never opens, a sacrifice that costs nothing, a Core that heals nothing, a pose
// whose sun is no weaker than the rest, rays that cannot leave the boss's feet.
TEST(BellBloodTridentBosses, EveryMoveHasWhatItsScriptActsOn)
{
    struct Need {
        std::string_view boss;
        std::uint8_t move;
        float game::BossAttack::*field;
        float above;
    };
    const Need needs[] = {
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
    for (const Need& need : needs) {
        SCOPED_TRACE(std::string(need.boss) + " move " + std::to_string(need.move));
        const game::CreatureSpecies* boss = Spanish().Find(need.boss);
        ASSERT_NE(boss, nullptr);
        const game::BossAttack* attack = FindBossMove(*boss, need.move);
        ASSERT_NE(attack, nullptr);
        EXPECT_GT(attack->*need.field, need.above);
    }
}

TEST(BellBloodTridentBosses, ReadInEnglish)
{
    std::vector<std::string> problems;
    SetLanguage(true, DataFolder(), problems);
    const LoadedCreatures english;
    SetLanguage(false, std::string(), problems);
    EXPECT_TRUE(english.problems.empty()) << testing_support::JoinedLines(english.problems);
    for (const BossRow& row : kRows) {
        SCOPED_TRACE(std::string(row.id));
        const game::CreatureSpecies* en = english.Find(row.id);
        const game::CreatureSpecies* es = Spanish().Find(row.id);
        ASSERT_NE(en, nullptr);
        ASSERT_NE(es, nullptr);
        EXPECT_EQ(en->name, row.name);
        EXPECT_EQ(en->boss.title, row.title);
        EXPECT_NE(en->description, es->description);
        ASSERT_EQ(en->boss.phases.size(), es->boss.phases.size());
        for (std::size_t i = 0; i < en->boss.phases.size(); ++i) {
            EXPECT_NE(en->boss.phases[i].say, es->boss.phases[i].say) << i;
        }
    }
}

}  // namespace
