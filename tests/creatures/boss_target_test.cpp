// The point a walking boss's AI hunts: the nearest player, and on the dedicated server, whose
// own parked body is nobody, the nearest remote player only.
#include <gtest/gtest.h>

#include <vector>

#include "creatures/world/creature_world.h"
#include "quiet_boss_port.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace creatures {
namespace {

constexpr float kStep = 1.0f / 60.0f;

class WatchingBossPort : public creatures_testing::QuietBossPort {
public:
    // Recording the target and returning at once replaces the real AI, so the test sees exactly
    // what the tick hands over.
    bool RunGroundBossAi(CreatureWorld&, Creature&, const game::CreatureSpecies&, const World&, float,
                         const Vector3& nearestPlayer) override
    {
        targets.push_back(nearestPlayer);
        return true;
    }
    std::vector<Vector3> targets;
};

TEST(BossTarget, TheDedicatedServerHuntsRemotePlayersOnly)
{
    World world;
    // Stone up to y 63 puts the floor at 64, the height at which the boss and both players stand.
    world_testing::AddColumn(world, 0, 0, [](std::int32_t y) {
        return y <= 63 ? blocks::kStone : blocks::kAir;
    });
    std::vector<game::CreatureSpecies> species(1);
    game::InitCreatureSpecies(species[0]);
    species[0].id = "ogro";
    species[0].temper = game::Temper::kHostile;
    species[0].boss.present = true;
    species[0].boss.attacks.resize(1);
    CreatureWorld creatures;
    WatchingBossPort port;
    creatures.species = &species;
    creatures.bossPort = &port;
    Creature boss;
    InitCreatureDefaults(boss);
    creatures.InitCreature(boss, species[0]);
    boss.position = boss.prevPosition = boss.body.position = {20.5f, 64.0f, 16.5f};
    boss.awake = 1;
    creatures.creatures.push_back(boss);

    // The local player is 4 blocks from the boss and the remote one 9, so by distance alone the
    // local one would win. The second row can pass only if the local player is left out.
    const Vector3 local{16.5f, 64.0f, 16.5f};
    const Vector3 remote{29.5f, 64.0f, 16.5f};
    creatures.remotePlayers = {remote};
    struct Row {
        std::uint8_t noLocalPlayer;
        float x;  // of the target handed to the boss AI
    };
    for (const Row& row : {Row{0, local.x}, Row{1, remote.x}}) {
        creatures.noLocalPlayer = row.noLocalPlayer;
        port.targets.clear();
        creatures.Tick(kStep, world, species, local, 12.0f);
        // The list is cleared before each tick, so this demands exactly one AI call per tick and
        // guards the index below. Comparing x is enough, as the two players differ in nothing
        // else.
        ASSERT_EQ(port.targets.size(), 1u) << int(row.noLocalPlayer);
        EXPECT_EQ(port.targets[0].x, row.x) << int(row.noLocalPlayer);
    }
}

}  // namespace
}  // namespace creatures
