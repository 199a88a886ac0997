// The six-winged boss's attack geometry: the breath's two line ends, the supernova's three
// blast points and the six wings' ray lengths its script reads, on the host and on a client.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "bosses/effects/styles/star_scene.h"
#include "bosses/flying/aethelgard_steps.h"

namespace {

using star_testing::AddAttack;
using star_testing::StarScene;

constexpr std::uint8_t kEtherBreath = 149;
constexpr std::uint8_t kSupernova = 150;
constexpr std::uint8_t kSixWings = 151;
constexpr float kFloor = StarScene::kFloor;

StarScene AethelgardScene(bool client)
{
    StarScene scene(star_testing::kAethelgardStyle, &game::AethelgardHazards);
    if (client) scene.JoinAsClient();
    return scene;
}

TEST(AethelgardHazards, TheSixWingsRaysRunToTheirRadiusOrToTheWallAhead)
{
    struct Case {
        const char* what;
        bool wall;  // two blocks straight ahead of the strike point
        bool client;
    };
    const Case cases[] = {{"open field", false, false}, {"open field, client", false, true},
                          {"a wall ahead", true, false}, {"a wall ahead, client", true, true}};
    for (const Case& c : cases) {
        StarScene scene = AethelgardScene(c.client);
        AddAttack(*scene.kind, kSixWings).radius = 20.0f;
        scene.PlaceBoss({0.5f, kFloor + 6.0f, -4.5f});
        if (c.wall) {
            for (std::int32_t x = -4; x <= 4; ++x) scene.Put(x, 65, 3, blocks::kStone);
        }
        scene.Boss().boss.clearanceRing.fill(7);
        scene.Attack(kSixWings, 1);
        scene.Aim({0.5f, kFloor, 0.5f});
        scene.Run(true);
        const auto& ring = scene.Boss().boss.clearanceRing;
        if (c.wall) {
            EXPECT_LE(ring[0], 8) << c.what;
            EXPECT_LE(ring[5], 8) << c.what;
            EXPECT_GT(ring[1], 8) << c.what;  // turned 0.7 rad, it meets the wall farther out
        } else {
            for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(ring[k], 80) << c.what << " ray " << k;
        }
        for (std::size_t k = 6; k < ring.size(); ++k) EXPECT_EQ(ring[k], 7) << c.what << " byte " << k;
        // The star waves' script reads the same bytes as their reach.
        EXPECT_FLOAT_EQ(game::WaveClearReach(scene.Boss(), 0, 20.0f), ring[0] / 4.0f) << c.what;
    }
}

TEST(AethelgardHazards, TheRaysAreMeasuredOnlyAsTheirStepStarts)
{
    StarScene scene = AethelgardScene(false);
    AddAttack(*scene.kind, kSixWings).radius = 20.0f;
    scene.PlaceBoss();
    scene.Boss().boss.clearanceRing.fill(7);
    scene.Aim({0.5f, kFloor, 0.5f});
    scene.Attack(kSixWings, 0);
    scene.Run(true);
    scene.Attack(kSixWings, 1);
    scene.Run(false);
    EXPECT_EQ(scene.Boss().boss.clearanceRing[0], 7);
    scene.ClearAim();
    scene.Run(true);
    EXPECT_EQ(scene.Boss().boss.clearanceRing[0], 7);
}

TEST(AethelgardHazards, TheBreathLineStopsShortOfAWallOnOneSideAndReachesFullOnTheOther)
{
    for (const bool client : {false, true}) {
        StarScene scene = AethelgardScene(client);
        AddAttack(*scene.kind, kEtherBreath).radius = 10.0f;
        scene.PlaceBoss({0.5f, kFloor + 6.0f, -8.5f});
        // Facing +z, the line runs along x; a wall at x = 5 on its +x side.
        for (std::int32_t z = -2; z <= 2; ++z) scene.Put(5, 65, z, blocks::kStone);
        scene.Attack(kEtherBreath, 0);
        scene.Aim({0.5f, kFloor, 0.5f});
        scene.Run(true);
        const creatures::FlyingBossState& flying = scene.Boss().boss.flying;
        EXPECT_FLOAT_EQ(flying.beamStart.x, 0.5f - 10.0f) << client;
        EXPECT_FLOAT_EQ(flying.beamEnd.x, 0.5f + 4.0f) << client;  // the last free point before x = 5
        EXPECT_FLOAT_EQ(flying.beamStart.z, 0.5f) << client;
        EXPECT_FLOAT_EQ(flying.beamEnd.z, 0.5f) << client;
    }
}

TEST(AethelgardHazards, TheSupernovaBlastsAtTheStrikePointAndTwoPointsFartherOutToEitherSide)
{
    StarScene scene = AethelgardScene(true);
    AddAttack(*scene.kind, kSupernova).radius = 30.0f;
    scene.PlaceBoss({0.5f, kFloor + 6.0f, 0.5f});
    scene.Attack(kSupernova, 0);
    scene.Aim({0.5f, kFloor, 8.5f});
    scene.Run(true);
    const auto& points = scene.Boss().boss.styleMarks.star.supernovaPoints;
    EXPECT_FLOAT_EQ(points[0].z, 8.5f);
    for (std::size_t k = 1; k < 3; ++k) {
        const float dx = points[k].x - 0.5f;
        const float dz = points[k].z - 0.5f;
        EXPECT_NEAR(std::hypot(dx, dz), 1.25f * 8.0f, 0.6f) << k;  // walked in half-block steps
        EXPECT_NEAR(std::fabs(std::atan2(dx, dz)), 0.85f, 0.06f) << k;
        EXPECT_FLOAT_EQ(points[k].y, kFloor) << k;
    }
    EXPECT_NE(points[1].x > 0.5f, points[2].x > 0.5f);  // one to each side
}

}  // namespace
