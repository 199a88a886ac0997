// The gaze that turns a player to stone (judged once per gaze on each instance) and the
// sandstorm's veil as it builds, holds and fades round its boss.
#include "bosses/effects/boss_sight_queries.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "bosses/effects/boss_effects_scene.h"
#include "bosses/geometry/body_points.h"

namespace {

using effects_testing::EffectsBossScene;

constexpr std::uint8_t kGaze = 66;
constexpr std::uint8_t kSandstorm = 76;
constexpr float kStoneSeconds = 3.0f;

// The default set-up is one where the gaze succeeds: the eye is 8 blocks in front of a boss with a
// reach of 20, and the attack is in step 1. Each test then spoils one condition at a time.
struct GazeScene : EffectsBossScene {
    Vector3 eye{0.5f, kFloor + 1.6f, 8.5f};

    GazeScene()
    {
        game::BossAttack& gaze = effects_testing::AddAttack(*kind, kGaze);
        gaze.radius = 20.0f;
        gaze.angle = 60.0f;
        gaze.stun = kStoneSeconds;
        PlaceBoss();
        Attack(kGaze, 1);
    }
    // Starts from the current eye, so a test that moves the eye must do so before asking for this
    // view. The vector is not normalised.
    Vector3 TowardMouth()
    {
        const creatures::Creature& boss = Boss();
        return game::AttackOriginPoint(*kind, boss.position, boss.Yaw(), boss.scale) - eye;
    }
    // Not a plain read: judging a gaze uses it up, and asking again during the same gaze gives 0.
    // That is why the table test builds a new scene for each case.
    float Judge(const Vector3& view) { return game::GazePetrifyCheck(creatures, world, eye, view); }
};

TEST(BossSightQueries, AGazeTurnsToStoneOnlyAnEyeLookingIntoItWithinReachAndInClearSight)
{
    struct Case {
        const char* name;
        float eyeZ;
        bool lookAway;
        bool wall;
        float stone;
    };
    const Case cases[] = {
        {"looking into it", 8.5f, false, false, kStoneSeconds},
        {"looking away", 8.5f, true, false, 0.0f},
        {"out of its reach", 30.5f, false, false, 0.0f},
        {"behind a wall", 8.5f, false, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GazeScene scene;
        // At z 30.5 the eye is 30 blocks from the boss, past the reach of 20, while the view still
        // points at the mouth. Distance alone decides that case.
        scene.eye.z = c.eyeZ;
        // The wall stands at z 5, between the boss at 0.5 and the eye at 8.5, seven blocks wide
        // and six high.
        if (c.wall) {
            for (std::int32_t y = 64; y < 70; ++y)
                for (std::int32_t x = -3; x <= 3; ++x) scene.Put(x, y, 5, blocks::kStone);
        }
        // The boss lies toward -z from the eye, so a view along +z turns its back on it.
        const Vector3 view = c.lookAway ? Vector3{0.0f, 0.0f, 1.0f} : scene.TowardMouth();
        EXPECT_FLOAT_EQ(scene.Judge(view), c.stone);
    }
}

TEST(BossSightQueries, AGazeThatMissedIsNotJudgedAgainUntilTheBossGazesAnew)
{
    GazeScene scene;
    EXPECT_EQ(scene.Judge({0.0f, 0.0f, 1.0f}), 0.0f) << "no te alcanza";
    EXPECT_EQ(scene.Judge(scene.TowardMouth()), 0.0f) << "turning toward the same gaze changes nothing";
    // Attack only sets the boss's fields, and going back to step 1 restores exactly the earlier
    // ones. The judgement made here during step 2 is what lets the next gaze count as new, so it
    // cannot be dropped as redundant.
    scene.Attack(kGaze, 2);
    EXPECT_EQ(scene.Judge(scene.TowardMouth()), 0.0f);
    scene.Attack(kGaze, 1);
    EXPECT_EQ(scene.Judge(scene.TowardMouth()), kStoneSeconds) << "a new gaze is judged";
    EXPECT_EQ(scene.Judge(scene.TowardMouth()), 0.0f) << "once";
}

struct StormScene : EffectsBossScene {
    StormScene()
    {
        effects_testing::AddAttack(*kind, kSandstorm).radius = 10.0f;
        PlaceBoss();
    }
};

TEST(BossSightQueries, TheSandstormBuildsUpHoldsAndFadesWithDistance)
{
    struct Case {
        const char* name;
        std::uint8_t step;
        float elapsed;
        float duration;
        Vector3 point;
        float intensity;
    };
    const float y = EffectsBossScene::kFloor;
    // x 5.5 is 5 blocks from the boss, inside the radius of 10; x 12.5 is 2 past the edge and gets
    // half. Step 0 climbs to 0.5, so halfway gives 0.25. Step 1 goes on from there: 0.5 + 6 × 0.02
    // = 0.62, and with 0.05 left, 6 × 0.05 = 0.3. Height has a limit of its own: 11 up and 5
    // across is about 12.1 blocks away, yet gives 0 where 12 along the ground gives 0.5.
    const Case cases[] = {
        {"halfway through, two past the edge", 1, 0.5f, 1.0f, {12.5f, y, 0.5f}, 0.5f},
        {"building up", 0, 0.5f, 1.0f, {5.5f, y, 0.5f}, 0.25f},
        {"a very short build-up counts as built", 0, 0.0f, 0.05f, {5.5f, y, 0.5f}, 0.5f},
        {"first moments of the storm", 1, 0.02f, 1.0f, {5.5f, y, 0.5f}, 0.62f},
        {"dying down", 1, 0.95f, 1.0f, {5.5f, y, 0.5f}, 0.3f},
        {"beyond its reach", 1, 0.5f, 1.0f, {15.0f, y, 0.5f}, 0.0f},
        {"far above", 1, 0.5f, 1.0f, {5.5f, y + 11.0f, 0.5f}, 0.0f},
        {"after the storm", 2, 0.5f, 1.0f, {5.5f, y, 0.5f}, 0.0f},
    };
    for (const Case& c : cases) {
        StormScene scene;
        scene.Attack(kSandstorm, c.step, c.elapsed, c.duration);
        EXPECT_NEAR(game::SandstormIntensityAt(scene.creatures, c.point), c.intensity, 1e-4f) << c.name;
    }
    // Same spot and middle of the storm, clear of both ramps, so the zero comes from sleep alone.
    StormScene asleep;
    asleep.Attack(kSandstorm, 1, 0.5f, 1.0f);
    asleep.Boss().awake = 0;
    EXPECT_EQ(game::SandstormIntensityAt(asleep.creatures, {5.5f, y, 0.5f}), 0.0f);
}

}  // namespace
