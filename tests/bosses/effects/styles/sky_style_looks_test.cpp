// The looks of the sky styles fire where the boss's attack says: the storm lord's awakening once
// per engagement, the arc's burst where its beam ends, the serpent's crash and the maw's bolts
// in pairs.
#include <gtest/gtest.h>

#include <cstdint>

#include "bosses/effects/attack_look_scene.h"
#include "world/block_ids.h"

namespace {

using effects_testing::AddAttack;
using effects_testing::AttackLookScene;

constexpr float kFloor = AttackLookScene::kFloor;

struct SkyLooks : AttackLookScene {
    explicit SkyLooks(std::uint8_t style) { kind->dungeon = style; }
};

TEST(SkyStyleLooks, TheStormLordAwakesOncePerEngagement)
{
    SkyLooks scene(24);
    AddAttack(*scene.kind, 136);
    scene.PlaceBoss();
    scene.PlaceLocalPlayer({0.5f, kFloor, 30.5f});
    scene.Pass();
    EXPECT_EQ(scene.CountParticlesOf(blocks::kBubbleCoralPlaced), 0u) << "not engaged at 30 blocks";
    scene.PlaceLocalPlayer({0.5f, kFloor, 14.5f});
    scene.Pass();
    const std::size_t awakening = scene.CountParticlesOf(blocks::kBubbleCoralPlaced);
    EXPECT_GE(awakening, 18u);
    for (std::int32_t i = 0; i < 30; ++i) scene.Pass();
    EXPECT_EQ(scene.CountParticlesOf(blocks::kBubbleCoralPlaced), awakening) << "heard once while engaged";
    scene.PlaceLocalPlayer({0.5f, kFloor, 20.5f});
    scene.Pass();
    scene.PlaceLocalPlayer({0.5f, kFloor, 14.5f});
    scene.Pass();
    EXPECT_EQ(scene.CountParticlesOf(blocks::kBubbleCoralPlaced), awakening) << "not forgotten within 26 blocks";
    scene.PlaceLocalPlayer({0.5f, kFloor, 27.5f});
    scene.Pass();
    scene.PlaceLocalPlayer({0.5f, kFloor, 14.5f});
    scene.Pass();
    EXPECT_GE(scene.CountParticlesOf(blocks::kBubbleCoralPlaced), awakening + 18u) << "woken again";
}

TEST(SkyStyleLooks, AttackRowsShowOnTheirStep)
{
    struct Row {
        const char* what;
        std::uint8_t style;
        std::uint8_t attack;
        std::uint8_t step;
        std::size_t shakes;   // shake sources added by the look in its first pass
        BlockId colour;
        std::size_t particles;  // of that colour, at least
    };
    const Row rows[] = {
        {"the arc's beam strikes", 21, 124, 1, 0, blocks::kBubbleCoralPlaced, 16},
        {"the serpent crashes down", 22, 130, 4, 1, blocks::kStone, 40},
        {"the halberd's bolt", 24, 136, 1, 1, blocks::kBubbleCoralPlaced, 30},
        {"the crown's first pair of bolts", 23, 135, 1, 0, blocks::kBubbleCoralPlaced, 28},
    };
    for (const Row& row : rows) {
        SkyLooks scene(row.style);
        AddAttack(*scene.kind, row.attack).count = 5;
        scene.PlaceBoss({8.5f, kFloor, 8.5f});
        scene.PlaceLocalPlayer({8.5f, kFloor, 10.5f});
        scene.Pass();  // awakened before the attack
        scene.particles.particles.clear();
        scene.Aim({8.5f, kFloor, 16.5f});
        scene.Attack(row.attack, row.step, 0.0f, 2.0f);
        scene.Pass();
        EXPECT_EQ(scene.Lists().shakes.size(), row.shakes) << row.what;
        EXPECT_GE(scene.CountParticlesOf(row.colour), row.particles) << row.what;
    }
}

}  // namespace
