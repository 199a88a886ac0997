// The bone dragon's attacks: the bite that catches one player, the leap on broken wings (how
// far, how high, what a wall does to it, the wave where it lands), the bone walls' probe and
// end, and the caustic ash poisoning whoever stands in its cone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/log.h"

#include "bosses/ground/kind_boss_scene.h"
#include "bosses/scripts/script_steps.h"
#include "support/environment_value.h"

namespace {

using bosses_testing::BossScene;
using bosses_testing::kStep;
using scripts_testing::StartAttack;
using scripts_testing::StepAttack;
using scripts_testing::StepUntilEnd;
using scripts_testing::StepUntilStep;

// The boss probe is read once per process: it is on for every test of this program.
const testing_support::EnvironmentValue kBossProbe{"VELK_SONDA_JEFE", "1"};

constexpr std::uint8_t kBoneBite = 100;
constexpr std::uint8_t kBrokenFlight = 101;
constexpr std::uint8_t kBoneWalls = 102;
constexpr std::uint8_t kCausticAsh = 103;
constexpr std::uint8_t kKnockedDown = 5;

const Vector3 kBossFeet{0.5f, 64.0f, 0.5f};

// The log keeps only its recent lines, so each case names its own boss and counts the lines
// of that boss that hold the text.
std::size_t BossLines(const std::string& boss, const std::string& text)
{
    // Counting lines, not just finding one, lets a test show that a message was written exactly
    // once, or not at all.
    std::size_t n = 0;
    for (const std::string& line : GetRecentLogLines()) {
        // The name must be followed by a space or a colon, so that a boss whose id merely begins
        // with this one, such as name_10 beside name_1, is not counted.
        const bool ofBoss = line.find("SONDA jefe: " + boss + " ") != std::string::npos ||
                            line.find("SONDA jefe: " + boss + ":") != std::string::npos;
        // The condition adds 1 when both parts hold and 0 otherwise.
        n += ofBoss && line.find(text) != std::string::npos;
    }
    return n;
}

// Holds the scene together with pointers to the one species and attack entry it sets up. Tests
// adjust those two through the pointers before calling Spawn; a copy of the struct would still
// point at the source's species and entry.
struct BoneDragon {
    BossScene scene;
    game::CreatureSpecies* species = nullptr;
    game::BossAttack* entry = nullptr;

    BoneDragon(const std::string& id, std::uint8_t move)
    {
        species = &scene.NewBossSpecies(id);
        entry = &BossScene::AddAttack(*species, move);
        entry->windup = 0.3f;
    }
    creatures::Creature& Spawn()
    {
        creatures::Creature& boss = scene.AddBoss(0, kBossFeet);
        // The body is marked as grounded before the first script step, so the attack starts from a
        // standing boss.
        boss.body.onGround = 1;
        return boss;
    }
};

TEST(BoneBiteScript, CatchesOnlyTheFirstPlayerWithinReachOfItsNeckAndJaws)
{
    struct Case {
        const char* what;
        Vector3 local;
        Vector3 first;   // remote players, in order
        Vector3 second;
        int bitten;      // index of the bitten player, -1 none
    };
    // This spot is 1.1 in front of the boss's feet, while the far one is 11.5 away and out of any
    // bite.
    const Vector3 ahead{0.5f, 64.0f, 1.6f};
    const Vector3 far{0.5f, 64.0f, 12.0f};
    // Players are tried in order, the local one first and then the remotes. In the second row the
    // first remote is bitten though the other stands nearer the boss's line, so order decides and
    // not nearness. The height allowed is lopsided: 5.5 above is missed, 2.5 below is still
    // caught.
    const Case cases[] = {
        {"all three in reach", ahead, ahead, ahead, 0},
        {"the first in reach after one out of it", far, ahead + Vector3{0.3f, 0.0f, 0.0f}, ahead, 1},
        {"a player 5.5 above the boss", ahead + Vector3{0.0f, 5.5f, 0.0f}, far, far, -1},
        {"a player 2.5 below", ahead - Vector3{0.0f, 2.5f, 0.0f}, far, far, 0},
        {"nobody near", far, far, far, -1},
    };
    for (const Case& c : cases) {
        BoneDragon d("draco_mordisco", kBoneBite);
        d.entry->radius = 1.0f;
        d.entry->damage = 1.5f;
        auto& boss = d.Spawn();
        d.scene.PlaceLocalPlayer(c.local);
        d.scene.AddRemotePlayer(c.first);
        d.scene.AddRemotePlayer(c.second);
        StartAttack(d.scene, boss, 0, kBoneBite, 0.3f);
        // Running to the end, not just to the bite, makes a second bite on another player show up
        // in the hit count.
        StepUntilEnd(d.scene, boss, kBossFeet + Vector3{0.0f, 0.0f, 6.0f});
        const auto& hits = d.scene.creatures.playerHits;
        ASSERT_EQ(hits.size(), c.bitten < 0 ? 0u : 1u) << c.what;
        if (c.bitten < 0) continue;
        const Vector3 victim = c.bitten == 0 ? c.local : c.bitten == 1 ? c.first : c.second;
        EXPECT_NEAR(hits[0].point.x, victim.x, 0.7f) << c.what;
        EXPECT_FLOAT_EQ(hits[0].damage, 1.5f * boss.stats.damage) << c.what;
    }
}

struct FlightCase {
    const char* what;
    float target;        // z of the target ahead of the boss
    float max;
    bool wall;           // a wall across the path from z 8
    float landing;       // z of the marked landing
    float tolerance;
    // Serves twice: as the attackCount the script must leave, and as the number of log lines
    // saying that a wall cut the leap.
    std::uint8_t crash;
};

TEST(BrokenFlightScript, LeapsTowardTheTargetUpToItsMostAndStopsShortOfAWall)
{
    // The wall's near face is at z 8, and the body must stop half its width before it, near 7.4.
    // The case's tolerance of 0.55 accepts 6.85 to 7.95, all short of the face.
    const float half = 0.5f * 1.2f;  // half the body width
    const FlightCase cases[] = {
        {"open ground", 10.5f, 22.0f, false, 10.5f, 1e-3f, 0},
        {"farther than its most", 30.5f, 6.0f, false, 6.5f, 1e-3f, 0},
        {"behind a wall", 14.5f, 22.0f, true, 8.0f - half, 0.55f, 1},
        {"a target closer than 0.1 leaps along the facing", 0.55f, 22.0f, false, 0.55f, 1e-3f, 0},
    };
    for (const FlightCase& c : cases) {
        // The pointer difference is the case's index, giving draco_salto_0, draco_salto_1 and so
        // on. With a shared name, lines logged by an earlier case would be counted again.
        const std::string id = "draco_salto_" + std::to_string(&c - cases);
        BoneDragon d(id, kBrokenFlight);
        d.entry->max = c.max;
        d.entry->height = 4.0f;
        if (c.wall) {
            // The wall is 13 wide and its top is at 73, while a leap of height 4 lifts the feet
            // only to 68, so the boss can go neither over it nor round it on a straight path.
            for (std::int32_t x = -6; x <= 6; ++x) {
                for (std::int32_t y = 64; y <= 72; ++y) d.scene.Put(x, y, 8, blocks::kStone);
            }
        }
        auto& boss = d.Spawn();
        // The player stands well off to the side; the leap follows the target handed to each step,
        // which is why leapTarget.x stays at 0.5.
        d.scene.PlaceLocalPlayer({20.5f, 64.0f, 20.5f});
        StartAttack(d.scene, boss, 0, kBrokenFlight, 0.4f);
        const Vector3 target{0.5f, 64.0f, c.target};
        StepUntilStep(d.scene, boss, target, 1);
        ASSERT_EQ(boss.attackStep, 1) << c.what;
        EXPECT_LE(boss.leapTarget.z, c.landing + c.tolerance) << c.what;
        EXPECT_GE(boss.leapTarget.z, c.landing - c.tolerance) << c.what;
        EXPECT_NEAR(boss.leapTarget.x, 0.5f, 1e-3f) << c.what;
        EXPECT_EQ(boss.boss.attackCount, c.crash) << c.what;
        EXPECT_EQ(BossLines(id, "la pared le corta el salto: se estrellará"), c.crash) << c.what;
    }
}

TEST(BrokenFlightScript, ALowCeilingFlattensTheArc)
{
    struct Case {
        const char* what;
        std::int32_t ceiling;  // a block over the middle of the leap, 0 none
        float arc;
    };
    // The body stands 2.4 high: the search starts at 64 + 2.4.
    const Case cases[] = {{"open sky", 0, 4.0f}, {"a ceiling at 68", 68, 68.0f - 66.4f - 0.3f}, {"a ceiling at 66", 66, 0.0f}};
    // With the ceiling at 68 the arc is what remains above the head after a gap of 0.3: 68 - 66.4
    // - 0.3 = 1.3. With it at 66 the sum is negative, so the arc becomes 0 and the boss skims the
    // ground.
    for (const Case& c : cases) {
        BoneDragon d("draco_techo", kBrokenFlight);
        d.entry->height = 4.0f;
        d.entry->seconds = 1.0f;
        // The block fills z 5 to 6, over the middle of a leap from 0.5 to 10.5, where the arc is
        // highest.
        if (c.ceiling != 0) d.scene.Put(0, c.ceiling, 5, blocks::kStone);
        auto& boss = d.Spawn();
        StartAttack(d.scene, boss, 0, kBrokenFlight, 0.4f);
        const Vector3 target{0.5f, 64.0f, 10.5f};
        StepUntilStep(d.scene, boss, target, 1);
        // During this attack attackStart.x carries the height of the arc, not a coordinate.
        EXPECT_NEAR(boss.boss.attackStart.x, c.arc, 1e-4f) << c.what;
        // Half way through the flight the boss rides the top of the arc.
        while (boss.attackStep == 1 && boss.attackElapsed + kStep < 0.5f) StepAttack(d.scene, boss, target);
        // The loop stops one step before the clock would reach 0.5 s, so this step lands on or
        // just past the middle of the 1 s flight.
        StepAttack(d.scene, boss, target);
        EXPECT_NEAR(boss.position.z, 5.5f, 0.2f) << c.what;
        // Under the ceiling at 68 the feet rise to 65.3 and the head to 67.7, which keeps the 0.3
        // gap.
        EXPECT_NEAR(boss.position.y, 64.0f + c.arc, 0.05f) << c.what;
    }
}

TEST(BrokenFlightScript, LandsWithAWaveThatKnocksDownThePlayersNearby)
{
    struct Case {
        const char* what;
        Vector3 player;
        std::size_t hits;
    };
    const Case cases[] = {
        {"beside the landing", {2.5f, 64.0f, 10.5f}, 1},
        {"past the wave", {9.5f, 64.0f, 10.5f}, 0},
        {"on a ledge 4 above", {2.5f, 68.0f, 10.5f}, 0},
    };
    for (const Case& c : cases) {
        BoneDragon d("draco_onda", kBrokenFlight);
        // The wave is measured from the landing at z 10.5: the first player is 2 to the side and
        // inside the 4, the second is 9 away. The third is also 2 to the side, but standing 4
        // higher spares him.
        d.entry->radius = 4.0f;
        d.entry->stun = 1.7f;
        d.entry->seconds = 0.5f;
        auto& boss = d.Spawn();
        d.scene.PlaceLocalPlayer(c.player);
        StartAttack(d.scene, boss, 0, kBrokenFlight, 0.4f);
        StepUntilEnd(d.scene, boss, {0.5f, 64.0f, 10.5f});
        // The landing point is checked first, because the distances in the cases only mean
        // something if the boss came down there.
        EXPECT_NEAR(boss.position.z, 10.5f, 1e-3f) << c.what;
        const auto& hits = d.scene.creatures.playerHits;
        ASSERT_EQ(hits.size(), c.hits) << c.what;
        if (c.hits == 0) continue;
        EXPECT_EQ(hits[0].sideEffect, kKnockedDown) << c.what;
        // The knockdown lasts for the entry's stun, not for its seconds, which here set the time
        // of flight.
        EXPECT_FLOAT_EQ(hits[0].sideEffectSeconds, 1.7f) << c.what;
    }
}

TEST(BrokenFlightScript, OnlyARoomBreakerCrashesThroughTheWallThatCutItsLeap)
{
    struct Case {
        bool breakRoom;
        bool wall;
        std::size_t breaches;
    };
    // The breach needs both conditions: a room breaker with no wall in its way has nothing to
    // break, and a boss without the flag only stops at the wall.
    const Case cases[] = {{true, true, 1}, {false, true, 0}, {true, false, 0}};
    for (const Case& c : cases) {
        const std::string id = "draco_pared_" + std::to_string(&c - cases);
        BoneDragon d(id, kBrokenFlight);
        d.species->boss.breakRoom = c.breakRoom;
        if (c.wall) {
            for (std::int32_t x = -6; x <= 6; ++x) {
                for (std::int32_t y = 64; y <= 72; ++y) d.scene.Put(x, y, 8, blocks::kStone);
            }
        }
        auto& boss = d.Spawn();
        StartAttack(d.scene, boss, 0, kBrokenFlight, 0.4f);
        // The target lies 14 ahead, beyond the wall at z 8, so the wall cuts the leap in the cases
        // that have one.
        StepUntilEnd(d.scene, boss, {0.5f, 64.0f, 14.5f});
        EXPECT_EQ(BossLines(id, "se estrella contra la pared: abre un boquete"), c.breaches)
            << c.breakRoom << " " << c.wall;
    }
}

TEST(BoneWallsScript, TellsWhoIsShutInAndEndsWithItsRisingStep)
{
    BoneDragon d("draco_muros", kBoneWalls);
    d.entry->radius = 5.0f;
    auto& boss = d.Spawn();
    d.scene.PlaceLocalPlayer({0.5f, 64.0f, 10.5f});   // at the centre
    d.scene.AddRemotePlayer({5.0f, 64.0f, 10.5f});   // 4.5 out: on the ring, not inside
    StartAttack(d.scene, boss, 0, kBoneWalls, 0.3f);
    const Vector3 target{0.5f, 64.0f, 10.5f};
    StepUntilStep(d.scene, boss, target, 1);
    EXPECT_EQ(boss.attackAnimating, 1);
    // leapTarget holds the centre of the ring, which is the target's place and not the boss's.
    EXPECT_NEAR(boss.leapTarget.z, 10.5f, 1e-4f);
    EXPECT_FLOAT_EQ(boss.leapTarget.y, 64.0f);
    const int steps = StepUntilEnd(d.scene, boss, target);
    // The step in which the walls rise lasts 0.8 s; two steps of slack cover rounding at its start
    // and end.
    EXPECT_NEAR(steps * kStep, 0.8f, 2.0f * kStep);
    // Each player gets a line of his own. The two texts cannot match the same line, since the
    // other one says "encierran" where this one has "encierra" followed by a space.
    EXPECT_EQ(BossLines("draco_muros", "encierra a un jugador en los muros de hueso"), 1u);
    EXPECT_EQ(BossLines("draco_muros", "los muros de hueso no encierran a un jugador"), 1u);

    // Found in a later step, the attack ends at once.
    StartAttack(d.scene, boss, 0, kBoneWalls, 0.3f);
    boss.attackStep = 3;
    // One call must clear the id, however much of the 0.3 s is left.
    StepAttack(d.scene, boss, target);
    EXPECT_EQ(boss.attackId, 0);
}

TEST(CausticAshScript, PoisonsPlayersInItsConeEvenBesideTheApex)
{
    // Without a head part the neck is the feet: the apex lies 2 behind them, at (0.5, 64, -1.5).
    struct Case {
        const char* what;
        Vector3 player;
        bool hit;
    };
    // The first two rows stand 0.1 in front of the apex, so the cone already has a width there,
    // between 2.45 and 2.7 to a side, and does not begin as a point. The last row is 7.5 in front
    // of the apex and 5 to the side, about 34 degrees off the line.
    const Case cases[] = {
        {"2.45 to the side of the apex", {0.5f + 2.45f, 64.0f, -1.4f}, true},
        {"2.7 to the side of the apex", {0.5f + 2.7f, 64.0f, -1.4f}, false},
        {"behind the apex", {0.5f, 64.0f, -2.2f}, false},
        {"straight ahead within the cone", {0.5f, 64.0f, 6.0f}, true},
        {"past the end of the cone", {0.5f, 64.0f, 14.0f}, false},
        {"above the apex", {0.5f, 65.5f, 3.0f}, false},
        {"wide of a narrow cone far out", {0.5f + 5.0f, 64.0f, 6.0f}, false},
    };
    for (const Case& c : cases) {
        BoneDragon d("draco_ceniza", kCausticAsh);
        d.entry->radius = 6.0f;
        d.entry->angle = 30.0f;
        d.entry->damage = 0.5f;
        d.entry->seconds = 1.0f;
        auto& boss = d.Spawn();
        d.scene.PlaceLocalPlayer(c.player);
        StartAttack(d.scene, boss, 0, kCausticAsh, 0.3f);
        const Vector3 target{0.5f, 64.0f, 8.0f};
        StepUntilStep(d.scene, boss, target, 1);
        // The breath puffs on its first step, without waiting out half a second, so one step
        // separates a hit from a miss.
        StepAttack(d.scene, boss, target);  // the first puff
        const auto& hits = d.scene.creatures.playerHits;
        // The check is fatal because the lines below read hits[0], which does not exist when the
        // list is empty.
        ASSERT_EQ(hits.size(), c.hit ? 1u : 0u) << c.what;
        if (!c.hit) continue;
        EXPECT_EQ(hits[0].kind, game::DamageKind::kPoison) << c.what;
        EXPECT_FLOAT_EQ(hits[0].damage, 0.5f * boss.stats.damage) << c.what;
        EXPECT_FLOAT_EQ(hits[0].point.y, c.player.y + 1.2f) << c.what;
        EXPECT_EQ(hits[0].sideEffect, 0) << c.what;
        // The cases share one boss name, which a count of zero allows: a matching line left by an
        // earlier case would fail this one too.
        EXPECT_EQ(BossLines("draco_ceniza", "pega con"), 0u) << c.what;
    }
}

TEST(CausticAshScript, PuffsTwiceASecondUntilTheBreathIsOver)
{
    BoneDragon d("draco_soplos", kCausticAsh);
    d.entry->radius = 6.0f;
    // A breath of 1.2 s has room for three puffs; a fourth would fall at 1.5 s.
    d.entry->seconds = 1.2f;
    auto& boss = d.Spawn();
    // The player stays inside the cone, 5.5 from its apex, for the whole breath, so the number of
    // hits equals the number of puffs.
    d.scene.PlaceLocalPlayer({0.5f, 64.0f, 4.0f});
    StartAttack(d.scene, boss, 0, kCausticAsh, 0.3f);
    const Vector3 target{0.5f, 64.0f, 8.0f};
    StepUntilStep(d.scene, boss, target, 1);
    StepUntilStep(d.scene, boss, target, 2);
    // Puffs at the breath's start, 0.5 s and 1.0 s in.
    EXPECT_EQ(d.scene.creatures.playerHits.size(), 3u);
}

}  // namespace
