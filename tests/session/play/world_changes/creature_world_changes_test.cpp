/*
 * Checks how a world-change step turns what creatures asked for into edits of the session's world.
 * The break rules are called directly on blocks, while the other tests queue requests or repair
 * entries, run RunCreatureWorldChanges with a frame from StepFrame, and then read the blocks, the
 * camera shake and what is left in the queues. The break test also calls DrainEdits before it
 * counts the block changes that the listening peers received. Each table case builds a new
 * CombatSession, so no block, clock or queue carries over to the next.
 */
#include "session/play/world_changes/creature_world_changes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/combat_fixture.h"
#include "creatures/world/creature_world.h"
#include "session/frame/loop/combat_world_of.h"
#include "world/world_fixture.h"
#include "support/lan_loopback.h"

namespace {

using combat_testing::CombatSession;
using combat_testing::kFloor;

constexpr float kStep = 1.0f / 60.0f;

// worldDamageAllowed keeps its default here; the break test overwrites it for each case after the
// call.
WorldChangeFrame StepFrame(const std::vector<Vector3>& players)
{
    WorldChangeFrame frame;
    frame.stepSeconds = kStep;
    frame.players = players;
    return frame;
}

TEST(CreatureWorldChanges, ABossBreaksOnlyPlainSolidBlocksAwayFromWater)
{
    struct Case {
        std::string name;
        BlockId block;
        BlockId beside;
        bool breaks;
    };
    // Kelp as a neighbour gives the same refusal as water, so the neighbour rule reaches beyond
    // the water block itself.
    const std::vector<Case> cases{
        {"stone", blocks::kStone, blocks::kAir, true},
        {"stone beside water", blocks::kStone, blocks::kWater, false},
        {"stone beside kelp", blocks::kStone, blocks::kKelp, false},
        {"a chest", blocks::kChest, blocks::kAir, false},
        {"iron bars", blocks::kIronBars, blocks::kAir, false},
        {"a rail", blocks::kRail, blocks::kAir, false},
        {"a stalactite", blocks::kStalactiteStone, blocks::kAir, false},
        {"a furniture block", blocks::kFurniture, blocks::kAir, false},
        {"magma", blocks::kMagma, blocks::kAir, false},
        {"air", blocks::kAir, blocks::kAir, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CombatSession fixture;
        World& world = *fixture.session.world.world;
        // Both cells are written in each case, air included, so the result doesn't depend on what
        // the fixture put there.
        world_testing::PutBlock(world, 5, kFloor + 1, 5, c.block);
        world_testing::PutBlock(world, 6, kFloor + 1, 5, c.beside);
        EXPECT_EQ(BossMayBreakBlock(world, {5, kFloor + 1, 5}), c.breaks);
    }
    // CreatureEffectMayBreak judges the block id alone, so these checks need neither a world nor
    // neighbours.
    EXPECT_FALSE(CreatureEffectMayBreak(blocks::kLockedGate));
    EXPECT_FALSE(CreatureEffectMayBreak(blocks::kWater));
    EXPECT_TRUE(CreatureEffectMayBreak(blocks::kGlass));
}

// The blocks a creature's effect broke become air and reach the peers; a batch of seven
// shakes the camera, six do not, and a world that keeps its blocks breaks none.
TEST(CreatureWorldChanges, CreatureBreaksShakeTheCameraFromSevenBlocks)
{
    struct Case {
        std::string name;
        int blocks;
        bool damageAllowed;
        bool shakes;
    };
    for (const Case& c : {Case{"six", 6, true, false}, Case{"seven", 7, true, true},
                          Case{"seven on a server that keeps its blocks", 7, false, false}}) {
        SCOPED_TRACE(c.name);
        CombatSession fixture;
        GameSession& session = fixture.session;
        LanListeners listeners;
        listeners.Listen(session.lanSession, LanRole::kHost);
        // A reference to the live queue, so the check after the step sees whether the step emptied
        // it.
        std::vector<Vector3i>& broken = fixture.Creatures().changeRequests.brokenBlocks;
        for (int i = 0; i < c.blocks; ++i) broken.push_back({2 + i, kFloor, 20});
        const std::vector<Vector3> players{CombatSession::Feet()};
        WorldChangeFrame frame = StepFrame(players);
        frame.worldDamageAllowed = c.damageAllowed;

        RunCreatureWorldChanges(CombatWorldOf(session), frame);

        // The queue empties even when damage is refused; otherwise old requests would break blocks
        // once the permission came back.
        EXPECT_TRUE(broken.empty());
        EXPECT_EQ(fixture.Creatures().changeRequests.worldDamageAllowed, c.damageAllowed);
        const BlockId expected = c.damageAllowed ? blocks::kAir : blocks::kStone;
        for (int i = 0; i < c.blocks; ++i) EXPECT_EQ(session.world.world->GetBlock(2 + i, kFloor, 20), expected);
        fixture.DrainEdits();
        EXPECT_EQ(listeners.BlockChanges().size(), c.damageAllowed ? static_cast<std::size_t>(c.blocks) : 0u);
        // The refused batch of seven doesn't shake, so it is blocks really broken that count, not
        // requests.
        EXPECT_EQ(session.player.shake.shakeTime > 0.0f, c.shakes);
    }
}

// A settlement block broken a game day ago comes back on the next 5-second pass while
// nobody stands within 32 blocks, unless a player built in the gap; young entries and
// entries near a player wait.
TEST(CreatureWorldChanges, ASettlementBlockComesBackADayLaterWithNobodyNear)
{
    struct Case {
        std::string name;
        double hoursAgo;
        float playerDistance;
        bool builtInTheGap;
        BlockId blockAfter;
        bool entryStays;
    };
    const std::vector<Case> cases{
        {"a day ago, everyone far", 24.0, 40.0f, false, blocks::kCobblestone, false},
        {"a day ago, a player 20 blocks away", 24.0, 20.0f, false, blocks::kAir, true},
        {"an hour ago", 1.0, 40.0f, false, blocks::kAir, true},
        {"a day ago, built over since", 24.0, 40.0f, true, blocks::kGlass, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CombatSession fixture;
        GameSession& session = fixture.session;
        World& world = *session.world.world;
        const Vector3i cell{4, kFloor, 4};  // a floor block the creatures broke
        world.SetBlock(cell.x, cell.y, cell.z, blocks::kAir);
        if (c.builtInTheGap) world.SetBlock(cell.x, cell.y, cell.z, blocks::kGlass);
        session.world.clock.day = 3;
        session.world.clock.hour = 10.0f;
        // Break times are total game hours: day 3 at 10:00 is 82, so a break 24 hours ago is
        // stored as 58 and one an hour ago as 81.
        session.world.settlementRepairs.entries.push_back({cell, blocks::kCobblestone, 3 * 24.0 + 10.0 - c.hoursAgo});
        // Distance is laid out along x from the cell's centre at 4.5: 40 puts the player at 44.5,
        // outside the 32 blocks, and 20 puts him at 24.5, inside.
        const std::vector<Vector3> players{{4.5f + c.playerDistance, kFloor + 1.0f, 4.5f}};

        // 301 steps, one more than five seconds' worth, so rounding in the summed step time can't
        // leave the pass just short of running.
        for (int step = 0; step < 5 * 60 + 1; ++step) RunCreatureWorldChanges(CombatWorldOf(session), StepFrame(players));

        EXPECT_EQ(world.GetBlock(cell.x, cell.y, cell.z), c.blockAfter);
        // An entry whose gap was built over is dropped as well, leaving the player's glass in
        // place.
        EXPECT_EQ(session.world.settlementRepairs.entries.size(), c.entryStays ? 1u : 0u);
    }
}

TEST(CreatureWorldChanges, ARequestedExplosionBlastsTheGroundAndShakesTheCamera)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    fixture.Creatures().changeRequests.explosions.push_back({{12.5f, kFloor + 0.5f, 12.5f}, 2.0f});
    // With no players in the frame the blast still digs and shakes, so neither depends on that
    // list.
    RunCreatureWorldChanges(CombatWorldOf(session), StepFrame({}));
    EXPECT_TRUE(fixture.Creatures().changeRequests.explosions.empty());
    EXPECT_EQ(session.world.world->GetBlock(12, kFloor, 12), blocks::kAir);
    EXPECT_GT(session.player.shake.shakeTime, 0.0f);
}

}  // namespace
