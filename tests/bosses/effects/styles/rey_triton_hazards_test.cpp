/*
 * Checks the sea king's hazard block: the moving bands that his current and tidal wave lay on the
 * ground, and the remembered direction of his thrown trident. Most tests set an attack, a step and
 * a clock on a small scene, call the block once and read the strip list or the marks kept in the
 * boss. The throw tests call it several times on one scene, because the marks must carry over from
 * pass to pass. The last test runs the full effects pass on a host and a joined client and
 * compares the bands.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "bosses/effects/attack_effects_pass.h"
#include "bosses/effects/boss_effects_scene.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/geometry/body_points.h"
#include "bosses/geometry/held_attacks.h"

namespace {

using effects_testing::AddAttack;
using effects_testing::EffectsBossScene;

constexpr std::uint8_t kTrident = 78;
constexpr std::uint8_t kThrow = 79;
constexpr std::uint8_t kCurrent = 80;
constexpr std::uint8_t kTidalWave = 81;
constexpr game::BossAnimation kSeaKingStyle = 10;

struct KingScene : EffectsBossScene {
    KingScene()
    {
        // The style is set before the boss is placed, so he stands in the scene as a sea king from
        // the start.
        kind->dungeon = kSeaKingStyle;
        PlaceBoss();
    }
    // Runs the hazard block alone, without the rest of the effects pass, so the attack clock stays
    // where the test put it.
    void Hazards(bool newStep = false)
    {
        const game::EffectContext context{creatures, world, nullptr};
        game::ReyTritonHazards(Effects(context, newStep));
    }
};

void ExpectNear(const Vector3& actual, const Vector3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

struct StripCase {
    const char* name;
    std::uint8_t attack;
    float yaw;
    float radius;
    float progress;  // of a 3 s step
    Vector3 centre;  // the king stands at (0.5, 64, 0.5)
    Vector3 direction;
    float halfLength;
    float halfWidth;
};

// The current's centre lies half its radius ahead, 5 blocks for radius 10, and it flows at a right
// angle to the king's facing. The wave's centre lies radius × (2 × progress - 1) - 1 blocks ahead:
// for radius 18 that is -19, -1 and 17 at the start, middle and end.
TEST(ReyTritonHazards, TheCurrentAndTheWaveLayTheirBandWhereTheStepHasGot)
{
    // Yaw 0 faces +z, and this quarter turn faces +x. The band and its flow must turn with the
    // king.
    const float quarter = std::numbers::pi_v<float> / 2.0f;
    const std::vector<StripCase> cases = {
        {"current ahead, flowing across", kCurrent, 0.0f, 10.0f, 0.3f, {0.5f, 64.0f, 5.5f}, {-1.0f, 0.0f, 0.0f}, 5.0f,
         5.0f},
        {"current of a king facing +x", kCurrent, quarter, 10.0f, 0.3f, {5.5f, 64.0f, 0.5f}, {0.0f, 0.0f, 1.0f}, 5.0f,
         5.0f},
        {"wave front behind at the start", kTidalWave, 0.0f, 18.0f, 0.0f, {0.5f, 64.0f, -18.5f}, {0.0f, 0.0f, 1.0f},
         1.6f, 18.0f},
        {"wave front halfway", kTidalWave, 0.0f, 18.0f, 0.5f, {0.5f, 64.0f, -0.5f}, {0.0f, 0.0f, 1.0f}, 1.6f, 18.0f},
        {"wave front ahead at the end", kTidalWave, 0.0f, 18.0f, 1.0f, {0.5f, 64.0f, 17.5f}, {0.0f, 0.0f, 1.0f}, 1.6f,
         18.0f},
    };
    for (const StripCase& c : cases) {
        SCOPED_TRACE(c.name);
        KingScene scene;
        game::BossAttack& entry = AddAttack(*scene.kind, c.attack);
        entry.radius = c.radius;
        entry.push = 7.0f;
        scene.Boss().view.yaw = c.yaw;
        // The clock is the wanted share of the 3 s step. At progress 1 it equals the duration, and
        // the band must still be laid.
        scene.Attack(c.attack, 1, 3.0f * c.progress, 3.0f);
        scene.Hazards();
        // Stops here if no band was laid, as the next line reads the first one.
        ASSERT_EQ(scene.Lists().currentStrips.size(), 1u);
        const creatures::CurrentStrip& strip = scene.Lists().currentStrips[0];
        ExpectNear(strip.centre, c.centre);
        ExpectNear(strip.direction, c.direction);
        EXPECT_NEAR(strip.halfLength, c.halfLength, 1e-4f);
        EXPECT_NEAR(strip.halfWidth, c.halfWidth, 1e-4f);
        EXPECT_FLOAT_EQ(strip.push, 7.0f);
    }
}

struct NoStripCase {
    const char* name;
    std::uint8_t attack;
    std::uint8_t step;
    bool withEntry;
    std::size_t stripsBefore;
};

// The first three rows keep the entry and change the step, the next two keep step 1 and drop the
// entry. The last has everything a band needs except room on the list.
TEST(ReyTritonHazards, NoBandOutsideTheFlowingStepWithoutAnEntryOrWhenTheListIsFull)
{
    const std::vector<NoStripCase> cases = {
        {"current winding up", kCurrent, 0, true, 0},
        {"wave drawing back", kTidalWave, 0, true, 0},
        {"current ending", kCurrent, 2, true, 0},
        {"current without an entry", kCurrent, 1, false, 0},
        {"wave without an entry", kTidalWave, 1, false, 0},
        {"list full", kCurrent, 1, true, creatures::kMaxCurrentStrips},
    };
    for (const NoStripCase& c : cases) {
        SCOPED_TRACE(c.name);
        KingScene scene;
        if (c.withEntry) AddAttack(*scene.kind, c.attack);
        // The full-list row fills the list with default strips up to its limit. The size must then
        // stay as it was, neither growing nor dropping an old strip.
        scene.Lists().currentStrips.resize(c.stripsBefore);
        scene.Attack(c.attack, c.step, 0.5f, 3.0f);
        scene.Hazards();
        EXPECT_EQ(scene.Lists().currentStrips.size(), c.stripsBefore);
    }
}

// One pass of the throw's story: what the king is doing and whether the trident struck.
struct ThrowPass {
    const char* name;
    std::uint8_t attack;
    std::uint8_t step;
    bool struck;
    Vector3 fromHand;  // where it struck, from the trident hand
    std::uint8_t throwingAfter;
    Vector3 directionAfter;
};

// The mark outlives step 2 even without a point, but another attack, the recovery or a flight
// without a point clears it. Clearing leaves the direction as it was, so only the flag tells
// whether a throw is on.
TEST(ReyTritonHazards, TheThrowKeepsItsWayFromTheFlightUntilAnythingElseRuns)
{
    const Vector3 ahead{0.0f, 0.0f, 1.0f};
    // The offset (3, 0, 4) is 5 long, so its unit direction is (0.6, 0, 0.8). A point only 0.05
    // from the hand is too near to give a direction, and the last one stays.
    const Vector3 aside{0.6f, 0.0f, 0.8f};
    const std::vector<ThrowPass> story = {
        {"in flight", kThrow, 1, true, {0.0f, 0.0f, 6.0f}, 1, ahead},
        {"stuck and coming back, the point gone", kThrow, 2, false, {}, 1, ahead},
        {"a thrust ends it", kTrident, 1, true, {0.0f, 0.0f, 6.0f}, 0, ahead},
        {"thrown again, elsewhere", kThrow, 1, true, {3.0f, 0.0f, 4.0f}, 1, aside},
        {"a point at the hand keeps what was", kThrow, 1, true, {0.05f, 0.0f, 0.0f}, 1, aside},
        {"in flight without a point", kThrow, 1, false, {}, 0, aside},
        {"the point back", kThrow, 1, true, {0.0f, 0.0f, 6.0f}, 1, ahead},
        {"the recovery ends it", kThrow, 3, true, {0.0f, 0.0f, 6.0f}, 0, ahead},
    };
    // One scene serves the whole story. Each row starts from the marks the row before it left, so
    // the rows can't be reordered or run alone.
    KingScene scene;
    for (const ThrowPass& pass : story) {
        SCOPED_TRACE(pass.name);
        scene.Attack(pass.attack, pass.step, 0.2f, 1.0f);
        if (pass.struck) {
            // The point is set from the hand and not from the king's feet, because the direction
            // is measured from the hand.
            scene.Aim(game::TridentGripPoint(scene.Boss(), *scene.kind) + pass.fromHand);
        } else {
            scene.ClearAim();
        }
        scene.Hazards();
        const creatures::TideStyleMarks& thrown = scene.Boss().boss.styleMarks.tide;
        EXPECT_EQ(thrown.throwing, pass.throwingAfter);
        ExpectNear(thrown.throwDirection, pass.directionAfter);
    }
}

TEST(ReyTritonHazards, TheTridentComingBackPointsTheWayItWasThrownWhileTheKingTurns)
{
    KingScene scene;
    // The strike point is fixed while the king faces +z, 8 blocks straight ahead of his hand.
    const Vector3 struck = game::TridentGripPoint(scene.Boss(), *scene.kind) + Vector3{0.0f, 0.0f, 8.0f};
    scene.Aim(struck);
    scene.Attack(kThrow, 1, 0.2f, 1.0f);
    scene.Hazards();
    scene.Attack(kThrow, 2, 0.9f, 1.0f);
    scene.Boss().view.yaw = 1.2f;  // the hand swings round while the trident returns
    scene.Hazards();
    Vector3 trident;
    Vector3 pointing;
    // The two points are filled in by the call, so its result is checked before the direction is
    // read.
    ASSERT_TRUE(game::TridentPoints(scene.Boss(), *scene.kind, trident, pointing));
    ExpectNear(pointing, {0.0f, 0.0f, 1.0f});
}

// The host and a joined client fed the same synced wave: the client moves the attack clock on
// by itself, so it is handed the clock one step earlier, and both lay the same band.
TEST(ReyTritonHazards, AJoinedClientLaysTheSameWaveAsTheHost)
{
    KingScene host;
    KingScene client;
    client.creatures.joinedClient = 1;
    for (KingScene* scene : {&host, &client}) {
        game::BossAttack& entry = AddAttack(*scene->kind, kTidalWave);
        entry.radius = 16.0f;
        entry.push = 10.0f;
        scene->PlaceLocalPlayer({0.5f, EffectsBossScene::kFloor, 6.0f});
        scene->AddRemotePlayer({3.0f, EffectsBossScene::kFloor, 2.0f});
    }
    host.Attack(kTidalWave, 1, 1.0f + effects_testing::kStep, 2.2f);
    // After its own advance the client's clock also stands one step past 1 s, so both waves are
    // laid at the same progress of the 2.2 s step.
    client.Attack(kTidalWave, 1, 1.0f, 2.2f);
    game::UpdateAttackEffects(host.creatures, effects_testing::kStep, host.world, host.species);
    game::UpdateAttackEffects(client.creatures, effects_testing::kStep, client.world, client.species);
    ASSERT_EQ(host.Lists().currentStrips.size(), 1u);
    ASSERT_EQ(client.Lists().currentStrips.size(), 1u);
    ExpectNear(client.Lists().currentStrips[0].centre, host.Lists().currentStrips[0].centre);
    EXPECT_FLOAT_EQ(client.Lists().currentStrips[0].halfWidth, host.Lists().currentStrips[0].halfWidth);
    // The client lays the band but must record no hits itself.
    EXPECT_TRUE(client.creatures.playerHits.empty());
}

}  // namespace
