/*
 * Checks how a charging boss finds a wall ahead and which cells the hole through it takes in.
 * ListWallBreachCells gets a boss, a flat unit direction and a shape, and fills a WallBreachCells
 * with the wall's distance, the floor level and the cells. BreachRoomWall takes the same boss,
 * direction and shape and returns how many blocks it broke. Each case builds a fresh scene, so
 * stone placed for one cannot reach the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "bosses/boss_fixture.h"
#include "bosses/ground/kind_boss_scene.h"
#include "bosses/scripts/wall_breach.h"
#include "support/environment_value.h"

namespace {

using bosses_testing::BossScene;
using bosses_testing::LogLinesWith;

// The last test counts a probe log line, so the probe must be on before any boss runs.
const testing_support::EnvironmentValue kBossProbe{"VELK_SONDA_JEFE", "1"};

struct BreachCase {
    const char* what;
    const game::WallBreachShape* shape;
    std::int32_t wallZ;  // the wall's first row; 0: no wall
    bool found;
    float distance;
    std::size_t cells;
};

TEST(WallBreach, ListsTheCellsOfTheHoleFromTheWallAheadOnce)
{
    // A boss 1.2 wide (half width 0.6) at z 0.5 facing +z; the search starts 0.3 ahead.
    const BreachCase cases[] = {
        // Depths 3.3 .. 4.8 cover rows 3 and 4; offsets -0.5 .. 1.5 columns -1 .. 1; 4 levels.
        {"stampede, wall 2 ahead", &game::kStampedeBreach, 3, true, 2.8f, 2 * 3 * 4},
        {"stampede, wall past its search", &game::kStampedeBreach, 4, false, 0.0f, 0},
        // Depths 4.3 .. 5.8 cover rows 4 and 5; offsets -1.5 .. 2.5 columns -2 .. 2; 5 levels.
        {"broken flight, the same wall", &game::kBrokenFlightBreach, 4, true, 3.8f, 2 * 5 * 5},
        {"no wall", &game::kStampedeBreach, 0, false, 0.0f, 0},
    };
    for (const BreachCase& c : cases) {
        BossScene scene;
        scene.NewBossSpecies("breach");
        auto& boss = scene.AddBoss(0, {0.5f, 64.0f, 0.5f});
        if (c.wallZ != 0) {
            // The wall is a single row thick, yet the expected counts cover two rows: cells behind
            // it are listed even where they hold no block.
            for (std::int32_t x = -4; x <= 4; ++x) {
                for (std::int32_t y = 64; y <= 70; ++y) scene.Put(x, y, c.wallZ, blocks::kStone);
            }
        }
        game::WallBreachCells breach;
        game::ListWallBreachCells(scene.StepOf(boss), {0.0f, 0.0f, 1.0f}, *c.shape, breach);
        EXPECT_EQ(breach.wallFound, c.found) << c.what;
        // Cases without a wall must list nothing. The assertion also ends the test before the loop
        // below walks a list of the wrong length.
        ASSERT_EQ(breach.count, c.cells) << c.what;
        if (!c.found) continue;
        // Measured from the boss's centre to the sample that met the wall, not to the wall's face.
        // Row 3 begins 2.5 blocks from z 0.5, but the sample inside it lies 2.8 out, at z 3.3.
        EXPECT_NEAR(breach.wallDistance, c.distance, 1e-4f) << c.what;
        EXPECT_EQ(breach.floorLevel, 64) << c.what;
        std::set<std::tuple<int, int, int>> seen;
        for (std::size_t i = 0; i < breach.count; ++i) {
            const Vector3i& cell = breach.cells[i];
            EXPECT_TRUE(seen.insert({cell.x, cell.y, cell.z}).second) << c.what << ": listed once";
            EXPECT_GE(cell.z, c.wallZ) << c.what;
            EXPECT_GE(cell.y, 64) << c.what;
            EXPECT_LE(cell.y, 64 + c.shape->levelsAbove) << c.what;
        }
    }
}

TEST(WallBreach, ASlantedHoleStaysWithinItsShape)
{
    // Along a diagonal every sample falls in a column of its own: the most cells the shapes give.
    const game::WallBreachShape* shapes[] = {&game::kStampedeBreach, &game::kBrokenFlightBreach};
    // Depth samples times sideways samples times levels: 80 for the first shape and 180 for the
    // second. These are upper bounds, since two samples may share a cell.
    const std::size_t most[] = {4 * 5 * 4, 4 * 9 * 5};
    for (std::size_t k = 0; k < 2; ++k) {
        BossScene scene;
        scene.NewBossSpecies("breach");
        auto& boss = scene.AddBoss(0, {0.5f, 64.0f, 0.5f});
        for (std::int32_t x = -8; x <= 12; ++x) {
            for (std::int32_t z = -8; z <= 12; ++z) {
                // Stone at level 65 alone, one above the floor, is enough to count as a wall. On
                // the centre line cell (1, 1) is open and (2, 2) is stone, entered about 2.1
                // blocks out.
                if (x + z >= 3) scene.Put(x, 65, z, blocks::kStone);
            }
        }
        game::WallBreachCells breach;
        const Vector3 diagonal{0.70710678f, 0.0f, 0.70710678f};
        game::ListWallBreachCells(scene.StepOf(boss), diagonal, *shapes[k], breach);
        ASSERT_TRUE(breach.wallFound) << k;
        EXPECT_GT(breach.count, 0u);
        EXPECT_LE(breach.count, most[k]);
    }
}

TEST(WallBreach, AWalkThroughBlockIsNoWallButLeavesAre)
{
    for (const BlockId id : {blocks::kWater, blocks::kTallGrass, blocks::kLeaves}) {
        BossScene scene;
        scene.NewBossSpecies("breach");
        auto& boss = scene.AddBoss(0, {0.5f, 64.0f, 0.5f});
        for (std::int32_t y = 64; y <= 67; ++y) scene.Put(0, y, 2, id);
        game::WallBreachCells breach;
        game::ListWallBreachCells(scene.StepOf(boss), {0.0f, 0.0f, 1.0f}, game::kStampedeBreach, breach);
        // The expectation comes from IsPassableBlock itself, which ties the wall search to the
        // same rule.
        EXPECT_EQ(breach.wallFound, !IsPassableBlock(id)) << int(id);
    }
}

TEST(WallBreach, TheBreakIsLeftToTheRoomsBreakerAndLogsWhatItBroke)
{
    for (const bool mayBreak : {false, true}) {
        BossScene scene;
        auto& species = scene.NewBossSpecies(mayBreak ? "breach_si" : "breach_no");
        species.boss.breakRoom = mayBreak;
        auto& boss = scene.AddBoss(0, {0.5f, 64.0f, 0.5f});
        for (std::int32_t x = -4; x <= 4; ++x) scene.Put(x, 65, 2, blocks::kStone);
        const std::string line = std::string(species.id) + " abre un boquete en la pared (";
        // Recent log lines outlive a scene, so the check compares a difference. The text stops at
        // the bracket because what follows it reports the outcome.
        const std::size_t before = LogLinesWith(line);
        const std::int32_t broken = game::BreachRoomWall(scene.StepOf(boss), {0.0f, 0.0f, 1.0f}, game::kStampedeBreach);
        EXPECT_GE(broken, 0);
        EXPECT_LE(broken, game::kStampedeBreach.blockLimit);
        // The returned number caps the break requests, as blockLimit caps the number. Both hold
        // whether or not the species may break its room.
        EXPECT_LE(scene.creatures.changeRequests.bossBreaks.size(), static_cast<std::size_t>(broken));
        EXPECT_EQ(LogLinesWith(line), before + 1);
    }
}

}  // namespace
