// The hole lurker's looks: its lure shows only while the local player keeps away, and the
// debris of its breakout takes the colour of the block at its mouth, planks in water.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "bosses/effects/attack_look_scene.h"
#include "bosses/geometry/body_points.h"

namespace {

using effects_testing::AddAttack;
using effects_testing::AttackLookScene;

constexpr std::uint8_t kEscila = 4;
constexpr std::uint8_t kBreakout = 57;
constexpr float kFloor = AttackLookScene::kFloor;

TEST(EscilaLooks, TheLureShowsOnlyWhileThePlayerStaysMoreThanTwelveBlocksAway)
{
    struct Case {
        float playerZ;
        bool lure;
    };
    // The player stands 13 and then exactly 12 blocks along z from the 0.5 mark, so the second row
    // pins the limit as strict: at 12.0 the lure is already hidden.
    for (const Case& c : {Case{13.0f, true}, Case{12.0f, false}}) {
        AttackLookScene scene;
        scene.kind->dungeon = kEscila;
        AddAttack(*scene.kind, kBreakout);
        scene.PlaceBoss();
        scene.PlaceLocalPlayer({0.5f, kFloor, 0.5f + c.playerZ});
        // The passes cover two seconds with no attack running. That gives a lure that does not
        // emit on every pass time to show, so an empty count at 12 blocks means hidden and not
        // merely late.
        for (int pass = 0; pass < 120; ++pass) scene.Pass();
        EXPECT_EQ(scene.CountParticlesOf(blocks::kCoralYellowPlaced) > 0, c.lure) << c.playerZ;
    }
}

TEST(EscilaLooks, BreakoutDebrisTakesTheColourAtTheMouthAndPlanksInWater)
{
    // The debris is 32 particles in both rows. Of these, 18 are planks whatever the block, and 14
    // take the colour at the mouth; in water those 14 turn to planks too, giving 0 and 32.
    struct Case {
        BlockId atMouth;
        std::size_t stone;
        std::size_t planks;
    };
    for (const Case& c : {Case{blocks::kStone, 14, 18}, Case{blocks::kWater, 0, 32}}) {
        AttackLookScene scene;
        scene.kind->dungeon = kEscila;
        AddAttack(*scene.kind, kBreakout);
        creatures::Creature& boss = scene.PlaceBoss();
        // The mouth comes from the same geometry function the game offers, so the block follows
        // the species' shape. Flooring matters for negative coordinates: -0.3 lies in cell -1,
        // while a plain cast would give 0.
        const Vector3 mouth = game::AttackOriginPoint(scene.species[0], boss.position, boss.Yaw(), boss.scale);
        scene.Put(static_cast<std::int32_t>(std::floor(mouth.x)), static_cast<std::int32_t>(std::floor(mouth.y)),
                  static_cast<std::int32_t>(std::floor(mouth.z)), c.atMouth);
        scene.Attack(kBreakout, 1, 0.0f, 1.0f);
        scene.RunAttack(1);
        EXPECT_EQ(scene.CountParticlesOf(blocks::kStone), c.stone) << int{c.atMouth};
        EXPECT_EQ(scene.CountParticlesOf(blocks::kPlanks), c.planks) << int{c.atMouth};
        EXPECT_EQ(scene.Lists().shakes.size(), 1u);
    }
}

}  // namespace
