/*
 * Runs the attacks of the boss_sumo_sacerdote species one simulation step at a time and checks the
 * hits, phase lengths and cool-downs they leave behind. A test builds a scene, fills in an attack
 * entry, adds the boss and, where needed, a player; then StartAttack sets the attack going and the
 * step helpers carry it to the phase of interest. attackStep tells the phase, attackDuration its
 * length, and scene.creatures.playerHits gathers the blows. BeamScene and WrapsScene share this
 * set-up among the tests of one attack. Where a result shows in the log, the probe is switched on
 * before the scene is made.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "bosses/scripts/probe_lines.h"
#include "bosses/scripts/script_steps.h"
#include "bosses/state/boss_probes.h"

namespace {

using bosses_testing::BossScene;
using bosses_testing::kStep;
using scripts_testing::LogHas;
using scripts_testing::StartAttack;
using scripts_testing::StepAttack;
using scripts_testing::StepUntilEnd;
using scripts_testing::StepUntilStep;

// These ids are compared with boss.attackId, where 0 means that no attack is running.
constexpr std::uint8_t kKhopesh = 73;
constexpr std::uint8_t kSunbeam = 74;
constexpr std::uint8_t kWraps = 75;
constexpr std::uint8_t kSandstorm = 76;
constexpr std::uint8_t kScarabs = 77;

const Vector3 kBossFeet{0.5f, 64.0f, 0.5f};
// The target handed to the step helpers is separate from the players placed in the scene, so a
// player can stand off to one side while the boss still has a far target along +z.
const Vector3 kAhead{0.5f, 64.0f, 30.0f};

TEST(AkhenSunKhopesh, CutsTwiceThenRecovers)
{
    struct Case {
        float recover;
        float closing;
    };
    // The closing phase has a floor of 0.2 s: an entry with recover 0 still gets 0.2, while 0.7 is
    // used as it stands.
    const Case cases[] = {{0.0f, 0.2f}, {0.7f, 0.7f}};
    for (const Case& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_sumo_sacerdote");
        auto& entry = BossScene::AddAttack(species, kKhopesh);
        entry.damage = 1.4f;
        entry.recover = c.recover;
        auto& boss = scene.AddBoss(0, kBossFeet);
        scene.PlaceLocalPlayer({0.5f, 64.0f, 2.5f});
        StartAttack(scene, boss, 0, kKhopesh, 0.4f);
        StepUntilStep(scene, boss, scene.creatures.playerPos, 3);
        // An ASSERT, because the next line reads the second hit and would run off the end of a
        // shorter list.
        ASSERT_EQ(scene.creatures.playerHits.size(), 2u);
        EXPECT_FLOAT_EQ(scene.creatures.playerHits[1].damage, 1.4f * boss.stats.damage);
        EXPECT_NEAR(boss.attackDuration, c.closing, 1e-5f) << "recover " << c.recover;
        StepUntilEnd(scene, boss, scene.creatures.playerPos);
        // Still two after the closing phase: recovering must not cut a third time.
        EXPECT_EQ(scene.creatures.playerHits.size(), 2u);
    }
}

// The sunbeam aims straight ahead at 8 blocks: the beam's yaw is 0.
struct BeamScene {
    BossScene scene;
    // Points at the creature held by this object's own scene, so a copy of a BeamScene would still
    // point into the scene it was copied from.
    creatures::Creature* boss = nullptr;

    explicit BeamScene(float angle, float seconds)
    {
        auto& species = scene.NewBossSpecies("boss_sumo_sacerdote");
        auto& entry = BossScene::AddAttack(species, kSunbeam);
        entry.angle = angle;
        entry.seconds = seconds;
        entry.damage = 2.0f;
        boss = &scene.AddBoss(0, kBossFeet);
        // Must be set before Sweep starts the attack. Its distance, 8.5 - 0.5 = 8 blocks, is what
        // the reach of the beam is counted from.
        boss->boss.attackAim = {0.5f, 64.0f, 8.5f};
    }

    // The step time into the sweep of each hit, until the attack ends; the player may be moved
    // once `moveAt` seconds into the sweep.
    std::vector<float> Sweep(const Vector3& moveTo = {}, float moveAt = 1e9f)
    {
        StartAttack(scene, *boss, 0, kSunbeam, 0.3f);
        // Gets the wind-up out of the way, so that t below counts from the start of the sweep.
        // With the default moveAt of 1e9 the player is never moved.
        StepUntilStep(scene, *boss, kAhead, 1);
        std::vector<float> times;
        float t = 0.0f;
        bool moved = false;
        while (boss->attackId != 0 && boss->attackStep == 1) {
            // The move comes before the step, so that step already sees the player in the new
            // place; the flag keeps it to a single move.
            if (!moved && t >= moveAt) {
                scene.PlaceLocalPlayer(moveTo);
                moved = true;
            }
            // A hit is noticed by the list growing during the step. As t is advanced first, a hit
            // in the very first step is noted as kStep, not 0.
            const std::size_t before = scene.creatures.playerHits.size();
            StepAttack(scene, *boss, kAhead);
            t += kStep;
            if (scene.creatures.playerHits.size() > before) times.push_back(t);
        }
        // Runs out what follows the sweep, so the caller finds a finished attack. Hits from here
        // on would not be in times.
        StepUntilEnd(scene, *boss, kAhead);
        return times;
    }
};

Vector3 AtBearing(float bearing, float distance)
{
    // Bearing 0 is +z and a positive bearing leans toward +x. Only x and z change, so the player
    // stays at the height of the boss's feet.
    return kBossFeet + Vector3{std::sin(bearing), 0.0f, std::cos(bearing)} * distance;
}

TEST(AkhenSunSunbeam, SweepsItsArcWithASmallSlackAtEitherEnd)
{
    // angle 40: A = 0.349 rad; over 2 s the beam turns 0.349 rad per second from -A to +A.
    const float a = 20.0f * 0.017453293f;
    struct Case {
        const char* where;
        float bearing;
        bool hit;
        float at;  // seconds into the sweep
    };
    // The beam reaches a bearing b after (a + b) / a seconds and hits 0.06 rad early. Straight
    // ahead that is (0.349 - 0.06) / 0.349 = 0.83 s; 0.05 past the end it is (0.698 - 0.01) /
    // 0.349 = 1.97 s. A player 0.05 before the start is inside the slack at once, and 0.1 is
    // outside it at both ends.
    const Case cases[] = {
        {"straight ahead", 0.0f, true, (a - 0.06f) / a},
        {"0.05 past the start", -a - 0.05f, true, kStep},
        {"0.05 past the end", a + 0.05f, true, (2.0f * a - 0.01f) / a},
        {"0.1 past the end", a + 0.1f, false, 0.0f},
        {"0.1 before the start", -a - 0.1f, false, 0.0f},
    };
    for (const Case& c : cases) {
        BeamScene beam(40.0f, 2.0f);
        beam.scene.PlaceLocalPlayer(AtBearing(c.bearing, 6.0f));
        const std::vector<float> times = beam.Sweep();
        // The size also shows that a sweep hits a player once, although the beam stays over the
        // player for several steps.
        ASSERT_EQ(times.size(), c.hit ? 1u : 0u) << c.where;
        if (!c.hit) continue;
        // Hits can only fall on whole steps, hence a tolerance of two of them.
        EXPECT_NEAR(times[0], c.at, 2.0f * kStep) << c.where;
        const creatures::PlayerHitEvent& hit = beam.scene.creatures.playerHits[0];
        EXPECT_FLOAT_EQ(hit.damage, 2.0f * beam.boss->stats.damage);
        EXPECT_EQ(hit.sideEffect, 0);
    }
}

TEST(AkhenSunSunbeam, NeverHitsAtItsFeetNorPastItsReachNorFarBelow)
{
    // The rows stand in pairs around a limit. Near the feet it lies between 0.3 and 0.6 blocks; at
    // the far end 10.4 - 0.5 = 9.9 is within the reach of 10 and 10.6 - 0.5 = 10.1 is not. The
    // last player is 6 blocks off, well within reach, so only the height can spare it.
    struct Case {
        const char* where;
        Vector3 player;
        bool hit;
    };
    // Reach: 8 (the aim's distance) + 2.
    const Case cases[] = {
        {"0.3 from its feet", {0.5f, 64.0f, 0.8f}, false},
        {"0.6 from its feet", {0.5f, 64.0f, 1.1f}, true},
        {"at reach + 2", {0.5f, 64.0f, 10.4f}, true},
        {"past reach + 2", {0.5f, 64.0f, 10.6f}, false},
        {"4.5 below the aim", {0.5f, 59.5f, 6.5f}, false},
    };
    for (const Case& c : cases) {
        BeamScene beam(40.0f, 1.0f);
        beam.scene.PlaceLocalPlayer(c.player);
        EXPECT_EQ(beam.Sweep().size(), c.hit ? 1u : 0u) << c.where;
    }
}

TEST(AkhenSunSunbeam, APillarCoversThePlayerForTheWholeAttack)
{
    // Set before the scene is built; the last argument replaces a value the environment may
    // already hold.
    setenv("VELK_SONDA_JEFE", "1", 1);
    // Half of 60 degrees is 0.524 rad, so the beam turns 0.524 rad per second from -0.524. It
    // passes the pillar's bearing of -0.2 at about 0.62 s and gets to 0.4 at about 1.76 s. Moving
    // the player at 1 s therefore falls between the two.
    BeamScene beam(60.0f, 2.0f);
    // A pillar between the boss and a player to the left of the arc's middle.
    const Vector3 covered = AtBearing(-0.2f, 6.0f);
    // On the same bearing as the player at half the distance, so it stands right in the line
    // between boss and player.
    const Vector3 pillar = AtBearing(-0.2f, 3.0f);
    for (std::int32_t y = 64; y <= 68; ++y) {
        // floor matters here: the pillar's x is about -0.1, which belongs to block -1, while a
        // bare cast would cut it to 0 and put the pillar one block aside.
        beam.scene.Put(static_cast<std::int32_t>(std::floor(pillar.x)), y,
                       static_cast<std::int32_t>(std::floor(pillar.z)), blocks::kStone);
    }
    beam.scene.PlaceLocalPlayer(covered);
    // After the beam has passed the pillar the player steps into the open, where the beam
    // will come later in its sweep.
    const std::vector<float> times = beam.Sweep(AtBearing(0.4f, 6.0f), 1.0f);
    EXPECT_TRUE(times.empty()) << "marked done behind the pillar, not hit later";
    // The log line is looked for only with the probe on; the check for no hits holds either way.
    if (game::IsBossProbeOn()) {
        EXPECT_TRUE(LogHas("SONDA jefe: boss_sumo_sacerdote: el rayo de sol da en una columna (te cubre)"));
    }
}

// A wraps attack: species speed 3, the bandage's `max` 16 and `speed` 1 (pull 3 blocks/s).
struct WrapsScene {
    BossScene scene;
    creatures::Creature* boss = nullptr;

    WrapsScene()
    {
        auto& species = scene.NewBossSpecies("boss_sumo_sacerdote");
        auto& entry = BossScene::AddAttack(species, kWraps);
        entry.max = 16.0f;
        entry.speed = 1.0f;
        entry.damage = 2.0f;
        // The share of max health that cuts the bandage when lost: 0.1 of 400 is 40, which the
        // wounds of 39.5 and 40.5 below stand on either side of.
        entry.escape = 0.1f;
        boss = &scene.AddBoss(0, kBossFeet);
        // The attack is already started when the constructor returns, so a test has to put in its
        // blocks and players before it takes the first step.
        StartAttack(scene, *boss, 0, kWraps, 0.3f);
    }
};

TEST(AkhenSunWraps, CatchesOnlyTheFirstOfTwoPlayersSideBySide)
{
    WrapsScene wraps;
    // The two players stand half a block to either side of the boss's line and equally far ahead,
    // so distance cannot decide who is caught.
    wraps.scene.PlaceLocalPlayer({0.0f, 64.0f, 6.0f});
    wraps.scene.AddRemotePlayer({1.0f, 64.0f, 6.0f});
    StepUntilStep(wraps.scene, *wraps.boss, kAhead, 2);

    // A reference, not a copy: the size read at the end of the test includes the blow that lands
    // after the pull.
    const auto& hits = wraps.scene.creatures.playerHits;
    ASSERT_EQ(hits.size(), 1u) << "the second player is untouched";
    EXPECT_LT(hits[0].point.x, 0.5f) << "the local player, first in order";
    // Caught 5.52 from the boss, body reach 1.7, pull 3: held (5.52 - 1.7) / 3 s.
    const float caught = std::hypot(0.5f, 5.5f);
    const float hold = (caught - 1.7f) / 3.0f;
    EXPECT_EQ(hits[0].sideEffect, 23);
    // With these numbers the pull lasts (5.52 - 1.7) / 3 = 1.27 s, and the side effect outlasts it
    // by a quarter of a second, 1.52 s in all.
    EXPECT_NEAR(hits[0].sideEffectSeconds, hold + 0.25f, 1e-4f);
    // The catch itself deals a quarter of the entry's damage: 0.25 × 2 = 0.5 times the boss's own.
    EXPECT_FLOAT_EQ(hits[0].damage, 0.25f * 2.0f * wraps.boss->stats.damage);
    EXPECT_EQ(wraps.boss->attackStep, 2);
    EXPECT_NEAR(wraps.boss->attackDuration, hold, 1e-4f);

    // A full reel-in ends with the blow at the end of the pull, then the bandage comes back.
    StepUntilStep(wraps.scene, *wraps.boss, kAhead, 3);
    EXPECT_NEAR(wraps.boss->attackDuration, 0.4f, 1e-5f);
    // The test itself puts the player 1.5 blocks from the boss, inside the body reach of 1.7, for
    // the blow to land. In the wound test an uncut player left 8.5 blocks away gets no blow.
    wraps.scene.PlaceLocalPlayer({0.5f, 64.0f, 2.0f});
    StepUntilEnd(wraps.scene, *wraps.boss, kAhead);
    EXPECT_EQ(hits.size(), 2u) << "the blow after the pull";
}

TEST(AkhenSunWraps, LeavesAndStoneStopTheBandageWaterAndAirDoNot)
{
    struct Case {
        const char* what;
        BlockId block;
        bool caught;
    };
    const Case cases[] = {
        {"air", blocks::kAir, true},
        {"water", blocks::kWater, true},
        {"kelp", blocks::kKelp, true},
        {"leaves", blocks::kLeaves, false},
        {"stone", blocks::kStone, false},
    };
    for (const Case& c : cases) {
        WrapsScene wraps;
        // The block hangs in the bandage's way at its tip's height; the player waits beyond it.
        wraps.scene.Put(0, 65, 4, c.block);
        wraps.scene.PlaceLocalPlayer({0.5f, 64.0f, 8.0f});
        // The attack goes on to step 2 on a catch and to step 4 when stopped, so the loop waits
        // for either instead of naming one step.
        while (wraps.boss->attackId != 0 && wraps.boss->attackStep < 2) {
            StepAttack(wraps.scene, *wraps.boss, kAhead);
        }
        EXPECT_EQ(wraps.scene.creatures.playerHits.size(), c.caught ? 1u : 0u) << c.what;
        EXPECT_EQ(wraps.boss->attackStep, c.caught ? 2 : 4) << c.what;
        if (!c.caught) {
            EXPECT_NEAR(wraps.boss->attackDuration, 0.4f, 1e-5f) << c.what << ": the bandage comes straight back";
        }
    }
}

TEST(AkhenSunWraps, AMissComesBackAndAWoundCutsTheBandage)
{
    {
        WrapsScene wraps;
        wraps.scene.PlaceLocalPlayer({6.5f, 64.0f, 6.0f});  // off the bandage's line
        StepUntilStep(wraps.scene, *wraps.boss, kAhead, 4);
        // A bandage that finds nobody takes 0.45 s to come back, against 0.4 s for one stopped by
        // a block.
        EXPECT_NEAR(wraps.boss->attackDuration, 0.45f, 1e-5f) << "no catch";
        EXPECT_TRUE(wraps.scene.creatures.playerHits.empty());
    }
    struct Case {
        float wound;  // of max health 400; escape 0.1
        bool cut;
    };
    const Case cases[] = {{39.5f, false}, {40.5f, true}};
    for (const Case& c : cases) {
        WrapsScene wraps;
        // Caught 8.5 blocks away, the pull lasts (8.5 - 1.7) / 3 = 2.27 s, so one step after the
        // wound the boss would still be in step 2 unless the bandage was cut.
        wraps.scene.PlaceLocalPlayer({0.5f, 64.0f, 9.0f});
        StepUntilStep(wraps.scene, *wraps.boss, kAhead, 2);
        ASSERT_EQ(wraps.boss->attackStep, 2);
        wraps.boss->stats.health -= c.wound;
        StepAttack(wraps.scene, *wraps.boss, kAhead);
        EXPECT_EQ(wraps.boss->attackStep, c.cut ? 4 : 2) << "wound " << c.wound;
        if (c.cut) {
            EXPECT_NEAR(wraps.boss->attackDuration, 0.45f, 1e-5f);
        }
        StepUntilEnd(wraps.scene, *wraps.boss, kAhead);
        EXPECT_EQ(wraps.scene.creatures.playerHits.size(), 1u) << "no blow after a cut or far from the pull";
    }
}

TEST(AkhenSunSandstorm, HurtsEveryoneInItsRadiusOnceASecondThroughWalls)
{
    struct Case {
        const char* where;
        Vector3 player;
        bool wall;
        std::size_t hits;
    };
    // The edge counts as inside: 5.5 - 0.5 = 5.0 is hit and 5.1 is not. The last player is only 3
    // blocks away on the flat, so it is the height that puts it out of the storm.
    const Case cases[] = {
        {"exactly at the radius", {0.5f, 64.0f, 5.5f}, false, 2},
        {"just past the radius", {0.5f, 64.0f, 5.6f}, false, 0},
        {"behind a wall", {0.5f, 64.0f, 4.5f}, true, 2},
        {"6.5 above", {0.5f, 70.5f, 3.5f}, false, 0},
    };
    for (const Case& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_sumo_sacerdote");
        auto& entry = BossScene::AddAttack(species, kSandstorm);
        entry.radius = 5.0f;
        // Long enough for the ticks at 1 s and 2 s and too short for one at 3 s.
        entry.seconds = 2.5f;
        if (c.wall) {
            for (std::int32_t x = -3; x <= 3; ++x) {
                for (std::int32_t y = 64; y <= 67; ++y) scene.Put(x, y, 3, blocks::kStone);
            }
        }
        auto& boss = scene.AddBoss(0, kBossFeet);
        scene.PlaceLocalPlayer(c.player);
        StartAttack(scene, boss, 0, kSandstorm, 0.4f);
        StepUntilEnd(scene, boss, kAhead);
        ASSERT_EQ(scene.creatures.playerHits.size(), c.hits) << c.where << ": ticks at 1 s and 2 s";
        for (const creatures::PlayerHitEvent& hit : scene.creatures.playerHits) {
            EXPECT_NEAR(hit.point.y, c.player.y + 1.2f, 1e-4f) << c.where << ": the sand strikes where it stands";
        }
    }
}

TEST(AkhenSunSandstorm, BreaksIntoAKhopeshTheStepTheTargetComesClose)
{
    struct Case {
        const char* what;
        float distance;      // of the target from the boss; body reach 1.7
        float bladeWindup;
        float bladeCooldown;  // left on the khopesh entry
        std::int32_t bladeFrom;
        bool breaks;
        float windup;
    };
    // The limit is 1.7 + 0.6 = 2.3 blocks, between 2.2 and 2.4. The blade's own wind-up is used up
    // to 0.6 s: 1.0 becomes 0.6 and 0.3 stays. A cool-down left on the blade does not hold it
    // back, but a blade that belongs to phase 1 is out of reach in phase 0.
    const Case cases[] = {
        {"within reach + 0.6", 2.2f, 1.0f, 0.0f, 0, true, 0.6f},
        {"short blade wind-up", 2.2f, 0.3f, 0.0f, 0, true, 0.3f},
        {"the blade cooling down", 2.2f, 1.0f, 4.0f, 0, true, 0.6f},
        {"beyond reach + 0.6", 2.4f, 1.0f, 0.0f, 0, false, 0.0f},
        {"the blade of a later phase", 2.2f, 1.0f, 0.0f, 1, false, 0.0f},
    };
    for (const Case& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_sumo_sacerdote");
        auto& storm = BossScene::AddAttack(species, kSandstorm);
        storm.seconds = 4.0f;
        storm.cooldown = 7.0f;
        auto& blade = BossScene::AddAttack(species, kKhopesh, c.bladeFrom);
        blade.windup = c.bladeWindup;
        auto& boss = scene.AddBoss(0, kBossFeet);
        // Cool-downs are kept by the entry's place in the species: the storm was added first and
        // has index 0, the blade index 1. Adding them in another order would break the checks
        // below.
        boss.boss.attackCooldowns[1] = c.bladeCooldown;
        StartAttack(scene, boss, 0, kSandstorm, 0.3f);
        StepUntilStep(scene, boss, kAhead, 1);
        // Twenty steps with a far target show that the storm does not break by itself; then a
        // single step with a near one must do it.
        for (int i = 0; i < 20; ++i) StepAttack(scene, boss, kAhead);
        ASSERT_EQ(boss.attackId, kSandstorm) << c.what << ": a far target leaves the storm be";
        StepAttack(scene, boss, kBossFeet + Vector3{0.0f, 0.0f, c.distance});
        if (!c.breaks) {
            EXPECT_EQ(boss.attackId, kSandstorm) << c.what;
            continue;
        }
        EXPECT_EQ(boss.attackId, kKhopesh) << c.what << ": in the same simulation step";
        EXPECT_EQ(boss.attackVariant, 1) << c.what;
        EXPECT_EQ(boss.attackStep, 0);
        EXPECT_NEAR(boss.attackDuration, c.windup, 1e-5f) << c.what;
        // The full 7 s are there although the storm was cut short.
        EXPECT_FLOAT_EQ(boss.boss.attackCooldowns[0], 7.0f) << c.what << ": the storm's cool-down starts";
    }
}

TEST(AkhenSunScarabs, PourForASecondThenClose)
{
    setenv("VELK_SONDA_JEFE", "1", 1);
    struct Case {
        std::uint32_t count;
        const char* line;
    };
    // The number that comes out is not the entry's count: 3 gives 6 and 9 gives 12.
    const Case cases[] = {
        {3, "SONDA jefe: boss_sumo_sacerdote: le salen 6 escarabajos de la boca"},
        {9, "SONDA jefe: boss_sumo_sacerdote: le salen 12 escarabajos de la boca"},
    };
    for (const Case& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_sumo_sacerdote");
        BossScene::AddAttack(species, kScarabs).count = c.count;
        auto& boss = scene.AddBoss(0, kBossFeet);
        StartAttack(scene, boss, 0, kScarabs, 0.5f);
        StepUntilStep(scene, boss, kAhead, 1);
        EXPECT_NEAR(boss.attackDuration, 1.0f, 1e-5f);
        const int steps = StepUntilEnd(scene, boss, kAhead);
        // The steps are counted from the start of the pour: 1 s of pouring and 0.6 s of closing.
        EXPECT_NEAR(static_cast<float>(steps) * kStep, 1.6f, 3.0f * kStep);
        if (game::IsBossProbeOn()) {
            EXPECT_TRUE(LogHas(c.line)) << c.count;
        }
    }
}

}  // namespace
