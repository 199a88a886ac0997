// The session's side of the bosses' breaking: a sealed wall a boss opened becomes water that
// reaches the peers and starts to flow, a cell that would spill the water is left alone, a
// joined client floods nothing itself; and the chasers' permission is handed back every step
// (on in a solo game, off on a server that keeps its blocks and on a joined client).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/combat_fixture.h"
#include "creatures/world/creature_world.h"
#include "session/frame/loop/combat_world_of.h"
#include "session/play/world_changes/creature_world_changes.h"
#include "support/lan_loopback.h"
#include "world/world_fixture.h"

namespace {

using combat_testing::CombatSession;
using combat_testing::kFloor;

WorldChangeFrame StepFrame(const std::vector<Vector3>& players, bool damageAllowed)
{
    WorldChangeFrame frame;
    frame.stepSeconds = 1.0f / 60.0f;
    frame.players = players;
    frame.worldDamageAllowed = damageAllowed;
    return frame;
}

TEST(BossFloods, ASealedWallBecomesWaterThatReachesThePeersAndAnOpenOneStays)
{
    struct Case {
        std::string name;
        BlockId above;  // over the wall cell; water sits beside it in +x
        bool floods;
    };
    const std::vector<Case> cases{
        {"sealed by stone", blocks::kStone, true},
        {"air above: the water would spill", blocks::kAir, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CombatSession fixture;
        GameSession& session = fixture.session;
        LanListeners listeners;
        listeners.Listen(session.lanSession, LanRole::kHost);
        World& world = *session.world.world;
        const Vector3i cell{5, kFloor - 2, 5};
        world_testing::PutBlock(world, cell.x + 1, cell.y, cell.z, blocks::kWater);
        world_testing::PutBlock(world, cell.x, cell.y + 1, cell.z, c.above);
        std::vector<Vector3i>& floods = fixture.Creatures().changeRequests.bossFloods;
        floods.push_back(cell);

        RunCreatureWorldChanges(CombatWorldOf(session), StepFrame({CombatSession::Feet()}, true));

        EXPECT_TRUE(floods.empty());
        EXPECT_EQ(world.GetBlock(cell.x, cell.y, cell.z), c.floods ? blocks::kWater : blocks::kStone);
        fixture.DrainEdits();
        EXPECT_EQ(listeners.BlockChanges().size(), c.floods ? 1u : 0u);
        EXPECT_EQ(session.world.water.queue.empty(), !c.floods);
    }
}

TEST(BossFloods, TheChasersMayBreakOnlyWhereTheSessionBreaksBlocksAndNeverOnAJoinedClient)
{
    struct Case {
        std::string name;
        LanRole role;
        bool damageAllowed;
        bool chasersBreak;
    };
    const std::vector<Case> cases{
        {"a solo game", LanRole::kNone, true, true},
        {"a host whose server lets bosses break blocks", LanRole::kHost, true, true},
        {"a server that keeps its blocks", LanRole::kHost, false, false},
        {"a joined client", LanRole::kClient, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CombatSession fixture;
        GameSession& session = fixture.session;
        LanListeners listeners;
        if (c.role != LanRole::kNone) listeners.Listen(session.lanSession, c.role);
        World& world = *session.world.world;
        const Vector3i cell{5, kFloor - 2, 5};
        world_testing::PutBlock(world, cell.x + 1, cell.y, cell.z, blocks::kWater);
        fixture.Creatures().changeRequests.bossFloods.push_back(cell);

        RunCreatureWorldChanges(CombatWorldOf(session), StepFrame({CombatSession::Feet()}, c.damageAllowed));

        EXPECT_EQ(fixture.Creatures().changeRequests.bossesBreakBlocks, c.chasersBreak);
        EXPECT_TRUE(fixture.Creatures().changeRequests.bossFloods.empty());
        EXPECT_EQ(world.GetBlock(cell.x, cell.y, cell.z) == blocks::kWater, c.role != LanRole::kClient);
    }
}

}  // namespace
