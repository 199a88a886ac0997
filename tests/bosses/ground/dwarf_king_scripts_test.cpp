// The dwarf king's attacks: who the drill catches and how long its charge lasts, where the king
// surfaces after tunnelling and whom it throws, when its shells fall, and which players its
// seismic fan hits or passes under.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "bosses/boss_fixture.h"
#include "bosses/ground/late_boss_scene.h"
#include "bosses/geometry/body_points.h"
#include "bosses/geometry/geometry_parts.h"
#include "bosses/ground/dwarf_king_moves.h"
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

// Kept at namespace scope so that it covers the whole run of these tests, many of which pass or
// fail on the number of log lines a boss wrote.
const testing_support::EnvironmentValue kBossProbe{"VELK_SONDA_JEFE", "1"};

constexpr std::uint8_t kDrillCharge = 120;
constexpr std::uint8_t kExcavate = 121;
constexpr std::uint8_t kShrapnel = 122;
constexpr std::uint8_t kSeismicWaves = 123;

// The centre of block column 0, 0 with the ground's top at y 64, so blocks put from y 64 up stand
// on the floor the boss walks on.
const Vector3 kBossFeet{0.5f, 64.0f, 0.5f};

// The king's drill hangs from the right hand: its line starts at the grip and runs 2.7 ahead.
struct DwarfKing : bosses_testing::LateBoss {
    // With drill set to false the right hand gets no part, which leaves the charge without a line
    // to catch anyone with.
    DwarfKing(const std::string& id, std::uint8_t move, bool drill = true) : LateBoss(id, move)
    {
        species->voxelSize = 0.1f;
        if (drill) bosses_testing::AddBonePart(*species, game::BoneId::kHandR, {15.0f, 22.0f, 0.0f});
    }
};

// --- drill charge --------------------------------------------------------------------------------

TEST(DrillChargeScript, CatchesPlayersNearTheDrillLineOncePerChargeWithinItsHeightBand)
{
    struct Case {
        const char* what;
        Vector3 offset;  // from the boss's feet
        bool caught;
    };
    // The pairs bracket the limits from both sides: sideways reach ends between 2.0 and 2.4,
    // height between 3.4 and 3.6 above the feet. At 1.5 ahead the player is well within the
    // drill's 2.7 length, so only side distance and height decide.
    const Case cases[] = {
        {"beside the line, 2.0 out", {2.0f, 0.0f, 1.5f}, true},
        {"beside the line, 2.4 out", {2.4f, 0.0f, 1.5f}, false},
        {"3.4 above", {0.5f, 3.4f, 1.5f}, true},
        {"on a ledge 3.6 above", {0.5f, 3.6f, 1.5f}, false},
        {"1.6 below", {0.5f, -1.6f, 1.5f}, false},
    };
    for (const Case& c : cases) {
        // The loop variable is a reference into the array, so the subtraction gives the case's
        // index. Each case needs its own boss name, or the line counts would also take in what
        // earlier cases logged.
        const std::string id = "rey_taladro_" + std::to_string(&c - cases);
        DwarfKing k(id, kDrillCharge);
        // A standing boss charges for 1.0 / 0.5 = 2 s, many steps with the player in reach all
        // along, so a count of one shows that the charge remembers whom it has caught.
        k.entry->max = 1.0f;
        k.entry->speed = 1.0f;
        k.entry->stun = 1.5f;
        auto& boss = k.Spawn();
        boss.stats.speedFactor = 0.0f;  // it stands, so the line stays where the case puts it
        // The local player is parked some 29 blocks away, which leaves the remote one as the only
        // player the drill can catch.
        k.scene.PlaceLocalPlayer({20.5f, 64.0f, -20.5f});
        k.scene.AddRemotePlayer(kBossFeet + c.offset);
        StartAttack(k.scene, boss, 0, kDrillCharge, 0.3f);
        StepUntilEnd(k.scene, boss, kBossFeet + Vector3{0.0f, 0.0f, 6.0f});
        ASSERT_EQ(k.HitsOfKind(32), c.caught ? 1u : 0u) << c.what;
        if (c.caught) {
            // The entry's stun travels in sideEffectSeconds. The ASSERT above has already ended
            // the test if the list were empty, so index 0 exists.
            EXPECT_FLOAT_EQ(k.scene.creatures.playerHits[0].sideEffectSeconds, 1.5f) << c.what;
            EXPECT_EQ(bosses_testing::LateBossLines(id, "el taladro pilla a un jugador"), 1u) << c.what;
        } else {
            EXPECT_EQ(bosses_testing::LateBossLines(id, "el taladro no pilla a nadie"), 1u) << c.what;
        }
    }
}

TEST(DrillChargeScript, AStandingBossChargesAtLeastItsSlowestSpeedAndNeverCountsAsBlocked)
{
    struct Case {
        float max;
        float seconds;  // clamp(max / 0.5, 0.3, 2.5)
    };
    // Worked through the clamp: 0.1 / 0.5 = 0.2 is raised to 0.3, 1.0 / 0.5 = 2.0 passes
    // unchanged, and 10 / 0.5 = 20 is cut to 2.5.
    const Case cases[] = {{0.1f, 0.3f}, {1.0f, 2.0f}, {10.0f, 2.5f}};
    for (const Case& c : cases) {
        const std::string id = "rey_quieto_" + std::to_string(&c - cases);
        DwarfKing k(id, kDrillCharge);
        k.entry->max = c.max;
        k.entry->speed = 2.0f;
        auto& boss = k.Spawn();
        // A factor of 0 cancels the entry's speed of 2, so the duration is worked out from the
        // floor of 0.5 blocks a second instead of dividing by zero.
        boss.stats.speedFactor = 0.0f;
        k.scene.PlaceLocalPlayer({20.5f, 64.0f, -20.5f});
        StartAttack(k.scene, boss, 0, kDrillCharge, 0.3f);
        StepUntilStep(k.scene, boss, kBossFeet, 1);
        ASSERT_EQ(boss.attackStep, 1);
        EXPECT_FLOAT_EQ(boss.attackDuration, c.seconds) << c.max;
        const int steps = StepUntilStep(k.scene, boss, kBossFeet, 2);
        EXPECT_NEAR(static_cast<float>(steps) * kStep, c.seconds, 1.5f * kStep) << c.max;
        EXPECT_NEAR(boss.position.z, kBossFeet.z, 1e-4f);
        EXPECT_EQ(bosses_testing::LateBossLines(id, "pega a 2,2)"), 1u) << c.max;
        // Not moving could be mistaken for being stopped by a wall; a boss that can't move must
        // not report one.
        EXPECT_EQ(bosses_testing::LateBossLines(id, "se estampa contra la pared"), 0u) << c.max;
    }
}

TEST(DrillChargeScript, AChargeIntoAWallStopsEarlyAndSaysSo)
{
    DwarfKing k("rey_pared", kDrillCharge);
    k.entry->max = 12.0f;
    k.entry->speed = 2.0f;  // 6 blocks a second: 2 s of charge
    // The wall's near face is at z 4, 3.5 blocks from the boss's centre. At 6 blocks a second the
    // centre would need about 0.58 s to get there, so the 1.2 s limit below leaves slack yet stays
    // clear of the full 2 s.
    for (std::int32_t x = -4; x <= 4; ++x) {
        for (std::int32_t y = 64; y <= 68; ++y) k.scene.Put(x, y, 4, blocks::kStone);
    }
    auto& boss = k.Spawn();
    k.scene.PlaceLocalPlayer({20.5f, 64.0f, -20.5f});
    StartAttack(k.scene, boss, 0, kDrillCharge, 0.3f);
    StepUntilStep(k.scene, boss, kBossFeet + Vector3{0.0f, 0.0f, 10.0f}, 1);
    // The planned length takes no account of the wall: it is still 12 / 6 = 2 s, and the charge is
    // cut short only while it runs.
    EXPECT_FLOAT_EQ(boss.attackDuration, 2.0f);
    const int steps = StepUntilStep(k.scene, boss, kBossFeet + Vector3{0.0f, 0.0f, 10.0f}, 2);
    EXPECT_LT(static_cast<float>(steps) * kStep, 1.2f) << "stopped by the wall";
    EXPECT_LT(boss.position.z, 4.0f);
    EXPECT_EQ(bosses_testing::LateBossLines("rey_pared", "(se estampa contra la pared)"), 1u);
}

TEST(DrillChargeScript, WithoutADrillPartNobodyIsCaught)
{
    DwarfKing k("rey_sin_taladro", kDrillCharge, false);
    k.entry->max = 1.0f;
    auto& boss = k.Spawn();
    boss.stats.speedFactor = 0.0f;
    // Straight ahead at the same 1.5 as in the drill cases, so the missing part is what spares
    // him.
    k.scene.PlaceLocalPlayer(kBossFeet + Vector3{0.0f, 0.0f, 1.5f});
    StartAttack(k.scene, boss, 0, kDrillCharge, 0.3f);
    StepUntilEnd(k.scene, boss, kBossFeet + Vector3{0.0f, 0.0f, 6.0f});
    EXPECT_TRUE(k.scene.creatures.playerHits.empty());
    EXPECT_EQ(boss.attackId, 0) << "the charge still runs and ends";
}

// --- excavate ------------------------------------------------------------------------------------

TEST(ExcavateScript, TunnelsUnderThePlayerUntouchableAndThrowsHimUpWhenItSurfaces)
{
    DwarfKing k("rey_tunel", kExcavate);
    k.entry->speed = 1.0f;
    k.entry->radius = 2.5f;
    k.entry->height = 9.0f;
    k.entry->delay = 0.5f;
    auto& boss = k.Spawn();
    // About 7.6 blocks away, so the king has to travel underground before it can surface near him.
    const Vector3 player = kBossFeet + Vector3{3.0f, 0.0f, 7.0f};
    k.scene.PlaceLocalPlayer(player);
    StartAttack(k.scene, boss, 0, kExcavate, 0.3f);
    StepUntilStep(k.scene, boss, player, 1);
    EXPECT_EQ(bosses_testing::LateBossLines("rey_tunel", "se mete en el suelo con el taladro"), 1u);
    // Starts above the limit checked below, so the minimum is set by the values sampled
    // underground.
    float leastGrace = 1.0f;
    while (boss.attackId != 0 && boss.attackStep < 3) {
        StepAttack(k.scene, boss, player);
        // The step is checked again after stepping because that call may have brought the king up
        // to step 3, where the grace need no longer hold.
        if (boss.attackStep == 1 || boss.attackStep == 2) leastGrace = std::min(leastGrace, boss.stats.graceTimer);
    }
    // The lowest value over both underground steps counts, so the grace has to be renewed
    // throughout and not just granted on going in.
    EXPECT_GE(leastGrace, 0.25f) << "underground no blow lands";
    EXPECT_LT(creatures::DistanceXZ(boss.position, player), 0.7f);
    ASSERT_EQ(k.HitsOfKind(33), 1u);
    // For this throw sideEffectSeconds holds the entry's height, 9 blocks, and not a time.
    EXPECT_FLOAT_EQ(k.scene.creatures.playerHits[0].sideEffectSeconds, 9.0f);
    EXPECT_EQ(bosses_testing::LateBossLines("rey_tunel", "sale del suelo debajo de un jugador y lo lanza"), 1u);
    StepUntilEnd(k.scene, boss, player);
    EXPECT_EQ(boss.attackId, 0);
}

TEST(ExcavateScript, ATargetWithinReachEndsTheTunnelAtOnce)
{
    DwarfKing k("rey_cerca", kExcavate);
    auto& boss = k.Spawn();
    // Only about 0.42 blocks away on the ground, so a single update of step 1 has to move on to
    // step 2.
    const Vector3 player = kBossFeet + Vector3{0.3f, 0.0f, 0.3f};
    k.scene.PlaceLocalPlayer(player);
    StartAttack(k.scene, boss, 0, kExcavate, 0.3f);
    StepUntilStep(k.scene, boss, player, 1);
    ASSERT_EQ(boss.attackStep, 1);
    StepAttack(k.scene, boss, player);
    EXPECT_EQ(boss.attackStep, 2);
}

TEST(ExcavateScript, SurfacesBesideItsSpotThenFartherBackThenWhereItWentIn)
{
    struct Case {
        const char* what;
        bool headBlock;   // a block where its head would be
        bool wideRoof;    // two layers of roof 5 blocks round its spot, no room on top
        bool aimCovered;  // the last point where it fitted lies under the roof too
        const char* reason;
        Vector3 expected;
    };
    const Vector3 spot{0.5f, 64.0f, 0.5f};
    const Vector3 aim{0.5f, 64.0f, -9.5f};
    const Vector3 start{0.5f, 64.0f, -14.5f};
    // The cases follow the order of fallback: the spot itself, a ring point beside it, the last
    // point where the king fitted, and finally the place where it went in.
    const Case cases[] = {
        {"open ground", false, false, false, "y lo lanza", spot},
        // The first ring still touches the blocked cell; the first point of the second fits.
        {"a block at its head", true, false, false, "(no cabía justo ahí: sale al lado)", spot + Vector3{0.0f, 0.0f, 2.0f}},
        {"a wide roof", false, true, false, "(no cabía: sale más atrás en su camino)", aim},
        {"a wide roof over its path too", false, true, true, "(no cabía: sale donde se metió)", start},
    };
    for (const Case& c : cases) {
        const std::string id = "rey_sale_" + std::to_string(&c - cases);
        DwarfKing k(id, kExcavate);
        // Wide enough to reach the player 20 blocks ahead, since the open-ground case expects the
        // line that says he was thrown.
        k.entry->radius = 30.0f;
        if (c.headBlock) k.scene.Put(0, 65, 0, blocks::kStone);
        if (c.wideRoof) {
            // Down to z -11 the roof also covers the aim at z -9.5 but not the start at -14.5;
            // down to -5 it leaves the aim clear.
            const std::int32_t zLow = c.aimCovered ? -11 : -5;
            for (std::int32_t x = -5; x <= 5; ++x) {
                for (std::int32_t z = zLow; z <= 5; ++z) {
                    // The layer at y 65 blocks a king standing on the ground, and the one at 67
                    // leaves a gap of a single block above it, too low to stand in.
                    k.scene.Put(x, 65, z, blocks::kStone);
                    k.scene.Put(x, 67, z, blocks::kStone);
                }
            }
        }
        auto& boss = k.Spawn();
        k.scene.PlaceLocalPlayer(spot + Vector3{0.0f, 0.0f, 20.0f});
        StartAttack(k.scene, boss, 0, kExcavate, 0.3f);
        // Skips the tunnel and drops the king into the last moment before surfacing. This has to
        // follow StartAttack, which begins the attack at its wind-up, and the aim and start points
        // are filled in by hand because no tunnelling has recorded them.
        boss.attackStep = 2;
        boss.attackElapsed = 0.0f;
        boss.attackDuration = 0.1f;
        boss.boss.attackAim = aim;
        boss.boss.attackStart = start;
        StepUntilStep(k.scene, boss, spot, 3);
        EXPECT_NEAR(boss.position.x, c.expected.x, 1e-3f) << c.what;
        EXPECT_NEAR(boss.position.z, c.expected.z, 1e-3f) << c.what;
        EXPECT_EQ(bosses_testing::LateBossLines(id, c.reason), 1u) << c.what;
    }
}

// --- shrapnel -------------------------------------------------------------------------------------

TEST(ShrapnelScript, ShellsFallOneAfterAnotherAndEachMayHitTheSamePlayer)
{
    struct Case {
        std::uint32_t count;
        std::uint32_t shells;
        float volleySeconds;  // (n - 1) × delay + 0.9
    };
    // A count of 20 is capped at 12 shells: 11 × 0.3 + 0.9 = 4.2 s. Three shells take 2 × 0.3 +
    // 0.9 = 1.5 s, and a single one just the 0.9.
    const Case cases[] = {{1, 1, 0.9f}, {3, 3, 1.5f}, {20, 12, 4.2f}};
    for (const Case& c : cases) {
        const std::string id = "rey_metralla_" + std::to_string(c.count);
        DwarfKing k(id, kShrapnel);
        k.entry->count = c.count;
        k.entry->delay = 0.3f;
        k.entry->radius = 30.0f;  // every shell reaches the player
        auto& boss = k.Spawn();
        const Vector3 player = kBossFeet + Vector3{0.0f, 0.0f, 10.0f};
        k.scene.PlaceLocalPlayer(player);
        StartAttack(k.scene, boss, 0, kShrapnel, 0.3f);
        // The volley's mark is set by hand after the start and before the first update, so the
        // shells are aimed at the player.
        boss.leapTarget = player;
        StepUntilStep(k.scene, boss, player, 1);
        EXPECT_FLOAT_EQ(boss.attackDuration, c.volleySeconds) << c.count;
        // Negative means that no shell has fallen yet.
        float firstAt = -1.0f;
        while (boss.attackId != 0 && boss.attackStep == 1) {
            StepAttack(k.scene, boss, player);
            // Takes the time of the first update that shows a fallen shell. The step is checked
            // again because attackElapsed no longer measures the volley once the attack has moved
            // on.
            if (firstAt < 0.0f && boss.boss.attackCount > 0 && boss.attackStep == 1) firstAt = boss.attackElapsed;
        }
        EXPECT_NEAR(firstAt, 0.7f, kStep) << c.count;
        // One player stands within reach of every shell, so hits and shells match one to one; a
        // once-per-attack rule like the drill's would give 1 here.
        EXPECT_EQ(k.scene.creatures.playerHits.size(), c.shells) << c.count;
        EXPECT_EQ(bosses_testing::LateBossLines(id, "de metralla alcanza a un jugador"), c.shells) << c.count;
    }
}

// --- seismic waves --------------------------------------------------------------------------------

struct SeismicRun {
    DwarfKing king;
    creatures::Creature* boss = nullptr;

    // The entry is filled in before Spawn, and boss then points at the creature spawned by this
    // run's own king, so it must not be used after the run is gone.
    SeismicRun(const std::string& id, std::uint32_t count, float angle = 60.0f) : king(id, kSeismicWaves)
    {
        king.entry->count = count;
        king.entry->angle = angle;
        king.entry->radius = 14.0f;
        king.entry->seconds = 1.0f;
        king.entry->stun = 0.8f;
        boss = &king.Spawn();
    }
    void Run(const Vector3& target)
    {
        // The target gives the strike its direction, separately from where the players stand, so a
        // test can place someone off the line.
        StartAttack(king.scene, *boss, 0, kSeismicWaves, 0.3f);
        StepUntilEnd(king.scene, *boss, target);
    }
};

TEST(SeismicWavesScript, RunsOneToSevenWavesAndOneStraightAtTheStrikePoint)
{
    struct Case {
        std::uint32_t count;
        const char* line;
    };
    // The number of waves is capped at 7, so a count of 12 logs 7. All three results are odd,
    // which leaves one wave in the middle running straight ahead.
    const Case cases[] = {{1, ": 1 ondas sísmicas"}, {5, ": 5 ondas sísmicas"}, {12, ": 7 ondas sísmicas"}};
    for (const Case& c : cases) {
        const std::string id = "rey_ondas_" + std::to_string(c.count);
        SeismicRun run(id, c.count);
        // One player straight ahead: only the middle wave (or the one wave) runs through him.
        const Vector3 player = kBossFeet + Vector3{0.0f, 0.0f, 8.0f};
        run.king.scene.PlaceLocalPlayer(player);
        run.Run(player);
        EXPECT_EQ(bosses_testing::LateBossLines(id, c.line), 1u) << c.count;
        EXPECT_EQ(game::SeismicWaves(c.count), c.count > 7 ? 7u : c.count);
        // Still a single hit with 5 or 7 waves, so the neighbours of the middle wave must miss a
        // player 8 blocks out.
        EXPECT_EQ(run.king.HitsOfKind(34), 1u) << c.count;
    }
}

TEST(SeismicWavesScript, EveryPlayerOnAWaveLineIsHitOnceHoweverManyThereAre)
{
    // Twenty players on one spot of the single wave: each has a bit of his own, up to the 32nd.
    SeismicRun run("rey_veinte", 1);
    const Vector3 spot = kBossFeet + Vector3{0.0f, 0.0f, 8.0f};
    run.king.scene.PlaceLocalPlayer(spot);
    // Nineteen remote players and the local one make the 20 expected below.
    for (int i = 0; i < 19; ++i) run.king.scene.AddRemotePlayer(spot);
    run.Run(spot);
    EXPECT_EQ(run.king.HitsOfKind(34), 20u);
    EXPECT_EQ(bosses_testing::LateBossLines("rey_veinte", "pilla a un jugador con los pies en el suelo"), 20u);
}

TEST(SeismicWavesScript, AJumpingPlayerIsPassedUnderAndOneWithinThreeBlocksIsNeverMet)
{
    struct Case {
        const char* what;
        Vector3 player;
        std::size_t hits;
        const char* line;
    };
    // The third player stands nearer than the 3 blocks at which the waves begin to count, and the
    // huge distance in his message shows that no front was ever measured against him. The fourth
    // is 5 across and 5 ahead, 45 degrees off the single wave.
    const Case cases[] = {
        {"feet on the ground", kBossFeet + Vector3{0.0f, 0.0f, 8.0f}, 1, "pilla a un jugador con los pies en el suelo"},
        {"feet 0.5 up", kBossFeet + Vector3{0.0f, 0.5f, 8.0f}, 0, "saltó a tiempo (los pies a 0.50 del suelo)"},
        {"within 3 blocks", kBossFeet + Vector3{0.0f, 0.0f, 2.5f}, 0, "no pasan por nadie (el jugador más cerca de un frente en su línea, a 1000000000.0"},
        {"off the line", kBossFeet + Vector3{5.0f, 0.0f, 5.0f}, 0, "no pasan por nadie"},
    };
    for (const Case& c : cases) {
        const std::string id = "rey_salto_" + std::to_string(&c - cases);
        SeismicRun run(id, 1);
        run.king.scene.PlaceLocalPlayer(c.player);
        // The target stays 8 blocks straight ahead in every case, so the wave keeps its line and
        // doesn't turn toward the player being tested.
        run.Run(kBossFeet + Vector3{0.0f, 0.0f, 8.0f});
        EXPECT_EQ(run.king.HitsOfKind(34), c.hits) << c.what;
        EXPECT_EQ(bosses_testing::LateBossLines(id, c.line), 1u) << c.what;
    }
}

}  // namespace
