// The local player's fixed step: walking by the bound keys, falling and landing, and what
// the world does to the player's health on the way.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "audio/sound_types.h"
#include "offline_audio.h"
#include "platform/app_window.h"
#include "platform/key_codes.h"
#include "rules/combat_rules.h"
#include "rules/difficulty.h"
#include "rules/race_traits.h"
#include "rules/vitals.h"
#include "saves/key_bindings.h"
#include "saves/settings.h"
#include "content/furniture_catalog.h"
#include "session/state/app_context.h"
#include "session/frame/death/player_revival.h"
#include "session/frame/loop/frame_phases.h"
#include "session/view/sound/session_audio.h"
#include "session/frame/game_session.h"
#include "session/state/hud/hud_messages.h"
#include "saves/players_file.h"
#include "session/frame/step/fixed_step.h"
#include "session/frame/step/player_stats_refresh.h"
#include "session/frame/step/player_vitals.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace {

using world_testing::PutBlock;

// The tests turn seconds into step counts with this, so the timing checks hold only while one
// fixed step stands for 1/60 s.
constexpr int kStepsPerSecond = 60;
constexpr int kFloorY = 64;  // a stone floor; its top is y = 65
// A body's position is the height of its feet, so a player standing on the floor has y exactly 65.
constexpr float kOnFloor = kFloorY + 1.0f;

void Floor(World& world, BlockId id = blocks::kStone, int y = kFloorY)
{
    // The layer covers x and z from 0 to 31 and nothing beyond, so a test that walks further has
    // to lay its own ground. The same loop lays water when given another id and height.
    for (int z = 0; z < 32; ++z)
        for (int x = 0; x < 32; ++x) PutBlock(world, x, y, z, id);
}

// A session with a window record that is never opened, the default key bindings and a bare world.
struct SteppedSession {
    platform::AppWindow window;
    Settings settings;
    AppContext app;
    GameStart start;
    // Optional because the session is built from `app`, whose pointers the constructor has to set
    // first. Being the last member, it is also destroyed first, while the window and the settings
    // it reaches through `app` still exist.
    std::optional<GameSession> session;

    SteppedSession()
    {
        ResetKeyBindings(settings);
        // These pointers lead to members of this same object, so a SteppedSession has to stay
        // where it was built; a copy would still point at the first one's window and settings.
        app.window = &window;
        app.settings = &settings;
        session.emplace(app, start);
        session->world.world = std::make_unique<World>();
        game::ChallengeRules table;
        game::DefaultChallengeRules(table);
        // The difficulty comes from row 0 of the default table, so the damage checks don't depend
        // on a settings file.
        session->rules.challenge.activeRow = table.rows[0];
        session->player.camera.yaw = 0.0f;  // looking along +z
        session->player.camera.pitch = 0.0f;
    }
    World& TheWorld() { return *session->world.world; }
    PhysicsBody& Body() { return session->player.playerBody; }
    void Steps(int count)
    {
        // No clock is involved: the step body runs `count` times in a row, and a key set in
        // `window.keyDown` stays held through all of them until the test clears it.
        for (int i = 0; i < count; ++i) RunFixedStepBody(*session);
    }
};

TEST(PlayerStep, TheForwardKeyWalksThePlayerOverFlatGround)
{
    SteppedSession stepped;
    Floor(stepped.TheWorld());
    stepped.Body().position = {8.5f, kOnFloor, 8.5f};
    stepped.window.keyDown['W'] = true;
    stepped.Steps(kStepsPerSecond);
    const PhysicsBody& body = stepped.Body();
    // The player starts from rest, so the bound of 5 blocks leaves 2.5 for getting up to speed.
    EXPECT_GT(body.position.z, 8.5f + 5.0f);  // about the walking speed, 7.5 blocks a second
    EXPECT_NEAR(body.position.x, 8.5f, 1e-3f);
    EXPECT_FLOAT_EQ(body.position.y, kOnFloor);
    EXPECT_TRUE(body.onGround);
    EXPECT_EQ(stepped.session->player.playerCombat.health, stepped.session->player.playerCombat.maxHealth);

    // Once the binding moves to another key, W does nothing and the new key walks.
    stepped.settings.keys[FindKeyAction("move_forward")] = 'I';
    // `body` is a reference that follows the player, so z is copied out before more steps run. W
    // stays held from here to the end, which is what shows that the old key has lost its meaning.
    const float z = body.position.z;
    stepped.Steps(kStepsPerSecond / 2);
    EXPECT_NEAR(stepped.Body().position.z, z, 0.5f);  // only the slowing down
    // A new starting point after the slowing down, so that leftover speed from W isn't counted as
    // walking by the new key.
    const float stopped = stepped.Body().position.z;
    stepped.window.keyDown['I'] = true;
    stepped.Steps(kStepsPerSecond / 2);
    EXPECT_GT(stepped.Body().position.z, stopped + 2.0f);
}

// What the feet make heard in the running step: the jump as the player leaves the floor, the
// landing as he touches it again, and a stone footstep at every stride of the walk.
TEST(PlayerStep, TheJumpTheLandingAndTheStridesAreHeard)
{
    // Declared ahead of the session, so the offline audio exists before the session is built and
    // outlives it.
    audio_testing::OfflineAudio offline;
    SteppedSession stepped;
    Floor(stepped.TheWorld());
    stepped.Body().position = {8.5f, kOnFloor, 8.5f};
    // Two steps with no key pressed let the body settle on the floor before the jump. The settling
    // must not leave a landing sound playing, since none is expected right after the take-off.
    stepped.Steps(2);
    stepped.session->player.camera.position = {8.5f, kOnFloor + 1.6f, 8.5f};
    // The listener at the player's eye.
    UpdateSessionAudio(stepped.session->player, stepped.session->world.world.get(), 1.0 / kStepsPerSecond);
    stepped.window.keyDown[platform::kVkSpace] = true;
    stepped.Steps(1);
    // Space is held for one step only; if it stayed down, the player could jump again on landing
    // and the count of one jump sound below would no longer hold.
    stepped.window.keyDown[platform::kVkSpace] = false;
    EXPECT_EQ(offline.Playing(audio::kSoundJump), 1u);
    EXPECT_EQ(offline.Playing(audio::kSoundLand), 0u) << "still in the air";
    // Starts at 1 because the take-off step has already run. The limit of one second ends the loop
    // if the body never lands, and the assertion after it then reports the failure instead of the
    // test hanging.
    int airborne = 1;
    while (!stepped.Body().onGround && airborne < kStepsPerSecond) {
        stepped.Steps(1);
        ++airborne;
    }
    ASSERT_TRUE(stepped.Body().onGround);
    EXPECT_EQ(offline.Playing(audio::kSoundLand), 1u) << "a jump lands at about its take-off speed, well above 4.5";
    EXPECT_EQ(offline.Playing(audio::kSoundJump), 1u);

    stepped.window.keyDown['W'] = true;
    stepped.Steps(kStepsPerSecond);
    // At full speed 7.5 / 1.7 gives 4 whole strides; asking for 3 leaves room for the start from
    // rest.
    EXPECT_GE(offline.Playing(audio::kSoundStepStone), 3u) << "7.5 blocks in a second: a stride every 1.7";
    EXPECT_EQ(offline.Playing(audio::kSoundStepGrass), 0u) << "the floor is stone";
}

TEST(PlayerStep, TheBackAndSideKeysWalkTheirWays)
{
    struct Case {
        char key;
        // The expected direction as a unit vector on the ground.
        float dx;
        float dz;
    };
    // Looking along +z, the right hand points along +x.
    for (const Case& c : std::vector<Case>{{'S', 0.0f, -1.0f}, {'A', -1.0f, 0.0f}, {'D', 1.0f, 0.0f}}) {
        SteppedSession stepped;
        Floor(stepped.TheWorld());
        // The middle of the 32 by 32 floor, so there is ground enough in whichever direction the
        // case walks.
        stepped.Body().position = {16.5f, kOnFloor, 16.5f};
        // The cast keeps the array index from being negative where plain char is signed.
        stepped.window.keyDown[static_cast<unsigned char>(c.key)] = true;
        stepped.Steps(kStepsPerSecond / 2);
        const Vector3 moved = stepped.Body().position;
        // The dot product measures the distance gone in the expected direction. For S, a move from
        // z 16.5 to 14.0 gives -2.5 x -1 = 2.5, which passes; walking the wrong way gives a
        // negative number and fails.
        EXPECT_GT((moved.x - 16.5f) * c.dx + (moved.z - 16.5f) * c.dz, 1.5f) << c.key;
    }
}

// Blocks walked along +z in the next `steps` steps.
float WalkedIn(SteppedSession& stepped, int steps)
{
    // Keys, speed and stamina carry over from the steps before, so successive calls measure
    // successive stretches of one walk.
    const float z = stepped.Body().position.z;
    stepped.Steps(steps);
    return stepped.Body().position.z - z;
}

TEST(PlayerStep, SprintingSpendsStaminaAndStopsWhenItIsSpent)
{
    SteppedSession walker;
    Floor(walker.TheWorld());
    walker.Body().position = {1.5f, kOnFloor, 0.5f};
    walker.window.keyDown['W'] = true;
    // The first half second is thrown away: it contains the speeding up, and the comparison below
    // needs the steady pace, about 1.9 blocks in a quarter of a second.
    WalkedIn(walker, kStepsPerSecond / 2);
    const float walking = WalkedIn(walker, kStepsPerSecond / 4);

    SteppedSession sprinter;
    // A strip one block wide at x = 1, running from z 0 to 255. Floor would end at 32, and a
    // sprint above 1.3 x 7.5 = 9.75 blocks a second passes that within the seconds tested here.
    for (int cz = 0; cz < 8; ++cz)
        for (int z = 0; z < 32; ++z) PutBlock(sprinter.TheWorld(), 1, kFloorY, 32 * cz + z, blocks::kStone);
    sprinter.Body().position = {1.5f, kOnFloor, 0.5f};
    sprinter.window.keyDown['W'] = true;
    sprinter.window.keyDown[platform::kVkShift] = true;
    WalkedIn(sprinter, kStepsPerSecond / 2);
    EXPECT_GT(WalkedIn(sprinter, kStepsPerSecond / 4), walking * 1.3f);
    // A reference to the live state, so the check for exhaustion further down sees the value after
    // the long sprint.
    const game::Vitals& stamina = sprinter.session->player.step.stamina;
    EXPECT_LT(stamina.stamina, stamina.staminaMax);

    // 100 stamina at 15 a second is spent in under 7 s; then the sprint key only walks.
    sprinter.Steps(7 * kStepsPerSecond);
    // With the 0.75 s sprinted earlier the key has been down for 7.75 s, beyond the 100 / 15 = 6.7
    // s that the stamina lasts.
    EXPECT_TRUE(stamina.exhausted);
    // Shift is still held, so this also shows that exhaustion holds and the sprint doesn't flicker
    // back on as soon as a little stamina returns.
    EXPECT_NEAR(WalkedIn(sprinter, kStepsPerSecond / 4), walking, 0.05f);
}

TEST(PlayerStep, GravityPullsThePlayerDownOntoTheGround)
{
    SteppedSession stepped;
    Floor(stepped.TheWorld());
    stepped.Body().position = {8.5f, kOnFloor + 2.0f, 8.5f};
    // A single step is enough to show that the fall begins at once and that the body isn't taken
    // as grounded while in the air.
    stepped.Steps(1);
    EXPECT_LT(stepped.Body().position.y, kOnFloor + 2.0f);
    EXPECT_FALSE(stepped.Body().onGround);
    stepped.Steps(kStepsPerSecond);
    EXPECT_FLOAT_EQ(stepped.Body().position.y, kOnFloor);
    EXPECT_TRUE(stepped.Body().onGround);
    // Two blocks is a harmless drop.
    const game::CombatStats& combat = stepped.session->player.playerCombat;
    EXPECT_EQ(combat.health, combat.maxHealth);
}

TEST(PlayerStep, FallsHurtOnDryGroundOnlyAndNeverIntoWater)
{
    struct Case {
        const char* name;
        float dropHeight;
        int waterDepth;  // blocks of water over the floor
        bool hurts;
    };
    const std::vector<Case> cases = {
        {"a short drop onto stone", 3.0f, 0, false},
        {"a long drop onto stone", 12.0f, 0, true},
        {"a long drop into a puddle one block deep", 30.0f, 1, false},
        {"a long drop into deep water", 40.0f, 4, false},
    };
    for (const Case& c : cases) {
        SteppedSession stepped;
        Floor(stepped.TheWorld());
        // Layer y = 65 is the first one above the stone, so a depth of 4 fills y 65 to 68.
        for (int y = 1; y <= c.waterDepth; ++y) Floor(stepped.TheWorld(), blocks::kWater, kFloorY + y);
        // The drop is measured from the water's surface, not from the stone: the deep case starts
        // at 65 + 4 + 40 = 109.
        stepped.Body().position = {8.5f, kOnFloor + c.waterDepth + c.dropHeight, 8.5f};
        stepped.Steps(4 * kStepsPerSecond);
        const game::CombatStats& combat = stepped.session->player.playerCombat;
        EXPECT_EQ(combat.health < combat.maxHealth, c.hurts) << c.name << ": health " << combat.health;
        // Even the 12 block drop has to be survivable; a death would also satisfy the check for
        // damage, so it is ruled out separately.
        EXPECT_FALSE(stepped.session->player.playerDead) << c.name;
    }
}

TEST(PlayerStep, ADeathInLavaRespawnsBesideTheBedWithFullHealthAndFreshAir)
{
    SteppedSession stepped;
    Floor(stepped.TheWorld());
    // A pool of 4 by 4 blocks and three deep, y 65 to 67. The player starts at y 68, on its
    // surface, and sinks in.
    for (int x = 20; x < 24; ++x)
        for (int z = 20; z < 24; ++z)
            for (int y = kFloorY + 1; y <= kFloorY + 3; ++y) PutBlock(stepped.TheWorld(), x, y, z, blocks::kMagma);
    // A bed of one cell, standing where the hero's saved bed is.
    constexpr std::uint16_t kBedItem = 7;
    game::FurnitureCatalog furniture;
    game::FurniturePiece bedPiece;
    bedPiece.id = "bed";
    bedPiece.use = game::FurnitureUse::kBed;
    furniture.pieces.push_back(bedPiece);
    furniture.items.push_back({0, game::kNoFurnitureMaterial, kBedItem});
    // The lookup goes from item id 7 to entry 0 of `items`, and both lists hold just the bed, so
    // the indices have to stay 0 unless something is pushed before it.
    furniture.itemIndex[kBedItem] = 0;
    stepped.app.furniture = &furniture;
    PlacedFurniture bed;
    bed.x = 4;
    bed.y = kFloorY + 1;
    bed.z = 5;
    bed.item = kBedItem;
    // The bed has to stand in the world as well as in the saved record; without it the checks on
    // the respawn place would mean nothing, so the test stops here if placing fails.
    ASSERT_TRUE(stepped.TheWorld().SetPieceBlocks(bed, false));
    PlayerWorldRecord saved;
    // The record names the same cell as the placed bed, (4, 65, 5).
    saved.hasBed = true;
    saved.bedX = 4;
    saved.bedY = kFloorY + 1;
    saved.bedZ = 5;
    stepped.session->world.savedPlayer = saved;
    stepped.Body().position = {22.0f, kOnFloor + 3.0f, 22.0f};
    // Low air on purpose, so that the full breath after the respawn can't be left over from before
    // the death.
    stepped.session->player.step.breath.air = 3.0f;
    int steps = 0;
    // Counts the steps until death, with a limit of 60 s so that a player who survives the lava
    // fails the assertion below rather than looping forever.
    for (; steps < 60 * kStepsPerSecond && !stepped.session->player.playerDead; ++steps) stepped.Steps(1);
    ASSERT_TRUE(stepped.session->player.playerDead);
    // Bites of 8 % every 0.5 s with the burn between: about six seconds.
    EXPECT_GT(steps, 5 * kStepsPerSecond);
    // For a player deep in lava from the start, the twelfth bite falls at 5.5 s, when 12 x 8 + 5.5
    // x 1.5 = 104.25 % has been taken. The rest of the window allows for the sinking in.
    EXPECT_LT(steps, 7 * kStepsPerSecond);

    EXPECT_TRUE(RespawnLocalPlayer(*stepped.session));  // the death screen's respawn
    const SessionPlayer& player = stepped.session->player;
    EXPECT_FALSE(player.playerDead);
    EXPECT_EQ(player.playerCombat.health, player.playerCombat.maxHealth);
    // A burn carried over from the lava would go on hurting the revived player, so the respawn has
    // to end it.
    EXPECT_LE(player.playerCombat.dotSeconds, 0.0f);
    // The huge value marks a fresh breath; the next step cuts it down to the real maximum, as the
    // last check of this test shows.
    EXPECT_EQ(player.step.breath.air, 1e9f);
    // On the floor next to the bed, not on it.
    EXPECT_FLOAT_EQ(player.playerBody.position.y, kOnFloor);
    EXPECT_LE(std::abs(player.playerBody.position.x - 4.5f), 1.0f);
    EXPECT_LE(std::abs(player.playerBody.position.z - 5.5f), 1.0f);
    // (4.5, 5.5) is the centre of the bed's own cell, which the two distance checks above would
    // still accept.
    EXPECT_FALSE(player.playerBody.position.x == 4.5f && player.playerBody.position.z == 5.5f);
    EXPECT_GT(player.playerCombat.graceTimer, 0.0f);
    stepped.Steps(1);
    EXPECT_EQ(player.step.breath.air, stepped.session->rules.files.player.vitals.air);
}

// The vitals alone, on a body whose depths are set by hand.
struct VitalsBench {
    // Only the vitals step runs on this bench, without the physics, so the depths and landing
    // speed a test writes into the body are what the vitals read.
    World world;
    game::CombatRules combatRules;
    game::VitalsRules breathRules;
    game::ChallengeRow difficulty;
    HudMessageList messages;
    SessionPlayer player;

    VitalsBench()
    {
        player.playerCombat.maxHealth = 100.0f;
        player.playerCombat.health = 100.0f;
        // The feet stand at y 100 in the middle of block column (8, 8); FloodColumn is built
        // around this spot.
        player.playerBody.position = {8.5f, 100.0f, 8.5f};
    }
    VitalsContext Context(bool lavaSpared = false)
    {
        // The race and the water mount keep their defaults here. A test that needs one of them
        // changes the returned context and calls StepPlayerVitals itself, because Steps builds its
        // own context.
        VitalsContext context{world, combatRules, breathRules, difficulty, messages};
        context.lavaSpared = lavaSpared;
        return context;
    }
    void Steps(int count, bool lavaSpared = false)
    {
        for (int i = 0; i < count; ++i) StepPlayerVitals(player, Context(lavaSpared));
    }
    float Health() const { return player.playerCombat.health; }
    bool Shown(const char* text) const
    {
        for (const HudMessage& message : messages.entries)
            if (message.text == text)
                return true;
        return false;
    }
};

TEST(PlayerVitals, ALandingInAnyLiquidNeverHurtsHoweverFast)
{
    struct Case {
        const char* name;
        float speed;
        float water;
        float lava;
        float expectedDamage;
    };
    // 40 b/s is 27 above the safe 13, at 5 % of the maximum each: 135, capped by the health.
    const std::vector<Case> cases = {
        {"at the safe speed", 13.0f, 0.0f, 0.0f, 0.0f},
        {"a little above it", 15.0f, 0.0f, 0.0f, 10.0f},
        {"fast onto dry ground", 40.0f, 0.0f, 0.0f, 100.0f},
        {"fast into shallow water", 40.0f, 0.1f, 0.0f, 0.0f},
        {"fast into lava", 40.0f, 0.0f, 0.2f, 0.0f},
        {"a speed that is not a number", std::nanf(""), 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        VitalsBench bench;
        bench.player.playerBody.landingSpeed = c.speed;
        bench.player.playerBody.waterFraction = c.water;
        bench.player.playerBody.magmaFraction = c.lava;
        // Lava is spared so that the case landing in it measures the landing alone; otherwise the
        // first bite and the burn would be counted as fall damage.
        bench.Steps(1, /*lavaSpared=*/true);
        // For 15 b/s the excess over 13 is 2, and 2 x 5 % of 100 gives the 10 expected.
        EXPECT_NEAR(100.0f - bench.Health(), c.expectedDamage, 1e-3f) << c.name;
        EXPECT_EQ(bench.player.playerDead, c.expectedDamage >= 100.0f) << c.name;
    }
}

TEST(PlayerVitals, AFallImmuneRaceTakesLessFromAFall)
{
    game::RaceTraits race;
    race.traits[game::kTraitFallImmune] = 1.0f;
    struct Case {
        float speed;
        float damage;  // (speed / 1.5 - 13) x 5 % of 100, halved
    };
    // 18 / 1.5 = 12 stays under the safe 13 and costs nothing. 24 / 1.5 = 16 is 3 above it, so 15
    // halved is 7.5.
    for (const Case& c : std::vector<Case>{{18.0f, 0.0f}, {24.0f, 7.5f}}) {
        VitalsBench bench;
        bench.player.playerBody.landingSpeed = c.speed;
        VitalsContext context = bench.Context();
        context.race = &race;
        StepPlayerVitals(bench.player, context);
        EXPECT_NEAR(100.0f - bench.Health(), c.damage, 1e-3f) << c.speed;
    }
}

TEST(PlayerVitals, TheDifficultyScalesFallDamage)
{
    VitalsBench bench;
    bench.difficulty.fallDamage = 0.5f;
    bench.player.playerBody.landingSpeed = 15.0f;
    bench.Steps(1);
    // 2 above the safe speed would cost 10; the factor 0.5 makes it 5.
    EXPECT_NEAR(bench.Health(), 95.0f, 1e-3f);
}

// Health lost in each step while standing in lava.
std::vector<float> LossesInLava(VitalsBench& bench, float depth, int steps)
{
    std::vector<float> losses;
    // The depth stays set after the return, so a caller that wants the player out of the lava has
    // to clear it.
    bench.player.playerBody.magmaFraction = depth;
    for (int i = 0; i < steps; ++i) {
        const float before = bench.Health();
        bench.Steps(1);
        losses.push_back(before - bench.Health());
    }
    return losses;
}

TEST(PlayerVitals, DeepLavaBitesEightPercentEveryHalfSecondWithABurnBetween)
{
    VitalsBench bench;
    // 61 steps, because the third bite falls in step 60 counted from 0. The total loss is about
    // 25.5, so the health never runs out and cuts a loss short.
    const std::vector<float> losses = LossesInLava(bench, 0.9f, 61);
    const float burnPerStep = 1.5f / kStepsPerSecond;  // 1.5 % of 100 per second
    for (int i = 0; i < 61; ++i) {
        const bool bite = i == 0 || i == 30 || i == 60;
        EXPECT_NEAR(losses[i], (bite ? 8.0f : 0.0f) + burnPerStep, 1e-3f) << "step " << i;
    }
    EXPECT_TRUE(bench.Shown(kLavaBurnsText));
    EXPECT_EQ(bench.messages.entries.size(), 1u);  // once per 30 s, not at every bite
}

TEST(PlayerVitals, TheLavaBiteFollowsTheDepthAndTheFireResistance)
{
    struct Case {
        const char* name;
        float depth;
        float resistFire;
        float bite;
    };
    const std::vector<Case> cases = {
        {"ankle deep", 0.2f, 0.0f, 3.0f},
        {"waist deep", 0.4f, 0.0f, 5.0f},
        {"sunk in", 0.85f, 0.0f, 8.0f},
        {"sunk in with a 0.5 resistance", 0.9f, 0.5f, 4.0f},
        {"a 0.9 resistance counts as 0.75", 0.9f, 0.9f, 2.0f},
        {"a negative resistance counts as none", 0.9f, -1.0f, 8.0f},
        {"a resistance that is not a number counts as none", 0.9f, std::nanf(""), 8.0f},
    };
    for (const Case& c : cases) {
        VitalsBench bench;
        bench.player.playerCombat.resistFire = c.resistFire;
        // The second step has the burn alone (which the resistance softens on its own rules).
        const std::vector<float> losses = LossesInLava(bench, c.depth, 2);
        // Both steps contain the same burn, so the subtraction leaves the bite: without resistance
        // 8.025 - 0.025 = 8. A resistance of 0.9 is held at 0.75, and 8 x 0.25 = 2.
        EXPECT_NEAR(losses[0] - losses[1], c.bite, 1e-3f) << c.name;
    }
}

TEST(PlayerVitals, ADodgeRollDoesNotShieldFromTheWorldButSpawnProtectionDoes)
{
    struct Case {
        const char* name;
        float rollElapsed;
        // Rolls and spawn protection share this timer, so the vitals have to tell them apart. With
        // 0.18 s left at 0.2 s into a roll the lava still bites; with 2 s left it doesn't, even
        // during a roll. An elapsed time of 1e9 means no recent roll.
        float graceTimer;
        bool bites;
    };
    const std::vector<Case> cases = {
        {"a roll started 0.2 s ago", 0.2f, 0.18f, true},
        {"a spawn protection of 2 s", 1e9f, 2.0f, false},
        {"a roll over a spawn protection", 0.2f, 2.0f, false},
    };
    for (const Case& c : cases) {
        VitalsBench bench;
        bench.player.step.rollElapsed = c.rollElapsed;
        bench.player.playerCombat.graceTimer = c.graceTimer;
        bench.player.playerBody.magmaFraction = 0.9f;
        bench.Steps(1);
        EXPECT_EQ(bench.Health() < 100.0f, c.bites) << c.name;
        EXPECT_GT(bench.player.playerCombat.graceTimer, 0.0f) << c.name;  // the shield itself stays
    }
}

TEST(PlayerVitals, WaterPutsOutTheLavaBurnButDryLandLetsItRun)
{
    struct Case {
        const char* name;
        float water;
        bool quenched;
    };
    for (const Case& c : std::vector<Case>{{"into water 0.35 deep", 0.35f, true},
                                           {"into water 0.3 deep", 0.3f, false},
                                           {"onto dry land", 0.0f, false}}) {
        VitalsBench bench;
        // One step in lava gives one bite of 8 and starts the burn; the lines after it move the
        // player out.
        LossesInLava(bench, 0.9f, 1);
        bench.player.playerBody.magmaFraction = 0.0f;
        bench.player.playerBody.waterFraction = c.water;
        bench.Steps(1);
        EXPECT_EQ(bench.player.playerCombat.dotSeconds <= 0.0f, c.quenched) << c.name;
        EXPECT_EQ(bench.Shown(kWaterQuenchesText), c.quenched) << c.name;
        if (!c.quenched) {
            // The burn runs its 3 s from the last bite and then ends.
            bench.Steps(3 * kStepsPerSecond - 2);
            // 180 steps have run by now, counting the one in lava, the one after it and 178 more.
            // The burn is at its very end, and two further steps have to finish it.
            EXPECT_GT(bench.player.playerCombat.dotSeconds, 0.0f) << c.name;
            bench.Steps(2);
            EXPECT_LE(bench.player.playerCombat.dotSeconds, 0.0f) << c.name;
            EXPECT_NEAR(bench.Health(), 100.0f - 8.0f - 1.5f * 3.0f, 1e-2f) << c.name;
        }
    }
}

// Water from the floor up to y 110, the body's feet at y 100 with the head under.
void FloodColumn(World& world, int coralDepth)
{
    // Three by three columns around the body's own, with water on all sides of it.
    for (int x = 7; x <= 9; ++x)
        for (int z = 7; z <= 9; ++z)
            for (int y = 60; y <= 110; ++y) PutBlock(world, x, y, z, blocks::kWater);
    // The coral replaces one water block under the feet: a depth of 24 puts it at y 76, still well
    // above the bottom of the water at y 60.
    if (coralDepth > 0)
        PutBlock(world, 8, 100 - coralDepth, 8, blocks::kBubbleCoral);
}

TEST(PlayerVitals, ABubbleCoralBelowKeepsTheAirWithin24BlocksOfWater)
{
    struct Case {
        int coralDepth;  // blocks below the feet; 0 for none
        bool keepsAir;
    };
    for (const Case& c : std::vector<Case>{{1, true}, {20, true}, {24, true}, {25, false}, {0, false}}) {
        VitalsBench bench;
        FloodColumn(bench.world, c.coralDepth);
        // Well below the maximum, so that air equal to the maximum after one step can only come
        // from the bubbles refilling it.
        bench.player.step.breath.air = 5.0f;
        bench.Steps(1);
        const BreathState& breath = bench.player.step.breath;
        EXPECT_TRUE(breath.headUnderwater) << c.coralDepth;
        EXPECT_EQ(breath.air == breath.maxAir, c.keepsAir) << c.coralDepth << ": air " << breath.air;
        EXPECT_EQ(breath.bubbleBreathing, c.keepsAir) << c.coralDepth;
    }
}

TEST(PlayerVitals, ABubbleColumnBrokenByStoneGivesNoAir)
{
    VitalsBench bench;
    FloodColumn(bench.world, 10);
    // The stone closes the whole 3 by 3 layer at y 95. The coral at y 90 is only 10 below the
    // feet, near enough by distance, so it is the break in the water that stops the air.
    for (int x = 7; x <= 9; ++x)
        for (int z = 7; z <= 9; ++z) PutBlock(bench.world, x, 95, z, blocks::kStone);
    bench.player.step.breath.air = 5.0f;
    bench.Steps(1);
    EXPECT_LT(bench.player.step.breath.air, 5.0f);
}

TEST(PlayerVitals, DrowningStartsWhenTheAirIsGoneAndBitesEachSecondAfter)
{
    VitalsBench bench;
    FloodColumn(bench.world, 0);
    bench.player.step.breath.air = 10.0f;
    // 10 s of air and one more second put the first bite at about step 660; step 657 is just short
    // of it. The three steps on either side absorb rounding in the timers.
    bench.Steps(11 * kStepsPerSecond - 3);
    EXPECT_EQ(bench.player.step.breath.air, 0.0f);
    EXPECT_EQ(bench.Health(), 100.0f);
    // Now at step 663, past the first bite and far from the second.
    bench.Steps(6);
    const float perSecond = bench.breathRules.drownFraction * 100.0f;
    EXPECT_NEAR(bench.Health(), 100.0f - perSecond, 1e-3f);
    // Step 723, just past the second bite at about 720.
    bench.Steps(kStepsPerSecond);
    EXPECT_NEAR(bench.Health(), 100.0f - 2.0f * perSecond, 1e-3f);
}

TEST(PlayerVitals, TheRiderOfAWaterMountKeepsHisAirUnderWater)
{
    VitalsBench bench;
    FloodColumn(bench.world, 0);
    bench.player.step.breath.air = 5.0f;
    VitalsContext riding = bench.Context();
    riding.ridingWaterMount = true;
    StepPlayerVitals(bench.player, riding);
    // The head still counts as under water, so the full air comes from the mount and not from
    // having surfaced.
    EXPECT_TRUE(bench.player.step.breath.headUnderwater);
    EXPECT_EQ(bench.player.step.breath.air, bench.player.step.breath.maxAir);
}

TEST(PlayerVitals, TheRaceAndTheEquipmentLengthenTheBreath)
{
    struct Case {
        float breathHold;
        float extraAir;
        float maxAir;  // base 30
    };
    // The trait lengthens the base and the equipment adds seconds: 30 x 1.5 + 6 = 51. The negative
    // extra of -50 leaves the base at 30 instead of shortening it.
    for (const Case& c : std::vector<Case>{{0.0f, 0.0f, 30.0f}, {0.5f, 0.0f, 45.0f}, {0.5f, 6.0f, 51.0f},
                                           {0.0f, -50.0f, 30.0f}}) {
        VitalsBench bench;
        game::RaceTraits race;
        race.traits[game::kTraitBreathHold] = c.breathHold;
        bench.player.step.extraAirSeconds = c.extraAir;
        VitalsContext context = bench.Context();
        context.race = &race;
        StepPlayerVitals(bench.player, context);
        EXPECT_FLOAT_EQ(bench.player.step.breath.maxAir, c.maxAir) << c.breathHold << " " << c.extraAir;
        // Air begins at its huge fresh value and is clamped to the lengthened maximum, so both
        // come out equal after one step.
        EXPECT_FLOAT_EQ(bench.player.step.breath.air, c.maxAir);
    }
}

TEST(PlayerVitals, AirStartsClampedAndRefillsOutOfTheWater)
{
    VitalsBench bench;
    bench.Steps(1);
    const BreathState& breath = bench.player.step.breath;
    EXPECT_EQ(breath.air, bench.breathRules.air);  // the fresh 1e9 clamped to the maximum
    bench.player.step.breath.air = 1.0f;
    bench.Steps(kStepsPerSecond);
    // Sixty steps add one second's worth of refill, spread over the steps instead of jumping to
    // the maximum as bubbles do.
    EXPECT_NEAR(breath.air, 1.0f + bench.breathRules.airRefill, 1e-3f);
    EXPECT_FALSE(breath.headUnderwater);
}

TEST(PlayerVitals, QueuedHealsAndHitsAreTakenOnceAndDeathIsKept)
{
    VitalsBench bench;
    bench.player.playerCombat.health = 50.0f;
    bench.player.step.pendingHeal = 20.0f;
    bench.player.step.pendingHit = 5.0f;
    bench.Steps(1);
    // 50 + 20 - 5 = 65.
    EXPECT_NEAR(bench.Health(), 65.0f, 1e-3f);
    EXPECT_EQ(bench.player.step.pendingHeal, 0.0f);
    EXPECT_EQ(bench.player.step.pendingHit, 0.0f);
    EXPECT_FLOAT_EQ(bench.player.hurtFlash, 0.3f);
    // The queued amounts were zeroed when they were applied, so a second step has nothing left to
    // apply.
    bench.Steps(1);
    EXPECT_NEAR(bench.Health(), 65.0f, 1e-3f);

    bench.player.step.pendingHit = 1000.0f;
    bench.Steps(1);
    EXPECT_TRUE(bench.player.playerDead);
    // A dead player takes nothing more, not even the heal.
    bench.player.step.pendingHeal = 30.0f;
    bench.Steps(1);
    // The hit of 1000 leaves the health at exactly 0, not below, and the queued heal of 30 doesn't
    // raise it.
    EXPECT_EQ(bench.Health(), 0.0f);
}

TEST(PlayerStats, TheRefreshKeepsHealthAndScalesRegenerationAndArmour)
{
    game::CombatStats computed;
    computed.maxHealth = 80.0f;
    computed.health = 80.0f;
    computed.armor = 10.0f;
    computed.regen = 2.0f;
    computed.resistFire = 0.25f;
    game::RaceTraits race;
    race.traits[game::kTraitNightVigor] = 0.5f;
    race.traits[game::kTraitFloraRegen] = 1.0f;
    struct Case {
        const char* name;
        float hour;
        bool flora;
        float armor;
        float regen;  // with the difficulty's 0.5
    };
    // The bonuses multiply. Before dawn in a flora biome the regeneration is 2 x 1.5 x 2 x 0.5 =
    // 3, while armour takes the night bonus alone, 10 x 1.5 = 15. The hours 5.5 and 6.0 fix the
    // end of the night: six o'clock is already day.
    const std::vector<Case> cases = {
        {"by day", 12.0f, false, 10.0f, 1.0f},
        {"at night", 21.0f, false, 15.0f, 1.5f},
        {"before dawn in a flora biome", 5.5f, true, 15.0f, 3.0f},
        {"at six in a flora biome", 6.0f, true, 10.0f, 2.0f},
    };
    for (const Case& c : cases) {
        game::CombatStats live;
        live.maxHealth = 100.0f;
        live.health = 90.0f;
        // A running burn belongs to the live player and not to the computed stats, so the refresh
        // has to leave it alone.
        live.dotSeconds = 2.0f;
        RefreshPlayerStats(live, computed, &race, IsNightHour(c.hour), c.flora, 0.5f);
        EXPECT_FLOAT_EQ(live.health, 80.0f) << c.name;  // held within the smaller maximum
        EXPECT_FLOAT_EQ(live.armor, c.armor) << c.name;
        EXPECT_FLOAT_EQ(live.regen, c.regen) << c.name;
        EXPECT_FLOAT_EQ(live.resistFire, 0.25f) << c.name;
        EXPECT_FLOAT_EQ(live.dotSeconds, 2.0f) << c.name;
    }
    game::CombatStats wounded;
    wounded.health = 40.0f;
    // Without a race, night and flora give nothing and the regeneration stays 2. Health of 40 lies
    // under the new maximum of 80, and the refresh must not fill it up.
    RefreshPlayerStats(wounded, computed, nullptr, true, true, 1.0f);
    EXPECT_FLOAT_EQ(wounded.health, 40.0f);
    EXPECT_FLOAT_EQ(wounded.regen, 2.0f);
}

TEST(PlayerVitals, ANonFiniteOrNegativeAmountIsNeverApplied)
{
    for (const float amount : {std::nanf(""), INFINITY, -5.0f, 0.0f}) {
        VitalsBench bench;
        // The direct call returns the damage applied, which must be 0; the queued hit below takes
        // the same amounts through the step.
        EXPECT_EQ(ApplyEnvironmentDamage(bench.player, amount, game::DamageKind::kPure, bench.combatRules), 0.0f);
        bench.player.step.pendingHit = amount;
        bench.Steps(1);
        EXPECT_EQ(bench.Health(), 100.0f) << amount;
    }
}

}  // namespace
