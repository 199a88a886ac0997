// The pirate captain's whirlpools: how many rise and where, what each takes from the entry,
// that they rise once per attack, and that a joined client raises the very same ones while
// only the host's drag hurts anyone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "bosses/effects/attack_look_scene.h"
#include "bosses/effects/boss_effects_scene.h"
#include "core/vector_math.h"

namespace {

using effects_testing::AddAttack;
using effects_testing::AttackLookScene;
using effects_testing::EffectsBossScene;
using effects_testing::kStep;

constexpr std::uint8_t kVanDerMeer = 3;
constexpr std::uint8_t kCannons = 51;
constexpr std::uint8_t kWhirlpools = 52;

// Calls the hazard launch alone, without the rest of a pass, so the whirlwinds can be read with
// the exact values they were raised with, before anything ages or moves them.
struct CaptainScene : EffectsBossScene {
    CaptainScene() { kind->dungeon = kVanDerMeer; }

    // The caller decides whether this is a step's first pass; the scene keeps no track of it.
    void Launch(bool newStep)
    {
        const game::EffectContext context{creatures, world, nullptr};
        game::LaunchNamedStyleHazards(Effects(context, newStep));
    }
    std::vector<creatures::Whirlwind>& Winds() { return Lists().whirlwinds; }
};

// Without an entry three whirlpools rise. An entry's count is held between 1 and 5, so 0 gives one
// and 9 gives five, and the list never grows past twelve.
TEST(VanDerMeerWhirlpools, TheEntryCountIsHeldToFiveAndAFullListTakesOnlyWhatFits)
{
    struct Case {
        const char* what;
        bool entry;
        std::uint32_t count;
        std::size_t alive;  // whirlwinds already in the list
        std::size_t added;
        // The spacing follows the held count even when fewer fit. With ten alive and a count of 9,
        // two are added at 0.3 and 0.3 + 2π/5, about 1.557, as places on a circle of five.
        std::int32_t ring;  // the number of places on the circle the added ones take theirs from
    };
    const Case cases[] = {
        {"no entry", false, 0, 0, 3, 3},
        {"count 4", true, 4, 0, 4, 4},
        {"count 9", true, 9, 0, 5, 5},
        {"count 9 with ten alive", true, 9, 10, 2, 5},
        {"count 0", true, 0, 0, 1, 1},
        {"count 2 with the list full", true, 2, 12, 0, 2},
    };
    for (const Case& c : cases) {
        CaptainScene scene;
        if (c.entry) AddAttack(*scene.kind, kWhirlpools).count = c.count;
        scene.PlaceBoss();
        // Blank whirlwinds fill the list up to the case's number. New ones go in behind them,
        // which is why the checks start at index c.alive.
        scene.Winds().resize(c.alive);
        scene.Attack(kWhirlpools, 1);
        scene.Launch(true);
        ASSERT_EQ(scene.Winds().size(), c.alive + c.added) << c.what;
        for (std::size_t i = 0; i < c.added; ++i) {
            // The yaw is left out of this angle, which holds while the placed boss faces 0.
            const float expected = 0.3f + static_cast<float>(i) * kTwoPi / static_cast<float>(c.ring);
            EXPECT_NEAR(scene.Winds()[c.alive + i].orbitAngle, expected, 1e-5f) << c.what << " whirlpool " << i;
        }
    }
}

// The pools start evenly spaced on a circle of 4.5 blocks round the boss, turned by its yaw plus
// 0.3. With yaw 0 and the boss at (2.5, -1.5), the first one has the angle 0.3 and its centre near
// x 3.83, z 2.80.
TEST(VanDerMeerWhirlpools, EachWhirlpoolTakesTheEntryOrItsOwnDefaultsAndStartsOnTheCircle)
{
    struct Case {
        const char* what;
        bool entry;
        float yaw;
        float seconds, radius, pull, damage;  // as the whirlwinds carry them
    };
    const Case cases[] = {
        {"from the entry", true, 1.0f, 6.0f, 3.0f, 5.0f, 5.0f},
        {"without an entry", false, 0.0f, 8.0f, 4.0f, 4.0f, 0.0f},
    };
    for (const Case& c : cases) {
        CaptainScene scene;
        if (c.entry) {
            game::BossAttack& entry = AddAttack(*scene.kind, kWhirlpools);
            entry.count = 3;
            entry.seconds = 6.0f;
            entry.radius = 3.0f;
            entry.pull = 5.0f;
            entry.damage = 0.5f;  // of the boss's 10
        }
        // A boss away from the origin, with different x and z, shows up a centre that forgets the
        // boss's position or swaps the axes.
        creatures::Creature& boss = scene.PlaceBoss({2.5f, EffectsBossScene::kFloor, -1.5f});
        // The yaw has to be set before the launch, which turns the whole circle by it.
        boss.view.yaw = c.yaw;
        scene.Attack(kWhirlpools, 1);
        scene.Launch(true);
        ASSERT_EQ(scene.Winds().size(), 3u) << c.what;
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(std::string(c.what) + ", whirlpool " + std::to_string(i));
            const creatures::Whirlwind& wind = scene.Winds()[i];
            const float a = c.yaw + 0.3f + static_cast<float>(i) * kTwoPi / 3.0f;
            // The anchor is the boss's own position and the centre is the pool's place on the
            // circle, so the two must differ by the orbit radius.
            EXPECT_FLOAT_EQ(wind.anchor.x, 2.5f);
            EXPECT_FLOAT_EQ(wind.anchor.z, -1.5f);
            EXPECT_NEAR(wind.centre.x, 2.5f + 4.5f * std::sin(a), 1e-4f);
            EXPECT_NEAR(wind.centre.z, -1.5f + 4.5f * std::cos(a), 1e-4f);
            EXPECT_FLOAT_EQ(wind.centre.y, EffectsBossScene::kFloor);
            EXPECT_NEAR(wind.orbitAngle, a, 1e-5f);
            EXPECT_FLOAT_EQ(wind.orbitRadius, 4.5f);
            EXPECT_FLOAT_EQ(wind.remaining, c.seconds);
            EXPECT_FLOAT_EQ(wind.total, c.seconds);
            EXPECT_FLOAT_EQ(wind.radius, c.radius);
            EXPECT_FLOAT_EQ(wind.pull, c.pull);
            EXPECT_FLOAT_EQ(wind.damage, c.damage);
            // The timers are staggered by index so the pools neither hurt nor sound together: the
            // first hits fall at 0.5, 0.7 and 0.9 s, the first sounds at 0, 0.3 and 0.6 s.
            EXPECT_NEAR(wind.hitTimer, 0.5f + 0.2f * static_cast<float>(i), 1e-6f);
            EXPECT_NEAR(wind.soundTimer, 0.3f * static_cast<float>(i), 1e-6f);
            EXPECT_EQ(wind.sourceLevel, 10);
            EXPECT_EQ(wind.sourceId, 7);
        }
    }
}

// Steps count from 0, so the second step is step 1. The attack, the step and the first-pass flag
// must all fit; each of the last four cases breaks just one of them. No entry is added, so the
// expected three is the default count.
TEST(VanDerMeerWhirlpools, TheyRiseOnlyInTheFirstPassOfTheSecondStep)
{
    struct Case {
        const char* what;
        std::uint8_t attack;
        std::uint8_t step;
        bool newStep;
        std::size_t winds;
    };
    const Case cases[] = {
        {"first pass of step 1", kWhirlpools, 1, true, 3},
        {"later pass of step 1", kWhirlpools, 1, false, 0},
        {"first pass of the wind-up", kWhirlpools, 0, true, 0},
        {"first pass of step 2", kWhirlpools, 2, true, 0},
        {"another attack's step 1", kCannons, 1, true, 0},
    };
    for (const Case& c : cases) {
        CaptainScene scene;
        scene.PlaceBoss();
        scene.Attack(c.attack, c.step);
        scene.Launch(c.newStep);
        EXPECT_EQ(scene.Winds().size(), c.winds) << c.what;
    }
}

TEST(VanDerMeerWhirlpools, AJoinedClientRaisesTheSameWhirlpoolsButOnlyTheHostsDragHurts)
{
    struct Instance {
        const char* what;
        bool joined;
        bool hurts;
    };
    // Filled in the order of the loop below: index 0 is the host, index 1 the joined client.
    std::vector<std::vector<creatures::Whirlwind>> raised;
    for (const Instance& instance : {Instance{"host", false, true}, Instance{"joined client", true, false}}) {
        AttackLookScene scene;
        scene.kind->dungeon = kVanDerMeer;
        game::BossAttack& entry = AddAttack(*scene.kind, kWhirlpools);
        entry.count = 3;
        entry.seconds = 4.0f;
        entry.radius = 3.0f;
        entry.damage = 0.5f;
        creatures::Creature& boss = scene.PlaceBoss();
        boss.view.yaw = 0.4f;
        scene.creatures.joinedClient = instance.joined ? 1 : 0;
        // A remote player where the first whirlpool rises; the local one far off to the side.
        const Vector3 first{0.5f + 4.5f * std::sin(0.7f), EffectsBossScene::kFloor, 0.5f + 4.5f * std::cos(0.7f)};
        // About 21 blocks from the boss, far outside every pool's radius of 3, so a recorded hit
        // can only come from the remote player.
        scene.PlaceLocalPlayer({-20.5f, EffectsBossScene::kFloor, 0.5f});
        scene.AddRemotePlayer(first);
        scene.Attack(kWhirlpools, 1, 0.0f, 0.7f);
        scene.Pass();
        // The list is copied after one pass on each side, so the later passes don't change what is
        // compared at the end.
        raised.push_back(scene.Lists().whirlwinds);
        // The first drag falls 0.5 s after they rise.
        for (int pass = 0; pass < 36; ++pass) scene.Pass();
        EXPECT_EQ(!scene.creatures.playerHits.empty(), instance.hurts) << instance.what;
    }
    // The host must have raised all three and the client as many before the loop indexes both
    // lists.
    ASSERT_EQ(raised[0].size(), 3u);
    ASSERT_EQ(raised[1].size(), raised[0].size());
    for (std::size_t i = 0; i < raised[0].size(); ++i) {
        const creatures::Whirlwind& host = raised[0][i];
        const creatures::Whirlwind& client = raised[1][i];
        EXPECT_FLOAT_EQ(client.centre.x, host.centre.x) << i;
        EXPECT_FLOAT_EQ(client.centre.z, host.centre.z) << i;
        EXPECT_FLOAT_EQ(client.orbitAngle, host.orbitAngle) << i;
        EXPECT_FLOAT_EQ(client.remaining, host.remaining) << i;
        EXPECT_FLOAT_EQ(client.hitTimer, host.hitTimer) << i;
        // The client's pools carry the same damage as the host's, so the missing hits come from
        // how the drag is applied and not from a pool raised without damage.
        EXPECT_FLOAT_EQ(client.damage, host.damage) << i;
    }
}

}  // namespace
