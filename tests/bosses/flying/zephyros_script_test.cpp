// The sky lord: its gravity well waits for a player who stands (nearly) still, its arc's beam
// strikes beside its line by a fixed width however high it passes, each of its two tornadoes
// strikes every player once (whatever his index), and a low ceiling keeps it at the floor.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "bosses/flying/sky_boss_scene.h"
#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/scripts/probe_lines.h"
#include "support/environment_value.h"

namespace {

using sky_testing::kGround;
using sky_testing::SkyScene;

const testing_support::EnvironmentValue kBossProbe{"VELK_SONDA_JEFE", "1"};

constexpr std::uint8_t kCelestialArc = 124;
constexpr std::uint8_t kGravityWell = 125;
constexpr std::uint8_t kTwinTornadoes = 126;
constexpr std::uint8_t kMeteorRain = 127;
constexpr std::uint8_t kArcStatus = 35;
constexpr std::uint8_t kTornadoStatus = 37;

game::CreatureSpecies& SkyLord(SkyScene& scene)
{
    return scene.NewFlyer("zephyros_prueba", game::boss_kinds::kZephyros);
}

bool Zephyros(game::FlyingBossFrame& frame) { return game::RunZephyrosScript(frame); }

struct WalkCase {
    float speed;  // blocks per second along x
    bool starts;
};

class GravityWellWalk : public testing::TestWithParam<WalkCase> {};

// The player's speed is measured over half a second; below 2 blocks/s he counts as standing.
TEST_P(GravityWellWalk, StartsOnlyUnderAPlayerSlowerThanTwoBlocksASecond)
{
    SkyScene scene;
    game::BossAttack& well = SkyScene::AddAttack(SkyLord(scene), kGravityWell);
    well.max = 40.0f;
    creatures::Creature& boss = scene.AddSkyBoss(0, {0.5f, 72.0f, 0.5f});
    bool started = false;
    for (std::int32_t n = 0; n < 150 && !started; ++n) {
        // Exact positions at every half second, where the speed is sampled.
        const Vector3 feet{2.0f + GetParam().speed * static_cast<float>(n) / 60.0f, kGround, 8.0f};
        scene.PlaceLocalPlayer(feet);
        scene.ScriptStep(boss, feet, Zephyros);
        started = boss.attackId == kGravityWell;
    }
    EXPECT_EQ(started, GetParam().starts);
}

INSTANTIATE_TEST_SUITE_P(Speeds, GravityWellWalk,
                         testing::Values(WalkCase{0.0f, true}, WalkCase{1.9f, true}, WalkCase{2.0f, false},
                                         WalkCase{3.0f, false}));

struct BeamCase {
    float along;  // share of the way from the bow's tip to the aim, horizontally
    float beside; // blocks beside the beam's line, horizontally
    std::size_t hits;
};

class ArcBeamWidth : public testing::TestWithParam<BeamCase> {};

// The aim is a spot where nobody stands; the one player stands beside the beam's line, at its
// aim or far under it near the boss.
TEST_P(ArcBeamWidth, StrikesWithinOnePointFourBesideItsLine)
{
    SkyScene scene;
    game::CreatureSpecies& s = SkyLord(scene);
    game::BossAttack& arc = SkyScene::AddAttack(s, kCelestialArc);
    arc.min = 0.0f;
    arc.max = 40.0f;
    arc.windup = 0.5f;
    creatures::Creature& boss = scene.AddSkyBoss(0, {0.5f, 72.0f, 0.5f});
    SkyScene::ReadyToStrike(boss);
    const Vector3 aim{0.5f, kGround, 14.5f};
    const Vector3 tip = game::LeftHandTipPoint(boss, s);
    const Vector3 flat{aim.x - tip.x, 0.0f, aim.z - tip.z};
    const Vector3 ahead = flat * (1.0f / flat.Length());
    const Vector3 side{ahead.z, 0.0f, -ahead.x};
    const Vector3 under{tip.x + flat.x * GetParam().along, kGround, tip.z + flat.z * GetParam().along};
    scene.PlaceLocalPlayer(under + side * GetParam().beside);

    scene.StepFor(boss, aim, Zephyros, 0.3f);
    ASSERT_EQ(boss.attackId, kCelestialArc);
    scene.StepFor(boss, aim, Zephyros, 0.4f);
    EXPECT_EQ(boss.attackStep, 1);
    EXPECT_EQ(scene.HitsWith(kArcStatus), GetParam().hits);
}

INSTANTIATE_TEST_SUITE_P(Offsets, ArcBeamWidth,
                         testing::Values(BeamCase{1.0f, 1.3f, 1}, BeamCase{1.0f, 1.45f, 0}, BeamCase{0.4f, 1.3f, 1},
                                         BeamCase{0.4f, -1.45f, 0}));

struct TornadoCase {
    std::vector<float> ahead;  // each player's distance ahead of the crossing, along the facing
    float radius;
    std::size_t hits;
};

class TwinTornadoes : public testing::TestWithParam<TornadoCase> {};

// Players 0 to 7 stand far off; the test's players come from index 8 on and stand on the
// tornadoes' lines (2 blocks before and behind the crossing, across the boss's facing).
TEST_P(TwinTornadoes, EachTornadoStrikesEachPlayerOnce)
{
    SkyScene scene;
    game::BossAttack& tornadoes = SkyScene::AddAttack(SkyLord(scene), kTwinTornadoes);
    tornadoes.windup = 0.3f;
    tornadoes.seconds = 2.0f;
    tornadoes.radius = GetParam().radius;
    creatures::Creature& boss = scene.AddSkyBoss(0, {0.5f, 72.0f, -9.5f});
    SkyScene::ReadyToStrike(boss);
    const Vector3 crossing{0.5f, kGround, 0.5f};
    scene.PlaceLocalPlayer({40.0f, kGround, 40.0f});
    scene.FillRemotePlayersUpTo(8, {40.0f, kGround, 30.0f});
    for (const float ahead : GetParam().ahead) scene.AddRemotePlayer(crossing + Vector3{0.0f, 0.0f, ahead});

    scene.StepFor(boss, crossing, Zephyros, 0.3f + 2.2f);
    EXPECT_EQ(boss.attackId, kTwinTornadoes);
    EXPECT_EQ(boss.attackStep, 2);
    EXPECT_EQ(scene.HitsWith(kTornadoStatus), GetParam().hits);
}

INSTANTIATE_TEST_SUITE_P(Lines, TwinTornadoes,
                         testing::Values(TornadoCase{{2.0f, 2.0f}, 1.5f, 2}, TornadoCase{{2.0f, -2.0f}, 1.5f, 2},
                                         TornadoCase{{0.0f}, 2.5f, 2}, TornadoCase{{0.0f, 0.0f}, 2.5f, 4},
                                         TornadoCase{{5.0f}, 1.5f, 0}));

struct CeilingCase {
    std::int32_t ceilingFrom;  // the lowest roof block; 0: open sky
    std::int32_t layers;       // how thick the roof is
    float start;               // the boss's feet
    float lowest;
    float highest;
};

class HallCeiling : public testing::TestWithParam<CeilingCase> {};

// A player high above it: under a roof its 24.5-block body keeps it at the floor height (the
// ground + 2), even when that roof hangs only 2 or 3 blocks over the floor and is 28 blocks
// thick; one whose feet are already in the roof never climbs through it; in the open it rises
// toward him.
TEST_P(HallCeiling, KeepsItsBodyUnderTheCeiling)
{
    SkyScene scene;
    SkyLord(scene);
    const CeilingCase& c = GetParam();
    if (c.ceilingFrom != 0) {
        scene.Fill(-30, c.ceilingFrom, -30, 40, c.ceilingFrom + c.layers - 1, 40, blocks::kStone);
    }
    creatures::Creature& boss = scene.AddSkyBoss(0, {0.5f, c.start, 0.5f});
    const Vector3 target{6.5f, 90.0f, 6.5f};
    float highest = 0.0f;      // after 6 s
    float highestEver = 0.0f;  // a boss that burst through the roof would show here
    for (float t = 0.0f; t < 8.0f; t += bosses_testing::kStep) {
        scene.ScriptStep(boss, target, Zephyros);
        highestEver = std::max(highestEver, boss.position.y);
        if (t > 6.0f) highest = std::max(highest, boss.position.y);
    }
    EXPECT_GE(boss.position.y, c.lowest);
    EXPECT_LE(highest, c.highest);
    EXPECT_LE(highestEver, std::max(c.start, c.highest));
}

INSTANTIATE_TEST_SUITE_P(Ceilings, HallCeiling,
                         testing::Values(CeilingCase{74, 1, 70.0f, 65.9f, 66.1f}, CeilingCase{66, 28, 66.0f, 65.9f, 66.1f},
                                         CeilingCase{67, 28, 66.0f, 65.9f, 66.1f}, CeilingCase{66, 28, 64.0f, 65.9f, 66.1f},
                                         CeilingCase{66, 28, 67.5f, 65.9f, 67.5f}, CeilingCase{66, 28, 70.0f, 65.9f, 70.0f},
                                         CeilingCase{0, 0, 70.0f, 71.0f, 200.0f}));

// Twelve meteors asked for, eight fall: one every `delay` from 1 s into the rain, each told where
// it lands against the nearest player.
TEST(MeteorRain, DropsAtMostEightMeteorsOneEveryDelay)
{
    SkyScene scene;
    game::CreatureSpecies& s = scene.NewFlyer("zephyros_lluvia", game::boss_kinds::kZephyros);
    game::BossAttack& rain = SkyScene::AddAttack(s, kMeteorRain);
    rain.windup = 0.3f;
    rain.count = 12;
    rain.delay = 0.3f;
    rain.radius = 3.0f;
    creatures::Creature& boss = scene.AddSkyBoss(0, {0.5f, 72.0f, 0.5f});
    SkyScene::ReadyToStrike(boss);
    const Vector3 player{0.5f, kGround, 12.5f};
    scene.PlaceLocalPlayer(player);

    scene.StepFor(boss, player, Zephyros, 0.3f + 1.0f + 7.0f * 0.3f + 0.2f);
    EXPECT_EQ(boss.attackId, kMeteorRain);
    EXPECT_TRUE(scripts_testing::LogHas("SONDA jefe: zephyros_lluvia: 8 meteoritos alrededor de (0, 64, 12), uno cada 0.3 s"));
    EXPECT_TRUE(scripts_testing::LogHas("SONDA jefe: zephyros_lluvia: el meteorito 8/8 cae a "));
    EXPECT_FALSE(scripts_testing::LogHas("SONDA jefe: zephyros_lluvia: el meteorito 9/"));
}

}  // namespace
