// Ground waves: a player on the ground as the front passes is caught once; one who is off the
// ground while the front is at the feet is spared; walls and other heights keep the wave off;
// every player keeps a mark of its own, however many there are; the landing burst.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bosses/boss_fixture.h"
#include "bosses/ground/kind_boss_scene.h"
#include "bosses/ground/shock_waves.h"
#include "support/environment_value.h"

namespace {

using bosses_testing::BossScene;
using bosses_testing::kBossAt;
using bosses_testing::kStep;
using bosses_testing::LogLinesWith;

// The log counts in these tests read the boss probe's lines, so its variable is set at namespace
// scope, before the first test runs.
const testing_support::EnvironmentValue kBossProbe{"VELK_SONDA_JEFE", "1"};

constexpr float kGround = 64.0f;  // the floor's top
// How far a jumping player's feet are lifted, enough to count as off the ground.
constexpr float kAirborne = 0.41f;

// A boss of width 1.2 (start radius 0.6) with one wave entry.
struct WaveScene {
    BossScene scene;
    creatures::Creature* boss = nullptr;

    WaveScene(const std::string& id, float radius, float seconds)
    {
        game::CreatureSpecies& s = scene.NewBossSpecies(id);
        game::BossAttack& entry = BossScene::AddAttack(s, 108);
        entry.radius = radius;
        entry.seconds = seconds;
        entry.damage = 2.0f;
        // The boss goes straight into step 1 of the wave attack and no script is run: the tests
        // write attackElapsed themselves and call the wave. The 5 s duration outlasts the longest
        // run, which is 2 s.
        boss = &scene.AddBoss(0, kBossAt);
        boss->attackId = 108;
        boss->attackStep = 1;
        boss->attackVariant = 0;
        boss->attackDuration = 5.0f;
    }
    const game::BossAttack& Entry() const { return scene.species[0].boss.attacks[0]; }
    // The bell wave's front after `elapsed` seconds.
    float FrontAt(float elapsed) const
    {
        // These lines repeat the wave's own formula, because the runners time their jumps by it;
        // if the two differ, the jumps come at the wrong moment. With radius 10 and 1 s the front
        // is at 0.6 + 9.4 × 0.5 = 5.3 after half a second, and it stays at 10 once the second is
        // over.
        const float r0 = 0.6f;
        // The floor of 0.2 s also keeps the division below away from zero.
        const float travel = std::max(Entry().seconds, 0.2f);
        const float big = std::max(Entry().radius, r0 + 1.0f);
        return r0 + (big - r0) / travel * std::min(elapsed, travel);
    }
};

// Where a player stands and when it is off the ground: while (its distance − the front) lies
// in [jumpFrom, jumpTo].
struct Runner {
    Vector3 at;
    // The gap is positive while the front is still coming and negative once it has passed, so a
    // jump starts at jumpTo and ends at jumpFrom. The defaults lie beyond reach of the gap, which
    // leaves the player on the ground throughout.
    float jumpFrom = 1e9f;
    float jumpTo = 1e9f;
};

// Runs the bell wave 0 step by step for `seconds`, moving the players as they jump.
void RunBellWave(WaveScene& w, std::vector<Runner> runners, float seconds)
{
    for (int k = 1; k * kStep <= seconds; ++k) {
        // Computed from the step number and not summed, so rounding does not build up over the
        // run.
        const float elapsed = static_cast<float>(k) * kStep;
        w.boss->attackElapsed = elapsed;
        const float front = w.FrontAt(elapsed);
        for (std::size_t i = 0; i < runners.size(); ++i) {
            Runner& r = runners[i];
            const float gap = std::hypot(r.at.x - kBossAt.x, r.at.z - kBossAt.z) - front;
            const Vector3 feet{r.at.x, r.at.y + (gap >= r.jumpFrom && gap <= r.jumpTo ? kAirborne : 0.0f), r.at.z};
            // Runner 0 is the local player and runner i is remote player i - 1. The remote ones
            // must have been added beforehand in the same order, since this writes into existing
            // places.
            if (i == 0) {
                w.scene.PlaceLocalPlayer(feet);
            } else {
                w.scene.creatures.remotePlayers[i - 1] = feet;
            }
        }
        // Called after the players have moved, so the wave judges them where they are in this
        // step. The wave index counts from 0 while the log counts from 1, hence "la onda 1".
        game::RunShockWave(w.scene.StepOf(*w.boss), w.Entry(), 0, 0.0f);
    }
}

TEST(ShockWave, JumpingWhileTheFrontIsAtTheFeetSparesAndStayingOnTheGroundIsHit)
{
    struct Case {
        const char* what;
        float from;
        float to;
        bool hit;
    };
    // The front moves at 9.4 blocks a second and reaches the player, 5 blocks out, at about 0.47
    // s. The second case lands before the front has passed and the third is still on the ground
    // when it comes within 0.55, yet both are spared: one moment in the air near the feet is
    // enough, and standing there earlier does not settle it.
    const Case cases[] = {
        {"on the ground throughout", 1e9f, 1e9f, true},
        {"up while the front is within 0.55, down before it has passed", 0.1f, 0.5f, false},
        {"up just as the front reaches the feet", -0.3f, 0.2f, false},
        {"up too early, down before the front comes", 1.5f, 3.0f, true},
        {"up only once the front is long past", -9.0f, -1.0f, true},
    };
    for (const Case& c : cases) {
        WaveScene w("campana_onda", 10.0f, 1.0f);
        // The cases share one boss id, so the lines already in the log are counted first and the
        // checks look at the difference.
        const std::size_t caught = LogLinesWith("campana_onda: la onda 1 pilla a un jugador con los pies en el suelo");
        const std::size_t spared = LogLinesWith("campana_onda: la onda 1 pasa por debajo de un jugador: saltó a tiempo");
        RunBellWave(w, {{kBossAt + Vector3{0.0f, 0.0f, 5.0f}, c.from, c.to}}, 1.5f);
        const auto& hits = w.scene.creatures.playerHits;
        ASSERT_EQ(hits.size(), c.hit ? 1u : 0u) << c.what;
        if (c.hit) {
            EXPECT_EQ(hits[0].sideEffect, 29) << c.what;
            // The entry's factor of 2 times the boss's own damage, 10 in this world.
            EXPECT_FLOAT_EQ(hits[0].damage, 2.0f * 10.0f) << c.what;
        }
        EXPECT_EQ(LogLinesWith("campana_onda: la onda 1 pilla a un jugador con los pies en el suelo"), caught + (c.hit ? 1 : 0))
            << c.what;
        EXPECT_EQ(LogLinesWith("campana_onda: la onda 1 pasa por debajo de un jugador: saltó a tiempo"),
                  spared + (c.hit ? 0 : 1))
            << c.what;
    }
}

TEST(ShockWave, TwentyPlayersOnTheGroundRoundTheWaveAreEachHitOnce)
{
    WaveScene w("campana_veinte", 10.0f, 1.0f);
    std::vector<Runner> runners;
    // The players stand 18 degrees apart on a circle of 5 blocks, so the front reaches them
    // together. Player 0 is the local one and is placed by RunBellWave, so it must not be added as
    // a remote one too.
    for (int i = 0; i < 20; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / 20.0f;
        runners.push_back({kBossAt + Vector3{5.0f * std::sin(angle), 0.0f, 5.0f * std::cos(angle)}});
        if (i > 0) w.scene.AddRemotePlayer(runners.back().at);
    }
    RunBellWave(w, runners, 2.0f);
    EXPECT_EQ(w.scene.creatures.playerHits.size(), 20u);
}

TEST(ShockWave, AFastWaveGivesARemotePlayerAWiderWindowThanTheLocalOne)
{
    WaveScene w("campana_rapida", 40.0f, 1.0f);  // about 39 blocks a second
    // The jump is over while the front is still 1.2 blocks away, less than two steps at this
    // speed. That is too early for the local player but still inside the remote one's window.
    const Runner jumper{kBossAt + Vector3{0.0f, 0.0f, 20.0f}, 1.2f, 3.5f};
    w.scene.AddRemotePlayer(jumper.at);
    // Both runners share the same place and the same jump, so being local or remote is the one
    // difference between them.
    RunBellWave(w, {jumper, Runner{jumper.at + Vector3{0.0f, 0.0f, 0.0f}, 1.2f, 3.5f}}, 1.5f);
    // The local player (first) is caught, the remote one spared.
    ASSERT_EQ(w.scene.creatures.playerHits.size(), 1u);
}

TEST(ShockWave, AWallOrAnotherHeightKeepsTheWaveOffAndSaysWhyOnceItHasArrived)
{
    struct Case {
        const char* what;
        Vector3 offset;
        std::uint8_t wallQuarters;  // the clearance toward +z, quarter blocks (0 unmeasured)
        const char* line;
        bool hit;
    };
    // Twelve quarters are a clearance of 3 blocks. A player at 3.3 is still caught, so the wave
    // carries a little past the wall, while one at 5 is out of reach. A player 1.5 below counts as
    // being at another height; one 1.59 above is still within the wave's height but in the air, so
    // it is spared.
    const Case cases[] = {
        {"behind a wall 3 blocks off", {0.0f, 0.0f, 5.0f}, 12, "no llega a un jugador (a 5.0 bloques; llega a 3.0; una pared en medio)", false},
        {"just inside the wall's slack", {0.0f, 0.0f, 3.3f}, 12, "pilla a un jugador", true},
        {"1.5 below the boss", {0.0f, -1.5f, 5.0f}, 0, "no llega a un jugador (a 5.0 bloques; llega a 10.0; a otra altura)", false},
        {"1.59 above the boss (airborne there)", {0.0f, 1.59f, 5.0f}, 0, "pasa por debajo de un jugador", false},
    };
    for (const Case& c : cases) {
        WaveScene w("campana_muro", 10.0f, 1.0f);
        // No block is placed: the wall exists just as this measured clearance, whose entry 0 faces
        // +z. A 0 here leaves the wave its full radius of 10.
        w.boss->boss.clearanceRing[0] = c.wallQuarters;
        const std::string line = std::string("campana_muro: la onda 1 ") + c.line;
        const std::size_t before = LogLinesWith(line);
        RunBellWave(w, {{kBossAt + c.offset}}, 2.0f);
        EXPECT_EQ(w.scene.creatures.playerHits.size(), c.hit ? 1u : 0u) << c.what;
        // One line more, although the wave runs on for many steps after reaching the player.
        EXPECT_EQ(LogLinesWith(line), before + 1) << c.what;
    }
}

TEST(ShockWave, HeightAboveTheGroundCountsLeavesAsGroundAndStopsAtFour)
{
    struct Case {
        const char* what;
        Vector3 feet;
        BlockId under;  // put at (4, 64, 4) unless air
        bool hole;      // dig (4, 55..63, 4) and its neighbours out
        float height;
    };
    // Leaves at y 64 carry a player at 65, so the height is 0, while tall grass is passed through
    // down to the floor at 64. Over the hole the search gives up at 4 blocks and returns that,
    // however deep the hole is.
    const Case cases[] = {
        {"standing on stone", {4.5f, 64.0f, 4.5f}, blocks::kAir, false, 0.0f},
        {"0.41 up", {4.5f, 64.41f, 4.5f}, blocks::kAir, false, 0.41f},
        {"on leaves", {4.5f, 65.0f, 4.5f}, blocks::kLeaves, false, 0.0f},
        {"in tall grass", {4.5f, 64.0f, 4.5f}, blocks::kTallGrass, false, 0.0f},
        {"over a deep hole", {4.5f, 64.0f, 4.5f}, blocks::kAir, true, 4.0f},
        {"at a hole's rim (a probe 0.3 off finds the floor)", {5.8f, 64.2f, 4.5f}, blocks::kAir, true, 0.2f},
    };
    for (const Case& c : cases) {
        BossScene scene;
        if (c.under != blocks::kAir) scene.Put(4, 64, 4, c.under);
        if (c.hole) {
            // The hole is 3 by 3 blocks and 14 deep. From its middle the sides are 1.5 away, out
            // of reach of a probe 0.3 off; from x 5.8 the probe at 6.1 lands on the floor beyond
            // the edge at 6.
            for (std::int32_t y = 50; y <= 63; ++y) {
                for (std::int32_t x = 3; x <= 5; ++x) {
                    for (std::int32_t z = 3; z <= 5; ++z) scene.Put(x, y, z, blocks::kAir);
                }
            }
        }
        scene.NewBossSpecies("altura");
        // The boss is there because StepOf needs one; the height is measured at the feet given,
        // away from it.
        creatures::Creature& boss = scene.AddBoss(0, kBossAt);
        EXPECT_NEAR(game::HeightAboveGround(scene.StepOf(boss), c.feet), c.height, 1e-4f) << c.what;
    }
}

TEST(ShockWave, NamedWavesTreatAPlayerInsideTheStartRingAsStandingOnIt)
{
    WaveScene w("golem_puños", 10.0f, 1.0f);
    const Vector3 centre = kBossAt + Vector3{0.0f, 0.0f, 8.0f};
    // The player is 0.5 from the centre, where the front, which starts at 3, would not pass.
    // Counted as standing at 3 it is met at once, and the log gives 3.0 as its distance.
    w.scene.PlaceLocalPlayer(centre + Vector3{0.5f, 0.0f, 0.0f});  // inside the start radius 3
    for (int k = 1; k * kStep <= 1.5f; ++k) {
        w.boss->attackElapsed = static_cast<float>(k) * kStep;
        // Wave index 2 appears as 3 in the log. The 61 and the 1.5 come back as the hit's side
        // effect and its seconds. The wave spreads from the given centre, 8 blocks ahead of the
        // boss, and not from the boss.
        game::RunNamedWave(w.scene.StepOf(*w.boss), w.Entry(), 2, 0.0f, centre, 3.0f, 61, 1.5f, "la onda de los puños");
    }
    ASSERT_EQ(w.scene.creatures.playerHits.size(), 1u);
    EXPECT_EQ(w.scene.creatures.playerHits[0].sideEffect, 61);
    EXPECT_FLOAT_EQ(w.scene.creatures.playerHits[0].sideEffectSeconds, 1.5f);
    EXPECT_GE(LogLinesWith("golem_puños: la onda de los puños 3 pilla a un jugador con los pies en el suelo (a 3.0 bloques"), 1u);
}

TEST(ShockWave, TheHeartbeatWaveStartsFiveBlocksOutPerScale)
{
    WaveScene w("latido", 12.0f, 1.0f);
    w.scene.PlaceLocalPlayer(kBossAt + Vector3{0.0f, 0.0f, 4.0f});  // inside r0 = 5: on the start ring
    for (int k = 1; k * kStep <= 1.2f; ++k) {
        w.boss->attackElapsed = static_cast<float>(k) * kStep;
        // Takes neither centre nor start radius: this wave spreads from the boss and works out its
        // own start ring.
        game::RunHeartbeatWave(w.scene.StepOf(*w.boss), w.Entry());
    }
    ASSERT_EQ(w.scene.creatures.playerHits.size(), 1u);
    EXPECT_EQ(w.scene.creatures.playerHits[0].sideEffect, 48);
    EXPECT_GE(LogLinesWith("latido: la onda del latido pilla a un jugador con los pies en el suelo (a 5.0 bloques"), 1u);
}

TEST(FallShock, TheLandingBurstHitsWhoIsNearAtItsHeightWithAClearLine)
{
    struct Case {
        const char* what;
        Vector3 player;
        bool wall;
        bool hit;
        const char* line;
    };
    const Vector3 landing = kBossAt + Vector3{0.0f, 0.0f, 6.0f};
    // The reach is 4 blocks measured from the landing, not from the boss 6 blocks away. The ledge
    // and the pillar cases are within that reach, so height and wall alone keep the burst off
    // them.
    const Case cases[] = {
        {"beside the landing", landing + Vector3{2.0f, 0.0f, 0.0f}, false, true,
         "tridente_caida: el tridente cae y la onda alcanza a un jugador"},
        {"on a ledge 5 up", landing + Vector3{2.0f, 5.0f, 0.0f}, false, false,
         "tridente_caida: el tridente no llega (el jugador más cerca, a 2.0 bloques de donde cae; la onda llega a 4.0) (a otra altura)"},
        {"behind a pillar", landing + Vector3{3.0f, 0.0f, 0.0f}, true, false, "(una pared en medio)"},
        {"too far", landing + Vector3{6.0f, 0.0f, 0.0f}, false, false,
         "a 6.0 bloques de donde cae; la onda llega a 4.0)"},
    };
    for (const Case& c : cases) {
        BossScene scene;
        game::CreatureSpecies& s = scene.NewBossSpecies("tridente_caida");
        game::BossAttack& entry = BossScene::AddAttack(s, 116);
        entry.radius = 4.0f;
        entry.push = 7.0f;
        creatures::Creature& boss = scene.AddBoss(0, kBossAt);
        // The burst is centred on leapTarget and attackAnimating marks a fall in progress, so both
        // are set before the test of the landing.
        boss.attackAnimating = 1;
        boss.leapTarget = landing;
        if (c.wall) {
            // The pillar fills x 2 to 3, between the landing at 0.5 and the player at 3.5, and is
            // four blocks high, so the line between them is cut.
            for (std::int32_t y = 64; y <= 67; ++y) scene.Put(2, y, 6, blocks::kStone);
        }
        scene.PlaceLocalPlayer(c.player);
        const std::size_t before = LogLinesWith(c.line);
        // The return value has to agree with the queued hits: true when a player was reached,
        // false when the landing caught nobody.
        EXPECT_EQ(game::FallShockTest(scene.StepOf(boss), scene.species[0].boss.attacks[0], "el tridente"), c.hit)
            << c.what;
        ASSERT_EQ(scene.creatures.playerHits.size(), c.hit ? 1u : 0u) << c.what;
        if (c.hit) {
            EXPECT_EQ(scene.creatures.playerHits[0].sideEffect, 31);
            // The entry's push travels in the hit's seconds field.
            EXPECT_FLOAT_EQ(scene.creatures.playerHits[0].sideEffectSeconds, 7.0f);
        }
        EXPECT_EQ(LogLinesWith(c.line), before + 1) << c.what;
    }
}

}  // namespace
