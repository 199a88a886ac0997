// Small reads the shape carvers share: the block a column under construction holds now.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_plan.h"

// The block at (x, y, z) of the column (x, z local, y a world height); air where no section is.
inline BlockId CarvedBlockAt(const ColumnSectionPointers& sections, std::int32_t x, std::int32_t y, std::int32_t z)
{
    if (y < kCarveLowestY || y >= kCarveTopY)
        return blocks::kAir;
    const ChunkSection* section = sections[static_cast<std::size_t>((y >> 5) + 14)];
    if (section == nullptr)
        return blocks::kAir;
    return section->blocks[static_cast<std::size_t>(x + 32 * (y & 31) + 1024 * z)];
}

inline float Fraction(float value) { return value - std::floor(value); }

// The coordinate hash reduced to [0, 1] with a fixed 32-bit term where the world seed's product
// would be: what it marks looks the same in every world.
inline float SaltedHashUnit(std::int32_t x, std::int32_t y, std::int32_t z, std::uint32_t salt)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^ static_cast<std::uint32_t>(y) * 0xD8163841u ^
                      static_cast<std::uint32_t>(z) * 0xCB1AB31Fu ^ salt;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFu) / 65535.0f;
}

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
// the block, written only where it differs. What CarvedBlockAt and SetCarvedBlock do block by
// block, with the section looked up once per 32 heights.
template <typename Rule>
void CarveSpans(const ColumnSectionPointers& sections, std::int32_t x, std::int32_t z, const SpanList& spans, std::int32_t yMin,
                std::int32_t yMax, Rule&& rule)
{
    const std::size_t base = static_cast<std::size_t>(x + 1024 * z);
    for (std::int32_t n = 0; n < spans.count; ++n) {
        const Span span = spans.spans[static_cast<std::size_t>(n)];
        const std::int32_t top = std::min(span.end, yMax - 1);
        for (std::int32_t y = std::max(span.start, yMin); y <= top;) {
            ChunkSection* section =
                y >= kCarveLowestY && y < kCarveTopY ? sections[static_cast<std::size_t>((y >> 5) + 14)] : nullptr;
            if (section == nullptr) {
                rule(y, blocks::kAir);  // read as air, written nowhere
                ++y;
                continue;
            }
            const std::int32_t sectionTop = std::min(top, y | 31);
            for (; y <= sectionTop; ++y) {
                BlockId& cell = section->blocks[base + static_cast<std::size_t>(32 * (y & 31))];
                const BlockId was = cell;
                const BlockId now = rule(y, was);
                if (now == was)
                    continue;
                if (was != blocks::kAir && now == blocks::kAir)
                    --section->nonAirCount;
                else if (was == blocks::kAir && now != blocks::kAir)
                    ++section->nonAirCount;
                cell = now;
                section->dirty = 1;
            }
        }
    }
}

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

// A vault box over the local cells (u0, v0) and (u1, v1) turned into the world (their lowest
// and highest cells on x and z) and world heights low..high.
inline std::array<std::int32_t, 6> VaultBoxOfCells(const ColossalPlan& frame, std::int32_t u0, std::int32_t v0,
                                                   std::int32_t u1, std::int32_t v1, std::int32_t low,
                                                   std::int32_t high)
{
    const ColumnCell a = frame.LocalToWorld(u0, v0);
    const ColumnCell b = frame.LocalToWorld(u1, v1);
    return {std::min(a.x, b.x), low, std::min(a.z, b.z), std::max(a.x, b.x), high, std::max(a.z, b.z)};
}

// Block column (wx, wz) in the structure's frame: its centre's local point and its distance
// from the anchor.
struct LocalColumn {
    float u = 0.0f;
    float v = 0.0f;
    float r = 0.0f;
};

inline LocalColumn LocalColumnAt(const ColossalPlan& frame, std::int32_t wx, std::int32_t wz)
{
    const LocalPoint local = frame.WorldToLocal(static_cast<float>(wx) + 0.5f, static_cast<float>(wz) + 0.5f);
    return {local.u, local.v, std::sqrt(local.u * local.u + local.v * local.v)};
}

// Calls visit(x, z, local) for each block column (x, z), 0..31, of column (cx, cz) whose
// distance from the plan's anchor is at most `reach`, row by row.
template <typename Visit>
void ForEachBlockColumnWithin(const ColossalPlan& frame, std::int32_t cx, std::int32_t cz, float reach,
                              Visit&& visit)
{
    const std::int32_t x0 = kSectionEdgeBlocks * cx;
    const std::int32_t z0 = kSectionEdgeBlocks * cz;
    for (std::int32_t z = 0; z < kSectionEdgeBlocks; ++z) {
        for (std::int32_t x = 0; x < kSectionEdgeBlocks; ++x) {
            const LocalColumn local = LocalColumnAt(frame, x0 + x, z0 + z);
            if (local.r <= reach) visit(x, z, local);
        }
    }
}

// Which plan and column of which world a carver's records were worked out for. The plan is
// held weakly: while the key lives, no other plan can take its place, so a record is never
// read for a plan it was not made for.
struct ColumnRecordKey {
    std::weak_ptr<const ColossalPlan> frame;
    std::int32_t seed = 0;
    std::int32_t cx = 0;
    std::int32_t cz = 0;

    bool Matches(const DungeonPlan& plan, std::int32_t worldSeed, std::int32_t columnX, std::int32_t columnZ) const
    {
        return seed == worldSeed && cx == columnX && cz == columnZ && !frame.expired() &&
               !frame.owner_before(plan.colossal) && !plan.colossal.owner_before(frame);
    }
};

// A carver's records of the 32 x 32 block columns of one chunk column (index z * 32 + x).
template <typename Record>
struct ColumnRecords {
    ColumnRecordKey key;
    std::array<Record, kColumnCellCount> records{};
};

// This thread's records of a carver for column (cx, cz) of `plan`. The below-zero pass calls a
// carver once per section, with the same plan and column and no surface heights: the records
// are worked out on the first call and read by the others. With heights (the one call over the
// surface) they are always worked out again and kept for no one. `fresh` is true when the
// caller must fill every record.
template <typename Record>
ColumnRecords<Record>& ThreadColumnRecords(const WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx,
                                           std::int32_t cz, bool heights, bool& fresh)
{
    thread_local const std::unique_ptr<ColumnRecords<Record>> held = std::make_unique<ColumnRecords<Record>>();
    fresh = heights || !held->key.Matches(plan, generator.seed, cx, cz);
    if (heights)
        held->key = {};
    else if (fresh)
        held->key = {plan.colossal, generator.seed, cx, cz};
    return *held;
}

// This thread's record of a carver for the whole of `plan` (tables made per plan), kept like the
// column records above; `fresh` is true when the caller must make it again. Pointers in it to
// the generator must be set again on every call.
template <typename Record>
Record& ThreadPlanRecord(const WorldGenerator& generator, const DungeonPlan& plan, bool& fresh)
{
    struct Held {
        ColumnRecordKey key;
        Record record{};
    };
    thread_local const std::unique_ptr<Held> held = std::make_unique<Held>();
    fresh = !held->key.Matches(plan, generator.seed, 0, 0);
    if (fresh)
        held->key = {plan.colossal, generator.seed, 0, 0};
    return held->record;
}

// True when a span of the list holds a height of yMin..yMax - 1: otherwise CarveSpans does nothing.
inline bool SpansReach(const SpanList& spans, std::int32_t yMin, std::int32_t yMax)
{
    for (std::int32_t n = 0; n < spans.count; ++n)
        if (spans.spans[static_cast<std::size_t>(n)].start < yMax && spans.spans[static_cast<std::size_t>(n)].end >= yMin)
            return true;
    return false;
}

// The spans less the heights low..high (a span across them splits in two).
inline SpanList SpansWithout(const SpanList& spans, std::int32_t low, std::int32_t high)
{
    SpanList out;
    for (std::int32_t n = 0; n < spans.count; ++n) {
        const Span span = spans.spans[static_cast<std::size_t>(n)];
        if (span.end < low || span.start > high) {
            AddSpan(out, span.start, span.end);
            continue;
        }
        AddSpan(out, span.start, low - 1);
        AddSpan(out, high + 1, span.end);
    }
    return out;
}

// A span over structure heights low..high as world heights, widened one block each way.
inline void AddHeightSpan(SpanList& list, float low, float high)
{
    AddSpan(list, static_cast<std::int32_t>(std::floor(low)) + 63, static_cast<std::int32_t>(std::ceil(high)) + 65);
}

// The lattice values of one noise seed's cell faces, hashed once and kept for the block columns
// that share them: every block column within one cell across reads the same corners. Face jy of
// cell column (ix, iz) holds its four corners (ix + a, jy, iz + c) at a + 2c. A slot keeps the
// face last asked for there, its cell checked in full, so any order of asking gives the values
// the hash gives; the slots span 16 cells across x and 64 faces up, enough for the cells of one
// chunk column's row of block columns.
class NoiseFaces {
public:
    using Corners = std::array<float, 4>;

    NoiseFaces() = default;
    explicit NoiseFaces(std::uint32_t seed) : seed_(seed) {}
    std::uint32_t Seed() const { return seed_; }
    const Corners& Face(std::int32_t ix, std::int32_t jy, std::int32_t iz)
    {
        Slot& slot = slots_[static_cast<std::size_t>((ix & 15) << 6 | (jy & 63))];
        if (slot.ix != ix || slot.jy != jy || slot.iz != iz)
            slot = {ix, jy, iz, HashFace(ix, jy, iz, seed_)};
        return slot.corners;
    }
    // The face's corners straight from the hash.
    static Corners HashFace(std::int32_t ix, std::int32_t jy, std::int32_t iz, std::uint32_t seed);

private:
    struct Slot {
        // No cell column of the world lies at the lowest integer: an empty slot matches none.
        std::int32_t ix = std::numeric_limits<std::int32_t>::min();
        std::int32_t jy = 0;
        std::int32_t iz = 0;
        Corners corners{};
    };
    std::uint32_t seed_ = 0;
    std::array<Slot, 16 * 64> slots_{};
};

// ColossalNoise3D up one column: (x, z), the cell and the seed stay, y changes block by block.
// The lattice corners are hashed again only when y enters another cell, and a step into the
// next cell up or down keeps the four shared corners; made over a NoiseFaces, the corners come
// from it, shared with the neighbouring columns. Every value is the one ColossalNoise3D gives, to
// the bit.
class ColumnNoise {
public:
    ColumnNoise() = default;
    ColumnNoise(float x, float z, float cell, std::uint32_t seed);
    // Reads its corners from `faces` (whose seed it takes), which must outlive it.
    ColumnNoise(float x, float z, float cell, NoiseFaces& faces);
    float At(float y);
    // At(y) > threshold, to the bit. Within a cell the value lies between its two faces'
    // values, so the sum is skipped where both faces are clear of the threshold.
    bool Over(float y, float threshold)
    {
        const float sy = EnterCellOf(y);
        if (high_ < threshold - kFaceSlack)
            return false;
        if (low_ > threshold + kFaceSlack)
            return true;
        return BlendAt(sy) > threshold;
    }
    // Two values that At(y) surely lies between, without the sum: the cell's face values
    // widened by the rounding slack. A caller whose test is settled by both ends skips At.
    struct Bounds {
        float low = 0.0f;
        float high = 0.0f;
    };
    Bounds Around(float y)
    {
        EnterCellOf(y);
        return {low_ - kFaceSlack, high_ + kFaceSlack};
    }

private:
    // The corners and weights lie in 0..1, so the rounding of the sum and of the faces stays
    // far under this slack.
    static constexpr float kFaceSlack = 1e-4f;

    // Hashes the corners of y's cell when y has left the last one; y's fraction within it. Inside
    // the last cell, fy's floor is that cell's bottom exactly, so it is not taken again.
    float EnterCellOf(float y)
    {
        const float fy = y / cell_;
        if (known_ && fy >= cellBottom_ && fy < cellBottom_ + 1.0f)
            return fy - cellBottom_;
        const float Y = std::floor(fy);
        HashCell(static_cast<std::int32_t>(Y));
        return fy - Y;
    }
    void HashCell(std::int32_t iy);
    // Hashes face b (0 bottom, 1 top) of cell iy: its corners and its value.
    void HashFace(std::int32_t iy, int b);
    // The value at fraction sy up the cell last hashed.
    float BlendAt(float sy) const;

    float cell_ = 1.0f;
    std::uint32_t seed_ = 0;
    NoiseFaces* shared_ = nullptr;  // the corners' keeper, or none: hashed here
    std::int32_t ix_ = 0;
    std::int32_t iz_ = 0;
    std::array<float, 2> wx_{};  // the x weight of corner a = 0 and 1, and the z weight of c
    std::array<float, 2> wz_{};
    std::int32_t iy_ = 0;
    float cellBottom_ = 0.0f;  // iy_ as a float, the floor of every fy in the cell
    bool known_ = false;
    // Corner (a, b, c) at a + 2b + 4c, already times its x weight: the first product of every
    // term of the sum, so it is made once per cell.
    std::array<float, 8> weighted_{};
    std::array<float, 2> faces_{};  // the values on the cell's bottom and top faces
    float low_ = 0.0f;   // the lower and higher of the cell's bottom and top faces' values
    float high_ = 0.0f;
};
