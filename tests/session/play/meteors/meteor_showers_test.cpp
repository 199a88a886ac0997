/*
 * Checks when meteor showers start, whom an impact hurts and what it leaves in the ground. The
 * start rule and the fire hit are called directly with numbers; the rest runs RunMeteorShowers
 * frame by frame on a CombatSession and reads the outcome from the session. The timers and the
 * falling meteors live in session.world.meteors, so a test sets its rules and timers there before
 * it runs frames. Frames last 0.05 s, and the frame counts are chosen to pass a given moment by a
 * little.
 */
#include "session/play/meteors/meteor_showers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "session/combat_fixture.h"
#include "session/frame/loop/combat_world_of.h"
#include "world/world_fixture.h"
#include "support/lan_loopback.h"

namespace {

using combat_testing::CombatSession;
using combat_testing::kFloor;

// Twenty frames make one second, so 12 frames are 0.6 s and 24 frames are 1.2 s.
constexpr float kStep = 0.05f;

// Compares the whole text, so a message that merely contains the words does not count.
bool HasMessage(const GameSession& session, const std::string& text)
{
    for (const HudMessage& message : session.panels.hudMessages.entries) {
        if (message.text == text) return true;
    }
    return false;
}

// Runs the meteors for a number of frames of kStep seconds each.
void RunFrames(GameSession& session, const MeteorFrame& frame, int frames)
{
    for (int i = 0; i < frames; ++i) RunMeteorShowers(CombatWorldOf(session), nullptr, frame);
}

// Sets nothing but the elapsed time; a test that needs a focus or an incursion boss adds it to the
// frame.
MeteorFrame QuietFrame()
{
    MeteorFrame frame;
    frame.simSeconds = kStep;
    return frame;
}

TEST(MeteorShowers, AShowerStartsOnlyOnDangerousGroundUnderTheNightSky)
{
    struct Case {
        std::string name;
        float hour;
        bool outdoors;
        std::int32_t zoneLevel;
        float roll;
        bool starts;
    };
    const game::MeteorRules rules;  // chance 0.3 from danger 220
    // The night wraps around midnight: 20.0 is in it, 5.99 still is, 6.0 no longer. Danger 220 is
    // enough and 219 is not, and the roll must be under the chance, so 0.29 starts a shower and
    // 0.3 does not. The rows refused for hour, roof or danger roll 0.0, so the roll cannot be what
    // stops them.
    const std::vector<Case> cases{
        {"noon at danger 500", 12.0f, true, 500, 0.0f, false},
        {"at 20:00", 20.0f, true, 220, 0.0f, true},
        {"just before dawn", 5.99f, true, 220, 0.29f, true},
        {"at dawn", 6.0f, true, 500, 0.0f, false},
        {"indoors at night", 23.0f, false, 500, 0.0f, false},
        {"on ground below the danger", 23.0f, true, 219, 0.0f, false},
        {"a roll at the chance", 23.0f, true, 500, 0.3f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MeteorShowerStarts(rules, c.hour, c.outdoors, c.zoneLevel, c.roll), c.starts);
    }
}

TEST(MeteorShowers, TheFireHitReachesUpToTheHitRadiusScaledByTheLevel)
{
    const game::MeteorRules rules;
    const game::CombatRules combat;
    const Vector3 impact{0.0f, 10.0f, 0.0f};
    // At level 1 the damage is the plain 220. A distance of 2.9 is hit and 3.0 is not, so the
    // radius itself lies outside.
    const auto near = MeteorHitOnPlayer(rules, combat, impact, {2.9f, 10.0f, 0.0f}, 1);
    ASSERT_TRUE(near.has_value());
    EXPECT_FLOAT_EQ(near->amount, 220.0f);
    EXPECT_EQ(near->kind, game::DamageKind::kFire);
    EXPECT_EQ(near->attackerLevel, 1);
    EXPECT_FALSE(MeteorHitOnPlayer(rules, combat, impact, {3.0f, 10.0f, 0.0f}, 1).has_value());
    // One block above the impact instead of beside it, at level 11: height counts as distance like
    // any other axis, and the 220 grows by the combat rules' factor for that level.
    const auto deeper = MeteorHitOnPlayer(rules, combat, impact, {0.0f, 11.0f, 0.0f}, 11);
    ASSERT_TRUE(deeper.has_value());
    EXPECT_FLOAT_EQ(deeper->amount, 220.0f * game::LevelGrowthFactor(11, combat));
}

// A meteor strikes the ground beside the player: close by it burns, flashes and throws him
// back; a block farther it only shakes the camera. Either way the host blasts the crater
// and a core of the rules' ore is left on its floor.
TEST(MeteorShowers, AnImpactBurnsWhoStandsCloseAndLeavesACoreInItsCrater)
{
    struct Case {
        float distance;
        bool burnt;
    };
    for (const Case c : {Case{2.9f, true}, Case{3.0f, false}}) {
        SCOPED_TRACE(c.distance);
        // A new session per case, because the first impact leaves a crater, a camera shake and
        // lost health behind.
        CombatSession fixture;
        GameSession& session = fixture.session;
        // With 1000 health the player outlives a hit of about 220, so the loss can be read
        // afterwards.
        session.player.playerCombat.maxHealth = session.player.playerCombat.health = 1000.0f;
        session.player.playerBody.onGround = 1;
        game::MeteorRules& rules = session.rules.tuning.meteors;
        rules.minDanger = 1;
        // With a single ore in the list the core's block is known whichever entry is drawn.
        rules.cores = {blocks::kAdamantite};
        const Vector3 feet = CombatSession::Feet();
        const Vector3 target{feet.x + c.distance, feet.y, feet.z};
        // The 0.5 s given here ends within the 12 frames below, which run for 0.6 s.
        ASSERT_TRUE(session.world.meteors.shower.AddMeteor(target, rules.craterRadius, 0.5f));

        RunFrames(session, QuietFrame(), 12);

        EXPECT_TRUE(session.world.meteors.shower.meteors.empty());
        const float health = session.player.playerCombat.health;
        if (c.burnt) {
            EXPECT_LT(health, 1000.0f);
            EXPECT_FLOAT_EQ(session.player.hurtFlash, 0.8f);
            // The impact lies on the player's positive x side, so away from it means a negative
            // push.
            EXPECT_LT(session.player.playerBody.push.x, 0.0f) << "thrown away from the impact";
            EXPECT_FLOAT_EQ(session.player.playerBody.velocity.y, 4.0f);
        } else {
            EXPECT_FLOAT_EQ(health, 1000.0f);
            EXPECT_FLOAT_EQ(session.player.hurtFlash, 0.0f);
        }
        // Expected in both cases: the shake reaches farther than the burn.
        EXPECT_GT(session.player.shake.shakeTime, 0.0f);
        const World& world = *session.world.world;
        const auto x = static_cast<std::int32_t>(std::floor(target.x));
        const auto z = static_cast<std::int32_t>(std::floor(target.z));
        EXPECT_EQ(world.GetBlock(x, kFloor, z), blocks::kAir) << "the crater took the ground";
        // Walks down from the floor to the first block that is not air, at most 8 blocks. If the
        // hole were deeper, the walk would end on air and the ore check would fail.
        std::int32_t y = kFloor;
        while (y > kFloor - 8 && world.GetBlock(x, y, z) == blocks::kAir) --y;
        EXPECT_EQ(world.GetBlock(x, y, z), blocks::kAdamantite) << "the core lies on the crater's floor";
    }
}

TEST(MeteorShowers, AJoinedClientSeesTheImpactButLeavesTheGroundToTheHost)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    // The role has to be set before the frames run, since it decides whether the impact may change
    // blocks.
    GiveLanRole(session.lanSession, LanRole::kClient, LanClientState::kConnected);
    const Vector3 feet = CombatSession::Feet();
    // Eight blocks away is well outside the 3 block hit radius, yet near enough to shake the
    // camera.
    const Vector3 target{feet.x + 8.0f, feet.y, feet.z};
    ASSERT_TRUE(session.world.meteors.shower.AddMeteor(target, 1.6f, 0.5f));
    RunFrames(session, QuietFrame(), 12);
    EXPECT_GT(session.player.shake.shakeTime, 0.0f);
    EXPECT_EQ(session.world.world->GetBlock(static_cast<std::int32_t>(target.x), kFloor,
                                            static_cast<std::int32_t>(target.z)),
              blocks::kStone);
}

// The host looks at the sky when its timer runs out: at night on ground of the rules'
// danger a shower starts around the focus and its meteors are aimed at the ground there.
TEST(MeteorShowers, AtNightTheCheckStartsAShowerWhoseMeteorsFallAroundTheFocus)
{
    for (const float hour : {12.0f, 21.0f}) {
        SCOPED_TRACE(hour);
        CombatSession fixture;
        GameSession& session = fixture.session;
        session.world.clock.hour = hour;
        game::MeteorRules& rules = session.rules.tuning.meteors;
        rules.minDanger = 1;
        // At noon the shower must fail on the hour alone, so the danger and the chance are set to
        // let it pass.
        rules.chance = 1.0f;
        rules.distanceMin = 2.0f;
        rules.distanceMax = 6.0f;
        // Runs out in the first frame of 0.05 s, so the check is made there and the other 23
        // frames count down the new wait.
        session.world.meteors.checkTimer = 0.01f;
        MeteorFrame frame = QuietFrame();
        frame.hasFocus = true;
        frame.focus = {16.0f, kFloor + 1.0f, 16.0f};

        RunFrames(session, frame, 24);

        const bool night = hour > 20.0f;
        EXPECT_EQ(HasMessage(session, kMeteorShowerMessage), night);
        EXPECT_EQ(session.world.meteors.showerLeft > 0.0f, night);
        // The timer is set back to 360 s whether or not a shower started: 360 - 23 * 0.05 =
        // 358.85.
        EXPECT_NEAR(session.world.meteors.checkTimer, 360.0f - 23 * kStep, 1e-3f) << "the next look in six minutes";
        if (!night) {
            EXPECT_TRUE(session.world.meteors.shower.meteors.empty());
            continue;
        }
        // The 24 frames last 1.2 s, enough for the first meteor and too short for a second.
        ASSERT_EQ(session.world.meteors.shower.meteors.size(), 1u) << "the first meteor comes after 1 s";
        const Vector3 aim = session.world.meteors.shower.meteors[0].target;
        const float distance = std::hypot(aim.x - frame.focus.x, aim.z - frame.focus.z);
        // The bounds leave a margin around the 2 to 6 block ring set above, 1 below and 1.5
        // beyond.
        EXPECT_GE(distance, 1.0f);
        EXPECT_LE(distance, 7.5f);
        EXPECT_FLOAT_EQ(aim.y, kFloor + 1.0f) << "on the ground's surface";
    }
}

// A running incursion's boss below a quarter of its health calls a fiery rain around
// itself, once; a boss still above it calls nothing.
TEST(MeteorShowers, AFailingIncursionBossCallsItsFieryRainOnce)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    // The creature is an ordinary wolf; naming its id in frame.incursionBoss is what makes it the
    // boss here.
    const std::int32_t boss = fixture.SpawnAt(combat_testing::kWolf, {20.5f, kFloor + 1.0f, 20.5f});
    game::CombatStats* stats = fixture.Creatures().GetCombatStats(boss);
    ASSERT_NE(stats, nullptr);
    MeteorFrame frame = QuietFrame();
    frame.hasFocus = true;
    frame.focus = CombatSession::Feet();
    frame.incursionBoss = boss;

    // 0.3 of the health is still above the quarter, so nothing happens and furyRain stays unset.
    stats->health = 0.3f * stats->maxHealth;
    RunFrames(session, frame, 1);
    EXPECT_FALSE(session.world.meteors.furyRain);

    stats->health = 0.2f * stats->maxHealth;
    RunFrames(session, frame, 1);
    EXPECT_TRUE(session.world.meteors.furyRain);
    EXPECT_EQ(session.world.meteors.furyBoss, boss);
    // The rain lasts 15 s and the frame that called it has already used one step: 14.95 s are
    // left.
    EXPECT_NEAR(session.world.meteors.showerLeft, 15.0f - kStep, 1e-4f);
    EXPECT_TRUE(HasMessage(session, kBossFuryMessage));

    // Clears the message and ends the rain by hand while the boss stays at 0.2 health, so a second
    // call would show up in both checks.
    session.panels.hudMessages.entries.clear();
    session.world.meteors.showerLeft = 0.0f;
    RunFrames(session, frame, 1);
    EXPECT_FLOAT_EQ(session.world.meteors.showerLeft, 0.0f) << "each boss calls it once";
    EXPECT_FALSE(HasMessage(session, kBossFuryMessage));
}

}  // namespace
