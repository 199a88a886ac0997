// The bone dragon as start-up reads it: it loads with no problem line as the kind whose
// scripts play it, with its four moves, a room it may break, a head to breathe its ash from
// and a mouth ahead of that head, and with English texts.

#include <gtest/gtest.h>

#include <cstdint>

#include "models/definitions/boss_queries.h"
#include "models/definitions/creature_species.h"
#include "support/boss_content_checks.h"
#include "support/shipped_creatures.h"

namespace {

constexpr std::uint8_t kVorgrath = 15;
constexpr std::uint8_t kAwaken = 28;
constexpr std::uint8_t kBoneBite = 100, kBrokenFlight = 101, kBoneWalls = 102, kCausticAsh = 103;

using content_testing::ShippedCreatures;
using content_testing::SpanishCreatures;

TEST(BoneDragonBoss, LoadsAsTheBoneDragonKindWithItsMovesAndARoomToBreak)
{
    const ShippedCreatures& mobs = SpanishCreatures();
    content_testing::ExpectCleanLoad(mobs);
    const game::CreatureSpecies* dragon = mobs.Find("boss_draco_de_hueso");
    ASSERT_NE(dragon, nullptr);
    ASSERT_TRUE(dragon->boss.present);
    EXPECT_EQ(dragon->dungeon, kVorgrath);
    EXPECT_TRUE(dragon->boss.breakRoom);
    EXPECT_GE(dragon->boss.phases.size(), 2u);
    const std::uint8_t moves[] = {kAwaken, kBoneBite, kBrokenFlight, kBoneWalls, kCausticAsh};
    content_testing::ExpectHasMoves(*dragon, moves);
    // The leap must reach past its own shortest jump, and arc at all.
    const game::BossAttack* flight = game::FindBossAttack(dragon->boss, kBrokenFlight);
    ASSERT_NE(flight, nullptr);
    EXPECT_GT(flight->max, flight->min);
    EXPECT_GT(flight->height, 0.0f);
    EXPECT_GT(flight->stun, 0.0f);
}

TEST(BoneDragonBoss, ItsAshLeavesAMouthAheadOfTheNeckItRisesFrom)
{
    const game::CreatureSpecies* dragon = SpanishCreatures().Find("boss_draco_de_hueso");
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
    const ShippedCreatures& spanish = SpanishCreatures();
    const ShippedCreatures english = content_testing::EnglishCreatures();
    content_testing::ExpectEnglishBoss(english, spanish, "boss_draco_de_hueso", "Bone drake",
                                       "Shadow of the Last Flight");
}

}  // namespace
