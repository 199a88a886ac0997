#include "colossal/shapes/caldera_runs.h"

#include <algorithm>
#include <cmath>

namespace caldera {

namespace {

// The lowest structure height from about `guess` up whose centre passes `over`, a test that
// fails below some height near `guess` and holds from it up: found with the rule's own
// comparison, so the height is the one the rules would find block by block.
template <typename Over>
std::int32_t LowestHeightOver(float guess, Over&& over)
{
    auto h = static_cast<std::int32_t>(std::floor(guess)) - 2;
    while (!over(static_cast<float>(h) + 0.5f))
        ++h;
    return h;
}

// The heights of from..to where `holds` is true, for a test that holds on one run of them at
// most: stepped in from both ends, so a close guess asks the test only a few times.
template <typename Holds>
Span RunWithin(std::int32_t from, std::int32_t to, Holds&& holds)
{
    while (from <= to && !holds(static_cast<float>(from) + 0.5f))
        ++from;
    while (to >= from && !holds(static_cast<float>(to) + 0.5f))
        --to;
    return {from, to};
}

// Appends the spans of `from` to `to`, unmerged.
void AppendSpans(SpanList& to, const SpanList& from)
{
    for (std::int32_t n = 0; n < from.count; ++n)
        AddSpan(to, from.spans[static_cast<std::size_t>(n)].start, from.spans[static_cast<std::size_t>(n)].end);
}

// The heights the islands, their stairs and walkways, and the obelisk reach over the column.
void AddIslandHeights(const CalderaCarve& k, const CalderaColumn& col, RuleHeights& out)
{
    for (std::int32_t n = 0; n < col.islandCount; ++n) {
        const std::size_t i = col.islands[static_cast<std::size_t>(n)];
        const Island& island = kIslands[i];
        out.Add(std::min((*k.stairs)[i].base, island.top - 1.82f * island.radius - 4.0f) - 1.0f, island.top + 1.0f);
    }
    if (std::sqrt((col.u - 16.0f) * (col.u - 16.0f) + col.v * col.v) < 2.5f)
        out.Add(180.0f, 190.0f);
}

// The world heights where a column crosses the hall's sphere or the pit under it and nothing but
// their air lands: the heights of the heart chamber's corridor and of the rocks over the pit
// are left to the rules.
SpanList HallAirOf(const CalderaColumn& col)
{
    SpanList air;
    if (col.rho >= 79.0f)
        return air;
    // The heights CalderaBlock finds inside the sphere, with its own comparisons; they form one
    // run round the centre's height -40.
    const auto inSphere = [&col](float c) {
        return c > -100.0f && c < 39.0f && std::sqrt((c + 40.0f) * (c + 40.0f) + col.rho * col.rho) < 75.0f;
    };
    if (!inSphere(-40.5f))
        return air;
    const float half = std::sqrt(std::max(0.0f, 75.0f * 75.0f - col.rho * col.rho));
    const Span sphere = RunWithin(static_cast<std::int32_t>(std::floor(-40.0f - half)) - 2,
                                  static_cast<std::int32_t>(std::ceil(-40.0f + half)) + 2, inSphere);
    AddSpan(air, sphere.start + 64, sphere.end + 64);
    // Under the sphere the pit east of the walkway is open down to its roof.
    if (col.rho < 66.0f && col.u > 6.0f)
        AddSpan(air, LowestHeightOver(-170.0f, [](float c) { return c > -170.0f; }) + 64,
                LowestHeightOver(-100.0f, [](float c) { return c > -100.0f; }) + 63);
    MergeSpans(air);
    if (col.reach.heart)
        air = SpansWithout(air, kHeartLowH + 64, kHeartHighH + 64);
    if (col.rockCount == 0)
        return air;
    const std::int32_t rocksFrom = LowestHeightOver(col.rocksLow, [&col](float c) { return c >= col.rocksLow; });
    const std::int32_t rocksTo = LowestHeightOver(col.rocksHigh, [&col](float c) { return c > col.rocksHigh; }) - 1;
    return SpansWithout(air, rocksFrom + 64, rocksTo + 64);
}

// The world heights of the rift's middle where the ground is air and no rule after the ground
// changes it: over the passages' reach up to the cone's top, or up to 200 where the cone
// clears its sky over the ground, less the heights the islands, stairs and obelisk reach.
SpanList RiftAirOf(const CalderaCarve& k, const CalderaColumn& col)
{
    SpanList air;
    if (!col.heights || std::fabs(col.u) >= 70.0f || std::fabs(col.v) >= 10.0f)
        return air;
    const float top = col.t > 0.0f ? std::max(col.T + 1.0f, 200.0f) : col.T + 1.0f;
    const std::int32_t low = LowestHeightOver(22.0f, [](float c) { return c > 22.0f; });
    const std::int32_t high = LowestHeightOver(top, [top](float c) { return c > top; }) - 1;
    AddSpan(air, low + 64, high + 64);
    RuleHeights islands;
    AddIslandHeights(k, col, islands);
    for (std::int32_t n = 0; n < islands.count; ++n)
        air = SpansWithout(air, islands.spans[static_cast<std::size_t>(n)].start, islands.spans[static_cast<std::size_t>(n)].end);
    return air;
}

// The runs the lava tube and the magma chamber settle where nothing after them acts: round each
// of the tube's turns its air and the walkway or lava under it, less the chamber's heights, and
// the chamber's air.
void AddDepthsRuns(const CalderaCarve& k, const CalderaColumn& col, KnownRuns& out)
{
    if (!col.reach.depths || col.reach.shaft || col.reach.hall || col.reach.heart)
        return;
    const float ring = col.dV - 34.0f;
    if (std::fabs(ring) < 9.0f) {
        const float half = std::sqrt(std::max(0.0f, 81.0f - ring * ring));
        SpanList air;
        SpanList floor;
        // The tube carves only heights -330..4, and only round turns from -331 up.
        const auto band = [](std::int32_t from, std::int32_t to) {
            return Span{std::max(from, -330), std::min(to, 4)};
        };
        for (std::int32_t j = -1; j <= 7; ++j) {
            const float yp = 5.0f - 64.0f * (static_cast<float>(j) + col.tubeTurn);
            if (yp < -331.0f)
                continue;
            const std::int32_t axis = static_cast<std::int32_t>(std::floor(yp - 4.95f));
            const Span openGuess = band(axis - 1, static_cast<std::int32_t>(std::ceil(yp + half)) + 1);
            const Span open = RunWithin(openGuess.start, openGuess.end, [&col](float c) { return TubeAirAt(col, c); });
            AddSpan(air, open.start + 64, open.end + 64);
            const Span underGuess = band(static_cast<std::int32_t>(std::floor(yp - half)) - 1, axis + 1);
            const Span under =
                RunWithin(underGuess.start, underGuess.end, [&col](float c) { return TubeFloorAt(col, c); });
            AddSpan(floor, under.start + 64, under.end + 64);
        }
        if (col.dV < 33.0f) {
            air = SpansWithout(air, -362 + 64, -291 + 64);
            floor = SpansWithout(floor, -362 + 64, -291 + 64);
        }
        out.AddEach(air, blocks::kAir);
        out.AddEach(floor, TubeFloorBlock(k, col));
    }
    if (col.dV < 33.0f) {
        const float reach = std::sqrt(std::max(0.0f, 900.0f - col.dV * col.dV)) / 1.3f;
        const Span run = RunWithin(std::max(-336, static_cast<std::int32_t>(std::floor(-325.0f - reach)) - 1),
                                   std::min(-291, static_cast<std::int32_t>(std::ceil(-325.0f + reach)) + 1),
                                   [&col](float c) { return MagmaAirAt(col, c); });
        out.Add(run.start + 64, run.end + 64, blocks::kAir);
    }
}

// The runs of the hall's floor, each one block up a column: west of the walkway its floor
// (heights -104..-101) and the walkway on it, under the walkway its pillar down to -140, east
// of it the pit's floor (-173..-171). The rules after them, the rocks and the heart chamber,
// reach none of these heights where the runs are given.
void AddHallFloorRuns(const CalderaCarve& k, const CalderaColumn& col, KnownRuns& out)
{
    if (!col.reach.hall || col.reach.heart || (col.rockCount > 0 && col.rocksLow <= -99.0f))
        return;
    const ColossalTheme& t = *k.theme;
    const bool walkway = col.u > -48.0f && col.u < -6.0f && std::fabs(col.v) < 2.0f;
    if (col.floorNoise >= 0.0f) {
        out.Add(-104 + 64, -102 + 64, HallFloorBlock(k, col));
        out.Add(-101 + 64, -101 + 64, walkway ? t.path : HallFloorBlock(k, col));
    } else if (std::fabs(col.u) <= 6.0f && col.rho < 70.0f) {
        out.Add(-140 + 64, -102 + 64, t.marbleDark);
        out.Add(-101 + 64, -101 + 64, t.path);
    } else if (col.rho < 66.0f && col.u > 6.0f) {
        out.Add(-173 + 64, -172 + 64, t.roof);
        out.Add(-171 + 64, -171 + 64, PitFloorBlock(k, col));
    }
}

// Where only the cone's ground reaches a column (beyond the rift, over the heights the other
// rules reach): its top, and its stone noise cell by noise cell where the cell's bounds settle
// which stone it is. The heights are found with the rules' own comparisons.
void AddConeGroundRuns(const CalderaCarve& k, CalderaColumn& col, KnownRuns& out)
{
    if (!col.heights || col.t <= 0.0f || col.reach.rift)
        return;
    const ColossalTheme& t = *k.theme;
    const std::int32_t low = LowestHeightOver(std::max(col.plainAbove, col.H - 1.0f),
                                              [&col](float c) { return c > col.plainAbove && c > col.H - 1.0f; });
    const std::int32_t top = LowestHeightOver(col.T, [&col](float c) { return c > col.T; }) - 1;
    const std::int32_t stoneTop =
        std::min(top, LowestHeightOver(col.T - 3.0f, [&col](float c) { return c > col.T - 3.0f; }) - 1);
    const auto cellOf = [](std::int32_t h) { return std::floor((static_cast<float>(h) + 0.5f) / kStoneNoiseCell); };
    for (std::int32_t h = low; h <= stoneTop;) {
        const float cell = cellOf(h);
        auto cellTop = static_cast<std::int32_t>(kStoneNoiseCell * (cell + 1.0f)) - 1;
        while (cellOf(cellTop) != cell)
            --cellTop;
        while (cellOf(cellTop + 1) == cell)
            ++cellTop;
        cellTop = std::min(cellTop, stoneTop);
        const ColumnNoise::Bounds stone = col.q9.Around(static_cast<float>(h) + 0.5f);
        if (stone.low > kDarkStoneOver)
            out.Add(h + 64, cellTop + 64, t.marbleDark);
        else if (stone.high <= kDarkStoneOver)
            out.Add(h + 64, cellTop + 64, t.work);
        h = cellTop + 1;
    }
    out.Add(std::max(low, stoneTop + 1) + 64, top + 64, col.T < 70.0f ? blocks::kGrass : t.sand);
}

}  // namespace

void CollectSpans(const CalderaColumn& col, SpanList& spans)
{
    if (col.heights) {
        const float top = std::fabs(col.v) < 20.0f && std::fabs(col.u) < 75.0f ? std::max(200.0f, col.T + 2.0f)
                                                                               : col.T + 2.0f;
        AddSpan(spans, static_cast<std::int32_t>(std::floor(std::min(col.T, col.H) - 3.0f)) + 63,
                static_cast<std::int32_t>(std::ceil(top)) + 65);
    } else {
        AddSpan(spans, -1, 1);
    }
    if (IsDeepColumn(col))
        AddSpan(spans, -299, 105);
    MergeSpans(spans);
}

void CollectRuleHeights(const CalderaCarve& k, const CalderaColumn& col, RuleHeights& out)
{
    const float u = col.u;
    const float side = std::fabs(col.v);
    if (col.heights && col.t > 0.0f)
        out.Add(col.H - 2.0f, 200.0f);
    if (std::fabs(u) < 70.0f && side < 19.0f)
        out.Add(20.0f, 400.0f);
    AddIslandHeights(k, col, out);
    if (u > -206.0f && u < -108.0f && side < 4.0f)
        out.Add(col.trenchFloor - 2.0f, col.trenchFloor + 8.0f);
    if (std::fabs(u + 95.0f) < 16.0f && side < 16.0f)
        out.Add(8.0f, 28.0f);
    if (u > -120.0f && u < -66.0f && side < 4.0f)
        out.Add(1.0f, 22.0f);  // the vent and the two passages
    if (col.dV < 46.0f && std::fabs(col.dV - 34.0f) < 10.8f) {
        for (std::int32_t j = -1; j <= 7; ++j) {
            const float yp = 5.0f - 64.0f * (static_cast<float>(j) + col.tubeTurn);
            // The tube's trim reaches 10.8 from the axis ring, so no more than this from yp.
            const float reach = std::sqrt(std::max(0.0f, 10.8f * 10.8f - (col.dV - 34.0f) * (col.dV - 34.0f))) + 1.0f;
            if (yp >= -331.0f)
                out.Add(std::max(yp - reach, -331.0f), std::min(yp + reach, 5.0f));
        }
    }
    if (col.dV < 33.0f)
        out.Add(-351.0f, -299.0f);
    if (col.dH < 5.5f)
        out.Add(-101.0f, 10.0f);
    if (col.iu >= -81 && col.iu <= -41 && col.iv >= -2 && col.iv <= 2)
        out.Add(-101.0f, -96.0f);
    if (col.rho < 79.0f) {
        const float reach = std::sqrt(std::max(0.0f, 78.0f * 78.0f - col.rho * col.rho));
        out.Add(std::max(-174.0f, -41.0f - reach), std::min(39.0f, -39.0f + reach));
        out.Add(-104.0f, -100.0f);  // the floor and the walkway
        if (col.rho < 66.0f && u > 6.0f)
            out.Add(-173.0f, -100.0f);
        if (std::fabs(u) <= 6.0f && col.rho < 70.0f)
            out.Add(-140.0f, -100.0f);
        for (std::int32_t n = 0; n < col.rockCount; ++n) {
            const Rock& rock = col.rocks[static_cast<std::size_t>(n)];
            out.Add(rock.h - rock.radius - 1.0f, rock.h + rock.radius + 1.0f);
        }
    }
    if (col.reach.heart)
        out.Add(static_cast<float>(kHeartLowH), static_cast<float>(kHeartHighH));
}

SkyLine SkyLineOf(const CalderaColumn& col)
{
    if (!col.heights)
        return {};  // without surface heights the rift's stone reaches any height
    // In the rift's middle the ground up to the cone's top is air as well, so there the line
    // lies just over the islands; elsewhere over the cone's ground too.
    const bool riftMiddle = std::fabs(col.u) < 70.0f && std::fabs(col.v) < 10.0f && col.t > 0.0f;
    const std::int32_t h = LowestHeightOver(
        std::max(col.plainAbove, riftMiddle ? 20.0f : col.T + 1.0f),
        [&col, riftMiddle](float c) { return c > col.plainAbove && (riftMiddle ? c > 20.0f : c > col.T + 1.0f); });
    return {std::min(h + 64, kCarveTopY), col.t > 0.0f};
}

KnownRuns KnownRunsOf(const CalderaCarve& k, CalderaColumn& col, const SkyLine& sky)
{
    // The sky's air and the rift's may overlap, so the air is merged before it is added.
    SpanList air;
    if (sky.cleared)
        AddSpan(air, sky.fromY, kConeClearTopY);
    AppendSpans(air, HallAirOf(col));
    AppendSpans(air, RiftAirOf(k, col));
    MergeSpans(air);
    KnownRuns known;
    known.AddEach(air, blocks::kAir);
    AddHallFloorRuns(k, col, known);
    AddDepthsRuns(k, col, known);
    AddConeGroundRuns(k, col, known);
    known.Sort();
    return known;
}

}  // namespace caldera
