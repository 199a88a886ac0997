/*
 * Steps a small session through the per-frame upkeep and checks what the world did to the player,
 * the blocks, the particles and the network listeners. The world tests put blocks near the ground,
 * run a number of steps of chosen length through RunWorldSteps and read the result from the
 * session. Simulation time moves only by the step given, so frames times seconds is the time a
 * test covers. The last three tests need no rig: they call the settings and death screen steps
 * directly with plain values.
 */
#include "session/frame/upkeep/world_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "session/play/upkeep/block_edit_drain.h"

#include "saves/settings.h"
#include "scene/weather_state.h"
#include "session/event_rig.h"
#include "session/frame/upkeep/applied_settings.h"
#include "session/frame/upkeep/death_screen_input.h"
#include "session/view/fx/liquid_contact.h"
#include "world/particle_system.h"

using event_testing::EventRig;
using event_testing::kGroundY;

namespace {

// The first cell above the ground, where the player's feet stand and where test blocks rest
// without falling.
constexpr std::int32_t kFeetY = kGroundY + 1;

// Puts the player at the middle of column (10, 10) with full health. Tests that only look at
// blocks or particles use column (20, 20), so the player is out of the way.
void StandAt(EventRig& rig, float maxHealth)
{
    SessionPlayer& player = rig.session.player;
    player.playerBody.position = {10.5f, static_cast<float>(kFeetY), 10.5f};
    player.playerCombat.maxHealth = maxHealth;
    player.playerCombat.health = maxHealth;
}

// Plays whole frames: the step length is set, the world step runs, and the edits it queued are
// drained before the next step begins. A length of 0 runs the frames without letting simulation
// time pass.
void RunWorldSteps(EventRig& rig, int frames, double seconds)
{
    for (int i = 0; i < frames; ++i) {
        rig.session.timing.simDt = seconds;
        RunWorldStep(rig.session);
        rig.DrainEdits();
    }
}

TEST(FrameUpkeep, FireHurtsEveryHalfSecondOfSimulationTimeAndNotWhilePaused)
{
    EventRig rig(LanRole::kNone);
    StandAt(rig, 100.0f);
    // The fire goes in the very cell of the player's feet: position 10.5 lies in cell 10.
    rig.TheWorld().SetBlock(10, kFeetY, 10, blocks::kFire);
    RunWorldSteps(rig, 8, 0.25);  // 2 s: hurt at 0, 0.5, 1 and 1.5 s
    const game::CombatStats& combat = rig.session.player.playerCombat;
    // Four hurts took 12 of 100 health, so each costs 3.
    EXPECT_FLOAT_EQ(combat.health, 88.0f);
    EXPECT_GT(combat.dotSeconds, 0.0f) << "the burn is noted";
    // The last hurt is at 1.5 s and one more step follows it, so the strength is expected to stay
    // as the hurt set it.
    EXPECT_FLOAT_EQ(rig.session.player.shake.shakeStrength, 0.4f);

    // Eight more frames of zero length: a hurt counted by frames would show here, one counted by
    // simulation time does not.
    RunWorldSteps(rig, 8, 0.0);  // the pause menu of a solo game
    EXPECT_FLOAT_EQ(combat.health, 88.0f);
}

TEST(FrameUpkeep, FallingBlocksHurtByHowManyLandOnThePlayer)
{
    struct Case {
        int blocks;
        float damage;
    };
    // Three blocks cost 1.8 and not 3 times the 1.0 of a single one, so the damage grows more
    // slowly than the count. Each case gets a new rig, which keeps health and shake from adding
    // up.
    for (const Case c : {Case{3, 1.8f}, Case{1, 1.0f}}) {
        EventRig rig(LanRole::kNone);
        StandAt(rig, 20.0f);
        // The lowest block starts five cells above the feet and the others sit on top of it, so
        // they come down as one column. The 120 steps of 1/60 s give it 2 s to land.
        for (int i = 0; i < c.blocks; ++i) rig.TheWorld().SetBlock(10, kFeetY + 5 + i, 10, blocks::kGravel);
        RunWorldSteps(rig, 120, 1.0 / 60.0);
        EXPECT_NEAR(rig.session.player.playerCombat.health, 20.0f - c.damage, 1e-5f) << c.blocks;
        EXPECT_FLOAT_EQ(rig.session.player.shake.shakeStrength, 0.5f);
    }
}

// The weather's precipitation is the rain the fire step feels: under open sky a rained-on
// fire burns out four times as fast.
TEST(FrameUpkeep, TheWeathersRainReachesTheFire)
{
    struct Case {
        float precipitation;
        bool burning;
        std::uint32_t outByRain;
    };
    for (const Case c : {Case{1.0f, false, 1u}, Case{0.0f, true, 0u}}) {
        EventRig rig(LanRole::kNone);
        StandAt(rig, 100.0f);
        rig.session.world.sky.weather.precipitation = c.precipitation;
        rig.TheWorld().SetBlock(20, kFeetY, 20, blocks::kFire);
        // The span must lie between the two burn times. A fire that would last 6 s dry is gone
        // after 1.5 s in rain, while without rain it is still there at 3 s.
        RunWorldSteps(rig, 12, 0.25);  // 3 s: a dry fire burns at least 6 s
        EXPECT_EQ(rig.At(20, kFeetY, 20) == blocks::kFire, c.burning) << c.precipitation;
        // One fire was lit, so the counter is 1 when the rain ended it and 0 when it still burns.
        EXPECT_EQ(rig.session.upkeep.fire.outByRain, c.outByRain) << c.precipitation;
    }
}

// A landing column raises dust of its own block where it lands; its sound goes to the
// audio engine through the same effects.
TEST(FrameUpkeep, ALandingColumnRaisesDustWhereItLands)
{
    EventRig rig(LanRole::kNone);
    StandAt(rig, 100.0f);
    for (int i = 0; i < 3; ++i) rig.TheWorld().SetBlock(20, kFeetY + 6 + i, 20, blocks::kSand);
    RunWorldSteps(rig, 120, 1.0 / 60.0);
    ASSERT_EQ(rig.At(20, kFeetY, 20), blocks::kSand) << "the column has landed";
    const std::vector<Particle>& dust = rig.session.upkeep.particles.particles;
    // Without this the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(dust.empty());
    for (const Particle& grain : dust) {
        EXPECT_EQ(grain.block, blocks::kSand);
        EXPECT_NEAR(grain.x, 20.5f, 1.0f);
        EXPECT_NEAR(grain.y, kFeetY + 0.1f, 1.0f);
        EXPECT_NEAR(grain.z, 20.5f, 1.0f);
    }
    // Looks only at whether a sound receiver is set, not at what it plays.
    EXPECT_TRUE(SessionFallEffects(rig.session.upkeep.particles).sound);
}

// Only solo games and hosts run the liquids; what the host's simulations wrote is sent.
TEST(FrameUpkeep, AJoinedClientRunsNoLiquidsAndSendsNothing)
{
    struct Case {
        LanRole role;
        bool flows;
        bool sends;
    };
    for (const Case c : {Case{LanRole::kClient, false, false}, Case{LanRole::kHost, true, true},
                         Case{LanRole::kNone, true, false}}) {
        // Water and lava are placed well apart and given 5 s; each is then judged by the next cell
        // along x, which only a running liquid fills.
        EventRig rig(c.role);
        rig.TheWorld().SetBlock(10, kFeetY, 10, blocks::kWater);
        rig.TheWorld().SetBlock(20, kFeetY, 20, blocks::kMagma);
        RunWorldSteps(rig, 20, 0.25);
        EXPECT_EQ(rig.At(11, kFeetY, 10) == blocks::kWater, c.flows) << int(c.role);
        EXPECT_EQ(rig.At(21, kFeetY, 20) == blocks::kMagma, c.flows) << int(c.role);
        // The client case expects an empty list although the test itself placed two blocks.
        EXPECT_EQ(!rig.listeners.BlockChanges().empty(), c.sends) << int(c.role);
    }
}

// Every cell where the liquids met and hardened this frame steams above itself.
TEST(FrameUpkeep, WaterMeetingLavaSteamsAboveEveryHardenedCell)
{
    EventRig rig(LanRole::kNone);
    StandAt(rig, 100.0f);
    rig.TheWorld().SetBlock(20, kFeetY, 20, blocks::kWater);
    rig.TheWorld().SetBlock(21, kFeetY, 20, blocks::kMagma);
    std::size_t hardened = 0;
    // Stops at the first frame that hardened something, at most 5 s in. The particles are cleared
    // before each step, so those left at the end come from the same frame as the contacts.
    for (int frame = 0; frame < 20 && hardened == 0; ++frame) {
        rig.session.upkeep.particles.particles.clear();
        RunWorldSteps(rig, 1, 0.25);
        hardened = rig.session.upkeep.changes.contacts.size();
    }
    ASSERT_GT(hardened, 0u) << "the water reached the lava";
    std::size_t steam = 0;
    for (const Particle& puff : rig.session.upkeep.particles.particles) {
        // Other particles may be alive in the same frame; steam is told apart by its colour block.
        if (puff.block != kSteamColourBlock) continue;
        ++steam;
        bool aboveAContact = false;
        for (const BlockChange& contact : rig.session.upkeep.changes.contacts)
            aboveAContact |= std::abs(puff.x - (contact.x + 0.5f)) <= 0.31f &&
                             std::abs(puff.y - (contact.y + kSteamRise)) <= 0.31f &&
                             std::abs(puff.z - (contact.z + 0.5f)) <= 0.31f;
        // One matching contact is enough. A contact at x 20 accepts puffs from 20.19 to 20.81, the
        // middle of the cell plus or minus 0.31.
        EXPECT_TRUE(aboveAContact) << puff.x << " " << puff.y << " " << puff.z;
    }
    // Catches cells that gave no steam or steamed twice: two hardened cells must give exactly
    // twice kSteamParticles.
    EXPECT_EQ(steam, hardened * kSteamParticles);
}

TEST(FrameUpkeep, AChangedSettingReachesItsReceiverTheNextFrame)
{
    Settings settings;
    settings.mouseSensitivity = 2.0f;
    settings.fov = 90;
    settings.viewDistance = 8;
    World world;
    Camera camera;
    ParticleSystem particles;
    WeatherState weather;
    AppliedSettings applied;
    SettingsReceivers receivers;
    receivers.camera = &camera;
    receivers.world = &world;
    receivers.particles = &particles;
    receivers.weather = &weather;

    // Nothing has been applied yet, so this call pushes the starting values. Sensitivity 2 becomes
    // 0.005, and 90 degrees become half of pi in radians.
    ApplyChangedSettings(applied, settings, receivers);
    EXPECT_FLOAT_EQ(camera.sensitivity, 0.005f);
    EXPECT_NEAR(camera.fovY, 1.5707963f, 1e-6f);
    EXPECT_EQ(world.GetViewRadius(), 8);
    EXPECT_FLOAT_EQ(particles.density, 1.0f);
    EXPECT_FLOAT_EQ(weather.range, 1.0f);

    settings.particles = 0;
    settings.viewDistance = 40;
    settings.graphics.farLife = 1;
    ApplyChangedSettings(applied, settings, receivers);
    EXPECT_FLOAT_EQ(particles.density, 0.33f);
    EXPECT_FLOAT_EQ(weather.range, 1.5f) << "far life lets rain and snow reach farther";
    EXPECT_EQ(world.GetViewRadius(), 16) << "clamped to 2..16";

    // Only a change is pushed: a value set elsewhere meanwhile stays.
    particles.SetDensity(0.5f);
    // The comparison is with what was last applied, not with what the receiver holds, so the 0.5
    // set by hand survives.
    ApplyChangedSettings(applied, settings, receivers);
    EXPECT_FLOAT_EQ(particles.density, 0.5f);
}

TEST(FrameUpkeep, TheGraphicsTierSetsTheWeathersDetail)
{
    struct Case {
        std::uint8_t preset;
        float density;
    };
    const std::vector<Case> cases = {{0, 0.35f}, {1, 0.6f}, {2, 1.0f}, {6, 1.0f}};
    for (const Case& c : cases) {
        Settings settings;
        ApplyGraphicsPreset(settings, c.preset);
        WeatherState weather;
        AppliedSettings applied;
        SettingsReceivers receivers;
        // Only the weather is connected; the step must cope with the other receivers left unset.
        receivers.weather = &weather;
        ApplyChangedSettings(applied, settings, receivers);
        // The braces turn the preset into an int, since a std::uint8_t would be printed as a
        // character.
        EXPECT_FLOAT_EQ(weather.density, c.density) << int{c.preset};

        // Options of no tier give full detail, from the next frame on.
        settings.viewDistance = 3;
        // Flipped and not set to a fixed value, so that it differs from the preset whichever way
        // the preset had it.
        settings.graphics.farLife = settings.graphics.farLife != 0 ? 0 : 1;
        ApplyChangedSettings(applied, settings, receivers);
        EXPECT_FLOAT_EQ(weather.density, 1.0f) << int{c.preset};
    }
}

TEST(FrameUpkeep, TheDeathScreenAnswersAfterOneAndAHalfSeconds)
{
    struct Case {
        const char* name;
        float timeBefore;
        bool dead;
        bool pauseMenuOpen;
        bool permanent;
        DeathScreenKeys keys;
        DeathScreenAnswer answer;
        float timeAfter;
    };
    // In the keys the first flag is Esc and the second the answer key. The 1.3 and 1.45 rows sit
    // on both sides of the limit: 1.4 is too early and 1.55 answers, so the step is added before
    // the time is compared.
    const Case cases[] = {
        {"grows while dead", 0.5f, true, false, false, {}, DeathScreenAnswer::kNone, 0.6f},
        {"stands under the pause menu", 0.5f, true, true, false, {false, true}, DeathScreenAnswer::kNone, 0.5f},
        {"Esc opens the pause menu", 0.5f, true, false, false, {true, false}, DeathScreenAnswer::kOpenPauseMenu, 0.6f},
        {"too early to answer", 1.3f, true, false, false, {false, true}, DeathScreenAnswer::kNone, 1.4f},
        {"respawn", 1.45f, true, false, false, {false, true}, DeathScreenAnswer::kRespawn, 1.55f},
        {"permanent death leaves", 2.0f, true, false, true, {false, true}, DeathScreenAnswer::kLeave, 2.1f},
        {"alive again", 2.0f, false, false, false, {false, true}, DeathScreenAnswer::kNone, 0.0f},
    };
    for (const Case& c : cases) {
        float time = c.timeBefore;
        // The time is passed by reference and changed in place. It grows by 0.1 while dead, stands
        // still under the pause menu and returns to 0 once alive.
        EXPECT_EQ(StepDeathScreen(time, c.dead, c.pauseMenuOpen, c.permanent, c.keys, 0.1f), c.answer) << c.name;
        EXPECT_NEAR(time, c.timeAfter, 1e-6f) << c.name;
    }
}

}  // namespace
