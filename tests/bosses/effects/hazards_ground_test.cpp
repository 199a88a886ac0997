// Scarabs, lightning, poison globs and pools, burning ground and ice blocks: how they move,
// when they strike, and which players they reach through the pass.
#include <gtest/gtest.h>

#include <cmath>

#include "bosses/effects/hazards_scene.h"
#include "support/environment_value.h"

namespace {

using creatures::BurningGround;
using creatures::LobbedGlob;
using creatures::PendingLightning;
using creatures::PoisonPool;
using creatures::Scarab;
using hazards_testing::HazardScene;
using hazards_testing::kStep;

// Places hazards straight into the bossEffects lists, runs one update function for a stretch of
// time and reads back positions, lists and the queued player hits. A hit here is an event in
// playerHits, not lost health, and events pile up over several runs of a scene. Times are chosen
// just short of and just past a deadline, or a timer is set to 0.001 so that it runs out in the
// first step. Most hazards sit at (0.5, 0.5), so distances are measured from there. The last test
// runs the whole hazard pass instead of a single function.
constexpr float kFeet = 64.0f;  // the fixture's floor top

// Tests lean on the fields left at their defaults: three bites, of which one bite leaves two, and
// a life of more than five seconds.
Scarab ScarabAt(const Vector3& at)
{
    Scarab scarab;
    scarab.position = at;
    scarab.damage = 4.0f;
    scarab.sourceId = 7;
    return scarab;
}

// A strike of radius 2 and damage 12 on the floor at (0.5, 0.5), due after the delay.
PendingLightning StrikeAtOrigin(float delay)
{
    PendingLightning strike;
    strike.position = {0.5f, kFeet, 0.5f};
    strike.delayLeft = delay;
    strike.radius = 2.0f;
    strike.damage = 12.0f;
    return strike;
}

// A pool of radius 2 poisoning 3 a tick on the floor at (0.5, 0.5).
PoisonPool PoolAtOrigin(float remaining)
{
    PoisonPool pool;
    pool.centre = {0.5f, kFeet, 0.5f};
    pool.radius = 2.0f;
    pool.remaining = remaining;
    // Total equals remaining, so a pool made with little time left has not used up any share of
    // its life. If its reach is short, that comes from the seconds left and not from the share.
    pool.total = remaining;
    pool.tickDamage = 3.0f;
    return pool;
}

TEST(HazardScarabs, ChaseTheLocalPlayerWhenARemoteOneIsAsNear)
{
    HazardScene scene;
    // Both players are 9.5 blocks from the scarab at x 0.5, one on each side, so the direction it
    // takes shows who wins a tie.
    scene.PlaceLocalPlayer({10.0f, kFeet, 0.5f});
    scene.AddRemotePlayer({-9.0f, kFeet, 0.5f});
    scene.creatures.bossEffects.scarabs.push_back(ScarabAt({0.5f, kFeet, 0.5f}));
    scene.Run(game::UpdateScarabs, 0.5f);
    const Scarab& scarab = scene.creatures.bossEffects.scarabs.front();
    EXPECT_GT(scarab.position.x, 1.5f);
    EXPECT_GT(scarab.velocity.x, 3.0f);
}

TEST(HazardScarabs, OnADedicatedServerChaseOnlyTheRemotePlayers)
{
    HazardScene scene;
    scene.creatures.noLocalPlayer = 1;
    // At 1.5 blocks this point is far nearer than the remote player's 9.5, so a scarab that still
    // counted it would run towards +x.
    scene.PlaceLocalPlayer({2.0f, kFeet, 0.5f});  // the server's own point stands for nobody
    scene.AddRemotePlayer({-9.0f, kFeet, 0.5f});
    scene.creatures.bossEffects.scarabs.push_back(ScarabAt({0.5f, kFeet, 0.5f}));
    scene.Run(game::UpdateScarabs, 0.5f);
    EXPECT_LT(scene.creatures.bossEffects.scarabs.front().position.x, -0.5f);
}

TEST(HazardScarabs, ClimbOneBlockButStopDeadAtTwo)
{
    struct Case {
        int wallHeight;
        bool passes;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}}) {
        HazardScene scene;
        // A ledge from x 2 to 7, one or two blocks high.
        for (int x = 2; x <= 7; ++x) {
            for (int h = 0; h < c.wallHeight; ++h) scene.Put(x, 64 + h, 0, blocks::kStone);
        }
        // The player stands beyond the ledge at its height, which keeps the scarab heading
        // straight into it.
        scene.PlaceLocalPlayer({12.0f, kFeet + c.wallHeight, 0.5f});
        scene.creatures.bossEffects.scarabs.push_back(ScarabAt({1.5f, kFeet, 0.5f}));
        // Starting at running speed leaves the half second for the wall itself and not for
        // gathering pace.
        scene.creatures.bossEffects.scarabs.front().velocity = {4.5f, 0.0f, 0.0f};
        scene.Run(game::UpdateScarabs, 0.5f);
        const Scarab& scarab = scene.creatures.bossEffects.scarabs.front();
        if (c.passes) {
            // The ledge begins at x 2. Past 2.5 the scarab is well onto it, and its feet are one
            // block up at 65.
            EXPECT_GT(scarab.position.x, 2.5f) << c.wallHeight;
            EXPECT_FLOAT_EQ(scarab.position.y, kFeet + 1.0f) << c.wallHeight;
        } else {
            // Stopped in front of the ledge, and not lifted by half the climb either: the height
            // is still that of the floor.
            EXPECT_LT(scarab.position.x, 2.0f) << c.wallHeight;
            EXPECT_FLOAT_EQ(scarab.position.y, kFeet) << c.wallHeight;
        }
    }
}

TEST(HazardScarabs, StandingAtAWallTheyStartAgainFromRest)
{
    HazardScene scene;
    scene.Put(2, 64, 0, blocks::kStone);
    scene.Put(2, 65, 0, blocks::kStone);
    scene.PlaceLocalPlayer({12.0f, kFeet, 0.5f});
    // The wall's face is at x 2, just 0.05 ahead, and the speed points straight at it.
    scene.creatures.bossEffects.scarabs.push_back(ScarabAt({1.95f, kFeet, 0.5f}));
    scene.creatures.bossEffects.scarabs.front().velocity = {4.5f, 0.0f, 0.0f};
    scene.Run(game::UpdateScarabs, kStep);
    const Scarab& scarab = scene.creatures.bossEffects.scarabs.front();
    // The blocked move is refused as a whole, so the scarab does not creep up to the wall. Its
    // speed drops to zero as well, and it has to gather pace anew instead of pressing on at 4.5.
    EXPECT_FLOAT_EQ(scarab.position.x, 1.95f);
    EXPECT_EQ(scarab.velocity.x, 0.0f);
    EXPECT_EQ(scarab.velocity.z, 0.0f);
}

// Two players in reach: one bite, one event on a host; a joined client spends the bite and
// queues nothing.
TEST(HazardScarabs, BiteOnePlayerPerTestAndSpendTheBiteEvenOnAJoinedClient)
{
    for (const std::uint8_t joined : {std::uint8_t{0}, std::uint8_t{1}}) {
        HazardScene scene;
        scene.creatures.joinedClient = joined;
        scene.PlaceLocalPlayer({0.5f, kFeet, 0.5f});
        scene.AddRemotePlayer({0.9f, kFeet, 0.5f});
        Scarab scarab = ScarabAt({0.6f, kFeet, 0.5f});
        // The timer is about to run out, so the test for a bite falls into the single step that
        // follows.
        scarab.hopTimer = 0.001f;
        scene.creatures.bossEffects.scarabs.push_back(scarab);
        scene.Run(game::UpdateScarabs, kStep);
        const Scarab& after = scene.creatures.bossEffects.scarabs.front();
        // The third bite is spent and the timer starts again at half a second, on host and joined
        // client alike. Scarabs leave when their bites are used up, so the client's copy also
        // comes to its end without ever queueing a hit.
        EXPECT_EQ(after.hopsLeft, 2) << int(joined);
        EXPECT_FLOAT_EQ(after.hopTimer, 0.5f) << int(joined);
        EXPECT_EQ(scene.Hits(), joined != 0 ? 0u : 1u);
    }
}

TEST(HazardScarabs, LeaveWhenTheirBitesOrSecondsRunOut)
{
    HazardScene scene;
    scene.PlaceLocalPlayer({30.0f, kFeet, 0.5f});
    Scarab spent = ScarabAt({0.5f, kFeet, 0.5f});
    spent.hopsLeft = 0;
    Scarab old = ScarabAt({3.5f, kFeet, 0.5f});
    old.life = 0.01f;
    Scarab young = ScarabAt({6.5f, kFeet, 0.5f});
    // The two that must go stand next to each other at the front, so a removal that skipped the
    // element after an erased one would leave one of them behind.
    scene.creatures.bossEffects.scarabs = {spent, old, young};
    scene.Run(game::UpdateScarabs, kStep);
    ASSERT_EQ(scene.creatures.bossEffects.scarabs.size(), 1u);
    // More than five seconds of life left tells that the survivor is the young one.
    EXPECT_GT(scene.creatures.bossEffects.scarabs.front().life, 5.0f);
}

TEST(HazardLightning, StrikesAtItsMomentAndReachesDownOnlyOneAndAHalfBlocks)
{
    struct Case {
        Vector3 player;
        bool hit;
    };
    // Both limits include their edge: 2.5 - 0.5 = 2.0 is exactly the radius, and 1.5 below still
    // counts while 1.6 does not.
    const Case cases[] = {
        {{2.5f, kFeet, 0.5f}, true},           // exactly at the radius
        {{0.5f, kFeet - 1.5f, 0.5f}, true},    // 1.5 below
        {{0.5f, kFeet - 1.6f, 0.5f}, false},   // 1.6 below
        {{2.6f, kFeet, 0.5f}, false},
    };
    for (const Case& c : cases) {
        HazardScene scene;
        scene.PlaceLocalPlayer(c.player);
        scene.creatures.bossEffects.lightning.push_back(StrikeAtOrigin(0.1f));
        // Half of the 0.1 s delay; the next run brings the total to 0.11 and so past the strike.
        scene.Run(game::UpdatePendingLightning, 0.05f);
        EXPECT_EQ(scene.Hits(), 0u) << "before its moment";
        scene.Run(game::UpdatePendingLightning, 0.06f);
        // The strike moves from the pending list to the drawn bolts whether or not it reaches
        // someone.
        EXPECT_TRUE(scene.creatures.bossEffects.lightning.empty());
        ASSERT_EQ(scene.creatures.bossEffects.lightningBolts.size(), 1u);
        EXPECT_EQ(scene.Hits(), c.hit ? 1u : 0u) << c.player.x << " " << c.player.y;
        if (c.hit) {
            EXPECT_EQ(scene.creatures.playerHits.front().kind, game::DamageKind::kLightning);
        }
    }
}

TEST(HazardLightning, OnAJoinedClientTheBoltFallsButHurtsNobody)
{
    HazardScene scene;
    scene.creatures.joinedClient = 1;
    // The player stands at the very centre of the strike, so the missing hit can only come from
    // joinedClient.
    scene.PlaceLocalPlayer({0.5f, kFeet, 0.5f});
    scene.creatures.bossEffects.lightning.push_back(StrikeAtOrigin(0.01f));
    scene.Run(game::UpdatePendingLightning, kStep);
    EXPECT_EQ(scene.creatures.bossEffects.lightningBolts.size(), 1u);
    EXPECT_EQ(scene.Hits(), 0u);
}

// Falls straight down four blocks within 0.1 s and has one bounce in it, towards a point six
// blocks further along x. Its cloudTime becomes the lifetime of the pool it leaves.
LobbedGlob BouncingGlob()
{
    LobbedGlob glob;
    glob.start = {0.5f, kFeet + 4.0f, 0.5f};
    glob.target = {0.5f, kFeet, 0.5f};
    glob.bounceTarget = {6.5f, kFeet, 0.5f};
    glob.flightTime = 0.1f;
    glob.radius = 2.0f;
    glob.damage = 10.0f;
    glob.cloudTime = 8.0f;
    glob.sourceId = 9;
    glob.bounces = 1;
    return glob;
}

TEST(HazardGlobs, ABouncingGlobSplashesAtSixtyPercentAndHalfDamageThenLeavesAFullPool)
{
    HazardScene scene;
    scene.PlaceLocalPlayer({1.6f, kFeet, 0.5f});   // 1.1 from the first landing: inside 60 %
    scene.AddRemotePlayer({2.0f, kFeet, 0.5f});    // 1.5 from it: outside 60 %, inside the radius
    scene.AddRemotePlayer({8.0f, kFeet, 0.5f});    // 1.5 from the second landing
    scene.creatures.bossEffects.globs.push_back(BouncingGlob());
    // Just past the flight time of 0.1, so the first landing has happened and the hop has barely
    // begun.
    scene.Run(game::UpdateLobbedGlobs, 0.11f);

    ASSERT_EQ(scene.Hits(), 1u);
    // Half of 10 at the bounce. The reach there is 60 percent of 2, which is 1.2: it takes in the
    // player at 1.1 and leaves out the one at 1.5.
    EXPECT_FLOAT_EQ(scene.creatures.playerHits[0].damage, 5.0f);
    EXPECT_EQ(scene.creatures.playerHits[0].kind, game::DamageKind::kPoison);
    ASSERT_EQ(scene.creatures.bossEffects.globs.size(), 1u);
    const LobbedGlob& hop = scene.creatures.bossEffects.globs.front();
    EXPECT_EQ(hop.bounces, 0);
    // The hop starts where the glob landed and takes the former bounceTarget as its target.
    EXPECT_FLOAT_EQ(hop.start.x, 0.5f);
    EXPECT_FLOAT_EQ(hop.target.x, 6.5f);
    // The hop's time grows with its length: 0.35 + 0.03 * 6 = 0.53 s.
    EXPECT_NEAR(hop.flightTime, 0.35f + 0.03f * 6.0f, 1e-5f);
    // A bounce leaves no pool; that is kept for the last landing.
    EXPECT_TRUE(scene.creatures.bossEffects.poisonPools.empty());

    // Longer than the 0.53 s of the hop, so the second landing falls into this run.
    scene.Run(game::UpdateLobbedGlobs, 0.6f);
    EXPECT_TRUE(scene.creatures.bossEffects.globs.empty());
    ASSERT_EQ(scene.creatures.bossEffects.poisonPools.size(), 1u);
    const PoisonPool& pool = scene.creatures.bossEffects.poisonPools.front();
    EXPECT_FLOAT_EQ(pool.centre.x, 6.5f);
    EXPECT_FLOAT_EQ(pool.radius, 2.0f);
    // Still the full 8 seconds although the run went on after the landing: moving globs does not
    // age pools, which have their own update.
    EXPECT_FLOAT_EQ(pool.remaining, 8.0f);
    EXPECT_FLOAT_EQ(pool.tickDamage, 3.0f);
    EXPECT_EQ(pool.sourceId, 9);
    // Every column within 2 blocks of the landing, on the stone floor.
    EXPECT_EQ(pool.cells.size(), 13u);
    // The 13 columns are those with dx * dx + dz * dz of at most 4. A cell names the ground block
    // itself, at 63, whose top is the floor height 64.
    for (const creatures::GroundCell& cell : pool.cells) EXPECT_EQ(cell.y, 63);
    // The second landing hits at full radius and damage: the third player, 1.5 away.
    ASSERT_EQ(scene.Hits(), 2u);
    // The first run's event is still at index 0, so the new one is at index 1.
    EXPECT_FLOAT_EQ(scene.creatures.playerHits[1].damage, 10.0f);
}

TEST(HazardGlobs, TheThirteenthPoolErasesTheOldest)
{
    HazardScene scene;
    scene.PlaceLocalPlayer({40.0f, kFeet, 40.0f});
    for (int i = 0; i < 12; ++i) {
        PoisonPool pool;
        // Numbered 100 to 111 so the ends of the list tell which pool went: the front becomes 101,
        // and the new pool, with the glob's source 9, is at the back.
        pool.sourceId = 100 + i;
        scene.creatures.bossEffects.poisonPools.push_back(pool);
    }
    LobbedGlob glob = BouncingGlob();
    // Without a bounce the glob leaves its pool at the first landing, within the short run below.
    glob.bounces = 0;
    scene.creatures.bossEffects.globs.push_back(glob);
    scene.Run(game::UpdateLobbedGlobs, 0.11f);
    const auto& pools = scene.creatures.bossEffects.poisonPools;
    ASSERT_EQ(pools.size(), 12u);
    EXPECT_EQ(pools.front().sourceId, 101);
    EXPECT_EQ(pools.back().sourceId, 9);
}

TEST(HazardPools, InTheirLastSecondsReachOnlyPartOfTheirRadius)
{
    struct Case {
        float remaining;  // before the tick's step
        float distance;
        bool hit;
    };
    // The added step is used up by the run, so the tick finds 0.75 s left. The reach is then 1.0,
    // half of the radius 2: a player at 1.2 is spared and one at 0.9 is not.
    const Case cases[] = {
        {5.0f, 1.9f, true},
        {0.75f + kStep, 1.2f, false},  // reach 1.0 over the last 0.75 s
        {0.75f + kStep, 0.9f, true},
    };
    for (const Case& c : cases) {
        HazardScene scene;
        scene.PlaceLocalPlayer({0.5f + c.distance, kFeet, 0.5f});
        PoisonPool pool = PoolAtOrigin(c.remaining);
        pool.tickTimer = 0.001f;
        scene.creatures.bossEffects.poisonPools.push_back(pool);
        scene.Run(game::UpdatePoisonPools, kStep);
        EXPECT_EQ(scene.Hits(), c.hit ? 1u : 0u) << c.remaining << " " << c.distance;
        // The timer starts again at one second even when the tick reaches nobody.
        EXPECT_FLOAT_EQ(scene.creatures.bossEffects.poisonPools.front().tickTimer, 1.0f);
    }
}

TEST(HazardPools, PoisonOnceASecondAndLeaveWhenTheirTimeIsOut)
{
    HazardScene scene;
    scene.PlaceLocalPlayer({0.5f, kFeet, 0.5f});
    scene.creatures.bossEffects.poisonPools.push_back(PoolAtOrigin(3.0f));
    // The pool's first tick comes after half a second and the others a second apart, so a fourth,
    // at 3.5 s, would be too late for a life of 3 s.
    scene.Run(game::UpdatePoisonPools, 2.9f);
    EXPECT_EQ(scene.Hits(), 3u);  // at 0.5, 1.5 and 2.5 s
    scene.Run(game::UpdatePoisonPools, 0.2f);
    EXPECT_TRUE(scene.creatures.bossEffects.poisonPools.empty());
}

// Runs along x from -3 to 4 at z 0.5, so a player at (0.5, 0.5) stands on its middle line whatever
// the half width.
BurningGround StripAcross(float damage, float halfWidth)
{
    BurningGround strip;
    strip.start = {-3.0f, kFeet, 0.5f};
    strip.end = {4.0f, kFeet, 0.5f};
    strip.halfWidth = halfWidth;
    strip.remaining = 20.0f;
    strip.total = 20.0f;
    strip.damage = damage;
    strip.sourceId = 5;
    return strip;
}

TEST(HazardBurningGround, OverlappingStripsBurnWithTheStrongestOnlyTwiceASecond)
{
    HazardScene scene;
    scene.PlaceLocalPlayer({0.5f, kFeet, 0.5f});
    // The weaker strip comes first, so taking the first match would give 10 and adding them up 30,
    // instead of the expected 20.
    scene.creatures.bossEffects.burningGround = {StripAcross(10.0f, 1.5f), StripAcross(20.0f, 1.0f)};
    // One timer serves the whole list and not each strip, so lying on several strips does not make
    // a player burn more often.
    scene.creatures.bossEffects.burnTickTimer = 0.001f;
    scene.Run(game::UpdateBurningGround, kStep);
    ASSERT_EQ(scene.Hits(), 1u);
    EXPECT_FLOAT_EQ(scene.creatures.playerHits[0].damage, 20.0f);
    EXPECT_EQ(scene.creatures.playerHits[0].kind, game::DamageKind::kFire);
    // The tick set the timer back to 0.5 s: after 0.45 s nothing more has come, and with a further
    // 0.1 s the second hit is there.
    scene.Run(game::UpdateBurningGround, 0.45f);
    EXPECT_EQ(scene.Hits(), 1u);
    scene.Run(game::UpdateBurningGround, 0.1f);
    EXPECT_EQ(scene.Hits(), 2u);
}

TEST(HazardBurningGround, ALavaFloorFadesWithinOneAndAHalfSecondsOnceItsBossIsGone)
{
    HazardScene scene;
    scene.PlaceLocalPlayer({30.0f, kFeet, 30.0f});
    // Registers the species that AddBoss below refers to by index 0; the returned reference itself
    // is not needed.
    game::CreatureSpecies& species = scene.NewBossSpecies("boss_prueba");
    (void)species;
    creatures::Creature& boss = scene.AddBoss(0, {0.5f, kFeet, 8.5f});
    BurningGround floor = StripAcross(5.0f, 3.0f);
    floor.total = 3600.0f;
    floor.remaining = 3600.0f;
    floor.lava = 1;
    // The floor finds its boss by this id, and the floor's lifetime hangs on that boss being
    // there.
    floor.sourceId = boss.id;
    scene.creatures.bossEffects.burningGround.push_back(floor);

    // With the boss present the floor merely ages: two seconds off 3600, far above the checked
    // 3590.
    scene.Run(game::UpdateBurningGround, 2.0f);
    ASSERT_EQ(scene.creatures.bossEffects.burningGround.size(), 1u);
    EXPECT_GT(scene.creatures.bossEffects.burningGround.front().remaining, 3590.0f);

    // The flag alone counts as gone; the creature stays in the list. From here the 3600 s no
    // longer matter: the floor is still there after 1.45 s and has left after 1.55 s.
    scene.creatures.creatures.front().removed = 1;
    scene.Run(game::UpdateBurningGround, 1.45f);
    EXPECT_EQ(scene.creatures.bossEffects.burningGround.size(), 1u);
    scene.Run(game::UpdateBurningGround, 0.1f);
    EXPECT_TRUE(scene.creatures.bossEffects.burningGround.empty());
}

TEST(HazardIceBlocks, ShatterWhereTheyLandWithAShakeAndHitWithinTheirRadius)
{
    HazardScene scene;
    scene.PlaceLocalPlayer({3.0f, kFeet, 0.5f});     // 2.5 from the landing
    scene.AddRemotePlayer({4.0f, kFeet, 0.5f});      // 3.5 from it
    creatures::FallingIceBlock block;
    // It comes down along a slant, from eight blocks away in z. Hits are measured from the landing
    // point, not from where the block started.
    block.start = {0.5f, kFeet + 6.0f, 8.5f};
    block.landing = {0.5f, kFeet, 0.5f};
    block.flightTime = 0.5f;
    block.radius = 3.0f;
    block.damage = 14.0f;
    scene.creatures.bossEffects.iceBlocks.push_back(block);
    // Just short of the flight time of 0.5 s: neither a hit nor a shake may come early.
    scene.Run(game::UpdateFallingIceBlocks, 0.45f);
    EXPECT_EQ(scene.Hits(), 0u);
    EXPECT_TRUE(scene.creatures.bossEffects.shakes.empty());
    scene.Run(game::UpdateFallingIceBlocks, 0.1f);
    EXPECT_TRUE(scene.creatures.bossEffects.iceBlocks.empty());
    EXPECT_EQ(scene.creatures.bossEffects.shakes.size(), 1u);
    // With radius 3 the player at 2.5 is hit and the one at 3.5 is not, so a single event is
    // queued.
    ASSERT_EQ(scene.Hits(), 1u);
    EXPECT_FLOAT_EQ(scene.creatures.playerHits[0].damage, 14.0f);
}

// Every hazard of the list far from both players: nothing queued, no probe line written.
TEST(HazardGround, NoPlayerInRangeMeansNoEventAndNoLine)
{
    // Switched on for the length of this test, since a count of probe lines that stays the same
    // says little while the probe is off.
    const testing_support::EnvironmentValue probe("VELK_SONDA_JEFE", "1");
    HazardScene scene;
    scene.PlaceLocalPlayer({40.0f, kFeet, 40.0f});
    scene.AddRemotePlayer({-30.0f, kFeet, -30.0f});
    auto& lists = scene.creatures.bossEffects;
    lists.lightning.push_back(StrikeAtOrigin(1.2f));
    LobbedGlob glob = BouncingGlob();
    glob.bounces = 0;
    lists.globs.push_back(glob);
    lists.burningGround.push_back(StripAcross(10.0f, 2.0f));
    creatures::FallingIceBlock block;
    block.landing = {0.5f, kFeet, 0.5f};
    block.damage = 9.0f;
    lists.iceBlocks.push_back(block);
    Scarab scarab = ScarabAt({0.5f, kFeet, 0.5f});
    lists.scarabs.push_back(scarab);
    // The log may already hold such lines from earlier tests, so the count before and after is
    // compared instead of expecting none.
    const std::size_t linesBefore = hazards_testing::CountLogLines("SONDA jefe");
    // Three seconds outlast the strike's delay of 1.2 s and the glob's flight of 0.1 s, so both
    // come down during the run and look for players in vain.
    scene.Run(game::UpdateHazards, 3.0f);
    EXPECT_EQ(scene.Hits(), 0u);
    EXPECT_EQ(hazards_testing::CountLogLines("SONDA jefe"), linesBefore);
}

}  // namespace
