/*
 * Runs a whole game session through its fixed steps and checks what happens to the ambient life
 * around the player: critter colonies, their clock and the liquid effects. Time passes only
 * through RunFixedStepBody, at 60 steps a second, so the loop counts below are durations. Settings
 * and server configuration are lent to the session as raw pointers, which each test sets back to
 * null before it ends.
 */
#include "session/play/ambient/ambient_frame.h"

#include <gtest/gtest.h>

#include "session/kill_fixture.h"
#include "net/server_config.h"
#include "saves/settings.h"
#include "session/view/drawing/debug_overlay.h"
#include "session/frame/loop/frame_phases.h"

using kill_testing::CombatSession;

TEST(AmbientFrame, FixedStepRunsTheCrittersOnlyWhileTheSettingIsOn)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    // 121 steps are 121/60, about 2.017 s: one step past the 2 s mark, so that rounding in the
    // summed clock cannot leave the seeding pass just short.
    for (int i = 0; i < 121; ++i) RunFixedStepBody(session);
    const SessionAmbient& ambient = session.ambient;
    EXPECT_NEAR(ambient.critters.clock, 121.0f / 60.0f, 1e-3f);
    ASSERT_FALSE(ambient.critters.colonies.empty()) << "the 2 s seeding pass ran on the stone floor";
    EXPECT_FALSE(ambient.liquids.scanOrder.empty()) << "the liquid effects follow the player too";

    // The overlay's figures are gathered from the same session, so they must agree with the
    // ambient state read directly.
    const DebugOverlayFacts facts = GatherDebugOverlayFacts(
        {session.settings, nullptr, session.timing, session.upkeep, session.ambient, session.player, session.world});
    EXPECT_EQ(facts.critterColonies, ambient.critters.colonies.size());
    EXPECT_EQ(facts.critters, ambient.critters.critterList.size());
    EXPECT_GE(facts.critterSpecies, 1u);

    // Switched off, the colonies and their clock stand still and keep their state.
    Settings settings;
    settings.critters = false;
    session.settings = &settings;
    const std::size_t colonies = ambient.critters.colonies.size();
    const float clock = ambient.critters.clock;
    // 150 steps are 2.5 s, longer than the 2 s seeding period, so a pass that ignored the setting
    // would have had time to run.
    for (int i = 0; i < 150; ++i) RunFixedStepBody(session);
    EXPECT_FLOAT_EQ(ambient.critters.clock, clock);
    EXPECT_EQ(ambient.critters.colonies.size(), colonies);
    // settings was declared after the fixture and is destroyed first; without this the session
    // would hold a dangling pointer while it is torn down.
    session.settings = nullptr;
}

TEST(AmbientFrame, TheDedicatedServerKeepsNoAmbientLife)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    ServerConfig config;
    // A session with a server configuration set counts as the dedicated server here, and that
    // alone must stop the ambient work.
    session.server.config = &config;
    for (int i = 0; i < 181; ++i) RunFixedStepBody(session);
    const SessionAmbient& ambient = session.ambient;
    EXPECT_TRUE(ambient.critters.colonies.empty()) << "the seeding pass would have run at 2 s";
    EXPECT_FLOAT_EQ(ambient.critters.clock, 0.0f);
    EXPECT_TRUE(ambient.liquids.scanOrder.empty());
    session.server.config = nullptr;
}

TEST(AmbientFrame, SplashesWaitForTheirModels)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    EXPECT_FALSE(SpawnSessionLiquidSplash(session.ambient, 10.5f, 70.84f, 10.5f, false, 1.0f, 1.0f, 1.0f, false));
    SpawnSessionLiquidDrop(session.ambient, 10.5f, 72.0f, 10.5f, 71.0f, false, 1.0f);
    // Exactly one particle is alive: the drop was added, while the splash that returned false left
    // nothing behind.
    EXPECT_EQ(session.ambient.liquids.liveParticles.size(), 1u);
}
