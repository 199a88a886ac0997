// The column hall's wall: the runs of one part a block column's heights are walked as hold,
// block by block, the part the wall noise itself gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "colossal/colossal_carving.h"
#include "colossal/shapes/columnata_wall.h"

namespace {

struct WallCase {
    const char* what;
    float u, v, sink;
};

// The part each height low..high takes from the noise asked block by block.
std::vector<HallPart> PartsFromTheNoise(const WallCase& c, const HallWall& wall, std::int32_t low, std::int32_t high)
{
    std::vector<HallPart> parts;
    for (std::int32_t h = low; h <= high; ++h) {
        const float fy = static_cast<float>(h) + 0.5f;
        parts.push_back(HallPartAt(wall, fy, ColossalNoise3D(c.u, fy, c.v, static_cast<float>(kWallNoiseCell), 13)));
    }
    return parts;
}

TEST(ColumnataWall, RunsAndSettledBlocksAgreeWithTheNoise)
{
    const std::vector<WallCase> cases = {
        {"hall's middle", 0.5f, 0.5f, 0.0f},
        {"north wall, where the noise decides", -100.5f, 95.5f, 2.0f},
        {"just inside the least extent", -150.5f, 91.5f, 8.0f},
        {"past the greatest extent, shell only", 10.5f, 100.5f, 0.0f},
        {"corner under a sunk ceiling", 201.5f, 96.5f, 28.0f},
        {"east end under a sunk ceiling", 190.5f, 20.5f, 22.0f},
        {"out of the hall's reach", 10.5f, 103.5f, 0.0f},
    };
    // The whole hall, and the windows the carver is called with, one section of world heights each.
    std::vector<std::pair<std::int32_t, std::int32_t>> windows = {{kHallLowestHeight, kHallHighestHeight}};
    for (std::int32_t y = -192; y <= 0; y += 32)
        windows.push_back({std::max(y - 64, kHallLowestHeight), std::min(y - 33, kHallHighestHeight)});
    for (const WallCase& c : cases) {
        const HallWall wall = HallWallAt(c.u, c.v, c.sink);
        for (const auto& window : windows) {
            const std::int32_t low = window.first;
            const std::int32_t high = window.second;
            const std::vector<HallPart> expected = PartsFromTheNoise(c, wall, low, high);
            ColumnNoise noise(c.u, c.v, static_cast<float>(kWallNoiseCell), 13);
            std::int32_t next = low;
            ForEachHallRun(wall, low, high, noise, [&](const HallRun& run) {
                ASSERT_EQ(run.from, next) << c.what << ": runs leave a gap or overlap";
                ASSERT_LE(run.from, run.to) << c.what;
                for (std::int32_t h = run.from; h <= run.to; ++h)
                    EXPECT_EQ(run.part, expected[static_cast<std::size_t>(h - low)]) << c.what << " at " << h;
                next = run.to + 1;
            });
            EXPECT_EQ(next, high + 1) << c.what << ": the runs stop short of " << high;
            ColumnNoise blockNoise(c.u, c.v, static_cast<float>(kWallNoiseCell), 13);
            for (std::int32_t h = low; h <= high; ++h)
                EXPECT_EQ(HallPartOf(wall, static_cast<float>(h) + 0.5f, blockNoise),
                          expected[static_cast<std::size_t>(h - low)])
                    << c.what << " block at " << h;
        }
    }
}

// The wall is where the noise decides: a column by it holds hall and shell, so the runs above
// are tried on a real crossing, and the bottom layer is shell even under the hall.
TEST(ColumnataWall, TheWallColumnHoldsHallAndShell)
{
    const WallCase c{"north wall", -100.5f, 95.5f, 2.0f};
    const HallWall wall = HallWallAt(c.u, c.v, c.sink);
    const std::vector<HallPart> parts = PartsFromTheNoise(c, wall, kHallLowestHeight, kHallHighestHeight);
    EXPECT_EQ(parts.front(), HallPart::kShell);
    EXPECT_NE(std::find(parts.begin(), parts.end(), HallPart::kHall), parts.end());
    EXPECT_NE(std::find(parts.begin() + 1, parts.end(), HallPart::kShell), parts.end());
    const HallWall middle = HallWallAt(0.5f, 0.5f, 0.0f);
    EXPECT_EQ(HallPartAt(middle, static_cast<float>(kHallLowestHeight) + 0.5f, 0.5f), HallPart::kShell);
    EXPECT_EQ(HallPartAt(middle, static_cast<float>(kHallLowestHeight) + 1.5f, 0.5f), HallPart::kHall);
}

}  // namespace
