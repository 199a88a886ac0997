// Sorts a crater block column's heights by what reaches them: each rule holds on one run of
// heights round its centre, found by halving from there.
#include "colossal/shapes/crater_runs.h"

#include <algorithm>
#include <cstdlib>

namespace crater {

namespace {

constexpr std::int32_t kAboveDaisY = -266;  // the lowest height over the dais' top (c > -330)
constexpr std::int32_t kBelowDoorY = 49;    // the highest height under the door and the path (c <= -14)

// The run of world heights whose block centres `holds`; it holds on one run at most.
template <typename Holds>
HeightRun RunWhere(Holds&& holds)
{
    HeightRun run;
    for (std::int32_t y = kCarveLowestY; y < kCarveTopY; ++y) {
        if (!holds(RuleHeight(y)))
            continue;
        if (run.Empty())
            run.low = y;
        run.high = y;
    }
    return run;
}

}  // namespace

RuleBands FindRuleBands()
{
    return {RunWhere(InDomeHeights), RunWhere(InRampHeights), RunWhere(InCavernHeights)};
}

namespace {

// The last height from `inside` toward `outside` where `holds` is true, when it holds at
// `inside`, not at `outside`, and changes once between them: found by halving.
template <typename Holds>
std::int32_t RunEdge(std::int32_t inside, std::int32_t outside, Holds&& holds)
{
    while (std::abs(outside - inside) > 1) {
        const std::int32_t mid = inside + (outside - inside) / 2;
        (holds(mid) ? inside : outside) = mid;
    }
    return inside;
}

// The lowest world height over every cone the column meets: a cone of height h stands at
// -330 < c < h - 330, and h is a whole number.
std::int32_t AboveConesY(const CraterColumn& col)
{
    float top = -330.0f;
    for (std::size_t n = 0; n < col.cones.count; ++n)
        top = std::max(top, ConeHeight(col.cones.index[n]) - 330.0f);
    return static_cast<std::int32_t>(top) + 64;
}

// The cavern's open heights in the column, within its band (-407 < c < -198: y -343 to -135).
// Openness shrinks as the height leaves c = -305 (y -241.5) either way. The cavern's air comes
// after the ground, spire and shaft rules and only cones, rocks, the dais, the stair and the
// vault are laid over it, the last three at c <= -330 (y -267 and below) within 32 of the axis.
HeightRun FindOpenCavern(const CraterColumn& col)
{
    if (col.r < 20.0f) {
        // The open shaft over the cavern: air from the shaft's rule (-212 < c < -77) and the
        // cavern's (its open inside, or above -305 this near the axis), down to the dais' and
        // stair's heights (c <= -330): heights -266 to -14, less two each way. Only the
        // stepping stones stand in it (see ShaftAir).
        return {-264, -16};
    }
    if (col.rocks.count != 0)
        return {};
    const auto open = [&](std::int32_t y) { return CavernOpen(col.r, RuleHeight(y)); };
    if (col.cones.count != 0) {
        // Over the cones' tops nothing but the cavern's air stands in a cone's column (the dais,
        // the stair and the vault lie under the cones' feet).
        const std::int32_t low = AboveConesY(col);
        if (!open(low))
            return {};
        return {low, RunEdge(low, -134, open)};
    }
    if (!open(-241) || !open(-242))
        return {};
    HeightRun run{RunEdge(-242, -344, open), RunEdge(-241, -134, open)};
    if (col.r < 32.0f)
        run.low = std::max(run.low, kAboveDaisY);
    return run;
}

// The heights a stepping stone may fill in a column it passes through, with a block to spare
// each way: its body down to 1.3 times its radius under its top, its glyph up to 4 over it.
HeightRun StoneHeights(const SteppingStone& stone)
{
    return {static_cast<std::int32_t>(std::floor(stone.top - 1.3f * stone.radius - 1.0f)) + 63,
            static_cast<std::int32_t>(std::ceil(stone.top + 4.0f)) + 65};
}

// The cavern's open heights under the dais (or under its heights, off it) within 32 of the
// axis, where no cone, rock, stair or vault stands: only the cavern's air reaches them.
HeightRun FindOpenUnderDais(const CraterColumn& col, const HeightRun& dais)
{
    if (col.r >= 32.0f || col.cones.count != 0 || col.rocks.count != 0 || StairOrVaultMayReach(col))
        return {};
    const std::int32_t top = !dais.Empty() ? dais.low - 1 : kAboveDaisY - 1;
    const auto open = [&](std::int32_t y) { return CavernOpen(col.r, RuleHeight(y)); };
    if (!open(top))
        return {};
    return {RunEdge(top, -344, open), top};
}

// The open heights of the shaft and the cavern less those of the stones the column meets.
SpanList ShaftAir(const CraterColumn& col, const HeightRun& dais)
{
    SpanList air;
    const HeightRun open = FindOpenCavern(col);
    AddSpan(air, open.low, open.high);
    const HeightRun underDais = FindOpenUnderDais(col, dais);
    AddSpan(air, underDais.low, underDais.high);
    for (std::size_t n = 0; n < col.stones.count && air.count != 0; ++n) {
        const HeightRun stone = StoneHeights(kStones[col.stones.index[n]]);
        air = SpansWithout(air, stone.low, stone.high);
    }
    return air;
}

// The heights within `limit` of the dome's centre: one run, as the distance grows with the
// height's distance from the centre.
HeightRun DomeWithin(const CraterColumn& col, const RuleBands& bands, float limit)
{
    if (col.r >= 57.0f || bands.dome.Empty())
        return {};
    const auto within = [&](std::int32_t y) {
        const float c = RuleHeight(y);
        const float dy = DomeRise(c);
        return InDomeHeights(c) && RootBelow(col.planeSquared + dy * dy, limit);
    };
    constexpr std::int32_t kCentreY = 33;  // c = -30.5, as near the centre as y 34
    if (!within(kCentreY))
        return {};
    return {RunEdge(kCentreY, bands.dome.low - 1, within), RunEdge(kCentreY, bands.dome.high + 1, within)};
}

// The heights any rule may reach in the column; the rules leave the rest as it was.
void CollectSpans(const CraterColumn& col, const RuleBands& bands, SpanList& spans)
{
    if (col.heights) {
        const float top = std::max({col.T, col.H, col.spire ? col.spireBase + col.spireHeight : col.T});
        AddSpan(spans, static_cast<std::int32_t>(std::floor(std::min(col.T, col.H) - 4.0f)) + 63,
                static_cast<std::int32_t>(std::ceil(top + 2.0f)) + 65);
    }
    if (col.r < 72.0f && col.heights) {
        // With the surface's heights the fill does not act: from height 0 up only the ground's,
        // the spire's and, near the dome, the dome's and the path's rules do.
        if (col.spire)
            AddHeightSpan(spans, col.spireBase - 0.15f * col.spireHeight, col.spireBase + col.spireHeight);
        if (col.r < 57.0f) {
            AddSpan(spans, -27, -1);
            const HeightRun dome = DomeWithin(col, bands, 57.0f);
            AddSpan(spans, dome.low, dome.high);
            AddHeightSpan(spans, -14.0f, -12.0f);
        }
    } else if (col.r < 72.0f) {
        AddSpan(spans, -27, 93);
    }
    if (col.r < kCavernReach)
        AddSpan(spans, -344, -11);
}

// The dome's hollow in the column. Its air and ramp override the ground and spire rules asked
// before them, and no later rule reaches it but the door's and the path's, both among the
// ramp's heights.
HeightRun FindDomeHollow(const CraterColumn& col, const RuleBands& bands) { return DomeWithin(col, bands, 49.0f); }

// The hollow into its air above the ramp's heights (all of it off the ramp's ring) and the ramp's
// heights under the door and the path; the rest is left to the rules.
void SplitDomeHollow(const CraterColumn& col, const RuleBands& bands, const HeightRun& hollow, MeasuredColumn& out)
{
    if (col.r <= 41.0f) {
        AddSpan(out.air, hollow.low, hollow.high);
        return;
    }
    AddSpan(out.air, std::max(hollow.low, bands.ramp.high + 1), hollow.high);
    out.ramped = {std::max(hollow.low, bands.ramp.low), std::min(hollow.high, kBelowDoorY)};
}

// The heights of the cavern's band any rule reaches in the column: all of them, but beyond the
// shaft's wall, cones, rocks, stair and vault only the cavern's open inside and its roof (the
// dais lies within), which hold one run round c = -305 and close as the height leaves it.
HeightRun CavernReached(const CraterColumn& col, const HeightRun& band)
{
    if (col.r < 23.0f || col.cones.count != 0 || col.rocks.count != 0 || (col.r < 32.0f && StairOrVaultMayReach(col)))
        return band;
    const auto roofed = [&](std::int32_t y) {
        const float c = RuleHeight(y);
        return InCavernHeights(c) && RootBelow(CavernReachSquared(col.r, c), 1.0f / 0.95f);
    };
    if (!roofed(-241) || !roofed(-242))
        return {};
    return {RunEdge(-242, band.low - 1, roofed), RunEdge(-241, band.high + 1, roofed)};
}

// The dais' heights in a column the stair and the vault miss: there the dais overwrites what
// the cavern's rules put, and the cones stand above it.
HeightRun FindBareDais(const CraterColumn& col, const RuleBands& bands)
{
    const auto dais = [&](std::int32_t y) { return InDais(col, RuleHeight(y)); };
    if (StairOrVaultMayReach(col) || !dais(kAboveDaisY - 1))
        return {};
    return {RunEdge(kAboveDaisY - 1, bands.cavern.low - 1, dais), kAboveDaisY - 1};
}

// The merged spans less the air runs, into the heights the fill alone reaches and the rest.
// Where the fill acts (beyond the shaft's wall, below ground) the ground, spire and shaft rules
// do not, so outside the dome's and the cavern's bands the fill is all there is; inside the
// cavern's band the fill never acts, and heights no cavern rule reaches are left out.
void SplitSpans(const SpanList& spans, const RuleBands& bands, MeasuredColumn& out)
{
    SpanList rest = spans;
    CutSpans(rest, out.air);
    for (const HeightRun& run : {out.ramped, out.dais})
        if (!run.Empty())
            rest = SpansWithout(rest, run.low, run.high);
    if (!FillsRock(out.column)) {
        out.ruled = rest;
        return;
    }
    out.filled = SpansWithout(rest, bands.cavern.low, bands.cavern.high);
    AddSpansWithin(rest, CavernReached(out.column, bands.cavern), out.ruled);
    if (out.column.r < 57.0f) {
        out.filled = SpansWithout(out.filled, bands.dome.low, bands.dome.high);
        AddSpansWithin(rest, bands.dome, out.ruled);
    }
}

}  // namespace

MeasuredColumn Measure(const CraterCarve& k, const RuleBands& bands, const ColossalPlan& frame, float leftAlone,
                       std::int32_t worldX, std::int32_t worldZ, const std::int32_t* columnHeights, std::int32_t index)
{
    MeasuredColumn out;
    CraterColumn& col = out.column;
    col.worldX = worldX;
    col.worldZ = worldZ;
    const LocalColumn local = LocalColumnAt(frame, col.worldX, col.worldZ);
    col.u = local.u;
    col.v = local.v;
    col.r = local.r;
    if (col.r > leftAlone)
        return out;
    col.iu = static_cast<std::int32_t>(std::floor(col.u));
    col.iv = static_cast<std::int32_t>(std::floor(col.v));
    MeasureColumn(k, col, columnHeights, index);
    SpanList spans;
    CollectSpans(col, bands, spans);
    if (spans.count == 0)
        return out;
    MergeSpans(spans);
    out.dais = FindBareDais(col, bands);
    out.air = ShaftAir(col, out.dais);
    SplitDomeHollow(col, bands, FindDomeHollow(col, bands), out);
    SplitSpans(spans, bands, out);
    return out;
}

}  // namespace crater
