#include "colossal/shapes/fosa_runs.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "colossal/shapes/column_runs.h"
#include "colossal/shapes/measured_columns.h"

namespace fosa {
namespace {

// The lowest world height whose block centre lies above whole structure height `level`: the
// centres lie half a block above the whole heights, so it is the one at `level` itself.
constexpr std::int32_t FirstHeightAboveWhole(std::int32_t level) { return level + 64; }

// The world height of the whole structure height a terrace's height lies `offset` from.
constexpr std::int32_t FirstHeightAboveTerrace(float Rk, std::int32_t offset)
{
    return FirstHeightAboveWhole(static_cast<std::int32_t>(Rk) + offset);
}

// The lowest world height whose block centre lies above structure height `level`.
std::int32_t FirstHeightAbove(float level)
{
    const float clamped = std::clamp(level, static_cast<float>(kCarveLowestY - 66), static_cast<float>(kCarveTopY));
    auto above = [clamped](std::int32_t y) { return static_cast<float>(y - 64) + 0.5f > clamped; };
    std::int32_t y = static_cast<std::int32_t>(std::floor(clamped)) + 64;
    while (above(y - 1))
        --y;
    while (!above(y))
        ++y;
    return y;
}

// The eye's water reaches out to this from its middle height at the column's distance, its
// shell to `shell`; none when the column lies beyond the eye.
struct EyeReachAcross {
    float water = 0.0f;
    float shell = 0.0f;
    bool any = false;
};

EyeReachAcross EyeReachAt(const FosaColumn& col)
{
    const float across = Pow4(col.dE / 110.0f);
    if (!col.eye || across >= 1.12f)
        return {};
    const float water = across < 1.0f ? 55.0f * std::sqrt(std::sqrt(1.0f - across)) : 0.0f;
    return {water, 55.0f * std::sqrt(std::sqrt(1.12f - across)), true};
}

// Where the eye's shell, its bubble's seal, floor and pool, its pillars and pipe may reach the
// column: the heights its inside (the bubble and the water) leaves between them are all of
// one kind each.
void AddEyeHeights(const FosaColumn& col, SpanList& out)
{
    const EyeReachAcross reach = EyeReachAt(col);
    if (reach.any) {
        AddHeightSpan(out, -386.0f + reach.water, std::min(-322.0f, -384.0f + reach.shell));
        // Below the bubble's floor the shell carves nothing.
        if (-385.0f - reach.water > -431.0f)
            AddHeightSpan(out, std::max(-431.0f, -386.0f - reach.shell), -384.0f - reach.water);
    }
    if (col.dE < 67.5f)
        AddHeightSpan(out, -431.0f + std::sqrt(std::max(0.0f, 66.0f * 66.0f - col.dE * col.dE)),
                      -429.0f + std::sqrt(std::max(0.0f, 67.2f * 67.2f - col.dE * col.dE)));
    if (col.dE < 64.5f || col.dPool < 16.5f)
        AddHeightSpan(out, -437.0f, -429.0f);
    if (*std::min_element(col.dPillar.begin(), col.dPillar.end()) < 3.7f)
        AddHeightSpan(out, -433.0f, -409.0f);
    if (col.iv >= -1 && col.iv <= 1 && col.iu >= 25 && col.iu <= 111)
        AddHeightSpan(out, -436.0f, -430.0f);
}

// Where the ship's hull, its hold, the water at its keel and its mast reach the column.
void AddShipHeights(const FosaColumn& col, SpanList& out)
{
    const float du = col.u - 20.0f;
    const float across = du / std::max(0.1f, col.hw);
    if (across * across < 1.0f) {
        const float half = 9.0f * std::sqrt(1.0f - across * across);
        AddHeightSpan(out, std::max(-56.0f, -46.0f - half), std::min(-37.0f, -46.0f + half));
    }
    const float inner = du / std::max(0.1f, col.hw - 2.2f);
    if (inner * inner < 1.0f) {
        const float half = 6.8f * std::sqrt(1.0f - inner * inner);
        AddHeightSpan(out, std::max(-56.0f, -46.0f - half), std::min(-39.0f, -46.0f + half));
    }
    if (std::fabs(col.v) < 3.0f && std::fabs(du) < 3.0f)
        AddHeightSpan(out, -56.0f, -47.0f);
    // The mast leans 0.35 across v for each height up.
    const float mastLow = -37.0f + (col.v - 25.6f) / 0.35f;
    const float mastHigh = -37.0f + (col.v - 22.4f) / 0.35f;
    if (std::fabs(du) < 1.6f && mastHigh > -37.0f && mastLow <= -4.0f)
        AddHeightSpan(out, std::max(-37.0f, mastLow), std::min(-4.0f, mastHigh));
}

// Where the chain's links, the anchor and the air pods with their struts reach the column. A
// link lies across one of the chain's two planes, 1.3 thick, and reaches 3.6 times 1.3 along it.
void AddChainHeights(const FosaColumn& col, SpanList& out)
{
    const float du = std::fabs(col.u - 20.0f);
    const float dv = std::fabs(col.v);
    if ((dv < 1.3f && du < 4.7f) || (du < 1.3f && dv < 4.7f))
        AddHeightSpan(out, -356.0f, -54.0f);
    if (col.anchor)
        AddHeightSpan(out, -356.0f, -330.0f);
    if (col.pod || col.strut)
        for (const float Hk : kPods)
            AddHeightSpan(out, Hk - 6.0f, Hk + 7.5f);
}

bool OnTerracePlatform(const FosaColumn& col, float Rk)
{
    const float Q = PitWallBase(Rk);
    return col.u < -70.0f && col.dW > Q - 2.0f && col.dW < Q + 22.0f;
}

bool NearTerraceHouses(const FosaColumn& col, std::size_t terrace)
{
    return ((col.nearHouses >> (3 * terrace)) & 7u) != 0;
}

// Where one house of the terrace at height Rk reaches the column: its walls with the room, the
// roof's glyph and the floor they stand on, its dome, and the tunnel out of its door.
void AddHouseHeights(const FosaTables& tables, const FosaColumn& col, std::size_t house, float Rk, SpanList& out)
{
    const float Hc = Rk + 10.0f;
    const float au = col.dHouse[house][0];
    const float av = col.dHouse[house][1];
    if (au < 4.6f && av < 4.6f)
        AddHeightSpan(out, Rk, Hc);
    const float du = col.u - tables.houses[house][0];
    const float dv = col.v - tables.houses[house][1];
    const float across = du * du + dv * dv;
    constexpr float kDomeRadius = 5.2f;
    if (across < kDomeRadius * kDomeRadius)
        AddHeightSpan(out, Hc, Hc + std::sqrt(kDomeRadius * kDomeRadius - across));
    if (av < 1.3f && du > 0.5f && (du < 3.0f || col.u < -70.0f))
        AddHeightSpan(out, Rk - 6.0f, Rk);
}

// Where one of a terrace's houses reaches the column: only those heights are worked out block
// by block. The slab of a platform and the water above it, round its houses, are in
// PlatformHeights.
void AddVillageHeights(const FosaTables& tables, const FosaColumn& col, SpanList& out)
{
    for (std::size_t terrace = 0; terrace < kTerraces.size(); ++terrace) {
        if (!NearTerraceHouses(col, terrace))
            continue;
        for (std::size_t house = 3 * terrace; house < 3 * terrace + 3; ++house)
            if ((col.nearHouses & (1u << house)) != 0)
                AddHouseHeights(tables, col, house, kTerraces[terrace], out);
    }
}

// The heights each terrace's platform sets whatever stood there, where no house reaches (the
// detailed heights are taken out first): its slab, 3 high under the terrace's height, and the
// water it floods above up to the terrace's reach.
struct PlatformHeights {
    SpanList slabs;
    SpanList flooded;
};

PlatformHeights FindPlatformHeights(const FosaColumn& col)
{
    PlatformHeights out;
    if (!col.village)
        return out;
    for (const float Rk : kTerraces) {
        if (!OnTerracePlatform(col, Rk))
            continue;
        AddSpan(out.slabs, FirstHeightAboveTerrace(Rk, -3), FirstHeightAboveTerrace(Rk, 0) - 1);
        AddSpan(out.flooded, FirstHeightAboveTerrace(Rk, 0), FirstHeightAboveTerrace(Rk, 18) - 1);
    }
    return out;
}

// The terrace whose slab holds world height y.
float SlabTerraceAt(std::int32_t y)
{
    const float c = static_cast<float>(y - 64) + 0.5f;
    for (const float Rk : kTerraces)
        if (c > Rk - 3.0f && c <= Rk)
            return Rk;
    return kTerraces.back();
}

// The heights where a part beyond the ground, the pit's wall, the eye's inside and the open
// whirlpool may change a block, which FosaBlock works out. Every part's reach is taken a block
// wide each way, so elsewhere the other parts change nothing.
SpanList DetailedHeights(const FosaTables& tables, const FosaColumn& col)
{
    SpanList parts;
    if (col.eye)
        AddEyeHeights(col, parts);
    if (col.chamber)
        AddHeightSpan(parts, -434.0f, -408.0f);
    // Above the sea floor the whirlpool empties only water: the plain runs leave air there.
    if (col.whirlpool && std::min(0.5f, col.G + 1.0f) > col.F)
        AddHeightSpan(parts, col.F, std::min(0.5f, col.G + 1.0f));
    if (col.lighthouse)
        AddHeightSpan(parts, std::min(col.G, -56.0f), 54.0f);
    if (col.ship)
        AddShipHeights(col, parts);
    if (col.chain)
        AddChainHeights(col, parts);
    if (col.village)
        AddVillageHeights(tables, col, parts);
    MergeSpans(parts);
    return parts;
}

// World heights where the rule of the heights outside the detailed ones changes.
struct PlainHeights {
    std::int32_t openFrom = 0;    // the lowest above the sea floor
    std::int32_t wallFrom = 0;    // the lowest the pit's wall or lining may reach
    std::int32_t waterFrom = 0;   // the lowest surely inside the pit's wall, whatever the noise
    std::int32_t emptyFrom = 0;   // the lowest above the whirlpool's floor; the top without one
    std::int32_t insideFrom = 0;  // the eye's inside, above the bubble's floor: insideFrom..insideTo - 1
    std::int32_t insideTo = 0;
};

// The heights where the pit's wall starts to matter and where it surely holds the column (the
// wall's base radius never shrinks going up, so each is one cut in the table), and the rest.
PlainHeights FindPlainHeights(const FosaTables& tables, const FosaColumn& col)
{
    const auto& base = tables.wallBase;
    const float dP = col.dP;
    const auto reach = std::partition_point(base.begin(), base.end(), [dP](float b) { return dP >= b + 7.5f; });
    const auto sure = std::partition_point(base.begin(), base.end(), [dP](float b) { return !(dP < b - 5.0f); });
    PlainHeights at;
    // GroundAndPit leaves the wall alone at and below structure height -360.
    at.wallFrom = std::max(kCarveLowestY + static_cast<std::int32_t>(reach - base.begin()), FirstHeightAboveWhole(-360));
    at.waterFrom = kCarveLowestY + static_cast<std::int32_t>(sure - base.begin());
    at.openFrom = FirstHeightAbove(col.G);
    at.emptyFrom = col.whirlpool ? FirstHeightAbove(col.F) : kCarveTopY;
    const EyeReachAcross eye = EyeReachAt(col);
    if (eye.water > 0.0f) {
        at.insideFrom = FirstHeightAbove(std::max(-430.0f, -385.0f - eye.water));
        at.insideTo = FirstHeightAbove(-385.0f + eye.water);
    }
    return at;
}

// The run a height outside the detailed ones and the eye's inside starts: the sky (or the
// whirlpool's air), the water, the deep water, the ground alone, or the pit's wall.
FosaRun PlainRunAt(const PlainHeights& at, std::int32_t y)
{
    const bool open = y >= at.openFrom || (y >= at.wallFrom && y >= at.waterFrom && y < kSeaLevelY);
    if (open) {
        if (y >= kSeaLevelY || y >= at.emptyFrom)
            return FosaRun::kAir;
        return y >= kDeepWaterTopY ? FosaRun::kWater : FosaRun::kDeepWater;
    }
    return y < at.wallFrom ? FosaRun::kGround : FosaRun::kWall;
}

// Adds a run; `FosaRuns` has room for the most a column's spans can be cut into.
void AddRun(FosaRuns& list, std::int32_t start, std::int32_t end, FosaRun kind)
{
    if (end < start || list.count >= static_cast<std::int32_t>(list.runs.size()))
        return;
    list.runs[static_cast<std::size_t>(list.count++)] = {static_cast<std::int16_t>(start),
                                                         static_cast<std::int16_t>(end), kind};
}

// Adds each of `taken` as a run of `kind` and takes its heights out of `rest`.
void TakeRuns(const SpanList& taken, FosaRun kind, SpanList& rest, FosaRuns& out)
{
    for (std::int32_t n = 0; n < taken.count; ++n) {
        const Span span = taken.spans[static_cast<std::size_t>(n)];
        AddRun(out, span.start, span.end, kind);
        rest = SpansWithout(rest, span.start, span.end);
    }
}

// A piece of the heights outside the detailed ones: the eye's own answer in its inside, the
// plain rule elsewhere.
void AddPlainRun(const FosaColumn& col, const PlainHeights& at, std::int32_t start, std::int32_t end, FosaRuns& out)
{
    const bool inside = start >= at.insideFrom && start < at.insideTo;
    AddRun(out, start, end, inside ? EyeInsideRun(col, start) : PlainRunAt(at, start));
}

// A run of heights the pit's wall may reach, below the sea floor: cell by cell of the wall's
// noise, the ground alone where the whole cell lies beyond the wall, the water where it lies
// inside, the lining's rule alone where it lies in the lining, block by block where the wall or
// its lining's edge may cross it. Where the lining is the host rock, a cell beyond the wall
// itself is ground and a block only asks which side it lies.
void CarveAcrossPitWall(const FosaCarve& k, FosaColumn& col, const ColumnSectionPointers& sections, std::int32_t x,
                        std::int32_t z, Span run, std::int32_t yMin, std::int32_t yMax)
{
    constexpr std::int32_t rockLiningFrom = FirstHeightAboveWhole(static_cast<std::int32_t>(kRockLiningBottomH));
    constexpr std::int32_t rockLiningTo = FirstHeightAboveWhole(static_cast<std::int32_t>(kRockLiningTopH)) - 1;
    SpanList one;
    one.count = 1;
    // Only this call's heights: the noise's cells met on the way cost their corners' hashes.
    const std::int32_t last = std::min(run.end, yMax - 1);
    for (std::int32_t bottom = std::max(run.start, yMin); bottom <= last;) {
        // The noise's cells are 8 structure heights, from multiples of 8: world heights y..y | 7.
        const std::int32_t top = std::min(last, bottom | 7);
        one.spans[0] = {bottom, top};
        const bool rockLining = bottom >= rockLiningFrom && top <= rockLiningTo;
        const PitWallInCell wall = PitWallRadiiInCell(*k.tables, col, bottom, top);
        if (col.dP < wall.lowest && top < kSeaLevelY) {
            CarveSpans(sections, x, z, one, yMin, yMax,
                       [&k, &col](std::int32_t y, BlockId) { return WaterBlock(k, col, y); });
        } else if (col.dP >= wall.highest + (rockLining ? 0.0f : 2.5f)) {
            CarveSpans(sections, x, z, one, yMin, yMax,
                       [&k, &col](std::int32_t y, BlockId was) { return GroundBlock(k, col, y, was); });
        } else if (rockLining) {
            CarveSpans(sections, x, z, one, yMin, yMax, [&k, &col](std::int32_t y, BlockId was) {
                return InsidePitWall(*k.tables, col, y) ? WaterBlock(k, col, y) : GroundBlock(k, col, y, was);
            });
        } else if (col.dP >= wall.highest && col.dP < wall.lowest + 2.5f) {
            CarveSpans(sections, x, z, one, yMin, yMax,
                       [&k, &col](std::int32_t y, BlockId was) { return PitLiningBlock(k, col, y, was); });
        } else {
            CarveSpans(sections, x, z, one, yMin, yMax,
                       [&k, &col](std::int32_t y, BlockId was) { return PitWallCrossingBlock(k, col, y, was); });
        }
        bottom = top + 1;
    }
}

// The highest of heights from..to whose host rock is the one at `from`: each band's heights lie
// together, as the band falls while the height rises.
std::int32_t LastHeightOfRockAt(const FosaColumn& col, std::int32_t from, std::int32_t to)
{
    const BlockId rock = DeepRockOfNoise(col.rockNoise, from);
    while (from < to) {
        const std::int32_t mid = from + (to - from + 1) / 2;
        if (DeepRockOfNoise(col.rockNoise, mid) == rock)
            from = mid;
        else
            to = mid - 1;
    }
    return from;
}

// A run of the ground alone: the host rock band by band, each band's block worked out once and
// only whether the block there may be filled asked of each height; the sand and grass above it
// block by block.
void CarveGround(const FosaCarve& k, const FosaColumn& col, const ColumnSectionPointers& sections, std::int32_t x,
                 std::int32_t z, Span run, std::int32_t yMin, std::int32_t yMax)
{
    SpanList one;
    one.count = 1;
    const std::int32_t last = std::min(run.end, yMax - 1);
    const std::int32_t rockTop = std::min(last, col.coverFrom - 1);
    std::int32_t y = std::max(run.start, yMin);
    while (y <= rockTop) {
        const std::int32_t bandTop = LastHeightOfRockAt(col, y, rockTop);
        const BlockId rock = DeepRockOfNoise(col.rockNoise, y);
        one.spans[0] = {y, bandTop};
        CarveSpans(sections, x, z, one, yMin, yMax,
                   [rock](std::int32_t, BlockId was) {
                       // Mostly the band's own rock already: nothing to ask.
                       return was == rock || IsReplaceableForCarving(was) ? rock : was;
                   });
        y = bandTop + 1;
    }
    if (y > last)
        return;
    one.spans[0] = {y, last};
    CarveSpans(sections, x, z, one, yMin, yMax,
               [&k, &col](std::int32_t h, BlockId was) { return GroundBlock(k, col, h, was); });
}

void CarveRun(const FosaCarve& k, FosaColumn& col, const ColumnSectionPointers& sections, std::int32_t x, std::int32_t z,
              TypedRun run, std::int32_t yMin, std::int32_t yMax)
{
    SpanList one;
    one.count = 1;
    one.spans[0] = {run.start, run.end};
    switch (run.kind) {
    case FosaRun::kDetailed:
        CarveSpans(sections, x, z, one, yMin, yMax,
                   [&k, &col](std::int32_t y, BlockId was) { return FosaBlock(k, col, y, was); });
        break;
    case FosaRun::kAir:
        CarveSpans(sections, x, z, one, yMin, yMax, [](std::int32_t, BlockId) { return blocks::kAir; });
        break;
    case FosaRun::kWater:
        CarveSpans(sections, x, z, one, yMin, yMax, [](std::int32_t, BlockId) { return blocks::kWater; });
        break;
    case FosaRun::kDeepWater:
        CarveSpans(sections, x, z, one, yMin, yMax,
                   [&k, &col](std::int32_t y, BlockId) { return WaterBlock(k, col, y); });
        break;
    case FosaRun::kGround:
        CarveGround(k, col, sections, x, z, one.spans[0], yMin, yMax);
        break;
    case FosaRun::kWall:
        CarveAcrossPitWall(k, col, sections, x, z, one.spans[0], yMin, yMax);
        break;
    case FosaRun::kSlab: {
        const BlockId slab = TerraceSlabBlock(k, col, SlabTerraceAt(run.start));
        CarveSpans(sections, x, z, one, yMin, yMax, [slab](std::int32_t, BlockId) { return slab; });
        break;
    }
    }
}

}  // namespace

void FindFosaRuns(const FosaTables& tables, FosaColumn& col)
{
    col.runs.count = 0;
    const SpanList parts = DetailedHeights(tables, col);
    const SpanList detailed = SpansInBoth(col.spans, parts);
    for (std::int32_t n = 0; n < detailed.count; ++n)
        AddRun(col.runs, detailed.spans[static_cast<std::size_t>(n)].start,
               detailed.spans[static_cast<std::size_t>(n)].end, FosaRun::kDetailed);
    SpanList rest = col.spans;
    CutSpans(rest, parts);
    const PlatformHeights platforms = FindPlatformHeights(col);
    TakeRuns(SpansInBoth(rest, platforms.flooded), FosaRun::kDeepWater, rest, col.runs);
    TakeRuns(SpansInBoth(rest, platforms.slabs), FosaRun::kSlab, rest, col.runs);
    const PlainHeights at = FindPlainHeights(tables, col);
    col.coverFrom = FirstHeightAbove(std::min(col.sandBelow, col.grassBelow));
    std::array<std::int32_t, 8> cuts = {at.openFrom, at.wallFrom,   at.waterFrom, at.emptyFrom,
                                        at.insideFrom, at.insideTo, kDeepWaterTopY, kSeaLevelY};
    std::sort(cuts.begin(), cuts.end());
    for (std::int32_t n = 0; n < rest.count; ++n) {
        const Span span = rest.spans[static_cast<std::size_t>(n)];
        std::int32_t start = span.start;
        for (const std::int32_t cut : cuts) {
            if (cut <= start || cut > span.end)
                continue;
            AddPlainRun(col, at, start, cut - 1, col.runs);
            start = cut;
        }
        AddPlainRun(col, at, start, span.end, col.runs);
    }
    // Bottom up, so a call for some heights stops at the first run above them.
    std::sort(col.runs.runs.begin(), col.runs.runs.begin() + col.runs.count,
              [](const TypedRun& a, const TypedRun& b) { return a.start < b.start; });
}

void CarveFosaColumns(WorldGenerator& generator, const DungeonPlan& plan, const FosaCarve& k, std::int32_t cx,
                      std::int32_t cz, const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax,
                      const std::int32_t* columnHeights)
{
    const ColossalPlan& frame = *plan.colossal;
    auto measure = [&](std::int32_t wx, std::int32_t wz, const std::int32_t* surface, FosaColumn& col) {
        MeasureFosaColumn(generator, frame, wx, wz, surface, col);
        if (col.inside)
            FindFosaRuns(*k.tables, col);
    };
    auto carve = [&](FosaColumn& col, std::int32_t x, std::int32_t z) {
        // The runs lie apart bottom up, so their tops rise too: the first to carve is found by halving.
        const auto end = col.runs.runs.begin() + col.runs.count;
        const auto first =
            std::partition_point(col.runs.runs.begin(), end, [yMin](const TypedRun& run) { return run.end < yMin; });
        for (auto run = first; run != end && run->start < yMax; ++run)
            CarveRun(k, col, sections, x, z, *run, yMin, yMax);
    };
    // The surface heights change only the columns at the footprint's edge: the surface pass
    // reads the records the deep pass measured without them and measures those columns again.
    // The records themselves stay as measured without heights, for the deep pass's next calls.
    // Every inside column's span reaches structure height 2, which the surface pass carves, so
    // the loop's test on the record without heights lets every edge column through.
    FosaColumn edgeColumn;
    ForEachMeasuredColumn<FosaColumn>(generator, plan, cx, cz, yMin, yMax, nullptr, measure,
                                      [&](FosaColumn& col, std::int32_t x, std::int32_t z) {
                                          if (columnHeights == nullptr || !col.edge) {
                                              carve(col, x, z);
                                              return;
                                          }
                                          measure(col.wx, col.wz, &columnHeights[z * 32 + x], edgeColumn);
                                          carve(edgeColumn, x, z);
                                      });
    // The surface pass is a chunk column's last call: as after any surface call, its records
    // are then kept for no one, and a column made again is measured again.
    if (columnHeights != nullptr) {
        bool fresh = false;
        ThreadColumnRecords<FosaColumn>(generator, plan, cx, cz, true, fresh);
    }
}

}  // namespace fosa
