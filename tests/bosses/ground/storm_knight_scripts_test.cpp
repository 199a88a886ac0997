// The storm knight's attacks: whom the halberd's bolt reaches and who is spared by height or a
// wall, the lightning step out of a spark (or none where the body no longer fits), the hops
// from coil to coil and back, and who stands inside the javelins' triangle when it closes.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "bosses/boss_fixture.h"
#include "bosses/ground/late_boss_scene.h"
#include "bosses/ground/storm_knight_points.h"
#include "bosses/scripts/script_steps.h"
#include "core/log.h"
#include "creatures/ai/facing.h"
#include "support/environment_value.h"
#include "world/block_ids.h"

namespace {

using bosses_testing::BossScene;
using bosses_testing::kStep;
using scripts_testing::StartAttack;
using scripts_testing::StepAttack;
using scripts_testing::StepUntilEnd;
using scripts_testing::StepUntilStep;

// At namespace scope the value is in place before the first test body runs and stays for the whole
// program; the tests below count lines in the log.
const testing_support::EnvironmentValue kBossProbe{"VELK_SONDA_JEFE", "1"};

// Each id goes both to the StormKnight scene and to StartAttack. The two must name the same
// attack, or the values set through k.entry would not belong to the script under test.
constexpr std::uint8_t kHalberdStorm = 136;
constexpr std::uint8_t kLightningStep = 137;
constexpr std::uint8_t kTeslaCoils = 138;
constexpr std::uint8_t kPlasmaJavelins = 139;

// The middle of a block column. The tests lay their strike points, sparks and walls along +z from
// here.
const Vector3 kBossFeet{0.5f, 64.0f, 0.5f};
// About 43 blocks from the knight, for tests that look at its aim or its movement and want no
// player near it.
const Vector3 kFar{30.5f, 64.0f, -30.5f};

using StormKnight = bosses_testing::LateBoss;

// --- halberd storm -------------------------------------------------------------------------------

TEST(HalberdStormScript, TheBoltReachesPlayersRoundTheMarkedSpotUnlessHeightOrAWallSparesThem)
{
    struct Case {
        const char* what;
        Vector3 player;  // offset from the strike point, 4.5 ahead of the knight
        bool wall;       // a wall between the strike point and the player
        bool hit;
        // Part of the log line the case must produce exactly once. For a spared player it also
        // pins the reason, so a miss for the wrong reason fails.
        const char* line;
    };
    // The reach is 3.0. The player 2.5 below is about 2.7 away in a straight line, so height must
    // spare him on its own and not through distance. The one behind the wall stands at 2.8, within
    // reach, which leaves the wall as the sole reason.
    const Case cases[] = {
        {"beside the spot", {2.0f, 0.0f, 0.0f}, false, true, "la alabarda descarga el rayo y la onda alcanza"},
        {"4.5 above it", {1.0f, 4.5f, 0.0f}, false, false, "la onda llega a 3.0) (a otra altura)"},
        {"2.5 below it", {1.0f, -2.5f, 0.0f}, false, false, "la onda llega a 3.0) (a otra altura)"},
        {"behind a wall", {2.8f, 0.0f, 0.0f}, true, false, "la onda llega a 3.0) (una pared en medio)"},
        {"out of reach", {4.0f, 0.0f, 0.0f}, false, false, "a 4.0 bloques de donde baja; la onda llega a 3.0)"},
    };
    for (const Case& c : cases) {
        // The index of the case makes a separate id for each boss, so the log count at the end
        // sees the lines of this case and not those of the others.
        const std::string id = "thorkael_alabarda_" + std::to_string(&c - cases);
        StormKnight k(id, kHalberdStorm);
        k.entry->radius = 3.0f;
        k.entry->stun = 1.25f;
        const Vector3 strike = kBossFeet + Vector3{0.0f, 0.0f, 4.5f};
        if (c.wall) {
            // The wall fills x from 2 to 3, between the strike point at x 0.5 and the player at x
            // 3.3. It runs beside the knight's line of aim, so the mark ahead is not shortened by
            // it.
            for (std::int32_t z = 0; z <= 10; ++z) {
                for (std::int32_t y = 64; y <= 70; ++y) k.scene.Put(2, y, z, blocks::kStone);
            }
        }
        auto& boss = k.Spawn();
        k.scene.PlaceLocalPlayer(strike + c.player);
        StartAttack(k.scene, boss, 0, kHalberdStorm, 0.5f);
        // The script is given a point 8 blocks straight ahead, not the player's place. The mark is
        // still expected 4.5 ahead, at z 5.0, so the player's offset in each case is measured from
        // a known spot.
        StepUntilStep(k.scene, boss, kBossFeet + Vector3{0.0f, 0.0f, 8.0f}, 1);
        EXPECT_NEAR(boss.leapTarget.z, strike.z, 1e-3f) << c.what;
        StepUntilEnd(k.scene, boss, kBossFeet + Vector3{0.0f, 0.0f, 8.0f});
        // An assertion that stops the test, because the next check reads playerHits[0] and an
        // empty list has no such element.
        ASSERT_EQ(k.HitsOfKind(43), c.hit ? 1u : 0u) << c.what;
        if (c.hit) {
            // The entry's stun travels with the hit in sideEffectSeconds.
            EXPECT_FLOAT_EQ(k.scene.creatures.playerHits[0].sideEffectSeconds, 1.25f);
        }
        EXPECT_EQ(bosses_testing::LateBossLines(id, c.line), 1u) << c.what;
    }
}

TEST(HalberdStormScript, TheMarkStopsShortOfAWallAhead)
{
    StormKnight k("thorkael_muro", kHalberdStorm);
    // Nine blocks wide and seven high, with its near face at z 3.0. In the open the mark would
    // fall at z 5.0, beyond that face, so it has to be pulled back, yet still lie ahead of the
    // knight's feet at z 0.5.
    for (std::int32_t x = -4; x <= 4; ++x) {
        for (std::int32_t y = 64; y <= 70; ++y) k.scene.Put(x, y, 3, blocks::kStone);
    }
    auto& boss = k.Spawn();
    k.scene.PlaceLocalPlayer(kFar);
    StartAttack(k.scene, boss, 0, kHalberdStorm, 0.5f);
    StepUntilStep(k.scene, boss, kBossFeet + Vector3{0.0f, 0.0f, 8.0f}, 1);
    EXPECT_LT(boss.leapTarget.z, 3.0f);
    EXPECT_GT(boss.leapTarget.z, kBossFeet.z);
}

// --- lightning step ------------------------------------------------------------------------------

TEST(LightningStepScript, StepsOutOfTheSparkFacingThePlayerOrStaysWhereTheBodyNoLongerFits)
{
    struct Case {
        const char* what;
        bool blocked;
        bool stepped;
        std::size_t hits;
        const char* line;
    };
    const Case cases[] = {
        {"an open spark", false, true, 1, "el paso de rayo aparece detrás de un jugador y le pega"},
        {"a block on the spark", true, false, 0, "el paso de rayo no salta (donde estaba la chispa ya no cabe)"},
    };
    for (const Case& c : cases) {
        const std::string id = "thorkael_paso_" + std::to_string(&c - cases);
        StormKnight k(id, kLightningStep);
        k.entry->radius = 3.0f;
        k.entry->push = 7.0f;
        // The spark lies 2 blocks beyond the player as seen from the knight, inside the radius of
        // 3.0, so a knight that steps there comes out behind him and can hit him at once.
        const Vector3 spark{0.5f, 64.0f, 12.5f};
        const Vector3 player{0.5f, 64.0f, 10.5f};
        // The block is one above the spark's feet cell, which stays free: the check has to cover
        // the body's height and not just the place where the feet land.
        if (c.blocked) k.scene.Put(0, 65, 12, blocks::kStone);
        auto& boss = k.Spawn();
        k.scene.PlaceLocalPlayer(player);
        StartAttack(k.scene, boss, 0, kLightningStep, 0.5f);
        // Written by hand between the start and the first step, so that step 1 has an exact place
        // to go to.
        boss.leapTarget = spark;
        StepUntilStep(k.scene, boss, player, 1);
        EXPECT_NEAR(boss.position.z, c.stepped ? spark.z : kBossFeet.z, 1e-3f) << c.what;
        if (c.stepped) {
            // Yaw 0 looks along +z, so facing back along -z is half a turn. It may come out as
            // plus or minus pi, hence the absolute value.
            EXPECT_NEAR(std::fabs(boss.Yaw()), 3.14159265f, 1e-3f) << "faces back at the player";
        }
        ASSERT_EQ(k.HitsOfKind(44), c.hits) << c.what;
        if (c.hits > 0) {
            // For this hit the same field carries the entry's push of 7.0, not a time as its name
            // suggests.
            EXPECT_FLOAT_EQ(k.scene.creatures.playerHits[0].sideEffectSeconds, 7.0f);
        }
        EXPECT_EQ(bosses_testing::LateBossLines(id, c.line), 1u) << c.what;
        StepUntilEnd(k.scene, boss, player);
        // The attack must end in both cases; a step that could not be made may not leave the
        // knight stuck in it.
        EXPECT_EQ(boss.attackId, 0) << c.what;
    }
}

// --- tesla coils ---------------------------------------------------------------------------------

TEST(TeslaCoilsScript, HopsTwoToFourCoilsAQuarterTurnApartAndBackToItsStart)
{
    struct Case {
        std::uint32_t count;
        std::uint32_t hops;
    };
    // The hops are the count held between 2 and 4: 1 is raised to 2, 3 stays, 5 is cut to 4.
    const Case cases[] = {{1, 2}, {3, 3}, {5, 4}};
    for (const Case& c : cases) {
        const std::string id = "thorkael_bobinas_" + std::to_string(c.count);
        StormKnight k(id, kTeslaCoils);
        k.entry->count = c.count;
        k.entry->delay = 0.5f;
        auto& boss = k.Spawn();
        k.scene.PlaceLocalPlayer(kFar);
        StartAttack(k.scene, boss, 0, kTeslaCoils, 0.5f);
        // The centre of the ring of coils, 10 blocks ahead, with a radius of 6. Both are set by
        // hand after the start, and CoilTopPoint reads them from the boss when the loop below
        // looks for each landing.
        boss.leapTarget = {0.5f, 64.0f, 10.5f};
        boss.boss.attackRadius = 6.0f;
        StepUntilStep(k.scene, boss, kFar, 1);
        EXPECT_FLOAT_EQ(boss.attackDuration, 0.5f * static_cast<float>(c.hops)) << c.count;
        EXPECT_EQ(bosses_testing::LateBossLines(id, "(" + std::to_string(c.hops) + " saltos, uno cada 0.5 s)"), 1u);
        // Each hop lands on its coil after 70 % of its half second.
        std::uint32_t landed = 0;
        // The boss is compared with the next coil still due, so coils reached out of order or
        // skipped do not count. At 0.5 s a hop it lands after 0.35 s and rests for 0.15 s, which
        // gives the steps time to find it there.
        while (boss.attackStep == 1) {
            StepAttack(k.scene, boss, kFar);
            const Vector3 coil = game::CoilTopPoint(boss, landed);
            if (landed < c.hops && creatures::DistanceXZ(boss.position, coil) < 1e-3f &&
                std::fabs(boss.position.y - coil.y) < 1e-3f)
                ++landed;
        }
        EXPECT_EQ(landed, c.hops) << c.count;
        // The hop back is over after 0.6 s of its 0.7 s step.
        while (boss.attackStep == 2 && boss.attackElapsed < 0.6f + 0.5f * kStep) StepAttack(k.scene, boss, kFar);
        EXPECT_NEAR(boss.position.x, kBossFeet.x, 1e-3f) << c.count;
        // Height is checked as well, since the coil tops lie above the ground the knight started
        // from.
        EXPECT_NEAR(boss.position.y, kBossFeet.y, 1e-3f) << c.count;
        EXPECT_NEAR(boss.position.z, kBossFeet.z, 1e-3f) << c.count;
    }
}

TEST(TeslaCoilsScript, TheCoilsStandAQuarterTurnApartTurnedByTheBossId)
{
    creatures::Creature boss;
    boss.leapTarget = {10.0f, 64.0f, -4.0f};
    boss.boss.attackRadius = 5.0f;
    // 11 is 8 + 3, so both ids must give the same turn: 3 × 0.39 plus an eighth of a turn, about
    // 1.96 radians.
    for (const std::uint32_t id : {3u, 11u}) {
        boss.id = id;
        const float first = 3.0f * 0.39f + 0.7853982f;  // ids 3 and 11 share their low three bits
        // Index 4 goes past the four coils and must come round to coil 0, as 4 & 3 is 0.
        for (std::uint32_t i = 0; i < 5; ++i) {
            const Vector3 coil = game::CoilTopPoint(boss, i);
            const float a = first + static_cast<float>(i & 3u) * 1.5707963f;
            EXPECT_NEAR(coil.x, 10.0f + 5.0f * std::sin(a), 1e-4f) << i;
            // The tops are 4.5 above the centre's height of 64.
            EXPECT_NEAR(coil.y, 68.5f, 1e-4f) << i;
            EXPECT_NEAR(coil.z, -4.0f + 5.0f * std::cos(a), 1e-4f) << i;
        }
    }
}

// --- plasma javelins ------------------------------------------------------------------------------

TEST(PlasmaJavelinsScript, TheInsideOfTheTriangleIsTheDistanceFromItsNearestSide)
{
    const std::array<Vector3, 3> corners{Vector3{0.0f, 0.0f, 0.0f}, Vector3{6.0f, 0.0f, 0.0f},
                                         Vector3{0.0f, 0.0f, 6.0f}};
    struct Case {
        Vector3 point;
        float inside;
    };
    // The smallest signed distance to the three sides, negative outside. For (1, 2) the sides give
    // 1, 2 and about 2.1, so 1; for (-2, 2) the side along z gives -2, which outweighs the
    // positive others.
    const Case cases[] = {
        {{1.0f, 0.0f, 2.0f}, 1.0f},
        {{3.0f, 0.0f, 0.0f}, 0.0f},  // on a side
        {{-2.0f, 0.0f, 2.0f}, -2.0f},
        {{1.0f, 0.0f, 1.0f}, 1.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(game::InsideTriangle(corners, c.point), c.inside, 1e-4f);
}

TEST(PlasmaJavelinsScript, TheBoltHitsWhoeverIsInsideWhenItClosesNotWhereTheThrowFoundHim)
{
    struct Case {
        const char* what;
        bool leaves;  // the player walks off the strike point before the triangle closes
        bool above;   // he stands 3.5 above it
        std::size_t hits;
        const char* line;
    };
    const Case cases[] = {
        {"stays inside", false, false, 1, "el rayo une las jabalinas con un jugador dentro del triángulo"},
        {"leaves before it closes", true, false, 0, "el rayo une las jabalinas sin nadie dentro"},
        {"inside but 3.5 up", false, true, 0, "el rayo une las jabalinas sin nadie dentro"},
    };
    for (const Case& c : cases) {
        const std::string id = "thorkael_jabalinas_" + std::to_string(&c - cases);
        StormKnight k(id, kPlasmaJavelins);
        k.entry->radius = 5.0f;
        k.entry->delay = 0.5f;
        auto& boss = k.Spawn();
        const Vector3 player = kBossFeet + Vector3{0.0f, c.above ? 3.5f : 0.0f, 10.0f};
        k.scene.PlaceLocalPlayer(player);
        StartAttack(k.scene, boss, 0, kPlasmaJavelins, 0.5f);
        StepUntilStep(k.scene, boss, player, 1);
        EXPECT_EQ(bosses_testing::LateBossLines(id, "lanza tres jabalinas en triángulo (a 5.0 bloques) alrededor de un jugador: se cierra en "
                                "1.1 s"),
                  1u);
        // Twelve blocks to the side is more than the 5 from the centre to a corner, so he is
        // outside however the triangle is turned.
        if (c.leaves) k.scene.PlaceLocalPlayer(player + Vector3{12.0f, 0.0f, 0.0f});
        // The script still gets the old spot as its target. Whoever is inside must therefore be
        // judged by where the scene's player stands now.
        StepUntilEnd(k.scene, boss, player);
        EXPECT_EQ(k.HitsOfKind(46), c.hits) << c.what;
        EXPECT_EQ(bosses_testing::LateBossLines(id, c.line), 1u) << c.what;
    }
}

}  // namespace
