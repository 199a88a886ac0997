// The mine golems, the swamp sorcerer and the sun priest of the data folder, read as start-up
// reads the creature folders: each loads with no problem line as its dungeon kind, with the
// moves its kind's choice offers and the values their scripts act on, and reads in English.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_read.h"
#include "core/translation.h"
#include "models/definitions/boss_section.h"
#include "models/definitions/creature_folder.h"
#include "models/definitions/creature_species.h"
#include "models/model_library.h"
#include "support/joined_lines.h"
#include "support/shipped_item_registry.h"
#include "support/shipped_creatures.h"
#include "support/temp_folder.h"

namespace {

using content_testing::DataFolder;
using content_testing::FindBossMove;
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
    const LoadedCreatures& loaded = Spanish();
    EXPECT_TRUE(loaded.problems.empty()) << testing_support::JoinedLines(loaded.problems);
    for (const BossRow& row : Bosses()) {
        SCOPED_TRACE(std::string(row.id));
        const game::CreatureSpecies* boss = loaded.Find(row.id);
        ASSERT_NE(boss, nullptr);
        ASSERT_TRUE(boss->boss.present);
        EXPECT_EQ(boss->dungeon, row.kind);
        std::vector<std::uint8_t> moves;
        for (const game::BossAttack& attack : boss->boss.attacks) moves.push_back(attack.kind);
        EXPECT_EQ(moves, row.moves);
        EXPECT_GE(boss->boss.phases.size(), 2u);
        for (const game::BossAttack& attack : boss->boss.attacks)
            EXPECT_LE(static_cast<std::size_t>(attack.from), boss->boss.phases.size()) << int(attack.kind);
        EXPECT_GE(boss->boneIndex[static_cast<std::size_t>(game::BoneId::kHead)], 0);
        EXPECT_EQ(boss->spawnCount, 0);
        EXPECT_FALSE(boss->loot.empty());
    }
}

// Values at or below these leave a move doing nothing: an overheat that bares nothing or
// never comes, a drain that never lets go, a storm with no reach, a bandage that cannot fly.
TEST(MineSwampSandBosses, EveryMoveHasWhatItsScriptActsOn)
{
    struct Need {
        std::string_view boss;
        std::uint8_t move;
        float game::BossAttack::*field;
        float above;
    };
    const Need needs[] = {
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
    for (const Need& need : needs) {
        SCOPED_TRACE(std::string(need.boss) + " move " + std::to_string(need.move));
        const game::CreatureSpecies* boss = Spanish().Find(need.boss);
        ASSERT_NE(boss, nullptr);
        const game::BossAttack* attack = FindBossMove(*boss, need.move);
        ASSERT_NE(attack, nullptr);
        EXPECT_GT(attack->*need.field, need.above);
    }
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
    ASSERT_FALSE(muster->summon.empty());
    for (const std::string& name : muster->summon) {
        const game::CreatureSpecies* called = Spanish().Find(name);
        ASSERT_NE(called, nullptr) << name;
        EXPECT_FALSE(called->boss.present) << name;
    }
}

TEST(MineSwampSandBosses, ReadInEnglish)
{
    std::vector<std::string> problems;
    SetLanguage(true, DataFolder(), problems);
    const LoadedCreatures english;
    SetLanguage(false, std::string(), problems);
    EXPECT_TRUE(english.problems.empty()) << testing_support::JoinedLines(english.problems);
    struct Texts {
        std::string_view id, name, title;
    };
    const Texts rows[] = {
        {"boss_golem_capataz", "Golem overseer", "Stone Overseer"},
        {"boss_excavadora_de_vapor", "Steam excavator", "Borer of the Galleries"},
        {"boss_ahogado_del_lodo", "Drowned one of the mud", "Lord of the Mire"},
        {"boss_sumo_sacerdote_solar", "Solar high priest", "Voice of the Sleeping Sun"},
    };
    for (const Texts& texts : rows) {
        SCOPED_TRACE(std::string(texts.id));
        const game::CreatureSpecies* en = english.Find(texts.id);
        const game::CreatureSpecies* es = Spanish().Find(texts.id);
        ASSERT_NE(en, nullptr);
        ASSERT_NE(es, nullptr);
        EXPECT_EQ(en->name, texts.name);
        EXPECT_EQ(en->boss.title, texts.title);
        EXPECT_NE(en->description, es->description);
        ASSERT_EQ(en->boss.phases.size(), es->boss.phases.size());
        for (std::size_t i = 0; i < en->boss.phases.size(); ++i) {
            EXPECT_NE(en->boss.phases[i].say, es->boss.phases[i].say) << i;
        }
    }
}

}  // namespace
