// Small reads the shape carvers share: the block a column under construction holds now.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_plan.h"

// The block at (x, y, z) of the column (x, z local, y a world height); air where no section is.
inline BlockId CarvedBlockAt(const ColumnSections& sections, std::int32_t x, std::int32_t y, std::int32_t z)
{
    if (y < kCarveLowestY || y >= kCarveTopY)
        return blocks::kAir;
    const ChunkSection* section = sections[static_cast<std::size_t>((y >> 5) + 14)];
    if (section == nullptr)
        return blocks::kAir;
    return section->blocks[static_cast<std::size_t>(x + 32 * (y & 31) + 1024 * z)];
}

inline float Fraction(float value) { return value - std::floor(value); }

// n mod m in 0..m - 1 for m > 0, so patterns fall on the same cells both sides of zero.
inline std::int32_t FloorMod(std::int32_t n, std::int32_t m)
{
    const std::int32_t r = n % m;
    return r < 0 ? r + m : r;
}

inline float Pow4(float x)
{
    const float s = x * x;
    return s * s;
}

// The plan's own shape record; none when the plan has no definition or is of another shape.
template <typename Fields>
const Fields* ShapeFieldsOf(const DungeonPlan& plan)
{
    if (plan.colossal == nullptr || plan.colossal->definition == nullptr)
        return nullptr;
    return std::get_if<Fields>(&plan.colossal->shapeFields);
}

// Adds [bottom, top] when it is not empty and the list has room.
inline void AddSpan(SpanList& list, std::int32_t bottom, std::int32_t top)
{
    if (top < bottom || list.count >= kMaxSpans)
        return;
    list.spans[static_cast<std::size_t>(list.count++)] = {bottom, top};
}

// The entry checks of a shape carver: false when the plan's box misses column (cx, cz);
// otherwise yMin and yMax are clamped to the heights a shape may write, false when none is left.
inline bool ClampCarveRange(const DungeonPlan& plan, std::int32_t cx, std::int32_t cz, std::int32_t& yMin,
                            std::int32_t& yMax)
{
    const std::int32_t x0 = 32 * cx;
    const std::int32_t z0 = 32 * cz;
    if (plan.minX >= x0 + 32 || plan.maxX < x0 || plan.minZ >= z0 + 32 || plan.maxZ < z0)
        return false;
    yMin = std::max(yMin, std::int32_t{-445});
    yMax = std::min(yMax, std::int32_t{319});
    return yMin < yMax;
}

// Every height of the merged spans within yMin..yMax - 1, bottom up: `rule(y, block now)` gives
// the block, written only where it differs.
template <typename Rule>
void CarveSpans(const ColumnSections& sections, std::int32_t x, std::int32_t z, const SpanList& spans, std::int32_t yMin,
                std::int32_t yMax, Rule&& rule)
{
    for (std::int32_t n = 0; n < spans.count; ++n) {
        const Span span = spans.spans[static_cast<std::size_t>(n)];
        const std::int32_t top = std::min(span.end, yMax - 1);
        for (std::int32_t y = std::max(span.start, yMin); y <= top; ++y) {
            const BlockId was = CarvedBlockAt(sections, x, y, z);
            const BlockId now = rule(y, was);
            if (now != was)
                SetCarvedBlock(sections, x, y, z, now);
        }
    }
}

// Empties world heights bottom..top (inclusive) of block column (x, z), as SetCarvedBlock would
// block by block: absent sections are left alone, counts and changed flags kept.
void ClearCarvedRun(const ColumnSections& sections, std::int32_t x, std::int32_t z, std::int32_t bottom,
                    std::int32_t top);
// The gated corridor's two doors at local cells (gateU, 0) and (barsU, 0) and world height y,
// opening into `room`; the first is locked until the key room is won.
inline void AddGateAndBarsDoors(const ColossalPlan& frame, DungeonPlan& plan, std::int32_t gateU, std::int32_t barsU,
                                std::int32_t y, std::int32_t room)
{
    AddColossalDoor(frame, plan, gateU, 0, y, room);
    AddColossalDoor(frame, plan, barsU, 0, y, room);
    plan.bossDoors.push_back(0);
}

// A cell of the gated corridor: the locked gate (open air once no key room holds it), the bars,
// else air.
inline BlockId GateCorridorBlock(std::int32_t u, std::int32_t gateU, std::int32_t barsU, bool keyRoom)
{
    if (u == gateU)
        return keyRoom ? blocks::kLockedGate : blocks::kAir;
    return u == barsU ? blocks::kIronBars : blocks::kAir;
}

// A span over structure heights low..high as world heights, widened one block each way.
inline void AddHeightSpan(SpanList& list, float low, float high)
{
    AddSpan(list, static_cast<std::int32_t>(std::floor(low)) + 63, static_cast<std::int32_t>(std::ceil(high)) + 65);
}

// ColossalNoise3D up one column: (x, z), the cell and the seed stay, y changes block by block.
// The lattice corners are hashed again only when y enters another cell; every value is the
// one ColossalNoise3D gives, to the bit.
class ColumnNoise {
public:
    ColumnNoise() = default;
    ColumnNoise(float x, float z, float cell, std::uint32_t seed);
    float At(float y);

private:
    float cell_ = 1.0f;
    std::uint32_t seed_ = 0;
    std::int32_t ix_ = 0;
    std::int32_t iz_ = 0;
    float sx_ = 0.0f;
    float sz_ = 0.0f;
    std::int32_t iy_ = 0;
    bool known_ = false;
    std::array<float, 8> corners_{};
};
