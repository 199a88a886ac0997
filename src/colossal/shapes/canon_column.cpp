// Measures a canon block column once: its ramps, landings and anvil, the heights the canyon's
// air surely reaches or surely misses, and from them the runs the carve writes without the rules.
#include "colossal/shapes/canon_column.h"

#include <cmath>

#include "colossal/colossal_plan.h"
#include "colossal/shapes/canon.h"
#include "core/vector_math.h"

namespace canon {

namespace {

void MeasureRampsAndLandings(CanonColumn& col)
{
    for (std::size_t i = 0; i < kRamps.size(); ++i) {
        const Ramp& ramp = kRamps[i];
        if (col.u < std::min(ramp.uFrom, ramp.uTo) - 2.0f || col.u > std::max(ramp.uFrom, ramp.uTo) + 2.0f)
            continue;
        const float t = std::clamp((col.u - ramp.uFrom) / (ramp.uTo - ramp.uFrom), 0.0f, 1.0f);
        RampHere here;
        here.r = ramp.hFrom + (ramp.hTo - ramp.hFrom) * t;
        here.q = ramp.side * col.vc - WallWithoutNoise(col, here.r);
        if (here.q <= -3.0f || here.q >= 6.0f)
            continue;  // neither path, cut nor post reaches this far from the wall
        col.ramps[col.rampCount++] = here;
        col.Cover(here.r - 1.5f, here.r + 9.0f);
    }
    for (const Landing& landing : kLandings) {
        if (std::fabs(col.u - landing.u) > 9.0f)
            continue;
        LandingHere& here = col.landings[col.landingCount++];
        here.landing = &landing;
        here.du = col.u - landing.u;
        const float wall = CanonWallHalfWidth(landing.u, landing.h);
        here.reach = wall + 4.0f;
        for (const float pu : {landing.u - 6.0f, landing.u + 6.0f})
            for (const float s : {1.0f, -1.0f}) {
                const float pv = col.m + s * (wall + 1.5f);
                here.pillar = std::min(here.pillar, std::sqrt(Square(col.u - pu) + Square(col.v - pv)));
            }
        if (col.absVc < here.reach)
            col.Cover(landing.h - 11.0f, landing.h + 3.0f);  // the menhir's shelf or the bridge
        if (here.pillar < 3.0f)
            col.Cover(landing.h, landing.h + 18.0f);
    }
}

void MeasureAnvil(const CanonCarve& k, CanonColumn& col)
{
    col.d = std::sqrt(Square(col.u - kAnvilU) + Square(col.v - k.anvilV));
    col.d2 = std::sqrt(Square(col.u - kVaultU) + Square(col.v - k.anvilV));
    if (col.d >= 66.0f)
        return;
    if (col.d < 4.0f)
        col.stairTurn = (std::atan2(col.v - k.anvilV, col.u - kAnvilU) + kPi) / (2.0f * kPi);
    for (std::int32_t i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4.0f;
        col.anvilPillar = std::min(col.anvilPillar, std::sqrt(Square(col.u - (kAnvilU + 32.0f * std::cos(a))) +
                                                              Square(col.v - (k.anvilV + 32.0f * std::sin(a)))));
    }
    if (col.d2 < 8.0f)
        for (std::int32_t i = 0; i < 6; ++i) {
            const float a = static_cast<float>(i) * kPi / 3.0f;
            col.glyphPillar = std::min(col.glyphPillar, std::sqrt(Square(col.u - (kVaultU + 5.0f * std::cos(a))) +
                                                                  Square(col.v - (k.anvilV + 5.0f * std::sin(a)))));
        }
}

// The highest height whose block the canyon's air misses even with its noise; -1e9 when it
// reaches every carved height. The wall's half-width only grows with height: found by halving.
float HighestOutsideHeight(const CanonColumn& col)
{
    const auto outside = [&col](std::int32_t h) {
        return WallWithoutNoise(col, static_cast<float>(h) + 0.5f) + 2.5f <= col.absVc;
    };
    std::int32_t low = kCarveLowestY - 64;  // a height below every carved one
    if (!outside(low))
        return -1e9f;
    std::int32_t high = kCarveTopY - 64;  // a height over every carved one
    if (outside(high))
        return static_cast<float>(high) + 0.5f;
    while (high - low > 1) {
        const std::int32_t mid = low + (high - low) / 2;
        (outside(mid) ? low : high) = mid;
    }
    return static_cast<float>(low) + 0.5f;
}

// Everything of the column but the per-block rules; false when the footprint leaves it alone.
bool MeasureColumn(const CanonCarve& k, CanonColumn& col, const std::int32_t* columnHeights, std::int32_t index)
{
    col.w = 1.0f - std::clamp(std::max((std::fabs(col.v) - 130.0f) / 18.0f, (std::fabs(col.u) - 200.0f) / 22.0f), 0.0f,
                              1.0f);
    if (col.w <= 0.0f)
        return false;
    col.m = 14.0f * std::sin(col.u / 60.0f);
    col.vc = col.v - col.m;
    col.absVc = std::fabs(col.vc);
    col.iu = static_cast<std::int32_t>(std::floor(col.u));
    col.iv = static_cast<std::int32_t>(std::floor(col.v));
    if (columnHeights != nullptr) {
        col.heights = true;
        col.H = static_cast<float>(columnHeights[index] - 63);
        const float rim = CanonRimHeight(col.u, col.v);
        col.T = col.H + (rim - col.H) * (3.0f - 2.0f * col.w) * col.w * col.w;
        col.trimTop = ColossalNoise3D(col.u, 0.0f, col.v, 5.0f, 4) > 0.6f;
    }
    // The canyon is closed at both ends and along the blended rim.
    col.edge = col.u < -196.0f || col.u > 205.0f || col.w < 1.0f;
    const float bulge = (col.u - kAnvilU) / 62.0f;
    col.bulge = 52.0f * std::exp(-bulge * bulge);
    // The floor's block needs its noise only where the canyon's air may reach the floor.
    if (!col.edge && WallWithoutNoise(col, kFloorH - 0.5f) + 2.5f > col.absVc)
        col.roofFloor = ColossalNoise3D(col.u, 0.0f, col.v, 3.0f, 9) > 0.7f;
    // The wall's half-width only grows with height, so the canyon's certain air runs from one
    // height up and the heights it cannot reach even with its noise lie below one: found by halving.
    const float natural = std::min(col.H - 1.0f, col.T);
    if (!col.edge) {
        const auto open = [&col](std::int32_t h) {
            return WallWithoutNoise(col, static_cast<float>(h) + 0.5f) - 2.5f > col.absVc;
        };
        std::int32_t high = kCarveTopY - 64;  // a height over every carved one
        if (open(high)) {
            std::int32_t low = kCarveLowestY - 65;  // its c is under every carved one
            while (high - low > 1) {
                const std::int32_t mid = low + (high - low) / 2;
                (open(mid) ? high : low) = mid;
            }
            col.certainAirFrom = static_cast<float>(high) + 0.5f;
        }
    }
    col.outsideTop = col.edge ? 1e9f : HighestOutsideHeight(col);
    // Where the canyon misses the natural top, the kept rock reaches it; otherwise it ends
    // under the first height the canyon may reach.
    if (col.edge || WallWithoutNoise(col, natural) + 2.5f <= col.absVc)
        col.rockTop = natural;
    else
        col.rockTop = col.outsideTop;
    MeasureRampsAndLandings(col);
    MeasureAnvil(k, col);
    // The anvil's body (at most 36 across its axis, its noise adding 1.5), its pillars (3.6 round
    // a ring of 32), the stair and the vault with its corridor all lie within 37.5 of the axis.
    if (col.d < 37.5f)
        col.Cover(-253.0f, -142.0f);
    if (col.u >= 28.0f && col.u <= kAnvilU) {
        const float target =
            k.causewayWall + (k.anvilV + 34.0f - k.causewayWall) * std::clamp((col.u - 30.0f) / 50.0f, 0.0f, 1.0f);
        col.causeway = std::fabs(col.v - target) < 2.6f;
        if (col.causeway)
            col.Cover(-171.0f, -170.0f);
    }
    return true;
}

void CollectSpans(const CanonColumn& col, SpanList& spans)
{
    if (col.heights)
        AddSpan(spans, static_cast<std::int32_t>(std::floor(std::min(col.T, col.H) - 3.0f)) + 63,
                static_cast<std::int32_t>(std::ceil(std::max(col.T, col.H) + 30.0f)) + 65);
    else
        AddSpan(spans, -191, 1);
    if (!col.edge && col.absVc < 150.0f)
        AddSpan(spans, -191, 165);
}

// The lowest world height whose block centre passes `holds`, a test that stays true from
// there up; kCarveTopY when none of the carved heights does. Found by halving.
template <typename Holds>
std::int32_t FirstHeightWhere(Holds&& holds)
{
    std::int32_t low = kCarveLowestY - 1;
    std::int32_t high = kCarveTopY;
    while (high - low > 1) {
        const std::int32_t mid = low + (high - low) / 2;
        (holds(static_cast<float>(mid - 64) + 0.5f) ? high : low) = mid;
    }
    return high;
}

// The lowest world height whose block centre lies over structure height x; kCarveTopY when none
// of the carved heights does. What FirstHeightWhere finds for `c > x`, from x's floor.
std::int32_t FirstHeightOver(float x)
{
    if (!(x < RuleHeight(kCarveTopY - 1)))
        return kCarveTopY;
    if (x < RuleHeight(kCarveLowestY))
        return kCarveLowestY;
    std::int32_t y = static_cast<std::int32_t>(std::floor(x)) + 64;
    while (RuleHeight(y) <= x)
        ++y;
    while (RuleHeight(y - 1) > x)
        --y;
    return y;
}

// The windows of the column's rules as world heights, merged.
SpanList RuledHeights(const CanonColumn& col)
{
    SpanList ruled;
    for (std::size_t i = 0; i < col.ruleWindowCount; ++i)
        AddSpan(ruled, FirstHeightOver(col.ruleWindows[i].low), FirstHeightOver(col.ruleWindows[i].high) - 1);
    MergeSpans(ruled);
    return ruled;
}

// Heights outside every rule and inside the canyon's certain air are air whatever the block
// (see CarveCanonColumn): those of the spans move from the spans to the air list.
void SplitCertainAir(const CanonColumn& col, MeasuredCanonColumn& out)
{
    const float openTop = std::max(kPlateauTopH, col.T);
    SpanList air;
    AddSpan(air, FirstHeightWhere([&col](float c) { return c >= col.certainAirFrom && c > kFloorH; }),
            FirstHeightOver(openTop) - 1);
    CutSpans(air, out.ruled);
    for (std::int32_t n = 0; n < air.count; ++n) {
        const Span run = air.spans[static_cast<std::size_t>(n)];
        for (std::int32_t m = 0; m < out.spans.count; ++m) {
            const Span span = out.spans.spans[static_cast<std::size_t>(m)];
            AddSpan(out.air, std::max(span.start, run.start), std::min(span.end, run.end));
        }
        out.spans = SpansWithout(out.spans, run.start, run.end);
    }
}

// The heights the carve writes without the block rules (see CarveCanonColumn). Out of the
// rules' window the terrain's rock under the canyon's reach stays unless it is a cave or water;
// above the terrain's surface up to where the canyon may come and up to the ground's top, the
// ground's block is written whatever stood there. The kept rock ends under the surface (or under
// the first height the canyon reaches, lower still), so the two never meet. Over the ground's top
// (and the canyon's floor) the footprint is air up to the plateau's top and left alone above it.
void FindUnruledRuns(const CanonColumn& col, MeasuredCanonColumn& out)
{
    out.rock = {kCarveLowestY, FirstHeightOver(col.rockTop) - 1};
    out.ground = {FirstHeightOver(col.H - 1.0f), FirstHeightOver(std::min(col.outsideTop, col.T)) - 1};
    if (!col.heights)
        return;
    const float overGround = std::max(col.T, kFloorH);
    out.cleared = {FirstHeightOver(overGround), FirstHeightOver(kPlateauTopH) - 1};
    out.kept = {FirstHeightOver(std::max(overGround, kPlateauTopH)), kCarveTopY - 1};
}

}  // namespace

MeasuredCanonColumn MeasureCanonColumn(const CanonCarve& k, const ColossalPlan& frame, CanonNoiseFaces& faces,
                                       std::int32_t wx, std::int32_t wz, const std::int32_t* columnHeights,
                                       std::int32_t index)
{
    MeasuredCanonColumn out;
    CanonColumn& col = out.col;
    const LocalPoint local = frame.WorldToLocal(static_cast<float>(wx) + 0.5f, static_cast<float>(wz) + 0.5f);
    col.u = local.u;
    col.v = local.v;
    if (!MeasureColumn(k, col, columnHeights, index))
        return out;
    CollectSpans(col, out.spans);
    if (out.spans.count == 0)
        return out;
    MergeSpans(out.spans);
    out.ruled = RuledHeights(col);
    SplitCertainAir(col, out);
    FindUnruledRuns(col, out);
    out.noises.u = col.u;
    out.noises.v = col.v;
    out.noises.wall = ColumnNoise(col.u, col.v, 9.0f, faces.wall);
    out.noises.gravelFaces = &faces.gravel;
    return out;
}

}  // namespace canon
