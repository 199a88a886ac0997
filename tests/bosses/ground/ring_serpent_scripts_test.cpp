/*
 * Runs the attacks of a ring-dwelling serpent in a test world and checks its movement, hits,
 * healing, cooldown and log lines. Some tests play an attack from StartAttack onward. Others write
 * the middle of a roll straight into the boss with RollingAt and take a single step, so that the
 * change of angle gives the speed. The ring frame has to be known before an angle can be turned
 * into a position, which is why KnowRing comes ahead of ArenaPointAt. Tests that count log lines
 * exactly use boss ids of their own, because the log is shared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "bosses/ground/kind_boss_scene.h"
#include "bosses/geometry/arena_frame.h"
#include "bosses/scripts/one_move_boss.h"
#include "bosses/scripts/script_steps.h"
#include "core/vector_math.h"

namespace {

using bosses_testing::KindBossScene;
using bosses_testing::LogLinesWith;
using bosses_testing::kStep;
using creatures::Creature;
using scripts_testing::StartAttack;
using scripts_testing::StepAttack;
using scripts_testing::StepUntilEnd;
using scripts_testing::StepUntilStep;

// This one is the species' kind, which KindBossScene stores in its dungeon field; the numbers
// below it are attack ids.
constexpr std::uint8_t kOuroboros = 22;
constexpr std::uint8_t kRingBite = 128;
constexpr std::uint8_t kRebirth = 129;
constexpr std::uint8_t kWallClimb = 130;
constexpr std::uint8_t kRockRain = 131;
constexpr std::uint8_t kRingRoll = 148;
// Shared by the ring frame and by the speed checks, where an angle times this radius is a length
// in blocks: 0.05 radians are 1.5 blocks.
constexpr float kRingRadius = 30.0f;
// About 700 blocks from the boss, far beyond the 110 within which a player sets the roll's pace.
// It serves both as the target and as the local player's place.
const Vector3 kFarAway{500.0f, 64.0f, 500.0f};

// A serpent of one move on the test floor, size scale 1, walking at 3 blocks a second.
struct Serpent {
    KindBossScene g;
    game::BossAttack* entry = nullptr;

    Serpent(const std::string& id, std::uint8_t move) : g(id, kOuroboros)
    {
        // The species has this single attack, so its index is 0, the one the tests hand to
        // StartAttack and look up in attackCooldowns.
        entry = &g.Add(move);
        entry->windup = 0.3f;
    }
    Creature& Spawn(float health = 400.0f)
    {
        Creature& boss = g.Spawn(health);
        // At scale 1 the reaches that grow with the boss can be read directly in blocks.
        boss.scale = 1.0f;
        return boss;
    }
};

// The ring frame of a structure centred at (8, 8) on the floor: the path at the floor's height.
void KnowRing(Creature& boss)
{
    // State 1 marks the ring frame as usable. The test without a ring sets 2 instead, and there
    // the roll ends at once.
    boss.boss.arenaState = 1;
    creatures::BossArenaFrame& frame = boss.boss.arenaFrame;
    frame.originX = 8.0f;
    frame.originZ = 8.0f;
    frame.facing = 0;
    frame.ringRadius = kRingRadius;
    frame.ringY = 64.0f;
    frame.tubeRadius = 4.0f;
    frame.arenaRadius = 12.0f;
}

// The boss in the middle of its roll at the angle (past the roll's ease-in).
void RollingAt(Serpent& s, Creature& boss, float angle, float end = 2.0f * kPi)
{
    KnowRing(boss);
    // Run writes to the creature spawned last, not to the boss parameter, so this boss must be the
    // newest in the scene.
    s.g.Run(kRingRoll, 2, 0.0f, 0, 6.3f);
    boss.boss.attackAngle = angle;
    boss.boss.rollEndAngle = end;
    boss.boss.attackValue = 1.0f;
    boss.boss.attackTally = 1e9f;
    // Derived from the angle, so that the place and the angle of the roll agree before the first
    // step.
    boss.position = game::ArenaPointAt(boss, angle);
}

TEST(RingRoll, RollsAtNinetyBlocksASecondWithNobodyNearSlowedAtTheFourSlowPoints)
{
    struct Case {
        const char* what;
        float angle;
        float speed;
    };
    // Slow points cut 90 to 54, six tenths of it. Their edge lies between 0.12 and 0.14 radians
    // from the centre, about 4 blocks along the ring. The angle -1.0472 is 300 degrees less a full
    // turn and has to be slowed like 300 itself.
    const Case cases[] = {
        {"between the Mordida and the first slow point", 0.5f, 90.0f},
        {"at 120 degrees", 2.0944f, 54.0f},
        {"just inside 120 degrees", 2.0944f + 0.12f, 54.0f},
        {"just past it", 2.0944f + 0.14f, 90.0f},
        {"at 180 degrees", kPi, 54.0f},
        {"at 240 degrees, past pi in a long roll", 4.18879f, 54.0f},
        {"at 300 degrees given wrapped", -1.0472f, 54.0f},
        {"at 330 degrees", -0.5236f, 90.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Serpent s("sierpe_rapida", kRingRoll);
        s.entry->speed = 1.0f;
        Creature& boss = s.Spawn();
        s.g.scene.PlaceLocalPlayer(kFarAway);
        // An end at two whole turns leaves more than one turn to go even from 240 degrees, so the
        // end of the roll cannot shorten the measured step.
        RollingAt(s, boss, c.angle, 4.0f * kPi);
        StepAttack(s.g.scene, boss, kFarAway);
        // The angle gained in one step times the radius is the distance in blocks, and dividing by
        // the step's time gives the speed. At 90 blocks a second that is 3 radians a second.
        EXPECT_NEAR((boss.boss.attackAngle - c.angle) * kRingRadius / kStep, c.speed, 0.05f);
        EXPECT_EQ(boss.moving, 1);
    }
}

TEST(RingRoll, ThePlayersNearSetThePaceAndEveryLapIsFasterUpToTheSixth)
{
    struct Case {
        std::uint8_t laps;
        float factor;
    };
    // Two laps add 0.3 to the factor and four add 0.6, where it stops. With a walking speed of 3
    // and an entry speed of 2 the roll runs at 6, 7.8, 9.6 and again 9.6 blocks a second.
    const Case cases[] = {{0, 1.0f}, {2, 1.3f}, {4, 1.6f}, {6, 1.6f}};
    for (const Case& c : cases) {
        Serpent s("sierpe_vueltas", kRingRoll);
        s.entry->speed = 2.0f;
        Creature& boss = s.Spawn();
        RollingAt(s, boss, 0.5f);
        // The count of laps done, the same field that goes up by one when a roll returns to the
        // Mordida.
        boss.boss.kindCounter = c.laps;
        // A player within 110 blocks, out of the serpent's way.
        s.g.scene.PlaceLocalPlayer({8.0f, 64.0f, 8.0f});
        // The player stands at the ring's centre, 30 blocks from the serpent wherever it is on the
        // ring.
        StepAttack(s.g.scene, boss, {8.0f, 64.0f, 8.0f});
        EXPECT_NEAR((boss.boss.attackAngle - 0.5f) * kRingRadius / kStep, 3.0f * 2.0f * c.factor, 0.01f)
            << "laps " << int(c.laps);
    }
}

TEST(RingRoll, RollsToTheNextWholeTurnAndComesBackCountingTheLap)
{
    struct Case {
        const char* what;
        float start;
        float rolled;
    };
    // The three rolls end at the same angle, 2 pi: a start at -pi + 0.01 needs 3 pi - 0.01 to get
    // there, and one at pi - 0.01 needs pi + 0.01.
    const Case cases[] = {
        {"a start close to -pi rolls almost three half turns", -kPi + 0.01f, 3.0f * kPi - 0.01f},
        {"a start close to +pi rolls just over one", kPi - 0.01f, kPi + 0.01f},
        {"a start at the Mordida rolls once round", 0.0f, 2.0f * kPi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The address difference is the case's index, so the cases get separate ids and a line
        // from one is not counted in another.
        const std::string id = "sierpe_vuelta" + std::to_string(&c - cases);
        Serpent s(id, kRingRoll);
        Creature& boss = s.Spawn();
        KnowRing(boss);
        boss.position = game::ArenaPointAt(boss, c.start);
        // The body keeps a position of its own, so both are moved to the starting angle.
        boss.body.position = boss.position;
        s.g.scene.PlaceLocalPlayer(kFarAway);
        StartAttack(s.g.scene, boss, 0, kRingRoll, 0.2f);
        StepUntilStep(s.g.scene, boss, kFarAway, 2);
        ASSERT_EQ(boss.attackStep, 2);
        // Read as step 2 begins, before the roll has used up the distance.
        EXPECT_NEAR(boss.boss.rollEndAngle - boss.boss.attackAngle, c.rolled, 0.01f);
        StepUntilStep(s.g.scene, boss, kFarAway, 3, 20000);
        ASSERT_EQ(boss.attackStep, 3);
        EXPECT_EQ(boss.boss.kindCounter, 1);
        EXPECT_EQ(LogLinesWith(id + " vuelve a la Mordida (vuelta 1 en"), 1u);
        const Vector3 end = game::ArenaPointAt(boss, boss.boss.rollEndAngle);
        // A step at 90 blocks a second covers more than a block, so a tolerance this small shows
        // that the last step stops at the end angle and does not run past it.
        EXPECT_NEAR(boss.position.x, end.x, 1e-3f);
        EXPECT_NEAR(boss.position.z, end.z, 1e-3f);
    }
}

TEST(RingRoll, RunsOverAPlayerInItsWayOnceButNotOneOutsideTheTube)
{
    Serpent s("sierpe_arrolla", kRingRoll);
    s.entry->push = 7.0f;
    Creature& boss = s.Spawn();
    RollingAt(s, boss, 1.0f);
    // The local player on the ring a little ahead; a remote one beside the tunnel.
    const Vector3 ahead = game::ArenaPointAt(boss, 1.1f);
    // The player is 0.1 radians ahead, 3 blocks along the ring, so the serpent passes over it
    // within the ten steps.
    s.g.scene.PlaceLocalPlayer(ahead);
    const Vector3 outward{ahead.x - 8.0f, 0.0f, ahead.z - 8.0f};
    // The vector from the centre to the player is 30 long, so scaling it by 4/30 puts the remote
    // player 4 blocks further out, at the tube's radius.
    s.g.scene.AddRemotePlayer(ahead + outward * (4.0f / kRingRadius));  // 4 blocks off the ring line
    for (int i = 0; i < 10; ++i) StepAttack(s.g.scene, boss, ahead);
    ASSERT_EQ(s.g.scene.creatures.playerHits.size(), 1u);
    EXPECT_EQ(s.g.scene.creatures.playerHits[0].sideEffect, 52);
    // For this effect the seconds field carries the entry's push.
    EXPECT_FLOAT_EQ(s.g.scene.creatures.playerHits[0].sideEffectSeconds, 7.0f);
    EXPECT_GE(LogLinesWith("sierpe_arrolla: rodando por el túnel arrolla a un jugador"), 1u);
}

TEST(RingRoll, WithoutARingArenaTheRollEndsAtOnce)
{
    Serpent s("sierpe_sin_anillo", kRingRoll);
    s.entry->cooldown = 9.0f;
    Creature& boss = s.Spawn();
    boss.boss.arenaState = 2;
    StartAttack(s.g.scene, boss, 0, kRingRoll, 0.2f);
    // StepAttack returns false once the attack is over. The cooldown is charged even though
    // nothing was rolled, which keeps the boss from choosing the same attack again straight away.
    EXPECT_FALSE(StepAttack(s.g.scene, boss, kFarAway));
    EXPECT_EQ(boss.attackId, 0);
    EXPECT_FLOAT_EQ(boss.boss.attackCooldowns[0], 9.0f);
}

TEST(RingBite, BitesEachPlayerInReachOnceAndNotOneOnALedgeAbove)
{
    Serpent s("sierpe_muerde", kRingBite);
    s.entry->speed = 2.0f;
    s.entry->push = 5.0f;
    Creature& boss = s.Spawn();
    const Vector3 target = bosses_testing::AheadOfBoss(6.0f);
    s.g.scene.PlaceLocalPlayer(target);
    s.g.scene.AddRemotePlayer(bosses_testing::AheadOfBoss(8.0f, 6.5f));  // above 6 × scale
    StartAttack(s.g.scene, boss, 0, kRingBite, 0.3f);
    StepUntilStep(s.g.scene, boss, target, 2);
    ASSERT_EQ(s.g.scene.creatures.playerHits.size(), 1u);
    EXPECT_EQ(s.g.scene.creatures.playerHits[0].sideEffect, 38);
    EXPECT_FLOAT_EQ(s.g.scene.creatures.playerHits[0].sideEffectSeconds, 5.0f);
    // Bit 0 is the local player's; the bit of the remote one on the ledge stays clear.
    EXPECT_EQ(boss.boss.hitMask, 1u);
}

TEST(RingBite, ALungeIntoAWallMissesWithTheWallInItsLine)
{
    Serpent s("sierpe_pared", kRingBite);
    s.entry->speed = 2.0f;
    Creature& boss = s.Spawn();
    // The wall's near face is 1.5 blocks ahead of the boss. Nine blocks wide and five high, it
    // blocks the straight line to the player 30 blocks out.
    for (std::int32_t x = -4; x <= 4; ++x) {
        for (std::int32_t y = 64; y <= 68; ++y) s.g.scene.Put(x, y, 2, blocks::kStone);
    }
    s.g.scene.PlaceLocalPlayer(bosses_testing::AheadOfBoss(30.0f));
    StartAttack(s.g.scene, boss, 0, kRingBite, 0.3f);
    StepUntilStep(s.g.scene, boss, bosses_testing::AheadOfBoss(30.0f), 2);
    EXPECT_TRUE(s.g.scene.creatures.playerHits.empty());
    EXPECT_EQ(LogLinesWith("sierpe_pared: el mordisco no pilla a nadie"), 1u);
    EXPECT_EQ(LogLinesWith("muerde a 3.6) (se estampa contra la pared)"), 1u);
}

TEST(Rebirth, HealsItsShareEverySecondNeverPastFullAndEndsWithoutRecovery)
{
    struct Case {
        const char* what;
        float health;
        float after;
    };
    // 5 % of 400 a second for 2.5 s.
    const Case cases[] = {{"wounded", 200.0f, 250.0f}, {"at full health", 400.0f, 400.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string id = "sierpe_renace" + std::to_string(&c - cases);
        Serpent s(id, kRebirth);
        s.entry->escape = 0.05f;
        s.entry->seconds = 2.5f;
        Creature& boss = s.Spawn(c.health);
        // The share is taken from the maximum and not from current health: 5 % of the wounded
        // boss's 200 would be just 10.
        boss.stats.maxHealth = 400.0f;
        s.g.scene.PlaceLocalPlayer(bosses_testing::AheadOfBoss(5.0f));
        StartAttack(s.g.scene, boss, 0, kRebirth, 0.2f);
        const int steps = StepUntilEnd(s.g.scene, boss, bosses_testing::AheadOfBoss(5.0f));
        EXPECT_NEAR(boss.stats.health, c.after, 0.5f);
        EXPECT_LE(boss.stats.health, 400.0f);
        // The computed heal is reported, even when none of it was needed.
        EXPECT_EQ(LogLinesWith(id + ": renacer le cura 20."), 2u);
        EXPECT_EQ(LogLinesWith(id + " abre el anillo: nadie le pegó en la mordida"), 1u);
        // At 60 steps a second, 12 steps are the 0.2 s wind-up and 150 the 2.5 s of healing. The
        // other 3 are slack for the changes of step.
        EXPECT_LE(steps, 12 + 150 + 3) << "no recovery after the heal";
    }
}

TEST(WallClimb, ClimbsWhatTheCeilingLeavesAboveItsBodyHangsAndFallsOnItsSide)
{
    struct Case {
        const char* what;
        std::int32_t ceiling;  // the first solid block's height above the floor; 0 none
        float climb;
    };
    // A block 31 up leaves a climb of 3.1, so 27.9 goes to the body. At 20 there is less than
    // that, and the climb becomes 0 instead of negative.
    const Case cases[] = {
        {"open sky: the full height", 0, 6.0f},
        {"a ceiling 31 blocks up leaves 3.1", 31, 3.1f},
        {"a ceiling closer than the body: none", 20, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Serpent s("sierpe_trepa", kWallClimb);
        s.entry->height = 6.0f;
        s.entry->stun = 1.5f;
        Creature& boss = s.Spawn();
        if (c.ceiling > 0) s.g.scene.Put(0, 64 + c.ceiling, 0, blocks::kStone);
        // With the start and the aim given by hand the boss has no way to walk, so a single step
        // takes it to the climb.
        boss.boss.attackStart = boss.position;  // already at the wall's foot
        boss.boss.attackAim = {0.0f, 0.0f, 1.0f};
        const Vector3 target = bosses_testing::AheadOfBoss(5.0f);
        s.g.scene.PlaceLocalPlayer(target);
        StartAttack(s.g.scene, boss, 0, kWallClimb, 0.2f);
        StepAttack(s.g.scene, boss, target);
        ASSERT_EQ(boss.attackStep, 1);
        // The floor's top is at 64, so the difference is the height climbed.
        EXPECT_NEAR(boss.boss.climbTop.y - 64.0f, c.climb, 1e-3f);
        StepUntilStep(s.g.scene, boss, target, 4);
        ASSERT_EQ(boss.attackStep, 4);
        // It lands on the shadow under the player, who lies in its strip.
        EXPECT_NEAR(boss.position.z, target.z, 1e-3f);
        ASSERT_EQ(s.g.scene.creatures.playerHits.size(), 1u);
        EXPECT_EQ(s.g.scene.creatures.playerHits[0].sideEffect, 39);
        EXPECT_EQ(boss.attackAnimating, 0);
    }
}

TEST(RockRain, AnAngleOfZeroRunsThePositiveWayRoundTheCentre)
{
    struct Case {
        float angle;
        float turn;  // the sign of the boss's turn round the centre
    };
    // The sign of the angle picks the direction, and 0 counts as positive; a plain sign of 0 would
    // leave the boss with no direction to run.
    const Case cases[] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {-1.0f, -1.0f}};
    for (const Case& c : cases) {
        Serpent s("sierpe_lluvia", kRockRain);
        s.entry->speed = 1.0f;
        s.entry->seconds = 1.0f;
        Creature& boss = s.Spawn();
        s.g.scene.PlaceLocalPlayer(kFarAway);
        StartAttack(s.g.scene, boss, 0, kRockRain, 0.1f);
        const Vector3 centre{0.5f, 64.0f, -9.5f};  // the boss starts 10 blocks +z of it
        // Centre, radius and direction are written after StartAttack, so the turn starts from
        // known numbers and not from a place picked for the occasion.
        boss.leapTarget = centre;
        boss.boss.attackRadius = 10.0f;
        boss.boss.attackAngle = c.angle;
        StepUntilStep(s.g.scene, boss, kFarAway, 2);
        const float before = std::atan2(0.0f, 10.0f);
        const float after = std::atan2(boss.position.x - centre.x, boss.position.z - centre.z);
        // Multiplying by the expected sign makes one check serve both directions. At radius 10,
        // 0.05 radians are half a block, well above rounding.
        EXPECT_GT((after - before) * c.turn, 0.05f) << "angle " << c.angle;
        EXPECT_EQ(boss.attackAnimating, 1);
        StepUntilEnd(s.g.scene, boss, kFarAway);
        EXPECT_EQ(boss.attackAnimating, 0);
    }
}

}  // namespace
