/*
 * Checks how a sea boss clears the ground on the ring around it. A small scene puts stone at the
 * ring's distance and runs the breaking alone, step by step, without the rest of the boss's
 * behaviour. The results are read from the scene's change requests, where ground touched by water
 * and ground without water go to different lists. These lists keep growing across calls, so later
 * counts include earlier ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "bosses/ground/boss_ids.h"
#include "bosses/scripts/probe_lines.h"
#include "bosses/sea/sea_ring_breaking.h"
#include "bosses/sea/sea_scene.h"
#include "support/environment_value.h"

namespace {

using creatures::Creature;
using sea_testing::SeaScene;

// The boss probe is read once per process: it is on for every test of this program.
const testing_support::EnvironmentValue kBossProbe{"VELK_SONDA_JEFE", "1"};

const Vector3 kBossAt{0.5f, 70.0f, 0.5f};

// The cells are compared field by field, and their order in the list doesn't matter.
bool Holds(const std::vector<Vector3i>& list, const Vector3i& cell)
{
    return std::any_of(list.begin(), list.end(),
                       [&](const Vector3i& c) { return c.x == cell.x && c.y == cell.y && c.z == cell.z; });
}

// A kraken in open sea with ground on its ring (7.5 blocks out): a stone pillar in the water
// ahead of it, and a stone cube to its side whose heart no water touches.
struct RingScene {
    SeaScene scene;
    Creature* boss = nullptr;

    explicit RingScene(bool breakRoom = true)
    {
        game::CreatureSpecies& s = scene.NewSeaBoss("kraken_de_prueba", game::boss_kinds::kKraken);
        s.boss.breakRoom = breakRoom;
        // From 0.5 the ring's 7.5 blocks reach 8 ahead or to the side and -7 behind, which is why
        // the stone stands at those cells.
        boss = &scene.AddSeaBoss(0, kBossAt);
        scene.PlaceLocalPlayer(kBossAt + Vector3{0.0f, 0.0f, 20.0f});
        scene.Put(0, 70, 8, blocks::kStone);
        scene.Put(0, 71, 8, blocks::kStone);
        // The cube is 3 blocks wide each way, so its middle cell (8, 71, 0) has stone on all six
        // sides.
        for (std::int32_t x = 7; x <= 9; ++x) {
            for (std::int32_t y = 70; y <= 72; ++y) {
                for (std::int32_t z = -1; z <= 1; ++z) scene.Put(x, y, z, blocks::kStone);
            }
        }
    }

    void BreakFor(float seconds)
    {
        // The small margin keeps rounding in the summed time from adding one step too many.
        for (float t = 0.0f; t < seconds - 1e-4f; t += bosses_testing::kStep) {
            // The frame is built anew for each step, so changes a test makes to the boss or scene
            // between calls are picked up.
            game::SeaBossFrame frame = scene.FrameOf(*boss);
            game::BreakSeaBossRing(frame, game::kKrakenRingHeight * boss->scale, 4.0f);
        }
    }
};

TEST(SeaRingBreaking, TheRingOpensWetGroundForWaterAndBreaksDryGround)
{
    RingScene g;
    g.BreakFor(0.5f);
    const creatures::WorldChangeRequests& lists = g.scene.creatures.changeRequests;
    // The four are both pillar cells and the lowest and highest cell of the cube's middle column,
    // which touch water below and above. The cube's heart is the one cell that is broken as dry
    // ground.
    EXPECT_EQ(lists.bossFloods.size(), 4u);
    for (const Vector3i& cell : {Vector3i{0, 70, 8}, Vector3i{0, 71, 8}, Vector3i{8, 70, 0}, Vector3i{8, 72, 0}}) {
        EXPECT_TRUE(Holds(lists.bossFloods, cell)) << cell.x << " " << cell.y << " " << cell.z;
    }
    ASSERT_EQ(lists.brokenBlocks.size(), 1u);
    EXPECT_TRUE(Holds(lists.brokenBlocks, {8, 71, 0}));
    EXPECT_TRUE(lists.bossBreaks.empty());
    // Together with the first half second this makes 1.05 s, just past the probe's second, so the
    // totals are logged and the counter returns to 0.
    g.BreakFor(0.55f);
    EXPECT_TRUE(scripts_testing::LogHas("SONDA jefe: kraken_de_prueba abre 4 bloques al agua"));
    EXPECT_TRUE(scripts_testing::LogHas("SONDA jefe: kraken_de_prueba rompe 1 bloques del terreno (fuera de su mazmorra)"));
    EXPECT_EQ(g.boss->boss.sea.openedCount, 0u);  // the probe second starts again
}

TEST(SeaRingBreaking, NothingBreaksOutOfTheFightWithoutBreakRoomOrOnAJoinedClient)
{
    struct Case {
        const char* name;
        bool breakRoom;
        bool fighting;
        bool joined;
    };
    // Each row changes one condition and leaves the other two as they must be for breaking, so an
    // empty list can be traced to that condition.
    for (const Case& c : {Case{"out of the fight", true, false, false}, Case{"no breakRoom", false, true, false},
                          Case{"joined client", true, true, true}}) {
        RingScene g(c.breakRoom);
        // An empty chase timer is what puts the boss out of the fight.
        if (!c.fighting) g.boss->chaseTimer = 0.0f;
        g.scene.creatures.joinedClient = c.joined ? 1 : 0;
        g.BreakFor(0.5f);
        EXPECT_TRUE(g.scene.creatures.changeRequests.bossFloods.empty()) << c.name;
        EXPECT_TRUE(g.scene.creatures.changeRequests.brokenBlocks.empty()) << c.name;
    }
}

TEST(SeaRingBreaking, AtMostTwelveCellsAStepFromAFullBudget)
{
    RingScene g;
    // Two wet pillars from the ground to the last water cell, ahead of the kraken and behind it.
    for (std::int32_t y = 70; y <= 78; ++y) {
        // From 70 to 78 each pillar has nine cells; with the cube's column of three, 21 cells can
        // be opened or broken.
        g.scene.Put(0, y, 8, blocks::kStone);
        g.scene.Put(0, y, -7, blocks::kStone);
    }
    // The charge is well above 12, so the limit per step is what stops the first pass, not the
    // budget.
    g.boss->boss.breakCharge = 40.0f;
    g.BreakFor(bosses_testing::kStep);
    const creatures::WorldChangeRequests& lists = g.scene.creatures.changeRequests;
    EXPECT_EQ(lists.bossFloods.size() + lists.brokenBlocks.size(), 12u);
    // Each cell costs one unit of charge: 40 - 12 = 28.
    EXPECT_NEAR(g.boss->boss.breakCharge, 28.0f, 1e-4f);
    g.BreakFor(bosses_testing::kStep);
    // The second step takes the nine cells left over from the first, so the limit delays cells and
    // loses none.
    EXPECT_EQ(lists.bossFloods.size() + lists.brokenBlocks.size(), 21u);  // 9 + 9 + the cube's 3
}

}  // namespace
