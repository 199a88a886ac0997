// The column hall's wall: which part of the hall (the hall, its shell, neither) a block of a
// block column lies in, and the column's heights as runs of one part, the wall noise asked only
// where its range or its cell's bounds leave the part open.
#pragma once

#include <algorithm>
#include <cstdint>

#include "colossal/shapes/shape_blocks.h"

// The structure heights the hall and its shell may reach, whatever the block column.
inline constexpr std::int32_t kHallLowestHeight = -251;
inline constexpr std::int32_t kHallHighestHeight = -39;

// The wall noise's cell: heights 9k..9k + 8 share one.
inline constexpr std::int32_t kWallNoiseCell = 9;

// The hall's wall in one block column, what does not depend on the height or the wall noise
// worked out once: the hall reaches the column, is surely in it or surely out of it whatever
// the noise, and the heights those hold below.
struct HallWall {
    float au = 0.0f, av = 0.0f, sink = 0.0f;
    bool reach = false, surelyIn = false, surelyOut = false;
    float reachTop = 0.0f, surelyInTop = 0.0f, surelyOutTop = 0.0f, shellTop = 0.0f;
};

// The wall in the block column at local (u, v), whose ceiling sinks by `sink`.
HallWall HallWallAt(float u, float v, float sink);

// Where a block of the hall's reach lies. A greater wall noise pulls the wall in and its top
// down, and a higher block lies nearer the top, so the part never comes earlier in this order
// as the noise or the height grows (bar the hall's bottom layer, which is shell).
enum class HallPart : std::uint8_t { kHall, kShell, kNone };

// The part of the block at structure height centre fy when the wall noise is n.
HallPart HallPartAt(const HallWall& wall, float fy, float n);

// The part of the block, asking the noise only where neither its whole range nor the bounds of
// its cell settle it.
HallPart HallPartOf(const HallWall& wall, float fy, ColumnNoise& noise);

// A stretch of structure heights from..to in one part.
struct HallRun {
    std::int32_t from = 0;
    std::int32_t to = -1;
    HallPart part = HallPart::kNone;
};

// The wall noise lies in 0..1; these bound it with room for its rounding.
inline constexpr float kWallNoiseLeast = -0.001f;
inline constexpr float kWallNoiseMost = 1.001f;

// Whether heights from..to all lie in one part while the noise stays within least..most, and
// which: by the order of the parts, when the lowest height at the least noise and the highest
// at the most agree.
bool SettledRun(const HallWall& wall, std::int32_t from, std::int32_t to, float least, float most, HallPart& part);

// Structure heights low..high of the block column as runs of one part, bottom up, each handed
// to `visit`: settled all at once against the noise's whole range where it can be, else a noise
// cell at a time by that range or the cell's bounds, else block by block.
template <typename Visit>
void ForEachHallRun(const HallWall& wall, std::int32_t low, std::int32_t high, ColumnNoise& noise, Visit&& visit)
{
    HallPart part = HallPart::kNone;
    if (SettledRun(wall, low, high, kWallNoiseLeast, kWallNoiseMost, part)) {
        visit(HallRun{low, high, part});
        return;
    }
    HallRun run;
    const auto extend = [&](std::int32_t from, std::int32_t to, HallPart next) {
        if (run.from <= run.to && run.part == next) {
            run.to = to;
            return;
        }
        if (run.from <= run.to)
            visit(run);
        run = {from, to, next};
    };
    for (std::int32_t h = low; h <= high;) {
        const std::int32_t cellTop = std::min(high, h - FloorMod(h, kWallNoiseCell) + kWallNoiseCell - 1);
        bool settled = SettledRun(wall, h, cellTop, kWallNoiseLeast, kWallNoiseMost, part);
        if (!settled) {
            const ColumnNoise::Bounds bounds = noise.Around(static_cast<float>(h) + 0.5f);
            settled = SettledRun(wall, h, cellTop, bounds.low, bounds.high, part);
        }
        if (settled) {
            extend(h, cellTop, part);
            h = cellTop + 1;
            continue;
        }
        // The cell's bounds leave it open: mostly the wall crosses it, so each block asks the noise.
        for (; h <= cellTop; ++h) {
            const float fy = static_cast<float>(h) + 0.5f;
            extend(h, h, HallPartAt(wall, fy, noise.At(fy)));
        }
    }
    if (run.from <= run.to)
        visit(run);
}
