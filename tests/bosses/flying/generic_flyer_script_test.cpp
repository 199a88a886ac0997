/*
 * Flies a winged boss step by step against placed players and checks which attacks start, whom
 * they hit and where the boss ends up. Roc owns a scene and one species whose entry 0 is a soar;
 * the tests append further entries, add the boss as creature 0 and place the players. From there a
 * test either lets the boss pick its own attacks or uses Run to drop it into the middle of one.
 * Results are read back from the scene's shared creature state: attack id and step, cooldowns,
 * strike age and the queued player hits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

#include "bosses/flying/flying_boss_moves.h"
#include "bosses/flying/flying_boss_scene.h"

namespace {

using creatures::Creature;
using flying_testing::FlyingScene;
using flying_testing::kFloor;
namespace moves = game::flyer_moves;

// The same length Step uses when no dt is given, so the clocks the tests add up by hand keep pace
// with the boss's own.
constexpr float kDt = bosses_testing::kStep;
constexpr std::uint8_t kGrabStatus = 10;
constexpr std::uint8_t kDiveStatus = 11;
// Sixteen blocks over the floor and 8 blocks along x from kPlayerAt, so the boss does not start
// right above him.
const Vector3 kBossAt{0.5f, 80.0f, 0.5f};
const Vector3 kPlayerAt{8.5f, 64.0f, 0.5f};

// Leaves y out, because strike marks and players are compared on the ground plane.
float Across(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// A storm flyer of the test: a soar of 10 blocks round the player, 8 to 12 above him, for 2 s,
// and the entries a test adds.
struct Roc {
    FlyingScene scene;
    // Points at the species NewFlyer returned. A copied Roc would go on pointing at the first
    // one's species, so pass it by reference.
    game::CreatureSpecies* species = nullptr;

    Roc()
    {
        species = &scene.NewFlyer("roc_de_prueba");
        // The soar takes slot 0, so the first entry a test adds is slot 1. That is the slot the
        // tests hand to Run and the index they use in attackCooldowns.
        game::BossAttack& soar = FlyingScene::AddAttack(*species, moves::kSoar);
        soar.radius = 10.0f;
        soar.min = 8.0f;
        soar.max = 12.0f;
        soar.seconds = 2.0f;
    }

    game::BossAttack& Add(std::uint8_t move) { return FlyingScene::AddAttack(*species, move); }
    Creature& Boss() { return scene.Boss(0); }

    // Steps for the seconds, noting each attack that starts.
    std::vector<std::uint8_t> Fly(float seconds)
    {
        std::vector<std::uint8_t> started;
        // Starting from the current attack keeps one that is already running out of the list. Two
        // attacks with the same id count separately only if a step with another id, or 0, lies
        // between them.
        std::uint8_t last = Boss().attackId;
        for (float t = 0.0f; t < seconds; t += kDt) {
            scene.Step(Boss());
            if (Boss().attackId != last && Boss().attackId != 0) started.push_back(Boss().attackId);
            last = Boss().attackId;
        }
        return started;
    }
};

int Count(const std::vector<std::uint8_t>& moves, std::uint8_t move)
{
    int n = 0;
    for (const std::uint8_t m : moves) n += m == move ? 1 : 0;
    return n;
}

TEST(GenericFlyer, ADiveHitsOnlyOneOfThePlayersUnderIt)
{
    struct Case {
        const char* name;
        Vector3 local;
        Vector3 remote;
        float hitX;  // the feet x of the player hit
    };
    const Case cases[] = {
        {"both under the dive", {0.5f, 64.0f, 0.5f}, {0.9f, 64.0f, 0.5f}, 0.5f},
        {"only the second under it", {30.5f, 64.0f, 0.5f}, {0.9f, 64.0f, 0.5f}, 0.9f},
    };
    for (const Case& c : cases) {
        Roc roc;
        game::BossAttack& dive = roc.Add(moves::kDive);
        dive.damage = 2.0f;
        dive.speed = 2.5f;
        roc.scene.AddFlyer(0, {0.5f, 72.0f, 0.5f});
        roc.scene.PlaceLocalPlayer(c.local);
        roc.scene.AddRemotePlayer(c.remote);
        Creature& boss = roc.Boss();
        // Run sets the slot, id, step and clock but no anchor, so the dive's point is given here:
        // the floor right under the boss.
        boss.boss.flying.anchorPoint = {0.5f, 64.0f, 0.5f};
        FlyingScene::Run(boss, 1, moves::kDive, 2, 2.5f);
        // The cap of 600 steps, 10 s, makes a dive that never ends fail the checks below instead
        // of hanging the test.
        for (int i = 0; i < 600 && boss.attackId == moves::kDive; ++i) roc.scene.Step(boss);
        ASSERT_EQ(roc.scene.creatures.playerHits.size(), 1u) << c.name;
        const creatures::PlayerHitEvent& hit = roc.scene.creatures.playerHits[0];
        EXPECT_EQ(hit.sideEffect, kDiveStatus) << c.name;
        // The entry's damage multiplies the species' own hit: 2.0 gives 20 here, and 0.5 gives 5
        // in the grab test, so the base is 10.
        EXPECT_FLOAT_EQ(hit.damage, 20.0f) << c.name;
        EXPECT_EQ(hit.attacker, boss.id) << c.name;
        EXPECT_LT(std::fabs(hit.point.x - c.hitX), std::fabs(hit.point.x - (c.hitX == 0.5f ? 30.5f : 0.5f)))
            << c.name;
        EXPECT_GE(boss.position.y, kFloor + 0.5f - 1e-4f) << c.name;
    }
}

TEST(GenericFlyer, AfterASoarItDivesOnThePlayerOnceAndClimbsAwayToSoarAgain)
{
    Roc roc;
    roc.Add(moves::kDive).cooldown = 6.0f;
    roc.scene.AddFlyer(0, kBossAt);
    roc.scene.PlaceLocalPlayer(kPlayerAt);
    const std::vector<std::uint8_t> started = roc.Fly(16.0f);
    // Must stay an ASSERT: the next lines index the first three starts.
    ASSERT_GE(started.size(), 3u);
    EXPECT_EQ(started[0], moves::kSoar);
    EXPECT_EQ(started[1], moves::kDive);
    EXPECT_EQ(started[2], moves::kSoar);
    EXPECT_GE(Count(started, moves::kDive), 1);
    // A dive may miss, but it may not hit twice, so the hits cannot outnumber the dives started.
    EXPECT_LE(roc.scene.creatures.playerHits.size(), static_cast<std::size_t>(Count(started, moves::kDive)));
    ASSERT_FALSE(roc.scene.creatures.playerHits.empty()) << "the dive reaches the standing player";
    EXPECT_EQ(roc.scene.creatures.playerHits[0].sideEffect, kDiveStatus);
}

TEST(GenericFlyer, APlayerUnderARoofIsNeverDivedGrabbedOrBlownAt)
{
    Roc roc;
    roc.Add(moves::kDive);
    roc.Add(moves::kGrab);
    roc.Add(moves::kGale);
    // A slab one block thick, 4 blocks over the player's feet and reaching 6 blocks to each side
    // of his cell. The boss starts above it and outside its edge.
    roc.scene.Fill(2, 68, -6, 14, 68, 6, blocks::kStone);
    roc.scene.AddFlyer(0, kBossAt);
    roc.scene.PlaceLocalPlayer(kPlayerAt);
    const std::vector<std::uint8_t> started = roc.Fly(20.0f);
    // Shows the boss kept choosing attacks. Without this, a boss stuck in one state would also
    // pass the zero count below.
    EXPECT_GE(Count(started, moves::kSoar), 5);
    EXPECT_EQ(Count(started, moves::kDive) + Count(started, moves::kGrab) + Count(started, moves::kGale), 0);
}

struct Bolt {
    float x;
    float z;
    float time;
    // Read after the step that marked the bolt, so the last bolt already carries the step that
    // follows the bolts' own.
    std::uint8_t stepAfter;
};

// One lightning attack of a fresh boss from its wind-up to its end: every bolt marked.
std::vector<Bolt> LightningBolts(Roc& roc, std::uint32_t seed)
{
    // Emptying the list makes the new boss creature 0 again, while the species and the players
    // stay from run to run.
    roc.scene.creatures.creatures.clear();
    roc.scene.creatures.seed = seed;
    roc.scene.AddFlyer(0, kBossAt);
    Creature& boss = roc.Boss();
    // An age of 0 is what the loop reads as a bolt just marked, so the fresh boss starts from
    // another value.
    boss.boss.flying.strikeAge = 1.0f;
    FlyingScene::Run(boss, 1, moves::kLightning, 0, 0.2f);
    std::vector<Bolt> bolts;
    float t = 0.0f;
    for (int i = 0; i < 900 && boss.attackId == moves::kLightning; ++i) {
        roc.scene.Step(boss);
        t += kDt;
        // The mark's place is copied in the same step, before the next bolt can move leapTarget.
        if (boss.boss.flying.strikeAge == 0.0f) bolts.push_back({boss.leapTarget.x, boss.leapTarget.z, t, boss.attackStep});
    }
    return bolts;
}

TEST(GenericFlyer, LightningDropsCountBoltsOrOneOrTwoMoreApartAndAroundThePlayer)
{
    struct Case {
        std::uint32_t count;
        std::set<std::size_t> allowed;
    };
    // The number of bolts varies with the seed: an entry count of 1 may give 1 or 2, and 12 may
    // give 11 or 12.
    for (const Case& c : {Case{1, {1, 2}}, Case{12, {11, 12}}}) {
        Roc roc;
        game::BossAttack& lightning = roc.Add(moves::kLightning);
        lightning.count = c.count;
        lightning.windup = 0.2f;
        roc.scene.PlaceLocalPlayer(kPlayerAt);
        std::set<std::size_t> seen;
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            // The product wraps modulo 2^32. The factor is odd, so the 40 seeds stay distinct.
            const std::vector<Bolt> bolts = LightningBolts(roc, seed * 2654435761u);
            seen.insert(bolts.size());
            ASSERT_FALSE(bolts.empty());
            EXPECT_NEAR(Across({bolts[0].x, 0.0f, bolts[0].z}, kPlayerAt), 0.0f, 1e-4f) << "the first on him";
            for (std::size_t i = 1; i < bolts.size(); ++i) {
                const float off = Across({bolts[i].x, 0.0f, bolts[i].z}, kPlayerAt);
                // Bolts after the first fall in a ring 3 to 10 blocks from the player and at least
                // 0.4 s apart; the small margins absorb float rounding.
                EXPECT_GE(off, 3.0f - 1e-3f);
                EXPECT_LE(off, 10.0f + 1e-3f);
                EXPECT_GE(bolts[i].time - bolts[i - 1].time, 0.4f - 1e-3f);
            }
            EXPECT_EQ(bolts.back().stepAfter, 2) << "the last bolt ends the bolts' step at once";
        }
        for (const std::size_t n : seen) EXPECT_TRUE(c.allowed.count(n) == 1) << c.count << " gave " << n;
        // Equality also demands that both allowed numbers turn up within the 40 seeds, which the
        // loop above does not check.
        EXPECT_EQ(seen, c.allowed) << c.count;
    }
}

TEST(GenericFlyer, AGrabCarriesWhomItCatchesAndReleasesAfterNinetyHundredthsWhenItCatchesNobody)
{
    struct Case {
        const char* name;
        Vector3 player;
        bool caught;
    };
    const Case cases[] = {
        {"a player right under the swoop", {0.5f, 64.0f, 0.5f}, true},
        {"nobody near", {30.5f, 64.0f, 0.5f}, false},
    };
    for (const Case& c : cases) {
        Roc roc;
        game::BossAttack& grab = roc.Add(moves::kGrab);
        grab.seconds = 1.5f;
        grab.damage = 0.5f;
        roc.scene.AddFlyer(0, {0.5f, 67.0f, 0.5f});
        roc.scene.PlaceLocalPlayer(c.player);
        Creature& boss = roc.Boss();
        // Starts in step 1, the swoop, 3 blocks over the floor and with 0.1 s on its clock, so the
        // catch is decided within a few steps.
        FlyingScene::Run(boss, 1, moves::kGrab, 1, 0.1f);
        int steps = 0;
        while (boss.attackStep == 1 && steps < 60) {
            roc.scene.Step(boss);
            ++steps;
        }
        ASSERT_EQ(roc.scene.creatures.playerHits.size(), c.caught ? 1u : 0u) << c.name;
        // A catch leads to step 2, which lasts the entry's 1.5 s; a miss skips to step 3, the
        // release, with a fixed 0.9 s.
        EXPECT_EQ(boss.attackStep, c.caught ? 2 : 3) << c.name;
        EXPECT_FLOAT_EQ(boss.attackDuration, c.caught ? 1.5f : 0.9f) << c.name;
        EXPECT_FLOAT_EQ(boss.boss.flying.anchorPoint.y, boss.position.y) << c.name;
        if (c.caught) {
            const creatures::PlayerHitEvent& hit = roc.scene.creatures.playerHits[0];
            EXPECT_EQ(hit.sideEffect, kGrabStatus);
            // The status outlasts the 1.5 s carry by 0.3 s.
            EXPECT_FLOAT_EQ(hit.sideEffectSeconds, 1.8f);
            EXPECT_FLOAT_EQ(hit.damage, 5.0f);
            continue;
        }
        int releaseSteps = 0;
        while (boss.attackId == moves::kGrab && releaseSteps < 200) {
            roc.scene.Step(boss);
            ++releaseSteps;
        }
        // The clock runs in whole steps, so the end may fall a step away from 0.9 s.
        EXPECT_NEAR(releaseSteps * kDt, 0.9f, 1.5f * kDt) << c.name;
    }
}

TEST(GenericFlyer, AwayFromTheFightItRestsOnAPerchNearHomeAndTakesOffWhenAPlayerComes)
{
    Roc roc;
    game::BossAttack& perch = roc.Add(moves::kPerch);
    perch.radius = 20.0f;
    perch.seconds = 6.0f;
    roc.scene.Fill(-20, 64, 5, 20, 71, 20, blocks::kStone);  // a ridge to perch on, its top at 72
    Creature& boss = roc.scene.AddFlyer(0, kBossAt);
    // AddFlyer leaves the alert timer running; clearing it takes the boss out of the fight, which
    // the idle perch needs.
    boss.chaseTimer = 0.0f;
    roc.scene.PlaceLocalPlayer({0.5f, 64.0f, -20.5f});
    EXPECT_TRUE(roc.scene.Step(boss));
    EXPECT_EQ(boss.attackId, moves::kPerch);
    EXPECT_EQ(boss.boss.attackFlag, 1) << "an idle perch";
    const Vector3 anchor = boss.boss.flying.anchorPoint;
    EXPECT_FLOAT_EQ(anchor.y, 72.0f);
    // 45 s at 60 steps a second, far past the entry's 6 s: an idle perch does not end by its own
    // clock.
    for (int i = 0; i < 60 * 45; ++i) EXPECT_TRUE(roc.scene.Step(boss));
    EXPECT_EQ(boss.attackId, moves::kPerch);
    EXPECT_EQ(boss.attackStep, 1) << "still sitting after 45 s with nobody near";
    EXPECT_FLOAT_EQ((boss.position - anchor).Length(), 0.0f);

    // The alert timer alone stands for the player's coming; he is not moved.
    boss.chaseTimer = 1000.0f;
    roc.scene.Step(boss);
    EXPECT_EQ(boss.attackStep, 2) << "alert";
    EXPECT_EQ(boss.boss.attackFlag, 0);
    // The boss is still in the perch when Fly begins, so the perch is not counted and the soar
    // must be the single start.
    const std::vector<std::uint8_t> started = roc.Fly(2.5f);
    EXPECT_EQ(started.size(), 1u);
    if (!started.empty()) {
        EXPECT_EQ(started[0], moves::kSoar) << "took off and soars";
    }
    EXPECT_GT(boss.position.y, anchor.y + 3.0f);
}

TEST(GenericFlyer, TheTempestStartsOnceAndItsBoltsKeepFallingRoundThePlayer)
{
    Roc roc;
    game::BossAttack& tempest = roc.Add(moves::kTempest);
    tempest.windup = 1.0f;
    tempest.seconds = 1.5f;
    tempest.radius = 8.0f;
    roc.scene.AddFlyer(0, kBossAt);
    roc.scene.PlaceLocalPlayer(kPlayerAt);
    Creature& boss = roc.Boss();
    std::vector<std::uint8_t> started;
    std::vector<float> marks;
    std::uint8_t last = 0;
    float tempestOver = -1.0f;
    for (float t = 0.0f; t < 30.0f; t += kDt) {
        roc.scene.Step(boss);
        if (boss.attackId != last && boss.attackId != 0) started.push_back(boss.attackId);
        // Notes the step on which the tempest gives way to something else; it stays at -1 if that
        // never happens, and the ASSERT below catches it.
        if (last == moves::kTempest && boss.attackId != moves::kTempest) tempestOver = t;
        last = boss.attackId;
        if (boss.boss.flying.strikeAge == 0.0f) {
            marks.push_back(t);
            EXPECT_LE(Across(boss.leapTarget, kPlayerAt), 8.0f + 1e-3f);
        }
    }
    ASSERT_FALSE(started.empty());
    EXPECT_EQ(started[0], moves::kTempest);
    EXPECT_EQ(Count(started, moves::kTempest), 1);
    EXPECT_GE(Count(started, moves::kSoar), 5);
    ASSERT_GT(tempestOver, 0.0f);
    int after = 0;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        after += marks[i] > tempestOver ? 1 : 0;
        if (i > 0) {
            EXPECT_GE(marks[i] - marks[i - 1], 0.45f);
        }
    }
    // 27 s at one bolt each 1.5 s would be 18, so 12 leaves room for longer gaps.
    EXPECT_GE(after, 12) << "about one bolt each 1.5 s over the 27 s left";
}

// Runs in the child process of the test below, where a failed EXPECT would not reach the parent,
// so the outcome travels as an exit code: 0 when the second attack is the dive.
int ForcedDiveIgnoresItsCooldown()
{
    Roc roc;
    roc.Add(moves::kDive).cooldown = 1000.0f;
    roc.Add(moves::kGrab);
    roc.scene.AddFlyer(0, kBossAt);
    roc.scene.PlaceLocalPlayer(kPlayerAt);
    // Slot 1 is the dive. Its 500 s could not run out within the 6 s flown, and the grab has no
    // cooldown set, so a dive here has to come from the forced move.
    roc.Boss().boss.attackCooldowns[1] = 500.0f;
    const std::vector<std::uint8_t> started = roc.Fly(6.0f);
    int wrong = 0;
    if (started.size() < 2 || started[1] != moves::kDive) wrong |= 1;
    return wrong;
}

TEST(GenericFlyerForcedMove, AForcedDiveStartsAfterTheSoarThoughItCoolsDown)
{
    // This style runs the test program anew for the child instead of only forking, so nothing
    // earlier tests left in memory carries over. The variable is set in the child alone and does
    // not reach other tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("VELK_SONDA_JEFE_GOLPE", "dive", 1);
            std::exit(ForcedDiveIgnoresItsCooldown());
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
