// Falling hazards, whirlwinds, mine carts, lightning fences and basalt columns: their times,
// their motion, and whom they hit through the pass.
#include <gtest/gtest.h>

#include <cmath>

#include "bosses/effects/hazards_scene.h"
#include "bosses/state/boss_probes.h"
#include "support/environment_value.h"

namespace {

using creatures::BasaltColumn;
using creatures::FallingHazard;
using creatures::LightningFence;
using creatures::MineCart;
using creatures::Whirlwind;
using hazards_testing::HazardScene;
using hazards_testing::kStep;

// Each test puts hazards straight into the boss effect lists, steps one list's update (the last
// test steps them all together), then reads the results from the player hit queue, the shakes, the
// warning cells and the lists themselves. The builder functions fix the geometry and times that
// the expected numbers depend on. Successive runs on one scene share its clock, so their seconds
// add up. A list shrinks when a hazard expires, which is why a size check stands in for a lifetime
// check.
constexpr float kFeet = 64.0f;
const Vector3 kTarget{0.5f, kFeet, 0.5f};

// Flies 10 blocks along z in 0.5 s and is lit whichever kind it is, so it goes off at 0.5 s plus
// the fuse: 1.5 s for a fuse of 1, 0.55 s for a fuse of 0.05.
FallingHazard Lobbed(bool cannonball, float fuse)
{
    FallingHazard hazard;
    hazard.start = {0.5f, kFeet + 2.0f, 10.5f};
    hazard.landing = kTarget;
    hazard.flightTime = 0.5f;
    hazard.fuse = fuse;
    hazard.radius = 2.0f;
    hazard.damage = 20.0f;
    hazard.lit = 1;
    hazard.cannonball = cannonball ? 1 : 0;
    return hazard;
}

// Falls 12 blocks straight down and strikes at 1 s. It sets no fuse and does not light the hazard,
// so the ground time decides how long the rock stays: 3 s of it means removal at 4 s.
FallingHazard DroppedRock(float groundTime)
{
    FallingHazard hazard;
    hazard.start = {0.5f, kFeet + 12.0f, 0.5f};
    hazard.landing = kTarget;
    hazard.flightTime = 1.0f;
    hazard.groundTime = groundTime;
    hazard.radius = 3.0f;
    hazard.damage = 15.0f;
    return hazard;
}

TEST(HazardFalling, LitHazardsBlowUpAfterTheirFuseWithTheirOwnKind)
{
    struct Case {
        bool cannonball;
        float fuse;
        game::DamageKind kind;
    };
    // The two runs bracket the blast. With a fuse of 1 the first stops after 88 steps (1.467 s)
    // and the second after 91 (1.517 s), either side of 1.5 s; for the cannonball it is 31 and 34
    // steps, either side of 0.55 s.
    for (const Case& c : {Case{false, 1.0f, game::DamageKind::kFire}, Case{true, 0.05f, game::DamageKind::kPhysical}}) {
        HazardScene scene;
        scene.PlaceLocalPlayer(kTarget);
        scene.creatures.bossEffects.hazards.push_back(Lobbed(c.cannonball, c.fuse));
        scene.Run(game::UpdateFallingHazards, 0.5f + c.fuse - 0.03f);
        EXPECT_EQ(scene.creatures.bossEffects.hazards.size(), 1u) << "still on its fuse";
        EXPECT_EQ(scene.Hits(), 0u);
        scene.Run(game::UpdateFallingHazards, 0.05f);
        EXPECT_TRUE(scene.creatures.bossEffects.hazards.empty());
        ASSERT_EQ(scene.Hits(), 1u);
        EXPECT_EQ(scene.creatures.playerHits[0].kind, c.kind);
        EXPECT_FALSE(scene.creatures.bossEffects.shakes.empty());
    }
}

TEST(HazardFalling, ACannonBallHitsBothPlayersBesideItsTarget)
{
    HazardScene scene;
    // Both players stand 1 block from the landing point on different sides, well inside the radius
    // of 2, so a blast that stopped at its first victim would leave only one hit.
    scene.PlaceLocalPlayer({1.5f, kFeet, 0.5f});
    scene.AddRemotePlayer({0.5f, kFeet, -0.5f});
    scene.creatures.bossEffects.hazards.push_back(Lobbed(true, 0.05f));
    scene.Run(game::UpdateFallingHazards, 0.6f);
    EXPECT_EQ(scene.Hits(), 2u);
}

TEST(HazardFalling, ADroppedRockStrikesOnceAndLiesForItsGroundTime)
{
    HazardScene scene;
    scene.PlaceLocalPlayer(kTarget);
    scene.creatures.bossEffects.hazards.push_back(DroppedRock(3.0f));
    // 0.98 s rounds to 59 steps, one short of the impact at 1 s. The next 3 steps carry the rock
    // past it.
    scene.Run(game::UpdateFallingHazards, 0.98f);
    EXPECT_EQ(scene.Hits(), 0u);
    scene.Run(game::UpdateFallingHazards, 0.05f);
    ASSERT_EQ(scene.Hits(), 1u);
    EXPECT_EQ(scene.creatures.bossEffects.hazards.front().landed, 1);
    // Brings the clock to 3.93 s, with the player still under the rock: lying there must not hurt
    // again.
    scene.Run(game::UpdateFallingHazards, 2.9f);
    EXPECT_EQ(scene.Hits(), 1u);
    ASSERT_EQ(scene.creatures.bossEffects.hazards.size(), 1u) << "it lies until 4 s";
    scene.Run(game::UpdateFallingHazards, 0.1f);
    EXPECT_TRUE(scene.creatures.bossEffects.hazards.empty());
}

// Under a falling rock of radius 3 the warning covers 35 % of it at first, nearly all of it just
// before the impact, and nothing once it has struck.
TEST(HazardFalling, TheWarningRingGrowsUntilTheImpactAndThenGoes)
{
    HazardScene scene;
    scene.PlaceLocalPlayer({20.0f, kFeet, 20.0f});
    scene.creatures.bossEffects.hazards.push_back(DroppedRock(2.0f));
    // Cells are emptied before every step, so after a run this reference shows the last step's
    // ring only, not a sum over the fall.
    const auto& cells = scene.creatures.bossEffects.warningCells;
    scene.Run(game::UpdateFallingHazards, kStep);
    EXPECT_EQ(cells.size(), 5u);  // reach 1.05: the column and its four neighbours
    scene.Run(game::UpdateFallingHazards, 0.95f);
    // Cells count when their offset from the centre column is within the reach: offsets up to (2,
    // 2), 2.83 away, make 25. Those at (3, 0) would need the full radius of 3, so the count stays
    // at 25 until the very end.
    EXPECT_EQ(cells.size(), 25u);  // reach about 2.95
    for (const creatures::GroundCell& cell : cells) EXPECT_EQ(cell.y, 63);
    scene.Run(game::UpdateFallingHazards, 0.1f);
    EXPECT_TRUE(cells.empty());
    EXPECT_EQ(scene.creatures.bossEffects.hazards.size(), 1u);
}

// Ten blocks at 10 blocks a second: the cart reaches its end at 1 s. The tests rely on this, since
// 0.9 s leaves it at x = 4.5, past the players but not yet crashed.
MineCart CartAlongX()
{
    MineCart cart;
    cart.start = {-4.5f, kFeet, 0.5f};
    cart.end = {5.5f, kFeet, 0.5f};
    cart.trackLength = 10.0f;
    cart.speed = 10.0f;
    cart.damage = 18.0f;
    return cart;
}

TEST(HazardMineCarts, RunEachPlayerOverOnceWithTheirOwnBit)
{
    HazardScene scene;
    scene.PlaceLocalPlayer({0.5f, kFeet, 0.5f});
    // The remote players stand half a block to either side of the track, so the hits also show
    // that the cart has width and not just a line.
    scene.AddRemotePlayer({1.5f, kFeet, 1.0f});
    scene.AddRemotePlayer({2.5f, kFeet, 0.0f});
    scene.creatures.bossEffects.mineCarts.push_back(CartAlongX());
    scene.Run(game::UpdateMineCarts, 0.9f);
    ASSERT_EQ(scene.Hits(), 3u);
    EXPECT_EQ(scene.creatures.bossEffects.mineCarts.front().hitMask, 1u | 2u | 4u);
    for (const creatures::PlayerHitEvent& hit : scene.creatures.playerHits) {
        EXPECT_EQ(hit.sideEffect, 5);
        EXPECT_FLOAT_EQ(hit.sideEffectSeconds, 0.8f);
    }
    // A second cart on the same track runs them over again.
    scene.creatures.bossEffects.mineCarts.push_back(CartAlongX());
    // The clock reaches 2 s, time for the new cart to finish its own run. It starts with an empty
    // mask and adds three hits, while the first, past its track's end, adds none.
    scene.Run(game::UpdateMineCarts, 1.1f);
    EXPECT_EQ(scene.Hits(), 6u);
}

// The dedicated server's own point stands for nobody: its cart runs over the remote players
// only, with their own bits.
TEST(HazardMineCarts, OnADedicatedServerRunOverOnlyTheRemotePlayers)
{
    HazardScene scene;
    scene.creatures.noLocalPlayer = 1;
    // The point lies right on the track, so a hit on it would show as a third event and as bit 0.
    // The remote players keep bits 1 and 2 even though nobody uses bit 0.
    scene.PlaceLocalPlayer({0.5f, kFeet, 0.5f});
    scene.AddRemotePlayer({1.5f, kFeet, 1.0f});
    scene.AddRemotePlayer({2.5f, kFeet, 0.0f});
    scene.creatures.bossEffects.mineCarts.push_back(CartAlongX());
    scene.Run(game::UpdateMineCarts, 0.9f);
    EXPECT_EQ(scene.Hits(), 2u);
    EXPECT_EQ(scene.creatures.bossEffects.mineCarts.front().hitMask, 2u | 4u);
}

TEST(HazardMineCarts, CrashAtTheTracksEndAndLieForTheirLifetime)
{
    HazardScene scene;
    scene.PlaceLocalPlayer({30.0f, kFeet, 30.0f});
    scene.creatures.bossEffects.mineCarts.push_back(CartAlongX());
    // After 61 steps the cart would have covered 10.17 blocks, so the exact 5.5 below shows that
    // its position is held at the track's end.
    scene.Run(game::UpdateMineCarts, 1.02f);
    const MineCart& cart = scene.creatures.bossEffects.mineCarts.front();
    EXPECT_EQ(cart.crashed, 1);
    EXPECT_FLOAT_EQ(cart.position.x, 5.5f);
    EXPECT_FALSE(scene.creatures.bossEffects.shakes.empty());
    // The wreck is still there at 6.92 s and gone by 7.12 s, about 6 s after the crash. The
    // reference above must not be read after these runs, because removing the cart invalidates it.
    scene.Run(game::UpdateMineCarts, 5.9f);
    EXPECT_EQ(scene.creatures.bossEffects.mineCarts.size(), 1u);
    scene.Run(game::UpdateMineCarts, 0.2f);
    EXPECT_TRUE(scene.creatures.bossEffects.mineCarts.empty());
}

// Thirty-three players on the track: the last two share the top bit, so the cart hits 32 of them
// and its mask is full, with no bit shifted past the top.
TEST(HazardMineCarts, PlayersFromTheThirtySecondOnShareTheTopBit)
{
    HazardScene scene;
    scene.PlaceLocalPlayer({0.5f, kFeet, 0.5f});
    // Everyone stands on one spot, so reach plays no part and only the mask decides: bits 0 to 30
    // have one owner each, and the 33rd player finds bit 31 already taken.
    for (int i = 0; i < 32; ++i) scene.AddRemotePlayer({0.5f, kFeet, 0.5f});
    scene.creatures.bossEffects.mineCarts.push_back(CartAlongX());
    scene.Run(game::UpdateMineCarts, 0.9f);
    EXPECT_EQ(scene.Hits(), 32u);
    EXPECT_EQ(scene.creatures.bossEffects.mineCarts.front().hitMask, 0xFFFFFFFFu);
}

LightningFence FenceAlongX(float damage)
{
    LightningFence fence;
    fence.coilA = {-3.0f, kFeet, 0.5f};
    fence.coilB = {4.0f, kFeet, 0.5f};
    fence.damage = damage;
    return fence;
}

TEST(HazardFences, ShockEachPlayerOnceAndNeverWithoutDamage)
{
    struct Case {
        float damage;
        std::size_t hits;
    };
    for (const Case& c : {Case{12.0f, 2u}, Case{0.0f, 0u}}) {
        HazardScene scene;
        scene.PlaceLocalPlayer({0.5f, kFeet, 0.9f});
        scene.AddRemotePlayer({2.0f, kFeet, 0.2f});
        scene.AddRemotePlayer({2.0f, kFeet, 3.0f});  // 2.5 off the fence
        scene.creatures.bossEffects.fences.push_back(FenceAlongX(c.damage));
        // The players stand within half a block of the fence for all 120 steps, so a single hit
        // each comes from the mask and not from a short contact. The next run passes 6 s, when the
        // fence expires whether or not it hurts.
        scene.Run(game::UpdateLightningFences, 2.0f);
        EXPECT_EQ(scene.Hits(), c.hits) << c.damage;
        EXPECT_EQ(scene.creatures.bossEffects.fences.size(), 1u);
        scene.Run(game::UpdateLightningFences, 4.1f);
        EXPECT_TRUE(scene.creatures.bossEffects.fences.empty());
    }
}

TEST(HazardWhirlwinds, CloseInOnTheirAnchorAndDragOnceASecond)
{
    HazardScene scene;
    Whirlwind wind;
    wind.anchor = {0.5f, kFeet, 0.5f};
    wind.orbitRadius = 4.0f;
    wind.radius = 4.5f;  // the anchor stays within its reach all its life
    wind.damage = 6.0f;
    scene.creatures.bossEffects.whirlwinds.push_back(wind);
    scene.PlaceLocalPlayer(wind.anchor);
    // Stops a little after the fourth second so that rounding in the summed steps cannot hide the
    // fourth drag. With 3.9 s of 8 left, the orbit is (0.55 + 0.45 * 3.9 / 8) * 4, about 3.08
    // blocks.
    scene.Run(game::UpdateWhirlwinds, 4.1f);
    const Whirlwind& now = scene.creatures.bossEffects.whirlwinds.front();
    const float dx = now.centre.x - 0.5f;
    const float dz = now.centre.z - 0.5f;
    EXPECT_NEAR(std::sqrt(dx * dx + dz * dz), (0.55f + 0.45f * now.remaining / 8.0f) * 4.0f, 1e-3f);
    EXPECT_LT(std::sqrt(dx * dx + dz * dz), 3.2f);
    EXPECT_NEAR(now.orbitAngle, 0.35f * (8.0f - now.remaining), 1e-3f);
    // The angle runs from +z toward +x, hence dx comes first. At 4.1 s it is about 1.44 radians,
    // still below pi, so atan2 has not wrapped and can be compared directly.
    EXPECT_NEAR(std::atan2(dx, dz), now.orbitAngle, 1e-3f);
    ASSERT_EQ(scene.Hits(), 4u);  // at 1, 2, 3 and 4 s
    EXPECT_EQ(scene.creatures.playerHits[0].sideEffect, 16);
    EXPECT_FLOAT_EQ(scene.creatures.playerHits[0].sideEffectSeconds, 1.5f);
    scene.Run(game::UpdateWhirlwinds, 4.0f);
    EXPECT_TRUE(scene.creatures.bossEffects.whirlwinds.empty());
}

BasaltColumn ColumnAt(const Vector3& base, float damage)
{
    BasaltColumn column;
    column.position = base;
    column.damage = damage;
    column.launch = 3.0f;
    return column;
}

TEST(HazardBasalt, ARisingColumnThrowsEachPlayerOnItUpOnce)
{
    HazardScene scene;
    scene.PlaceLocalPlayer({1.0f, kFeet, 0.5f});
    scene.AddRemotePlayer({4.5f, kFeet, 0.5f});  // 4 away: beyond radius + 0.4
    // 1.7 from the centre along z, inside the reach of 1.9, so this player and the local one make
    // up the two hits.
    scene.AddRemotePlayer({0.5f, kFeet, 2.2f});
    scene.creatures.bossEffects.basaltColumns.push_back(ColumnAt(kTarget, 16.0f));
    scene.Run(game::UpdateBasaltColumns, 0.55f);
    EXPECT_EQ(scene.Hits(), 0u) << "it rumbles first";
    scene.Run(game::UpdateBasaltColumns, 3.0f);
    ASSERT_EQ(scene.Hits(), 2u);
    for (const creatures::PlayerHitEvent& hit : scene.creatures.playerHits) {
        EXPECT_EQ(hit.sideEffect, 13);
        // The column's launch of 3 plus one.
        EXPECT_FLOAT_EQ(hit.sideEffectSeconds, 4.0f);
    }
    EXPECT_EQ(scene.creatures.bossEffects.basaltColumns.size(), 1u);
    scene.Run(game::UpdateBasaltColumns, 17.1f);
    EXPECT_TRUE(scene.creatures.bossEffects.basaltColumns.empty());
}

TEST(HazardBasalt, ALavaPlatformRisesAndStandsButThrowsNobodyAndSaysNothing)
{
    const testing_support::EnvironmentValue probe("VELK_SONDA_JEFE", "1");
    HazardScene scene;
    scene.PlaceLocalPlayer({1.0f, kFeet, 0.5f});
    scene.creatures.bossEffects.basaltColumns.push_back(ColumnAt(kTarget, 0.0f));
    // The log outlives a single test, so only the difference between two counts says anything
    // about this run.
    const std::size_t before = hazards_testing::CountLogLines("columna de basalto");
    scene.Run(game::UpdateBasaltColumns, 3.0f);
    EXPECT_EQ(scene.Hits(), 0u);
    EXPECT_EQ(scene.creatures.bossEffects.basaltColumns.size(), 1u);
    EXPECT_FALSE(scene.creatures.bossEffects.shakes.empty()) << "it rose";
    EXPECT_EQ(hazards_testing::CountLogLines("columna de basalto"), before);
}

TEST(HazardBasalt, WithNoPlayerAtAllTheProbeGivesTheNearestAsAThousandMillion)
{
    const testing_support::EnvironmentValue probe("VELK_SONDA_JEFE", "1");
    // Setting the variable is no use once the probe's answer has been read as off; the test then
    // skips instead of failing for a line that cannot appear.
    if (!game::IsBossProbeOn()) GTEST_SKIP() << "the probe was read off earlier in this process";
    HazardScene scene;
    scene.creatures.noLocalPlayer = 1;
    scene.creatures.bossEffects.basaltColumns.push_back(ColumnAt(kTarget, 16.0f));
    // With nobody to measure, the nearest distance keeps its starting value of 1e9 and is printed
    // as such.
    const std::string line = "SONDA jefe: una columna de basalto no pilla a nadie (el jugador más cerca, a "
                             "1000000000.0 bloques; alcanza 1.9)";
    const std::size_t before = hazards_testing::CountLogLines(line);
    scene.Run(game::UpdateBasaltColumns, 1.0f);
    EXPECT_EQ(hazards_testing::CountLogLines(line), before + 1);
}

// A joined client moves and expires every hazard but queues no event.
TEST(HazardMoving, OnAJoinedClientNothingHurts)
{
    HazardScene scene;
    scene.creatures.joinedClient = 1;
    scene.PlaceLocalPlayer({1.0f, kFeet, 0.5f});
    auto& lists = scene.creatures.bossEffects;
    // By 2 s the ball has gone off (0.55 s), the rock has struck at 1 s and left at once for want
    // of ground time, and the cart has crashed. The player stands half a block from the target,
    // within reach of them all, so it is the joined flag that keeps the queue empty.
    lists.hazards.push_back(Lobbed(true, 0.05f));
    lists.hazards.push_back(DroppedRock(0.0f));
    lists.mineCarts.push_back(CartAlongX());
    lists.fences.push_back(FenceAlongX(10.0f));
    lists.basaltColumns.push_back(ColumnAt(kTarget, 10.0f));
    Whirlwind wind;
    wind.anchor = kTarget;
    wind.damage = 5.0f;
    lists.whirlwinds.push_back(wind);
    scene.Run(game::UpdateHazards, 2.0f);
    EXPECT_EQ(scene.Hits(), 0u);
    EXPECT_TRUE(lists.hazards.empty());
    EXPECT_EQ(lists.mineCarts.front().crashed, 1);
}

}  // namespace
