// What the harbour and mine styles' looks share: the aim line the mine bosses keep ahead of a
// charge (only near the local player, as every look), and the colour of knocked-out debris.
#include <gtest/gtest.h>

#include <cstdint>

#include "bosses/effects/attack_look_scene.h"
#include "bosses/effects/boss_effects_scene.h"
#include "bosses/effects/styles/harbour_looks.h"

namespace {

using effects_testing::AddAttack;
using effects_testing::AttackLookScene;
using effects_testing::EffectsBossScene;

constexpr std::uint8_t kGolemSupervisor = 5;
constexpr std::uint8_t kExcavadora = 6;
constexpr std::uint8_t kCaveIn = 47;
constexpr std::uint8_t kMineCart = 60;
constexpr std::uint8_t kRam = 62;
constexpr float kFloor = EffectsBossScene::kFloor;
const Vector3 kUntouched{-7.25f, -7.25f, -7.25f};  // nowhere a path could end

TEST(ChargeAimLine, TheBeamEndFollowsTheChargePathOnlyInTheChargesFirstStep)
{
    // The reach is the entry's max, or 18 blocks without an entry. It is covered in half-block
    // steps: 4.2 holds eight whole ones, so the line ends at 4.0. The wall stops it before the
    // first step, which leaves 0.
    struct Case {
        const char* what;
        std::uint8_t style;
        std::uint8_t attack;
        std::uint8_t step;
        float max;    // the entry's `max`; 0: no entry
        bool wall;    // a wall half a block past the start
        float ahead;  // the beam end's distance past the start; < 0: left untouched
    };
    const Case cases[] = {
        {"golem's cart", kGolemSupervisor, kMineCart, 0, 10.0f, false, 10.0f},
        {"excavator's ram without an entry", kExcavadora, kRam, 0, 0.0f, false, 18.0f},
        {"a reach between half blocks", kExcavadora, kMineCart, 0, 4.2f, false, 4.0f},
        {"a wall right ahead", kGolemSupervisor, kRam, 0, 10.0f, true, 0.0f},
        {"the charge running", kExcavadora, kRam, 1, 10.0f, false, -1.0f},
        {"another attack", kGolemSupervisor, kCaveIn, 0, 10.0f, false, -1.0f},
    };
    for (const Case& c : cases) {
        EffectsBossScene scene;
        scene.kind->dungeon = c.style;
        if (c.max > 0.0f) AddAttack(*scene.kind, c.attack).max = c.max;
        creatures::Creature& boss = scene.PlaceBoss();
        boss.boss.styleMarks.presence.beamEnd = kUntouched;
        // The line starts in front of the body: the boss's middle at 0.5, half its scaled width,
        // and 1.9 blocks more. The expected ends are measured from here, so a wider or larger boss
        // moves them all along.
        const float start = 0.5f + 0.5f * scene.kind->width * boss.scale + 1.9f;
        if (c.wall) {
            // The stone goes into the cell that holds the point half a block past the start, at x
            // 0, which is the column the line runs through.
            scene.Put(0, static_cast<std::int32_t>(kFloor), static_cast<std::int32_t>(start + 0.5f), blocks::kStone);
        }
        scene.Attack(c.attack, c.step);
        const game::EffectContext context{scene.creatures, scene.world, nullptr};
        // The attack's look is called directly, without the pass that asks how near the local
        // player is, so this test needs no player. The next test covers that condition.
        game::PresentNamedStyleAttack(scene.Effects(context, true));
        const Vector3& end = boss.boss.styleMarks.presence.beamEnd;
        // The beam end was set to the marker beforehand, so finding the marker's z again shows
        // that nothing was written in a later step or for another attack.
        if (c.ahead < 0.0f) {
            EXPECT_FLOAT_EQ(end.z, kUntouched.z) << c.what;
            continue;
        }
        EXPECT_FLOAT_EQ(end.x, 0.5f) << c.what;
        EXPECT_FLOAT_EQ(end.y, kFloor) << c.what;
        EXPECT_NEAR(end.z, start + c.ahead, 1e-4f) << c.what;
    }
}

// Both rows run the same ram in its first step and differ only in the player's distance, 10 or 100
// blocks along x. The whole pass is used here because it holds the distance condition.
TEST(ChargeAimLine, AHostWhosePlayerIsFarOffKeepsTheLastAimLine)
{
    struct Case {
        const char* what;
        float playerX;
        bool aimed;
    };
    for (const Case& c : {Case{"player 10 blocks off", 10.5f, true}, Case{"player 100 blocks off", 100.5f, false}}) {
        AttackLookScene scene;
        scene.kind->dungeon = kExcavadora;
        AddAttack(*scene.kind, kRam).max = 6.0f;
        creatures::Creature& boss = scene.PlaceBoss();
        boss.boss.styleMarks.presence.beamEnd = kUntouched;
        scene.PlaceLocalPlayer({c.playerX, kFloor, 0.5f});
        scene.Attack(kRam, 0);
        scene.Pass();
        // An exact comparison is enough, since the marker is either left as it was or replaced by
        // a point on the path, which lies at a positive z.
        EXPECT_EQ(boss.boss.styleMarks.presence.beamEnd.z != kUntouched.z, c.aimed) << c.what;
    }
}

TEST(DebrisColour, AirAndWaterGiveTheFallbackAndASolidBlockItsOwnColour)
{
    struct Case {
        BlockId block;
        BlockId colour;
    };
    const Case cases[] = {
        {blocks::kStone, blocks::kStone},
        {blocks::kPlanks, blocks::kPlanks},
        {blocks::kAir, blocks::kGravel},
        {blocks::kWater, blocks::kGravel},
    };
    for (const Case& c : cases) {
        EffectsBossScene scene;
        scene.Put(3, 64, -2, c.block);
        // The point lies in cell 3, 64, -2 because -1.1 rounds down to -2. Cutting off the
        // fraction would give -1 and miss the block, and the stone and planks rows would then not
        // get their own colour.
        EXPECT_EQ(game::DebrisColourAt(scene.world, {3.7f, 64.2f, -1.1f}, blocks::kGravel), c.colour) << int{c.block};
    }
}

}  // namespace
