/*
 * Drives the dungeon trap simulation frame by frame in a small hand-built world and checks the
 * events, timers, darts and block changes it leaves. A scene holds a world with one stone floor
 * and a runtime whose current plan carries one trap; a test places the blocks it needs, picks a
 * clock time and calls the simulation with the player's feet. Timers, cool-downs and darts live in
 * the runtime and carry over from call to call, so the order of the runs within a test matters.
 * The hash-based clock helpers cancel a trap's own cycle offset, so a test can ask for an exact
 * moment of a swing or puff.
 */
#include "dungeons/runtime/dungeon_traps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "dungeons/runtime/dungeon_runtime.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace {

// Frame counts in the tests turn into seconds through this: 30 frames are 0.5 s, 150 are 2.5 s.
constexpr float kFrame = 1.0f / 60.0f;
constexpr std::int32_t kTrapY = 20;  // the corridor floor's walking height; its blocks lie at 19

// A stone corridor floor round one trap (along x unless said otherwise) in an empty world,
// the trap's plan being the one the player stands in.
struct TrapScene {
    World world;
    DungeonRuntime runtime;
    // Shared with the runtime, so a test can still add traps after construction, and the trap
    // stays readable when the runtime's own pointer is reset.
    std::shared_ptr<DungeonPlan> plan = std::make_shared<DungeonPlan>();

    // (dx, dz) is the corridor's direction and side tells which flank a plate's launcher is on. No
    // trap block is placed here: a test for a plate or a cracked floor must put it down itself.
    explicit TrapScene(std::uint8_t kind, std::int32_t dx = 1, std::int32_t dz = 0, std::int32_t side = 1)
    {
        world_testing::AddColumn(world, 0, 0, nullptr);
        for (std::int32_t x = 4; x < 28; ++x)
            for (std::int32_t z = 4; z < 28; ++z) Put(x, kTrapY - 1, z, blocks::kStone);
        // The timer test at the end builds its expected key from this same number and trap index
        // 0, so the two must change together.
        plan->siteKey = 0x1234;
        // As the tests use them, kind 0 is the cracked floor, 1 the pressure plate, 2 the pendulum
        // and 3 the vent.
        plan->traps.push_back({kind, 16, kTrapY, 16, dx, dz, side});
        runtime.currentPlan = plan;
    }

    // The reference points into the plan's vector, so a later push_back can leave it dangling;
    // take it after the last trap is added.
    const DungeonTrap& Trap() const { return plan->traps[0]; }
    void Put(std::int32_t x, std::int32_t y, std::int32_t z, BlockId id) { world_testing::PutBlock(world, x, y, z, id); }
    BlockId At(std::int32_t x, std::int32_t y, std::int32_t z) const { return world.GetBlock(x, y, z); }

    // Frames of 1/60 s at the given world time, the clock moving with them; returns the events.
    std::vector<TrapEvent> Run(const Vector3& feet, int frames, double clock = 0.0,
                               std::vector<BlockChange>* changes = nullptr)
    {
        std::vector<TrapEvent> events;
        for (int i = 0; i < frames; ++i) {
            // Time is computed from the frame number rather than summed, and starts again at
            // `clock` on each call to Run, while the runtime's timers go on from where the last
            // call left them.
            SimulateTraps(runtime, kFrame, clock + i * static_cast<double>(kFrame), feet, world, changes);
            // Taking the frame's events and then emptying the list keeps one event from being
            // counted twice.
            events.insert(events.end(), runtime.traps.trapEvents.begin(), runtime.traps.trapEvents.end());
            runtime.traps.trapEvents.clear();
        }
        return events;
    }
};

// The trap cell's centre with the feet on its floor.
Vector3 OnTrap(float along = 0.0f, float across = 0.0f) { return {16.5f + along, kTrapY, 16.5f - across}; }

std::size_t CountKind(const std::vector<TrapEvent>& events, TrapEventKind kind)
{
    std::size_t n = 0;
    for (const TrapEvent& e : events) n += e.kind == kind ? 1 : 0;
    return n;
}

// The world time at which the trap's own cycle (its hash's thousandths plus 0.7 swings or
// a quarter of the vent's 4 s per second) stands at `fraction` of a turn.
double PendulumTime(const DungeonTrap& trap, double fraction)
{
    // Solves offset + 0.7 t = 1 + fraction for t. With a hash remainder of 300 and a fraction of
    // 0.25, t = (1.25 - 0.3) / 0.7 = 1.357 s. The extra whole turn keeps t positive even for an
    // offset of 0.999.
    return (1.0 + fraction - static_cast<double>(TrapHash(trap) % 1000u) * 0.001) / 0.7;
}
double VentTime(const DungeonTrap& trap, double secondsIntoCycle)
{
    // One thousandth of a 4 s cycle is 0.004 s. With a remainder of 250 and 0.4 s wanted, the
    // result is 4 + 0.4 - 1 = 3.4 s; the vent's offset of 1 s brings that to 4.4, which is 0.4 s
    // into a cycle.
    return 4.0 + secondsIntoCycle - static_cast<double>(TrapHash(trap) % 1000u) * 0.004;
}

TEST(DungeonTraps, APausedFrameChangesNothingAndALongOneCountsAsATenthOfASecond)
{
    TrapScene scene(0);
    scene.runtime.traps.spikeCooldown = 1.0f;
    scene.runtime.traps.bladeCooldown = 1.0f;
    scene.runtime.traps.ventCooldown = 1.0f;
    // Key 7 is arbitrary: timers run down whether or not the plan has a trap for them.
    scene.runtime.traps.trapTimers[7] = 1.0f;
    SimulateTraps(scene.runtime, 0.0f, 0.0, OnTrap(), scene.world, nullptr);
    EXPECT_FLOAT_EQ(scene.runtime.traps.spikeCooldown, 1.0f);
    EXPECT_FLOAT_EQ(scene.runtime.traps.trapTimers[7], 1.0f);

    // Half a second is cut to 0.1 s, hence 1.0 becomes 0.9. The feet are far from the trap, so
    // nothing but the countdown acts.
    SimulateTraps(scene.runtime, 0.5f, 0.0, {100.0f, 50.0f, 100.0f}, scene.world, nullptr);
    EXPECT_FLOAT_EQ(scene.runtime.traps.spikeCooldown, 0.9f);
    EXPECT_FLOAT_EQ(scene.runtime.traps.bladeCooldown, 0.9f);
    EXPECT_FLOAT_EQ(scene.runtime.traps.trapTimers[7], 0.9f);
    EXPECT_FLOAT_EQ(scene.runtime.traps.ventCooldown, 1.0f) << "only time in a cloud lowers the gas cool-down";
}

// Spikes hurt under the feet or in the feet's own cell, in a dungeon or not, once a second.
TEST(DungeonTraps, SpikesHurtAndThrowUpOnceASecondAnywhere)
{
    struct Case {
        std::string name;
        std::int32_t spikeY;  // -1: none
        bool inDungeon;
        std::size_t hits;
    };
    const std::vector<Case> cases{
        {"spikes under the feet in a dungeon", kTrapY - 1, true, 3},
        {"spikes in the feet's cell outside any dungeon", kTrapY, false, 3},
        {"spikes a block below the floor", kTrapY - 2, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrapScene scene(3);  // a vent whose puff never comes: only spikes can act
        // Drops the runtime's pointer only; the scene's own plan still serves Trap() below.
        if (!c.inDungeon) scene.runtime.currentPlan.reset();
        const Vector3 feet{10.3f, kTrapY, 10.7f};
        if (c.spikeY >= 0) scene.Put(10, c.spikeY, 10, blocks::kSpikes);
        // 150 frames are 2.5 s, so blows fall at about 0, 1 and 2 s, three in all. The vent's
        // clock runs from 3.0 to 5.5 s of its cycle, but the feet are 6.2 blocks along the
        // corridor from it, well outside the cloud.
        const std::vector<TrapEvent> events = scene.Run(feet, 150, VentTime(scene.Trap(), 3.0));
        ASSERT_EQ(events.size(), c.hits);
        for (const TrapEvent& e : events) {
            EXPECT_EQ(e.kind, TrapEventKind::kSpikes);
            EXPECT_FLOAT_EQ(e.damage, 60.0f);
            EXPECT_EQ(e.poison, 0);
            EXPECT_FLOAT_EQ(e.knockY, 4.0f);
            // The event sits at the centre of the spike block's column, not at the feet, which are
            // at 10.3 and 10.7.
            EXPECT_FLOAT_EQ(e.x, 10.5f);
            EXPECT_FLOAT_EQ(e.z, 10.5f);
        }
    }
}

TEST(DungeonTraps, ACrackedFloorStoodOnForHalfASecondFallsThreeByThreeWithItsRails)
{
    TrapScene scene(0, 0, 1);  // a corridor along z
    for (std::int32_t x = 15; x <= 17; ++x)
        for (std::int32_t z = 15; z <= 17; ++z) scene.Put(x, kTrapY - 1, z, blocks::kCrackedFloor);
    scene.Put(16, kTrapY, 15, blocks::kRail);
    scene.Put(16, kTrapY, 17, blocks::kRailSwitch);
    scene.Put(18, kTrapY - 1, 16, blocks::kCrackedFloor);  // outside the 3 x 3: stays
    std::vector<BlockChange> changes;

    // x is 16.9 here, still inside cell 16, so standing near the edge counts as standing on the
    // trap.
    EXPECT_TRUE(scene.Run(OnTrap(0.4f, 0.0f), 20, 0.0, &changes).empty()) << "a third of a second holds";
    // The timer carries over: 20 + 12 frames make 0.53 s, past the 0.5 s limit. The frames left
    // after the fall must not raise a second event, since the floor is gone.
    const std::vector<TrapEvent> events = scene.Run(OnTrap(0.4f, 0.0f), 12, 0.0, &changes);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, TrapEventKind::kFloorCollapse);
    // The collapse itself does no damage.
    EXPECT_FLOAT_EQ(events[0].damage, 0.0f);
    EXPECT_FLOAT_EQ(events[0].y, kTrapY - 1.0f);
    for (std::int32_t x = 15; x <= 17; ++x)
        for (std::int32_t z = 15; z <= 17; ++z) EXPECT_EQ(scene.At(x, kTrapY - 1, z), blocks::kAir) << x << "," << z;
    EXPECT_EQ(scene.At(16, kTrapY, 15), blocks::kAir);
    EXPECT_EQ(scene.At(16, kTrapY, 17), blocks::kAir);
    EXPECT_EQ(scene.At(18, kTrapY - 1, 16), blocks::kCrackedFloor);
    // Nine floor blocks and two rails. A rail above the fallen floor has to go too, and its
    // removal is recorded like the rest.
    EXPECT_EQ(changes.size(), 11u);
    for (const BlockChange& change : changes) EXPECT_EQ(change.id, blocks::kAir);
    EXPECT_EQ(changes.front(), (BlockChange{15, kTrapY - 1, 15, blocks::kAir})) << "along -1, across +1 first";
}

// Standing 0.33 s, leaving for 1 s and standing 0.33 s again must not collapse the floor. A timer
// that kept its value would reach 0.67 s in the third run and fail there; the last run adds
// another 0.33 s without a break and does collapse it.
TEST(DungeonTraps, SteppingOffACrumblingFloorLetsItsTimerRunDown)
{
    TrapScene scene(0);
    scene.Put(16, kTrapY - 1, 16, blocks::kCrackedFloor);
    EXPECT_TRUE(scene.Run(OnTrap(), 20).empty());
    // Eight blocks off along the corridor, so the timer must run down even when the trap is out of
    // range.
    EXPECT_TRUE(scene.Run({8.5f, kTrapY, 8.5f}, 60).empty());
    EXPECT_TRUE(scene.Run(OnTrap(), 20).empty()) << "the time stood before counts no more";
    EXPECT_EQ(scene.At(16, kTrapY - 1, 16), blocks::kCrackedFloor);
    EXPECT_EQ(CountKind(scene.Run(OnTrap(), 20), TrapEventKind::kFloorCollapse), 1u);
}

// A plate fires three darts in a fan across the corridor from the launcher two blocks to
// its side, then waits 2.5 s; without a launcher it fires nothing but waits the same.
TEST(DungeonTraps, APressurePlateFiresAFanOfDartsFromItsLauncherAndReloads)
{
    // With the corridor along +x, side -1 puts the launcher at z + 2, which is 18.
    TrapScene scene(1, 1, 0, -1);
    scene.Put(16, kTrapY - 1, 16, blocks::kPressurePlate);
    // This press finds no launcher yet still starts the 2.5 s wait, which the next run depends on.
    SimulateTraps(scene.runtime, kFrame, 0.0, OnTrap(0.3f, 0.3f), scene.world, nullptr);
    EXPECT_TRUE(scene.runtime.traps.darts.empty()) << "no launcher at (16, 21, 18)";

    scene.Put(16, kTrapY + 1, 18, blocks::kDartLauncher);
    // 140 frames are 2.33 s, just short of the reload.
    EXPECT_TRUE(scene.Run(OnTrap(), 140).empty()) << "still reloading: 2.5 s after the first press";
    EXPECT_TRUE(scene.runtime.traps.darts.empty());
    // The plate fires near frame 150 after the first press, leaving about 15 frames. At 20 blocks
    // a second that is 5 blocks of flight, ample for the 1.4 from z 17.9 to the player at 16.5.
    EXPECT_EQ(CountKind(scene.Run(OnTrap(), 25), TrapEventKind::kDartHit), 3u) << "all three reach him on the plate";

    // Forgetting the wait lets the plate fire in the very next frame, so the fresh darts can be
    // inspected.
    scene.runtime.traps.trapTimers.clear();
    SimulateTraps(scene.runtime, kFrame, 0.0, OnTrap(), scene.world, nullptr);
    std::vector<Dart> darts = scene.runtime.traps.darts;
    ASSERT_EQ(darts.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(darts[k].vx, 0.0f);
        EXPECT_FLOAT_EQ(darts[k].vz, -20.0f) << "towards the corridor";
        // The darts fly parallel, starting at x 16.2, 16.5 and 16.8.
        EXPECT_FLOAT_EQ(darts[k].x, 16.5f + 0.3f * (static_cast<float>(k) - 1.0f));
        // They start 0.6 in front of the launcher's centre, at z 17.9, and one frame takes them
        // 0.333 on, to 17.567.
        EXPECT_NEAR(darts[k].z, 18.5f - 0.6f - 20.0f * kFrame, 1e-4f) << "and it flew one frame";
        EXPECT_FLOAT_EQ(darts[k].life, 3.0f - kFrame);
    }
    // The middle dart flies highest, at 21.5, and both outer ones at 21.25.
    EXPECT_FLOAT_EQ(darts[1].y - darts[0].y, 0.25f);
    EXPECT_FLOAT_EQ(darts[1].y - darts[2].y, 0.25f);
    EXPECT_FLOAT_EQ(darts[1].y, kTrapY + 1.5f);
}

TEST(DungeonTraps, ADartHitsThePlayerAndLeavesPoison)
{
    TrapScene scene(3);
    scene.runtime.currentPlan.reset();  // darts in flight act without a plan
    // Position, velocity, seconds of life left, then the stuck flag. In 10 frames it can cover 3.3
    // blocks, more than the 2 to the player.
    scene.runtime.traps.darts.push_back({10.5f, kTrapY + 1.4f, 14.0f, 0.0f, 0.0f, 20.0f, 3.0f, 0});
    const std::vector<TrapEvent> events = scene.Run({10.5f, kTrapY, 16.0f}, 10);
    ASSERT_EQ(events.size(), 1u);
    const TrapEvent& hit = events[0];
    EXPECT_EQ(hit.kind, TrapEventKind::kDartHit);
    EXPECT_FLOAT_EQ(hit.damage, 10.0f);
    EXPECT_EQ(hit.poison, 0);
    // The poison field is 0 just as for spikes, so it is the duration that shows the dart's
    // poison.
    EXPECT_FLOAT_EQ(hit.poisonSeconds, 5.0f);
    // The push follows the dart's flight, towards +z.
    EXPECT_FLOAT_EQ(hit.knockZ, 1.6f);
    EXPECT_GT(hit.z, 15.55f);
    EXPECT_TRUE(scene.runtime.traps.darts.empty());
}

// A dart flies on through what can be walked through and sticks in the rest for 4 s.
TEST(DungeonTraps, ADartSticksInWhatIsNotPassableAndVanishesFourSecondsLater)
{
    struct Case {
        std::string name;
        BlockId wall;
        bool sticks;
    };
    const std::vector<Case> cases{
        {"glow lichen on the wall", blocks::kGlowLichenPlaced, false},
        {"water", blocks::kWater, false},
        {"iron bars", blocks::kIronBars, true},
        {"stone", blocks::kStone, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrapScene scene(3);
        scene.Put(20, kTrapY + 1, 10, c.wall);
        // The wall's face is 9.55 blocks away, reached in 0.48 s, or about frame 29. Unhindered,
        // 60 frames would take the dart 20 blocks, to x 30.45.
        scene.runtime.traps.darts.push_back({10.45f, kTrapY + 1.5f, 10.5f, 20.0f, 0.0f, 0.0f, 3.0f, 0});
        // Far from both the dart's path and the vent, so no hit can remove the dart.
        const Vector3 away{4.5f, kTrapY, 26.5f};
        scene.Run(away, 60);
        ASSERT_EQ(scene.runtime.traps.darts.size(), 1u);
        const Dart& dart = scene.runtime.traps.darts[0];
        EXPECT_EQ(dart.stuck != 0, c.sticks);
        if (c.sticks) {
            EXPECT_GE(dart.x, 20.0f);
            // A frame is flown in four steps of 20 / 240 = 0.083 blocks. That bounds how deep the
            // dart can sink in; one whole-frame step could carry it 0.333 in.
            EXPECT_LT(dart.x, 20.0f + 20.0f / 240.0f + 1e-4f) << "stopped in the sub-step it entered";
            scene.Run(away, 200);
            EXPECT_EQ(scene.runtime.traps.darts.size(), 1u) << "still in the wall after 3.3 s";
            // The dart stuck near frame 29, so its 4 s end near frame 269: it is still there at
            // frame 260 and gone by 305.
            scene.Run(away, 45);
            EXPECT_TRUE(scene.runtime.traps.darts.empty());
        } else {
            EXPECT_GT(dart.x, 25.0f);
            // 60 + 125 = 185 frames, just past the 180 of its 3 s life.
            scene.Run(away, 125);
            EXPECT_TRUE(scene.runtime.traps.darts.empty()) << "it falls out of its 3 s of flight";
        }
    }
}

// The blade hangs in the corridor's middle at the bottom of its swing and 1.35 to the side
// at its ends; it throws the player along the corridor, away from its plane.
TEST(DungeonTraps, APendulumHitsWhereItsBladeIsAndThrowsAlongTheCorridor)
{
    struct Case {
        std::string name;
        double swing;  // fraction of a turn of its cycle
        float along;
        float across;
        bool hit;
    };
    const std::vector<Case> cases{
        {"at the bottom, in the middle", 0.0, 0.3f, 0.0f, true},
        {"at the bottom, behind the plane", 0.0, -0.3f, 0.0f, true},
        {"at the bottom, out of its reach along", 0.0, 0.7f, 0.0f, false},
        {"at the end of its swing, in the middle", 0.25, 0.0f, 0.0f, false},
        {"at the end of its swing, under it", 0.25, 0.0f, 1.4f, true},
        {"at the other end, under the first end", 0.75, 0.0f, 1.4f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrapScene scene(2, 0, -1);  // a corridor along -z
        // With the corridor along -z, forward is -z and across is -x. An across of 1.4 gives x
        // 15.1, 0.05 from the blade at one end of its swing and 2.75 from it at the other.
        const Vector3 feet{16.5f + c.across * -1.0f, kTrapY, 16.5f - c.along};
        SimulateTraps(scene.runtime, kFrame, PendulumTime(scene.Trap(), c.swing), feet, scene.world, nullptr);
        const std::vector<TrapEvent>& events = scene.runtime.traps.trapEvents;
        ASSERT_EQ(events.size(), c.hit ? 1u : 0u);
        if (!c.hit) continue;
        EXPECT_EQ(events[0].kind, TrapEventKind::kBladeHit);
        EXPECT_FLOAT_EQ(events[0].damage, 35.0f);
        EXPECT_FLOAT_EQ(events[0].knockX, 0.0f);
        // The throw points away from the blade's plane: feet at z 16.2 are pushed to -z, feet at
        // 16.8 to +z. Standing exactly in the plane counts as in front.
        EXPECT_FLOAT_EQ(events[0].knockZ, c.along >= 0.0f ? -11.0f : 11.0f);
        EXPECT_FLOAT_EQ(events[0].knockY, 4.0f);
    }
}

TEST(DungeonTraps, TwoPendulumsShareOneCoolDownOfEightTenths)
{
    TrapScene scene(2);
    scene.plan->traps.push_back({2, 16, kTrapY, 16, 0, 1, 1});  // the same cell, the crossing corridor
    // Taken after the push_back above, which may have moved the traps.
    const DungeonTrap& first = scene.Trap();
    const double bottom = PendulumTime(first, 0.0);
    const Vector3 feet = OnTrap(0.0f);
    SimulateTraps(scene.runtime, kFrame, bottom, feet, scene.world, nullptr);
    ASSERT_EQ(scene.runtime.traps.trapEvents.size(), 1u) << "only one of the two strikes";
    scene.runtime.traps.trapEvents.clear();
    // Held at the bottom of the first one's swing: the next blow comes 0.8 s later.
    int frames = 0;
    while (scene.runtime.traps.trapEvents.empty() && frames < 200) {
        // The clock stands still while the frame time still counts, so the blade stays at the
        // bottom and the cool-down alone decides when it strikes again.
        SimulateTraps(scene.runtime, kFrame, bottom, feet, scene.world, nullptr);
        ++frames;
    }
    // 0.8 s is 48 frames; the margin of one allows for float rounding in the countdown.
    EXPECT_NEAR(frames, 48, 1);
}

TEST(DungeonTraps, AVentPuffsForOnePointSixSecondsOfEveryFour)
{
    const DungeonTrap vent{3, 16, kTrapY, 16, 1, 0, 1};
    struct Case {
        double intoCycle;
        float phase;
    };
    // The phase is half a sine wave over 1.6 s: sin(pi * 0.4 / 1.6) = 0.707, the peak at 0.8, and
    // almost nothing at 1.59. From 1.6 to 4 it is zero, and 4.8 wraps round to 0.8.
    for (const Case c : {Case{0.0, 0.0f}, Case{0.4, std::sin(3.14159265f / 4.0f)}, Case{0.8, 1.0f}, Case{1.59, 0.0196f},
                         Case{1.6, 0.0f}, Case{3.9, 0.0f}, Case{4.8, 1.0f}}) {
        SCOPED_TRACE(c.intoCycle);
        EXPECT_NEAR(VentPhase(vent, VentTime(vent, c.intoCycle)), c.phase, 2e-3f);
    }
}

// In a cloud the gas hurts every half second spent in it, with poison, and not below a
// phase of 0.15 nor beyond its reach.
TEST(DungeonTraps, GasHurtsEveryHalfSecondInsideAPuffingCloud)
{
    struct Case {
        std::string name;
        double intoCycle;
        Vector3 offset;
        std::size_t hits;
    };
    // At 0.3 s the phase is sin(pi * 0.3 / 1.6) = 0.56, well over 0.15. An offset of (1, 1) is
    // 1.41 blocks from the vent and inside; (1.4, 1.4) is 1.98 and just outside.
    const std::vector<Case> cases{
        {"in the middle of a puff", 0.3, {1.0f, 0.0f, 1.0f}, 2},
        {"while the vent rests", 2.0, {0.0f, 0.0f, 0.0f}, 0},
        {"at the puff's faint start", 0.0, {0.0f, 0.0f, 0.0f}, 0},
        {"beyond 1.9 blocks", 0.3, {1.4f, 0.0f, 1.4f}, 0},
        {"above the cloud", 0.3, {0.0f, 2.3f, 0.0f}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrapScene scene(3);
        const Vector3 feet = Vector3{16.5f, kTrapY, 16.5f} + c.offset;
        std::vector<TrapEvent> events;
        // 0.6 s held at the same moment of the cycle.
        for (int i = 0; i < 36; ++i) {
            // Holding the clock keeps the cloud at one strength while 0.6 s of frame time pass.
            // The first hit comes on entry and the second 0.5 s later, which makes two.
            SimulateTraps(scene.runtime, kFrame, VentTime(scene.Trap(), c.intoCycle), feet, scene.world, nullptr);
            events.insert(events.end(), scene.runtime.traps.trapEvents.begin(), scene.runtime.traps.trapEvents.end());
            scene.runtime.traps.trapEvents.clear();
        }
        ASSERT_EQ(events.size(), c.hits);
        for (const TrapEvent& e : events) {
            EXPECT_EQ(e.kind, TrapEventKind::kGas);
            EXPECT_FLOAT_EQ(e.damage, 4.0f);
            EXPECT_EQ(e.poison, 1);
            EXPECT_FLOAT_EQ(e.poisonSeconds, 3.0f);
        }
    }
}

TEST(DungeonTraps, OnlyTrapsWithinSixBlocksAlongAndInHeightAreMet)
{
    TrapScene scene(2);
    // 6.2 blocks along and, in the next call, 6.5 up are both just past the limit of 6.
    SimulateTraps(scene.runtime, kFrame, 0.0, OnTrap(6.2f), scene.world, nullptr);
    SimulateTraps(scene.runtime, kFrame, 0.0, OnTrap(0.0f, 0.0f) + Vector3{0.0f, 6.5f, 0.0f}, scene.world, nullptr);
    // A trap that is met gets a timer entry, even if it does not strike, so the map's size shows
    // whether it was looked at.
    EXPECT_TRUE(scene.runtime.traps.trapTimers.empty());
    // 5.8 along is inside the limit, though the feet are 20 blocks off to the side, at z -3.5.
    SimulateTraps(scene.runtime, kFrame, 0.0, OnTrap(5.8f, 20.0f), scene.world, nullptr);
    EXPECT_EQ(scene.runtime.traps.trapTimers.size(), 1u) << "across the corridor does not count";
    EXPECT_EQ(scene.runtime.traps.trapTimers.count(TrapTimerKey(0x1234, 0)), 1u);
}

}  // namespace
