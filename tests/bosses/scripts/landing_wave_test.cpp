/*
 * Drops a landing wave at a fixed point away from the boss and checks who it hits, what each hit
 * carries and which log line explains a miss. One test runs a table of single-player positions
 * through both wave shapes; the other puts several players round the same point. Log counts are
 * compared as differences, or against text carrying a species name that no other test here uses.
 */
#include <gtest/gtest.h>

#include <string>

#include "bosses/boss_fixture.h"
#include "bosses/ground/kind_boss_scene.h"
#include "bosses/scripts/landing_wave.h"
#include "support/environment_value.h"

namespace {

using bosses_testing::BossScene;
using bosses_testing::LogLinesWith;

const testing_support::EnvironmentValue kBossProbe{"VELK_SONDA_JEFE", "1"};

// Five blocks ahead of the boss, so a reach measured from the boss would give other results: the
// player at x 2.5 is 2.0 from here but about 5.4 from the boss.
const Vector3 kImpact{0.5f, 64.0f, 5.5f};

struct WaveCase {
    const char* what;
    Vector3 player;
    bool wall;         // a wall between the impact and the player
    bool hit;
    const char* note;  // the end of the miss line
};

TEST(LandingWave, HitsInItsRadiusAtTheImpactsHeightWithAClearLineAndSaysWhyNot)
{
    // Horizontal distances are 2, 2, 2, 3 and 3.5 against a radius of 3. The walled player stands
    // exactly on the radius and must be told about the wall, so the edge itself counts as in
    // range.
    const WaveCase cases[] = {
        {"beside the impact", {2.5f, 64.0f, 5.5f}, false, true, ""},
        {"three above it", {2.5f, 67.0f, 5.5f}, false, true, ""},
        {"2.5 below it", {2.5f, 61.5f, 5.5f}, false, false, ") (a otra altura)"},
        {"behind a wall", {3.5f, 64.0f, 5.5f}, true, false, ") (una pared en medio)"},
        {"past the radius", {4.0f, 64.0f, 5.5f}, false, false, "llega a 3.0)"},
    };
    const game::LandingWaveShape* shapes[] = {&game::kHammerWave, &game::kBrokenFlightWave};
    for (const game::LandingWaveShape* shape : shapes) {
        for (const WaveCase& c : cases) {
            BossScene scene;
            const std::string id = shape == &game::kHammerWave ? "onda_martillo" : "onda_vuelo";
            scene.NewBossSpecies(id);
            auto& boss = scene.AddBoss(0, {0.5f, 64.0f, 0.5f});
            if (c.wall) {
                for (std::int32_t y = 64; y <= 67; ++y) scene.Put(2, y, 5, blocks::kStone);
            }
            scene.PlaceLocalPlayer(c.player);
            game::BossAttack entry;
            entry.radius = 3.0f;
            entry.damage = 2.0f;
            entry.stun = 1.5f;
            // Both shapes run the same cases and leave the same endings in the log, so only the
            // growth over this count shows that this wave wrote its line.
            const std::size_t before = LogLinesWith(c.note);
            EXPECT_EQ(game::RunLandingWave(scene.StepOf(boss), entry, kImpact, *shape), c.hit) << c.what;
            ASSERT_EQ(scene.creatures.playerHits.size(), c.hit ? 1u : 0u) << c.what;
            if (c.hit) {
                const auto& hit = scene.creatures.playerHits[0];
                EXPECT_FLOAT_EQ(hit.damage, 2.0f * boss.stats.damage) << c.what;
                EXPECT_EQ(hit.sideEffect, shape->effectKind) << c.what;
                EXPECT_FLOAT_EQ(hit.sideEffectSeconds, shape->stunsForEntry ? 1.5f : 0.0f) << c.what;
            } else {
                EXPECT_EQ(LogLinesWith(c.note), before + 1) << c.what;
            }
        }
    }
}

TEST(LandingWave, ReachesEveryPlayerInRangeAndTheNearestMissIsTold)
{
    BossScene scene;
    scene.NewBossSpecies("onda_todos");
    auto& boss = scene.AddBoss(0, {0.5f, 64.0f, 0.5f});
    scene.PlaceLocalPlayer({0.5f, 64.0f, 7.5f});
    scene.AddRemotePlayer({-1.5f, 64.0f, 5.5f});
    scene.AddRemotePlayer({0.5f, 64.0f, 12.5f});
    game::BossAttack entry;
    entry.radius = 3.0f;
    EXPECT_TRUE(game::RunLandingWave(scene.StepOf(boss), entry, kImpact, game::kHammerWave));
    EXPECT_EQ(scene.creatures.playerHits.size(), 2u);
    EXPECT_EQ(LogLinesWith("onda_todos estampa el martillo: la onda alcanza a un jugador"), 1u);

    scene.creatures.playerHits.clear();
    scene.PlaceLocalPlayer({0.5f, 64.0f, 9.5f});
    // Replaces the whole remote list, so both earlier remote players are gone. The nearest is now
    // the local player at 9.5 - 5.5 = 4.0, before the remote one at 5.0.
    scene.creatures.remotePlayers = {{5.5f, 64.0f, 5.5f}};
    EXPECT_FALSE(game::RunLandingWave(scene.StepOf(boss), entry, kImpact, game::kBrokenFlightWave));
    EXPECT_EQ(LogLinesWith("onda_todos: la onda del vuelo roto no llega (el jugador más cerca, a 4.0 bloques de donde "
                           "cae; llega a 3.0)"),
              1u);
}

}  // namespace
