/*
 * Hands trap events to the traps' frame as if the simulation had just left them, and checks what
 * the player gets from them: damage, poison, flash, shake, push and message. TrapSession lends the
 * combat fixture's session to RunDungeonTraps, and its Frame puts the events in the queue and runs
 * a single frame, so time passes only as tests call it. The tests of the collapsing floor and the
 * joined client use real blocks and a plan instead of ready events, and run forty frames to give
 * the floor time to fall.
 */
#include "session/play/dungeons/dungeon_traps_hits.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "session/combat_fixture.h"
#include "dungeons/runtime/dungeon_runtime.h"
#include "session/frame/dungeons/dungeon_traps_frame.h"
#include "support/lan_loopback.h"

namespace {

using combat_testing::CombatSession;
using combat_testing::kFloor;

constexpr float kFrame = 1.0f / 60.0f;

// The combat fixture's player on his stone floor, with the traps' records of his session.
struct TrapSession : CombatSession {
    // Lives here and not in Victim(), which is built anew for each frame, so that the wait between
    // two messages carries over from frame to frame.
    float messageTimer = 0.0f;

    TrapSession()
    {
        // Far more than the hits in these tests take together, so the player never dies of them by
        // accident. Lost() subtracts from the same 10000, so the two numbers must change together.
        session.player.playerCombat.health = 10000.0f;
        session.player.playerCombat.maxHealth = 10000.0f;
    }

    TrapWorld World()
    {
        return {session.world.dungeons, *session.world.world, &session.upkeep.particles, rules,
                session.rules.tuning.juice};
    }
    TrapVictim Victim() { return {session.player, session.panels.hudMessages, messageTimer}; }

    // One frame with these events waiting, as the simulation would have left them.
    void Frame(const std::vector<TrapEvent>& events, float seconds = kFrame)
    {
        // Replaces the queue instead of adding to it, so Frame({}) is a quiet frame that only lets
        // time pass.
        session.world.dungeons.traps.trapEvents = events;
        TrapFrame frame;
        frame.simSeconds = seconds;
        frame.frameSeconds = seconds;
        RunDungeonTraps(World(), Victim(), frame);
    }

    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const HudMessage& message : session.panels.hudMessages.entries) texts.push_back(message.text);
        return texts;
    }
    float Lost() const { return 10000.0f - Health(); }
};

// Leaves the knock fields at their defaults; a test that wants a push sets them on the event it
// gets back.
TrapEvent Event(TrapEventKind kind, float damage, bool poison = false, float poisonSeconds = 0.0f)
{
    TrapEvent event;
    event.kind = kind;
    event.damage = damage;
    event.poison = poison ? 1 : 0;
    event.poisonSeconds = poisonSeconds;
    event.x = 10.5f;
    event.y = kFloor + 1.0f;
    event.z = 12.5f;
    return event;
}

TEST(DungeonTrapHits, TheTrapClockIsTheWorldTimeInSecondsOfPlay)
{
    WorldClock clock;
    clock.day = 3;
    clock.hour = 6.0f;
    clock.secondsPerDay = 1200.0f;
    // Six hours are a quarter of a day, so day 3 at 6:00 is 3.25 days, or 3900 seconds when a day
    // lasts 1200.
    EXPECT_DOUBLE_EQ(TrapClockSeconds(clock), 3.25 * 1200.0);
}

// Outside any plan the player's own level scales the hit; in a plan its zone level does.
TEST(DungeonTrapHits, AHitScalesByTheLevelAndPoisonKeepsHurting)
{
    struct Case {
        std::string name;
        TrapEvent event;
        std::int32_t playerLevel;
        float lost;
        float poisonPerSecond;
    };
    // Level 11 is ten levels above the first, each adding 0.08, which gives 1.8. Spikes of 60 then
    // take 108, and the dart takes 18 at once and 5.4 a second as poison.
    const float factor11 = 1.0f + 10.0f * 0.08f;
    const std::vector<Case> cases{
        {"spikes at level 1", Event(TrapEventKind::kSpikes, 60.0f), 1, 60.0f, 0.0f},
        {"spikes at the player's level 11", Event(TrapEventKind::kSpikes, 60.0f), 11, 60.0f * factor11, 0.0f},
        {"a dart leaves five seconds of poison", Event(TrapEventKind::kDartHit, 10.0f, false, 5.0f), 11,
         10.0f * factor11, 3.0f * factor11},
        {"gas is poison through armour", Event(TrapEventKind::kGas, 4.0f, true, 3.0f), 1, 4.0f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrapSession s;
        s.rules.levelGrowth = 0.08f;
        s.session.player.playerCombat.level = c.playerLevel;
        // Only the gas event carries the poison flag. With 500 armour it must still take its full
        // 4, which shows that such damage skips the armour.
        if (c.event.poison != 0) s.session.player.playerCombat.armor = 500.0f;
        s.Frame({c.event});
        EXPECT_NEAR(s.Lost(), c.lost, 1e-3f);
        const game::CombatStats& combat = s.session.player.playerCombat;
        EXPECT_NEAR(combat.dotDps, c.poisonPerSecond, 1e-4f);
        if (c.poisonPerSecond > 0.0f) {
            EXPECT_EQ(combat.dotKind, game::DamageKind::kPoison);
            // The poison's time is still whole after the frame that started it.
            EXPECT_FLOAT_EQ(combat.dotSeconds, c.event.poisonSeconds);
        }
        // The frame uses its events up; one left in the queue would hit again on the next frame.
        EXPECT_TRUE(s.session.world.dungeons.traps.trapEvents.empty());
    }
}

TEST(DungeonTrapHits, AHitFlashesShakesSoundsAndPushesByKind)
{
    struct Case {
        std::string name;
        TrapEventKind kind;
        float flash;
        bool shakes;
    };
    for (const Case& c : {Case{"a blade", TrapEventKind::kBladeHit, 0.5f, true},
                          Case{"gas", TrapEventKind::kGas, 0.25f, false}}) {
        SCOPED_TRACE(c.name);
        TrapSession s;
        // The body already rises at 1 and the knock upwards is 4, so the result of 4 rather than 5
        // shows that the lift is not added to the speed. The sideways parts go into the push
        // instead.
        s.session.player.playerBody.velocity.y = 1.0f;
        TrapEvent event = Event(c.kind, 5.0f);
        event.knockX = 3.0f;
        event.knockY = 4.0f;
        event.knockZ = -2.0f;
        s.Frame({event});
        EXPECT_FLOAT_EQ(s.session.player.hurtFlash, c.flash);
        EXPECT_EQ(s.session.player.shake.shakeTime > 0.0f, c.shakes);
        EXPECT_FLOAT_EQ(s.session.player.playerBody.push.x, 3.0f);
        EXPECT_FLOAT_EQ(s.session.player.playerBody.push.z, -2.0f);
        EXPECT_FLOAT_EQ(s.session.player.playerBody.velocity.y, 4.0f);
    }
    TrapSession rising;
    rising.session.player.playerBody.velocity.y = 9.0f;
    TrapEvent lift = Event(TrapEventKind::kSpikes, 5.0f);
    lift.knockY = 4.0f;
    rising.Frame({lift});
    EXPECT_FLOAT_EQ(rising.session.player.playerBody.velocity.y, 9.0f) << "the lift is only a least speed";

    TrapSession falling;
    // These events have no upward knock. If a lift of 0 were also taken as a least speed, each
    // dart or breath of gas would stop a fall of 12 in the air.
    falling.session.player.playerBody.velocity.y = -12.0f;
    falling.Frame({Event(TrapEventKind::kDartHit, 10.0f, false, 5.0f), Event(TrapEventKind::kGas, 4.0f, true, 3.0f)});
    EXPECT_FLOAT_EQ(falling.session.player.playerBody.velocity.y, -12.0f) << "a hit without lift leaves a fall alone";
}

// A hit during the respawn grace deals nothing, so no flash or shake, but still pushes and
// may still show its message.
TEST(DungeonTrapHits, AHitThatDealsNothingStillPushesAndTells)
{
    TrapSession s;
    s.session.player.playerCombat.graceTimer = 2.0f;
    TrapEvent event = Event(TrapEventKind::kBladeHit, 35.0f);
    event.knockX = 11.0f;
    s.Frame({event});
    EXPECT_FLOAT_EQ(s.Lost(), 0.0f);
    // Flash and shake follow the health really lost, while the push and the message follow the
    // event itself.
    EXPECT_FLOAT_EQ(s.session.player.hurtFlash, 0.0f);
    EXPECT_FLOAT_EQ(s.session.player.shake.shakeTime, 0.0f);
    EXPECT_FLOAT_EQ(s.session.player.playerBody.push.x, 11.0f);
    EXPECT_EQ(s.Messages(), std::vector<std::string>{"¡Una cuchilla!"});
}

// Two spike hits a second apart show "¡Pinchos!" once; a blade 4 s after the first message
// shows its own. The sinking floor always tells, without waiting.
TEST(DungeonTrapHits, TrapMessagesWaitFourSecondsButTheSinkingFloorNever)
{
    TrapSession s;
    s.Frame({Event(TrapEventKind::kSpikes, 60.0f)});
    // With the frame of the next hit these make sixty frames, so the second hit comes one second
    // after the first message and stays silent.
    for (int i = 0; i < 59; ++i) s.Frame({});
    s.Frame({Event(TrapEventKind::kSpikes, 60.0f)});
    s.Frame({Event(TrapEventKind::kFloorCollapse, 0.0f)});
    EXPECT_EQ(s.Messages(), (std::vector<std::string>{"¡Pinchos!", "¡El suelo se hunde!"}));
    // The blade comes 242 frames after the first message, a little over four seconds, but only 181
    // frames after the sinking floor's. It can speak only because the floor's message does not
    // start the wait again.
    for (int i = 0; i < 180; ++i) s.Frame({});
    s.Frame({Event(TrapEventKind::kBladeHit, 35.0f)});
    ASSERT_EQ(s.Messages().size(), 3u);
    EXPECT_EQ(s.Messages().back(), "¡Una cuchilla!");
    EXPECT_EQ(TrapHitMessage(TrapEventKind::kDartHit), "¡Un dardo envenenado!");
    EXPECT_EQ(TrapHitMessage(TrapEventKind::kGas), "Gas venenoso: sal de la nube");
}

TEST(DungeonTrapHits, NothingActsOnADeadPlayer)
{
    TrapSession s;
    s.session.player.playerDead = true;
    // A cooldown that runs down would show that the frame had done something, even where no harm
    // is seen. With a dead player it has to stay exactly as it was.
    s.session.world.dungeons.traps.spikeCooldown = 1.0f;
    s.Frame({Event(TrapEventKind::kSpikes, 60.0f)});
    EXPECT_FLOAT_EQ(s.session.world.dungeons.traps.spikeCooldown, 1.0f);
    EXPECT_TRUE(s.Messages().empty());
}

// The session's turn of the frame on a host: the player stands on a cracked floor in the
// plan he is in; half a second later it falls, every cleared block reaches the guests, chips
// fly and he is told.
TEST(DungeonTrapHits, ACollapsingFloorReachesThePeersFromTheSessionsTurn)
{
    TrapSession s;
    LanListeners listeners;
    listeners.Listen(s.session.lanSession, LanRole::kHost);
    World& world = *s.session.world.world;
    const std::int32_t y = kFloor + 1;
    for (std::int32_t x = 9; x <= 11; ++x)
        for (std::int32_t z = 9; z <= 11; ++z) world_testing::PutBlock(world, x, kFloor, z, blocks::kCrackedFloor);
    auto plan = std::make_shared<DungeonPlan>();
    // The trap's place is the cell above the cracked block at its middle, which is why it takes y
    // and not kFloor.
    plan->traps.push_back({0, 10, y, 10, 1, 0, 1});
    s.session.world.dungeons.currentPlan = plan;
    s.session.timing.simDt = kFrame;
    s.session.timing.frameDt = kFrame;
    // Forty frames are two thirds of a second, enough to pass the half second that the floor
    // holds.
    for (int i = 0; i < 40; ++i) RunSessionDungeonTraps(s.session);

    EXPECT_EQ(world.GetBlock(10, kFloor, 10), blocks::kAir);
    s.DrainEdits();
    // One change for each of the nine cracked blocks, so none is forgotten and none is sent twice.
    EXPECT_EQ(listeners.BlockChanges().size(), 9u);
    for (const HeardBlockChange& change : listeners.BlockChanges()) {
        EXPECT_EQ(change.y, kFloor);
        EXPECT_EQ(change.block, blocks::kAir);
    }
    EXPECT_EQ(s.Messages(), std::vector<std::string>{"¡El suelo se hunde!"});
    EXPECT_FALSE(s.session.upkeep.particles.particles.empty());
    // The timer goes on below zero instead of stopping there, and the sinking floor's message
    // leaves it untouched: forty frames from 0 give about -0.67.
    EXPECT_FLOAT_EQ(s.session.app.dungeonTraps.trapMessageTimer, -40.0f * kFrame)
        << "the pause runs down in the program's record";
}

// A guest's traps act in the plan he follows: one no longer near him (the world here has no
// dungeons at all) stops acting at once, while the spikes under him still hurt.
TEST(DungeonTrapHits, AJoinedClientFollowsThePlanHeStandsInBeforeTheTrapsAct)
{
    TrapSession s;
    World& world = *s.session.world.world;
    world_testing::PutBlock(world, 10, kFloor, 10, blocks::kCrackedFloor);
    world_testing::PutBlock(world, 10, kFloor + 1, 10, blocks::kSpikes);
    auto plan = std::make_shared<DungeonPlan>();
    plan->traps.push_back({0, 10, kFloor + 1, 10, 1, 0, 1});
    s.session.world.dungeons.currentPlan = plan;
    TrapFrame frame;
    frame.simSeconds = kFrame;
    frame.frameSeconds = kFrame;
    frame.joinedClient = true;
    // As many frames as bring the floor down in the host's test, so a floor that still stands here
    // means that the plan was dropped before its traps could act.
    for (int i = 0; i < 40; ++i) RunDungeonTraps(s.World(), s.Victim(), frame);
    EXPECT_EQ(s.session.world.dungeons.currentPlan, nullptr);
    EXPECT_EQ(world.GetBlock(10, kFloor, 10), blocks::kCrackedFloor);
    // Exactly one spike hit of 60 in forty frames. The spikes are found from the block in the
    // world, so they need no plan, and their cooldown holds back a second hit.
    EXPECT_FLOAT_EQ(s.Lost(), 60.0f);
}

}  // namespace
