/*
 * Runs the attacks of two volcanic bosses step by step and checks whom they hit, how long their
 * steps last and whether the boss moves. A test tunes the single entry of a Volcanic fixture,
 * spawns the boss and places the players, and only then calls StartAttack; StepUntilStep carries
 * the attack on to the step by which the outcome is settled. Hits on the local and the remote
 * players gather in one list. The local player has index 0 and the remote ones follow in the order
 * they were added, which the checkerboard test depends on.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bosses/ground/kind_boss_scene.h"
#include "bosses/ground/volcanic_boss_steps.h"
#include "bosses/scripts/one_move_boss.h"
#include "bosses/scripts/script_steps.h"

namespace {

using bosses_testing::AheadOfBoss;
using bosses_testing::KindBossScene;
using bosses_testing::LogLinesWith;
using bosses_testing::kBossAt;
using bosses_testing::kStep;
using creatures::Creature;
using scripts_testing::StartAttack;
using scripts_testing::StepAttack;
using scripts_testing::StepUntilEnd;
using scripts_testing::StepUntilStep;

constexpr std::uint8_t kAnkhor = 25;
constexpr std::uint8_t kBehemoth = 26;
constexpr std::uint8_t kMagmaFists = 140;
constexpr std::uint8_t kHeartbeat = 141;
constexpr std::uint8_t kBasaltRise = 142;
constexpr std::uint8_t kLavaFissures = 143;
constexpr std::uint8_t kMagmaCharge = 144;
constexpr std::uint8_t kVoidGrasp = 145;
constexpr std::uint8_t kAntimatter = 146;
constexpr std::uint8_t kTearArena = 147;
// Parks a player out of reach of the attacks, so that it adds no hit to the counts.
const Vector3 kFarAway{400.0f, 64.0f, 400.0f};

// A volcanic boss of one move at size scale 1 on the test floor.
struct Volcanic {
    KindBossScene g;
    game::BossAttack* entry = nullptr;

    Volcanic(const std::string& id, std::uint8_t kind, std::uint8_t move) : g(id, kind)
    {
        // Keeps the address of the added entry, so a test can tune that entry itself before the
        // boss spawns.
        entry = &g.Add(move);
        entry->windup = 0.3f;
    }
    Creature& Spawn()
    {
        Creature& boss = g.Spawn();
        // Written after the spawn, so it replaces whatever size the boss was given and the
        // distances in the tests hold unscaled.
        boss.scale = 1.0f;
        return boss;
    }
    // The live list, which keeps growing while an attack runs: a count includes the hits of
    // earlier steps.
    std::vector<creatures::PlayerHitEvent>& Hits() { return g.scene.creatures.playerHits; }
};

TEST(MagmaFists, TheLavaWaveRunsOverTheArcInFrontAndStopsAtWalls)
{
    struct Case {
        const char* what;
        Vector3 player;
        bool wall;  // a wall 7 blocks ahead
        bool hit;
    };
    // The 90 degree arc reaches 45 degrees to each side. The 10 block cases lie within the radius
    // of 15, so only direction, wall or height can spare those players.
    const Case cases[] = {
        {"ahead inside the arc", AheadOfBoss(10.0f), false, true},
        {"at the boss's feet: counts as on the start ring", AheadOfBoss(1.0f), false, true},
        {"behind the boss, out of the arc", AheadOfBoss(-10.0f), false, false},
        {"ahead, beyond a wall", AheadOfBoss(10.0f), true, false},
        {"ahead, 3 blocks up", AheadOfBoss(10.0f, 3.0f), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new fixture for each case, so neither the wall nor the hits of one case reach the
        // next.
        Volcanic v("ankhor_puños", kAnkhor, kMagmaFists);
        v.entry->angle = 90.0f;
        v.entry->radius = 15.0f;
        v.entry->seconds = 1.0f;
        v.entry->push = 6.0f;
        Creature& boss = v.Spawn();
        if (c.wall) {
            for (std::int32_t x = -6; x <= 6; ++x) {
                for (std::int32_t y = 64; y <= 66; ++y) v.g.scene.Put(x, y, 7, blocks::kStone);
            }
        }
        v.g.scene.PlaceLocalPlayer(c.player);
        StartAttack(v.g.scene, boss, 0, kMagmaFists, 0.2f);
        StepUntilStep(v.g.scene, boss, AheadOfBoss(10.0f), 2);
        ASSERT_EQ(v.Hits().size(), c.hit ? 1u : 0u);
        if (c.hit) {
            EXPECT_EQ(v.Hits()[0].sideEffect, 47);
            EXPECT_FLOAT_EQ(v.Hits()[0].sideEffectSeconds, 6.0f);
        }
    }
}

TEST(Heartbeat, TheMagmaWaveCatchesEachPlayerOnTheGroundInItsReachOnce)
{
    Volcanic v("ankhor_latido", kAnkhor, kHeartbeat);
    v.entry->radius = 12.0f;
    v.entry->seconds = 1.0f;
    Creature& boss = v.Spawn();
    v.g.scene.PlaceLocalPlayer(AheadOfBoss(8.0f));
    // Off to the side of the boss, where a frontal arc would miss: the heartbeat's wave runs all
    // the way round.
    v.g.scene.AddRemotePlayer(kBossAt + Vector3{-10.0f, 0.0f, 0.0f});
    v.g.scene.AddRemotePlayer(AheadOfBoss(-20.0f));  // beyond the wave's radius
    StartAttack(v.g.scene, boss, 0, kHeartbeat, 0.2f);
    StepUntilStep(v.g.scene, boss, AheadOfBoss(8.0f), 1);
    EXPECT_FLOAT_EQ(boss.attackDuration, 1.3f) << "the wave's travel and 0.3 s more";
    StepUntilStep(v.g.scene, boss, AheadOfBoss(8.0f), 2);
    // Two players are in reach and two hits are found, so the wave passing over a player does not
    // hit it again.
    ASSERT_EQ(v.Hits().size(), 2u);
    for (const creatures::PlayerHitEvent& hit : v.Hits()) EXPECT_EQ(hit.sideEffect, 48);
}

TEST(BasaltRise, OpensACrackUnderTheTargetEveryGapUpToTheCount)
{
    struct Case {
        std::uint32_t count;
        float seconds;
        std::vector<float> at;  // step-1 times of the cracks after the first
    };
    // The gap is at least 0.5 s, so 0.2 gives cracks at 0.5, 1.0 and so on. The count is held to
    // 6: asking for 9 gives the opening crack and five more.
    const Case cases[] = {
        {1, 1.0f, {}},
        {6, 0.2f, {0.5f, 1.0f, 1.5f, 2.0f, 2.5f}},
        {9, 0.8f, {0.8f, 1.6f, 2.4f, 3.2f, 4.0f}},
    };
    for (const Case& c : cases) {
        Volcanic v("ankhor_basalto", kAnkhor, kBasaltRise);
        v.entry->count = c.count;
        v.entry->seconds = c.seconds;
        v.entry->delay = 0.5f;
        Creature& boss = v.Spawn();
        Vector3 target = AheadOfBoss(6.0f);
        v.g.scene.PlaceLocalPlayer(target);
        StartAttack(v.g.scene, boss, 0, kBasaltRise, 0.2f);
        StepUntilStep(v.g.scene, boss, target, 1);
        // The first crack opens on entering step 1, before the loop below starts to record times.
        ASSERT_EQ(boss.boss.attackCount, 1);
        EXPECT_NEAR(boss.leapTarget.z, target.z, 1e-4f);
        std::vector<float> at;
        while (boss.attackId != 0 && boss.attackStep == 1) {
            // Moved before the step is taken, so the mark must match this very position and not
            // the one of the previous step.
            target.x += 0.05f;  // each crack opens where the target is then
            const std::uint8_t before = boss.boss.attackCount;
            StepAttack(v.g.scene, boss, target);
            // The counter grows when a crack opens, which makes it the signal for reading the time
            // and the mark.
            if (boss.boss.attackCount != before) {
                at.push_back(boss.attackElapsed);
                EXPECT_NEAR(boss.leapTarget.x, target.x, 1e-4f);
            }
        }
        ASSERT_EQ(at.size(), c.at.size()) << "count " << c.count;
        // A crack can open only on a whole step, so it may come up to one step late; the extra
        // hundredth absorbs rounding.
        for (std::size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], c.at[i], kStep * 1.01f);
        EXPECT_EQ(boss.attackAnimating, 0);
    }
}

TEST(LavaFissures, TimesTheFissuresByTheirSeconds)
{
    struct Case {
        float seconds;
        float length;
    };
    // The seconds are held between 1 and 6.3: 0.2 is raised, 3 passes unchanged and 9 is cut.
    const Case cases[] = {{0.2f, 1.0f}, {3.0f, 3.0f}, {9.0f, 6.3f}};
    for (const Case& c : cases) {
        Volcanic v("ankhor_fisuras", kAnkhor, kLavaFissures);
        v.entry->seconds = c.seconds;
        Creature& boss = v.Spawn();
        v.g.scene.PlaceLocalPlayer(kFarAway);
        StartAttack(v.g.scene, boss, 0, kLavaFissures, 0.1f);
        StepUntilStep(v.g.scene, boss, kFarAway, 1);
        EXPECT_FLOAT_EQ(boss.attackDuration, c.length);
    }
}

TEST(MagmaCharge, RunsEachPlayerOverOnceAndSkidsToAStop)
{
    Volcanic v("behemoth_carga", kBehemoth, kMagmaCharge);
    v.entry->speed = 2.0f;
    v.entry->max = 12.0f;
    v.entry->recover = 1.0f;
    Creature& boss = v.Spawn();
    const Vector3 target = AheadOfBoss(5.0f);
    v.g.scene.PlaceLocalPlayer(target);
    // Within the 12 block run but 6 blocks up, so only its height keeps it from being hit.
    v.g.scene.AddRemotePlayer(AheadOfBoss(8.0f, 6.0f));  // above the reach
    StartAttack(v.g.scene, boss, 0, kMagmaCharge, 0.3f);
    StepUntilStep(v.g.scene, boss, target, 2);
    ASSERT_EQ(v.Hits().size(), 1u);
    EXPECT_EQ(v.Hits()[0].sideEffect, 49);
    ASSERT_EQ(boss.attackStep, 2);
    std::vector<std::uint8_t> moving;
    while (boss.attackId != 0) {
        StepAttack(v.g.scene, boss, target);
        moving.push_back(boss.moving);
    }
    // Guards the reads below: front() and the index size - 3 need a filled list.
    ASSERT_GT(moving.size(), 50u);
    EXPECT_EQ(moving.front(), 1) << "it slides on after the charge";
    // The last entry comes from the call that ended the attack, so the check looks two entries
    // earlier, while the skid is still running.
    EXPECT_EQ(moving[moving.size() - 3], 0) << "and stops once the skid has slowed";
}

TEST(VoidGrasp, TheCoreBitesAPlayerBesideItOnceASecondFromTheStart)
{
    Volcanic v("behemoth_vacio", kBehemoth, kVoidGrasp);
    // The extra 0.2 s keeps the bite at 3 s clear of the end of the step, so the count of four
    // does not hang on rounding.
    v.entry->seconds = 3.2f;
    v.entry->radius = 20.0f;
    Creature& boss = v.Spawn();
    const Vector3 beside = AheadOfBoss(1.0f);
    v.g.scene.PlaceLocalPlayer(beside);
    // Inside the entry's radius of 20 and still not bitten: that radius is not the reach of the
    // bite.
    v.g.scene.AddRemotePlayer(AheadOfBoss(9.0f));  // out of the core's bite
    StartAttack(v.g.scene, boss, 0, kVoidGrasp, 0.2f);
    StepUntilStep(v.g.scene, boss, beside, 1);
    StepAttack(v.g.scene, boss, beside);
    ASSERT_EQ(v.Hits().size(), 1u) << "the first bite comes at once";
    EXPECT_EQ(v.Hits()[0].sideEffect, 50);
    EXPECT_FLOAT_EQ(v.Hits()[0].sideEffectSeconds, 1.5f);
    StepUntilStep(v.g.scene, boss, beside, 2);
    EXPECT_EQ(v.Hits().size(), 4u) << "at 0, 1, 2 and 3 s of the 3.2 s grasp";
}

TEST(Antimatter, CellsAreCentredOnTheBoardAndTheCentreCellIsColourZero)
{
    struct Case {
        float dx;
        float dz;
        unsigned colour;
    };
    // With cells of 4 the centre one spans -2 to 2, so 1.9 is still colour 0 and 2.1 is colour 1.
    // One cell over in both x and z makes two changes, back to 0, as does -8 in x. At -2.1 the
    // cell index must round down: rounding toward zero would stretch the centre cell.
    const Case cases[] = {
        {0.0f, 0.0f, 0}, {1.9f, 0.0f, 0}, {2.1f, 0.0f, 1},  {4.0f, 0.0f, 1},
        {4.0f, 4.0f, 0}, {-4.0f, 0.0f, 1}, {-2.1f, 0.0f, 1}, {-8.0f, 0.0f, 0}, {0.0f, -4.0f, 1},
    };
    // Away from the origin, so a board laid out on world coordinates would fail.
    const Vector3 centre{10.0f, 64.0f, -3.0f};
    for (const Case& c : cases) {
        EXPECT_EQ(game::CheckerColour(centre, centre + Vector3{c.dx, 0.0f, c.dz}, 4.0f), c.colour)
            << c.dx << ", " << c.dz;
    }
}

// With one bit per player and colour (j + 8 × colour) the tenth player's colour-0 hit hid the
// second player's colour-1 hole: every colour now keeps a mask of its own.
TEST(Antimatter, EveryPlayerIsHitOncePerColourWhateverItsIndex)
{
    Volcanic v("behemoth_damero", kBehemoth, kAntimatter);
    v.entry->pool = 4.0f;
    v.entry->radius = 20.0f;
    v.entry->seconds = 1.0f;
    Creature& boss = v.Spawn();
    boss.leapTarget = kBossAt;
    v.g.scene.PlaceLocalPlayer(kFarAway);
    const Vector3 colourZero = kBossAt + Vector3{-8.0f, 0.0f, 0.0f};
    const Vector3 colourOne = kBossAt + Vector3{4.0f, 0.0f, 0.0f};
    v.g.scene.AddRemotePlayer(colourZero);  // index 1: crosses to a colour-1 cell
    // These seven take indexes 2 to 8 so that the next player gets 9, the index where 9 + 8 × 0
    // equals 1 + 8 × 1.
    for (int i = 2; i <= 8; ++i) v.g.scene.AddRemotePlayer(kFarAway);
    v.g.scene.AddRemotePlayer(kBossAt);  // index 9: stands still on the centre cell
    StartAttack(v.g.scene, boss, 0, kAntimatter, 0.2f);
    StepUntilStep(v.g.scene, boss, kFarAway, 1);
    StepUntilStep(v.g.scene, boss, kFarAway, 2);
    ASSERT_EQ(v.Hits().size(), 2u) << "both players on colour 0 when its holes open";
    // Element 0 of the remote list is player index 1. It must cross after the colour-0 holes have
    // hit it and before those of colour 1 open at step 3.
    v.g.scene.creatures.remotePlayers[0] = colourOne;
    StepUntilStep(v.g.scene, boss, kFarAway, 3);
    // One new hit only: the player on the centre cell stays on colour 0 and is not hit a second
    // time.
    ASSERT_EQ(v.Hits().size(), 3u);
    // The centre cell is 4 blocks away, so a tolerance of 1 still tells which player was hit.
    EXPECT_NEAR(v.Hits()[2].point.x, colourOne.x, 1.0f);
    EXPECT_EQ(v.Hits()[2].sideEffect, 51);
    EXPECT_FLOAT_EQ(v.Hits()[2].sideEffectSeconds, 3.0f);
}

TEST(TearArena, CloseToTheTargetItStandsButStillRunsPlayersOver)
{
    struct Case {
        const char* what;
        float target;
        bool runs;
    };
    const Case cases[] = {{"a target 2 blocks ahead", 2.0f, false}, {"a target 12 ahead", 12.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Volcanic v("behemoth_arena", kBehemoth, kTearArena);
        v.entry->speed = 1.0f;
        v.entry->seconds = 1.0f;
        Creature& boss = v.Spawn();
        const Vector3 target = AheadOfBoss(c.target);
        v.g.scene.PlaceLocalPlayer(target);
        StartAttack(v.g.scene, boss, 0, kTearArena, 0.1f);
        StepUntilStep(v.g.scene, boss, target, 1);
        // One step beyond the change lets step 1 act once before moving is read.
        StepAttack(v.g.scene, boss, target);
        EXPECT_EQ(boss.moving, c.runs ? 1 : 0);
        StepUntilStep(v.g.scene, boss, target, 2);
        // The near player is hit once although it stays in reach for the whole second; the far one
        // is not reached before the step ends.
        EXPECT_EQ(v.Hits().size(), c.runs ? 0u : 1u) << "the player stands within the charge's reach only up close";
    }
}

}  // namespace
