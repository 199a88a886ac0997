// The bone dragon as start-up reads it: it loads with no problem line as the kind whose
// scripts play it, with its four moves, a room it may break, a head to breathe its ash from
// and a mouth ahead of that head, and with English texts.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_read.h"
#include "core/translation.h"
#include "models/definitions/boss_queries.h"
#include "models/definitions/creature_folder.h"
#include "models/definitions/creature_species.h"
#include "models/model_library.h"
#include "support/joined_lines.h"
#include "support/shipped_item_registry.h"
#include "support/shipped_creatures.h"
#include "support/temp_folder.h"

namespace {

constexpr std::uint8_t kVorgrath = 15;
constexpr std::uint8_t kAwaken = 28;
constexpr std::uint8_t kBoneBite = 100, kBrokenFlight = 101, kBoneWalls = 102, kCausticAsh = 103;

using content_testing::DataFolder;
using LoadedMobs = content_testing::ShippedCreatures;

TEST(BoneDragonBoss, LoadsAsTheBoneDragonKindWithItsMovesAndARoomToBreak)
{
    const LoadedMobs mobs;
    EXPECT_TRUE(mobs.problems.empty()) << testing_support::JoinedLines(mobs.problems);
    const game::CreatureSpecies* dragon = mobs.Find("boss_draco_de_hueso");
    ASSERT_NE(dragon, nullptr);
    ASSERT_TRUE(dragon->boss.present);
    EXPECT_EQ(dragon->dungeon, kVorgrath);
    EXPECT_TRUE(dragon->boss.breakRoom);
    EXPECT_GE(dragon->boss.phases.size(), 2u);
    for (const std::uint8_t move : {kAwaken, kBoneBite, kBrokenFlight, kBoneWalls, kCausticAsh}) {
        EXPECT_NE(game::FindBossAttack(dragon->boss, move), nullptr) << int(move);
    }
    // The leap must reach past its own shortest jump, and arc at all.
    const game::BossAttack* flight = game::FindBossAttack(dragon->boss, kBrokenFlight);
    ASSERT_NE(flight, nullptr);
    EXPECT_GT(flight->max, flight->min);
    EXPECT_GT(flight->height, 0.0f);
    EXPECT_GT(flight->stun, 0.0f);
}

TEST(BoneDragonBoss, ItsAshLeavesAMouthAheadOfTheNeckItRisesFrom)
{
    const LoadedMobs mobs;
    const game::CreatureSpecies* dragon = mobs.Find("boss_draco_de_hueso");
    ASSERT_NE(dragon, nullptr);
    const game::ModelPart* head = dragon->FindPart(game::BoneId::kHead);
    ASSERT_NE(head, nullptr);
    EXPECT_NE(head->model, game::kNoModelId);
    // The ash cone runs from behind the neck to the mouth: the mouth must lie ahead of the head.
    EXPECT_GT(head->at.z + dragon->mouth.z, head->at.z);
    EXPECT_GT(head->at.z, 0.0f);
}

TEST(BoneDragonBoss, ReadsInEnglish)
{
    std::vector<std::string> problems;
    const LoadedMobs spanish;
    SetLanguage(true, DataFolder(), problems);
    const LoadedMobs english;
    SetLanguage(false, std::string(), problems);
    EXPECT_TRUE(problems.empty()) << testing_support::JoinedLines(problems);
    const game::CreatureSpecies* en = english.Find("boss_draco_de_hueso");
    const game::CreatureSpecies* es = spanish.Find("boss_draco_de_hueso");
    ASSERT_NE(en, nullptr);
    ASSERT_NE(es, nullptr);
    EXPECT_EQ(en->name, "Bone drake");
    EXPECT_EQ(en->boss.title, "Shadow of the Last Flight");
    EXPECT_NE(en->description, es->description);
    ASSERT_EQ(en->boss.phases.size(), es->boss.phases.size());
    for (std::size_t i = 0; i < en->boss.phases.size(); ++i) EXPECT_NE(en->boss.phases[i].say, es->boss.phases[i].say);
}

}  // namespace
