// The golem of origin's attacks: how many fist waves run and how long they last, the crushed
// players the waves leave alone, the remake's heal, the order of the elements, and the golden
// ring the golem walks behind.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bosses/scripts/one_move_boss.h"
#include "bosses/scripts/probe_lines.h"
#include "bosses/scripts/script_steps.h"

namespace {

using scripts_testing::kBossFeet;
using scripts_testing::LogHas;
using scripts_testing::OneMoveBoss;
using scripts_testing::StartAttack;
using scripts_testing::StepAttack;
using scripts_testing::StepUntilEnd;
using scripts_testing::StepUntilStep;

constexpr std::uint8_t kOriginFists = 157;
constexpr std::uint8_t kRemake = 158;
constexpr std::uint8_t kElementShift = 159;
constexpr std::uint8_t kAlphaStone = 160;

constexpr float kVoxel = 0.25f;  // with the boss's scale, a voxel unit u of scale × 0.25

// Counts the recent log lines that name this boss and contain the text. The id must be followed by
// a space or a colon, so an id that merely begins the same way is not counted: "golem_piedra_1"
// does not match a line about "golem_piedra_10". Lines from earlier cases can still be in the log,
// so each boss needs an id of its own before a test can ask for exactly one line.
std::size_t BossLines(const std::string& boss, const std::string& text)
{
    std::size_t n = 0;
    for (const std::string& line : GetRecentLogLines()) {
        const bool ofBoss = line.find("SONDA jefe: " + boss + " ") != std::string::npos ||
                            line.find("SONDA jefe: " + boss + ":") != std::string::npos;
        n += ofBoss && line.find(text) != std::string::npos;
    }
    return n;
}

// The voxel size goes into the species before Spawn, and boss is filled in last, from what Spawn
// returns. The health is what the golem starts with, not its maximum: the remake cases start at
// 200 and gain 40, a tenth of 400. The entry may still be tuned after construction, as long as
// that happens before StartAttack.
struct Golem {
    OneMoveBoss d;
    creatures::Creature* boss = nullptr;

    Golem(const std::string& id, std::uint8_t move, float health = 400.0f) : d(id, move)
    {
        d.species->voxelSize = kVoxel;
        boss = &d.Spawn(health);
    }
    float Unit() const { return boss->scale * kVoxel; }
    const std::vector<creatures::PlayerHitEvent>& Hits() const { return d.scene.creatures.playerHits; }
};

TEST(OriginFistsScript, CountSetsTheWavesAndTheirStep)
{
    struct Case {
        std::uint32_t count;
        float delay;
        std::uint32_t waves;
        float gap;
    };
    const Case cases[] = {{1, 0.6f, 1, 0.6f}, {2, 0.6f, 2, 0.6f}, {5, 0.2f, 3, 0.3f}, {0, 0.5f, 1, 0.5f}};
    for (const Case& c : cases) {
        // The loop variable is a reference into the array, so the pointer difference is the index
        // of the case; a copy would break it.
        const std::string id = "golem_puños_" + std::to_string(&c - cases);
        Golem g(id, kOriginFists);
        g.d.entry->count = c.count;
        g.d.entry->delay = c.delay;
        g.d.entry->seconds = 1.0f;
        g.d.entry->radius = 12.0f;
        g.d.scene.PlaceLocalPlayer({40.5f, 64.0f, 40.5f});
        StartAttack(g.d.scene, *g.boss, 0, kOriginFists, 0.4f);
        StepUntilStep(g.d.scene, *g.boss, {0.5f, 64.0f, 10.5f}, 1);
        // The checks below read values that belong to step 1, so the test stops here if the script
        // did not get that far.
        ASSERT_EQ(g.boss->attackStep, 1) << c.count;
        EXPECT_NEAR(g.boss->attackDuration, (c.waves - 1) * c.gap + 1.0f + 0.3f, 1e-4f) << c.count;
        EXPECT_EQ(BossLines(id, "salen " + std::to_string(c.waves) + " ondas hasta 12"), 1u) << c.count;
        // The fists fall 12 voxels ahead, on the ground.
        EXPECT_NEAR(g.boss->leapTarget.z, 0.5f + 12.0f * g.Unit(), 0.01f) << c.count;
        EXPECT_NEAR(g.boss->leapTarget.y, 64.0f, 1e-4f) << c.count;
    }
}

TEST(OriginFistsScript, CrushedPlayersAreNeverHitByTheWavesWhileTheOthersMeetEveryWave)
{
    Golem g("golem_aplasta", kOriginFists);
    g.d.entry->count = 3;
    g.d.entry->delay = 0.4f;
    g.d.entry->seconds = 0.6f;
    g.d.entry->radius = 10.0f;
    g.d.entry->stun = 1.4f;
    const Vector3 strike{0.5f, 64.0f, 0.5f + 12.0f * g.Unit()};
    // Ten players under the fists (the eighth and later too), one on the ground farther out.
    g.d.scene.PlaceLocalPlayer(strike);
    // Nine remote players join the local one, 0.05 apart, so the last stands only 0.45 from the
    // middle of the strike and all ten are crushed.
    for (int i = 1; i < 10; ++i) g.d.scene.AddRemotePlayer(strike + Vector3{0.05f * i, 0.0f, 0.0f});
    // Six blocks to the side is out of reach of the fists but within reach of the waves.
    const Vector3 outside = strike + Vector3{6.0f, 0.0f, 0.0f};
    g.d.scene.AddRemotePlayer(outside);
    StartAttack(g.d.scene, *g.boss, 0, kOriginFists, 0.4f);
    StepUntilEnd(g.d.scene, *g.boss, strike);
    std::size_t crushed = 0;
    std::size_t waved = 0;
    // Hits are sorted by where they landed: within 1 block of the outside player's x they count as
    // waves, otherwise as crushing. The two groups are more than 5 blocks apart, so the split is
    // never close.
    for (const auto& hit : g.Hits()) {
        EXPECT_EQ(hit.sideEffect, 61);
        EXPECT_FLOAT_EQ(hit.sideEffectSeconds, 1.4f);
        (std::fabs(hit.point.x - outside.x) < 1.0f ? waved : crushed) += 1;
    }
    // One hit for each crushed player. If the three waves struck them too, this would be 40.
    EXPECT_EQ(crushed, 10u);
    EXPECT_EQ(waved, 3u);
    // Ten players are crushed, yet the strike writes a single line.
    EXPECT_EQ(BossLines("golem_aplasta", "y aplastan a un jugador"), 1u);
}

// The heal is a tenth of the maximum, 40 of 400, cut off at the maximum: 200 becomes 240, 380
// gains only 20, and a golem at full health gains nothing but still finishes the move.
TEST(RemakeScript, HealsATenthWithoutPassingTheMaximumAndBaresTheHeart)
{
    struct Case {
        float health;
        float after;
        const char* gain;
    };
    const Case cases[] = {{400.0f, 400.0f, "+0 de vida"}, {200.0f, 240.0f, "+40 de vida"}, {380.0f, 400.0f, "+20 de vida"}};
    for (const Case& c : cases) {
        const std::string id = "golem_rehace_" + std::to_string(&c - cases);
        Golem g(id, kRemake, c.health);
        g.d.entry->count = 12;
        g.d.entry->seconds = 9.0f;
        g.d.entry->weak = 2.5f;
        g.d.scene.PlaceLocalPlayer({20.5f, 64.0f, 20.5f});
        StartAttack(g.d.scene, *g.boss, 0, kRemake, 0.4f);
        g.boss->leapTarget = kBossFeet;
        StepUntilStep(g.d.scene, *g.boss, {20.5f, 64.0f, 20.5f}, 2);
        EXPECT_FLOAT_EQ(g.boss->stats.health, c.after) << c.health;
        // The mark moves up with the heal, so it equals the new health and not the health the move
        // began with.
        EXPECT_FLOAT_EQ(g.boss->boss.healthMark, c.after) << c.health;
        EXPECT_EQ(g.boss->boss.attackCount, 8) << c.health;  // `count` 12 tears 8 slabs
        // No `breakRoom`: the slabs break nothing, the heart stays bare at most 6 s.
        EXPECT_EQ(BossLines(id, std::string("se rehace con 8 losas (0 bloques arrancados): ") + c.gain +
                                    "; el corazón a la vista 9 s (x2.5)"),
                  1u)
            << c.health;
        EXPECT_FLOAT_EQ(g.boss->attackDuration, 6.0f) << c.health;
    }
}

// Breaking needs both the species' breakRoom and a world that is not a joined client's; either one
// missing leaves the floor whole. The heal depends on neither.
TEST(RemakeScript, TearsTheFloorUnderItsSlabsOnlyWhereItMayBreakTheRoom)
{
    struct Case {
        const char* what;
        bool breakRoom;
        bool joinedClient;
        bool breaks;
    };
    const Case cases[] = {
        {"a boss that breaks rooms", true, false, true},
        {"the same on a joined client", true, true, false},
        {"a boss without breakRoom", false, false, false},
    };
    for (const Case& c : cases) {
        const std::string id = "golem_losas_" + std::to_string(&c - cases);
        Golem g(id, kRemake, 200.0f);
        g.d.species->boss.breakRoom = c.breakRoom;
        g.d.scene.creatures.joinedClient = c.joinedClient ? 1 : 0;
        g.d.entry->count = 4;
        g.d.entry->radius = 6.0f;
        g.d.scene.PlaceLocalPlayer({20.5f, 64.0f, 20.5f});
        StartAttack(g.d.scene, *g.boss, 0, kRemake, 0.4f);
        g.boss->leapTarget = kBossFeet;
        StepUntilStep(g.d.scene, *g.boss, {20.5f, 64.0f, 20.5f}, 2);
        const auto& broken = g.d.scene.creatures.changeRequests.brokenBlocks;
        EXPECT_EQ(broken.empty(), !c.breaks) << c.what;
        // The tally is a float that holds the number of torn blocks, and the log line prints the
        // same number.
        EXPECT_EQ(g.boss->boss.attackTally, static_cast<float>(broken.size())) << c.what;
        for (const Vector3i& cell : broken) EXPECT_EQ(cell.y, 63) << c.what;  // the floor under the slabs
        EXPECT_FLOAT_EQ(g.boss->stats.health, 240.0f) << c.what;  // it heals either way
        EXPECT_EQ(BossLines(id, "se rehace con 4 losas (" + std::to_string(broken.size()) + " bloques arrancados)"),
                  1u)
            << c.what;
    }
}

// The attack step itself says which element was chosen: one more than the last element, with 3
// going back to 1. A counter of 0 means no element yet and leads to the first.
TEST(ElementShiftScript, TheElementsComeInTurn)
{
    struct Case {
        std::uint8_t before;
        std::uint8_t step;
        const char* name;
    };
    const Case cases[] = {{0, 1, "obsidiana (los golpes rebotan)"},
                          {1, 2, "rubí (puños de fuego)"},
                          {2, 3, "zafiro (el suelo helado)"},
                          {3, 1, "obsidiana (los golpes rebotan)"}};
    for (const Case& c : cases) {
        const std::string id = "golem_elemento_" + std::to_string(&c - cases);
        Golem g(id, kElementShift);
        g.d.entry->seconds = 8.0f;
        g.boss->boss.kindCounter = c.before;
        StartAttack(g.d.scene, *g.boss, 0, kElementShift, 0.3f);
        StepUntilStep(g.d.scene, *g.boss, {0.5f, 64.0f, 10.5f}, c.step);
        ASSERT_EQ(g.boss->attackStep, c.step) << int(c.before);
        // The 8 s in the entry are the element's and only show in the log line; the attack that
        // brings it on takes half a second whatever they are.
        EXPECT_FLOAT_EQ(g.boss->attackDuration, 0.5f);
        EXPECT_EQ(BossLines(id, std::string("cambia de elemento: ") + c.name + " 8 s"), 1u) << int(c.before);
        const int steps = StepUntilEnd(g.d.scene, *g.boss, {0.5f, 64.0f, 10.5f});
        EXPECT_NEAR(steps * bosses_testing::kStep, 0.5f, 0.04f) << int(c.before);
    }
}

// The golem stands at z 0.5, so the first target is 1.5 blocks away and the second 12. Only the
// far one makes it walk while the ring spreads.
TEST(AlphaStoneScript, TheGolemWalksBehindTheRingUnlessItsTargetIsWithinReach)
{
    struct Case {
        const char* what;
        Vector3 target;
        bool walks;
    };
    const Case cases[] = {
        {"beside its target", {0.5f, 64.0f, 2.0f}, false},
        {"a target 12 blocks off", {0.5f, 64.0f, 12.5f}, true},
    };
    for (const Case& c : cases) {
        const std::string id = "golem_piedra_" + std::to_string(&c - cases);
        Golem g(id, kAlphaStone);
        g.d.entry->seconds = 1.0f;
        g.d.entry->radius = 9.0f;
        g.d.scene.PlaceLocalPlayer(c.target);
        StartAttack(g.d.scene, *g.boss, 0, kAlphaStone, 0.3f);
        StepUntilStep(g.d.scene, *g.boss, c.target, 1);
        // The ring's 1.0 s plus a fixed 0.25 s.
        EXPECT_FLOAT_EQ(g.boss->attackDuration, 1.25f) << c.what;
        EXPECT_EQ(BossLines(id, "late la Piedra Alfa: un anillo dorado hasta 9 bloques en 1.0 s"), 1u) << c.what;
        // Taken once the ring has started, so movement during the wind-up does not count.
        const Vector3 before = g.boss->position;
        StepUntilEnd(g.d.scene, *g.boss, c.target);
        const float moved = std::hypot(g.boss->position.x - before.x, g.boss->position.z - before.z);
        if (c.walks) {
            EXPECT_GT(moved, 1.0f) << c.what;
        } else {
            EXPECT_LT(moved, 0.05f) << c.what;
        }
    }
}

// The player stands 6 blocks to the side, inside the ring's radius of 10, and the ring passes
// once: one hit, not one for each step it overlaps the player.
TEST(AlphaStoneScript, TheGoldenRingCatchesAPlayerOnTheGround)
{
    Golem g("golem_anillo", kAlphaStone);
    g.d.entry->seconds = 0.8f;
    g.d.entry->radius = 10.0f;
    const Vector3 player{6.5f, 64.0f, 0.5f};
    g.d.scene.PlaceLocalPlayer(player);
    StartAttack(g.d.scene, *g.boss, 0, kAlphaStone, 0.3f);
    StepUntilEnd(g.d.scene, *g.boss, player);
    // Must stop the test on an empty list, because the next line reads the first hit.
    ASSERT_EQ(g.Hits().size(), 1u);
    EXPECT_EQ(g.Hits()[0].sideEffect, 62);
    EXPECT_TRUE(LogHas("SONDA jefe: golem_anillo: el anillo dorado 4 pilla a un jugador con los pies en el suelo"));
}

}  // namespace
