/*
 * Shakes stalactites loose in a small cave and follows them until they land. Breaking a run clears
 * its blocks from the world and adds one column to caveEffects; StepFallingStalactites then moves
 * the columns, turns landings into impacts and spends those on whoever stands below. The tests
 * check the three ways to break a run, the strike test by itself, and a complete fall with its
 * damage. The session acts as a LAN host, so cleared blocks also show up as changes sent to the
 * listeners.
 */
#include "session/play/combat/stalactite_shaking.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "session/combat_fixture.h"
#include "session/frame/loop/combat_world_of.h"
#include "world/cave_effects.h"
#include "world/world_fixture.h"
#include "support/lan_loopback.h"

namespace {

using combat_testing::CombatSession;
using combat_testing::kFloor;

constexpr std::int32_t kCeiling = 78;  // stone from here up, over the room the player stands in

// The fixture's floor with a stone ceiling and runs of three stalactite blocks hanging
// under it at the given columns.
struct CaveSession : CombatSession {
    LanListeners listeners;

    // The y of a run is ignored. Its x and z must lie in 0 to 31 to hang under the stone laid
    // here.
    explicit CaveSession(const std::vector<Vector3i>& runs)
    {
        World& world = *session.world.world;
        for (std::int32_t x = 0; x < 32; ++x)
            for (std::int32_t z = 0; z < 32; ++z) world_testing::PutBlock(world, x, kCeiling, z, blocks::kStone);
        for (const Vector3i& run : runs) {
            world_testing::PutBlock(world, run.x, kCeiling - 1, run.z, blocks::kStalactiteStone);
            world_testing::PutBlock(world, run.x, kCeiling - 2, run.z, blocks::kStalactiteStone);
            world_testing::PutBlock(world, run.x, kCeiling - 3, run.z, blocks::kStalactiteStoneTip);
        }
        // Attached after the cave is built, with the session as host, so that later edits have
        // someone to go to.
        listeners.Listen(session.lanSession, LanRole::kHost);
    }

    // Looks at the top block alone; that the whole run went is proved by the column sizes and the
    // count of block changes.
    bool Hangs(std::int32_t x, std::int32_t z) const
    {
        return IsStalactiteBlock(session.world.world->GetBlock(x, kCeiling - 1, z));
    }
};

// Whatever shakes the ground breaks off the runs within its box, each whole as one falling
// column, and the peers hear of every cleared cell.
TEST(StalactiteShaking, ABlastBreaksTheRunsWithinItsBoxWholeAndTellsThePeers)
{
    struct Case {
        std::string name;
        std::function<void(CombatSession&)> shake;
        std::vector<bool> broken;  // of the runs at x 10, 13 and 14 above the blast at x 10
    };
    // The height of the tips, so the distance to each run is purely horizontal: 0, 3 and 4 blocks.
    const Vector3i blast{10, kCeiling - 3, 10};
    // Both area cases reach 3 blocks, floor(2) + 1 and ceil(1.6) + 1, so the run at x 13 breaks
    // and the one at 14 stays.
    const std::vector<Case> cases{
        {"an explosion of radius 2 reaches floor(2) + 1 blocks",
         [&](CombatSession& s) {
             HitAreaAtBlock(CombatWorldOf(s.session), blast, 2.0f, 0.0f, game::DamageKind::kPhysical);
         },
         {true, true, false}},
        {"a meteor crater of radius 1.6 reaches the radius rounded up plus one",
         [&](CombatSession& s) {
             DropStalactitesAround(s.session.world, {10.5f, kCeiling - 2.5f, 10.5f}, 1.6f);
         },
         {true, true, false}},
        {"a hit on one stalactite block breaks its run alone",
         [&](CombatSession& s) { BreakStalactiteAt(s.session.world, {10, kCeiling - 2, 10}); },
         {true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new cave for each case, since a broken run does not grow back.
        CaveSession cave({{10, 0, 10}, {13, 0, 10}, {14, 0, 10}});
        c.shake(cave);
        const std::vector<bool> broken{!cave.Hangs(10, 10), !cave.Hangs(13, 10), !cave.Hangs(14, 10)};
        EXPECT_EQ(broken, c.broken);
        std::size_t runs = 0;
        for (const bool b : c.broken) runs += b ? 1 : 0;
        ASSERT_EQ(cave.session.world.caveEffects.columns.size(), runs);
        for (const FallingStalactite& column : cave.session.world.caveEffects.columns)
            EXPECT_EQ(column.blocks.size(), 3u);
        // The edits are drained before the listeners are read. Each broken run clears three cells,
        // so two runs give 6 changes.
        cave.DrainEdits();
        EXPECT_EQ(cave.listeners.BlockChanges().size(), 3 * runs);
    }
}

TEST(StalactiteShaking, ALandingStrikesFeetJustAroundTheImpactHeight)
{
    struct Case {
        float impactAboveFeet;
        bool struck;
    };
    const Vector3 feet{0.0f, 10.0f, 0.0f};
    // The impact must lie less than 1 above the feet and less than 2 below them; both limits are
    // themselves outside.
    for (const Case c : {Case{0.9f, true}, Case{1.0f, false}, Case{-1.9f, true}, Case{-2.0f, false}}) {
        SCOPED_TRACE(c.impactAboveFeet);
        EXPECT_EQ(StalactiteStrikesFeet({0.3f, feet.y + c.impactAboveFeet, -0.3f}, 1.45f, feet), c.struck);
    }
    EXPECT_FALSE(StalactiteStrikesFeet({1.45f, feet.y, 0.0f}, 1.45f, feet)) << "the radius itself is outside";
}

// A run breaks off over the player's head and falls the seven blocks to the floor: it hurts
// him with its landing damage, tells him, flashes and shakes; the wolf beside him is hit too.
TEST(StalactiteShaking, AFallingRunLandsOnThePlayerAndTheCreaturesBelow)
{
    CaveSession cave({{10, 0, 10}});
    GameSession& session = cave.session;
    // Enough health to survive, so the loss can be compared with the full damage.
    session.player.playerCombat.maxHealth = session.player.playerCombat.health = 1000.0f;
    const std::int32_t wolf = cave.SpawnAt(combat_testing::kWolf, {11.2f, kFloor + 1.0f, 10.5f});
    const game::CombatStats* wolfStats = cave.Creatures().GetCombatStats(wolf);
    ASSERT_NE(wolfStats, nullptr);
    const float wolfHealth = wolfStats->health;
    // A copy from before the hit, because the expected damage is worked out from the defence he
    // had then.
    const game::CombatStats before = session.player.playerCombat;
    const game::CombatRules& fixtureRules = cave.rules;
    ASSERT_TRUE(BreakStalactiteAt(session.world, {10, kCeiling - 1, 10}));

    // At most 60 steps of 0.05 s, which is 3 seconds: a column that does not land fails the checks
    // below and does not hang the test.
    for (int frame = 0; frame < 60 && !session.world.caveEffects.columns.empty(); ++frame)
        StepFallingStalactites(CombatWorldOf(session), &session.upkeep.particles, 0.05f);

    EXPECT_TRUE(session.world.caveEffects.columns.empty());
    EXPECT_TRUE(session.world.caveEffects.impacts.empty()) << "the impacts are used up";
    // Measured from the tip, the lowest block, to the first air above the floor. Over seven blocks
    // the landing is (18 + 6 × 7) × 1.2 = 72 before defence.
    const float fall = (kCeiling - 3) - (kFloor + 1);
    const game::IncomingHit landing{(18.0f + 6.0f * fall) * 1.2f,
                                    session.world.world->ZoneLevelAtPosition({10.5f, kFloor + 1.0f, 10.5f}, false),
                                    game::DamageKind::kPhysical, 0.0f};
    EXPECT_NEAR(1000.0f - session.player.playerCombat.health,
                game::DamageAfterDefence(before, landing, fixtureRules), 1e-3f);
    EXPECT_FLOAT_EQ(session.player.hurtFlash, 0.6f);
    EXPECT_GT(session.player.shake.shakeTime, 0.0f);
    ASSERT_FALSE(session.panels.hudMessages.entries.empty());
    EXPECT_EQ(session.panels.hudMessages.entries.back().text, kStalactiteHitMessage);
    EXPECT_LT(wolfStats->health, wolfHealth);
}

}  // namespace
