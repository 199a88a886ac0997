// The nest tower's run finder: one block column's measures, the heights each rule may reach
// there, and the runs the tower alone settles.
#include "colossal/shapes/nido_column.h"

#include <algorithm>

#include "colossal/shapes/nido_spire.h"

namespace nido {
namespace {

// The ledge writes only where the column lies within 1 inside and 3.6 outside its base radius,
// which runs from 26 at structure height 0 to 18 at 125; its straw rings only within 3 of a
// ring's height, where the column lies within 2.1 of the ring.
HeightRun LedgeWindow(const NidoCarve& k, const NidoColumn& col)
{
    if (col.f <= 17.0f || col.f >= 29.6f)
        return {};
    constexpr float kHeightPerRadius = 125.0f / 8.0f;
    // Above 125 the radius stays 18: a column that reaches it there has its window's top over 186.
    const HeightRun band =
        StructureWindow((25.0f - col.f) * kHeightPerRadius, (29.6f - col.f) * kHeightPerRadius);
    HeightRun window = {std::max(band.low, 66), std::min(band.high, 186)};
    for (const StrawRing& ring : k.rings) {
        const float dx = col.lx - ring.x;
        const float dz = col.lz - ring.z;
        if (dx * dx + dz * dz < 2.2f * 2.2f)
            window = Hull(window, {ring.y - 3, ring.y + 3});
    }
    return window;
}

// A cloud is an ellipsoid 8 high: the column's heights within it, above structure height 176.
HeightRun CloudWindow(const Cloud& c, const NidoColumn& col)
{
    const float ex = (col.lx - c.x) / c.r;
    const float ez = (col.lz - c.z) / (0.8f * c.r);
    const float left = 1.0f - ex * ex - ez * ez;
    if (left <= 0.0f)
        return {};
    const float half = 8.0f * std::sqrt(left);
    const HeightRun window = StructureWindow(c.height - half, c.height + half);
    return {std::max(window.low, 240), window.high};
}

// Where each rule may act, from the column's distances: every height a rule's own tests let
// through lies in its window.
NidoReach FindReach(const NidoCarve& k, const NidoColumn& col)
{
    NidoReach r;
    r.causeway = RunIf(col.causeway, col.s + 65, 66);
    // Below the flare (up to structure height 125) the tower's radius stays under its base, which
    // narrows from 26 to 18, plus 2.5; above it the radius widens again, 0.48 a block from 18.
    // Neither part writes under the surface less 2.
    constexpr float kHeightPerRadius = 125.0f / 8.0f;
    if (col.f < 28.6f)
        r.tower = {col.s + 62, std::min(StructureWindow(0.0f, (28.5f - col.f) * kHeightPerRadius).high, 188)};
    if (col.f < 29.8f)
        r.flare = {std::max({StructureWindow(kSpireFlareHeight + (col.f - 18.0f) / 0.48f, 0.0f).low, 189, col.s + 62}),
                   213};
    r.needle = RunIf(col.g < 9.8f, col.s + 62, 199);
    r.ledge = LedgeWindow(k, col);
    // The cave's hollow and its bone floor lie within 10.5 of the axis, its slot within 3 across,
    // its arches within 8 along the slot and 8.78 across it.
    const float across = std::fabs(col.across);
    const bool arches = std::fabs(col.along) < 8.0f && across < 8.78f;
    r.cave = RunIf(col.f < 30.0f && (col.f < 10.5f || across < 3.0f || arches), 133, 148);
    const bool path = col.g < 11.7f;
    const bool bridge = col.lx > 20.0f && col.lx < 37.0f && std::fabs(col.lz) < 5.8f;
    r.bridge = RunIf(path || bridge, 181, path ? 199 : 187);
    r.feather = RunIf(col.lx >= 23.0f && col.lx <= 43.0f && std::fabs(col.lz) <= 4.1f, 199, 219);
    // Within 13 of the axis only the nest's floor, at 150.
    r.nest = RunIf(col.f < 22.5f, 214, col.f > 13.0f ? 220 : 214);
    // The chamber's shell reaches 8.8 round its axis, the shaft 4 round the tower's, and the
    // corridor runs on cells 2..7 by -2..2.
    const bool corridor = col.ix >= 2 && col.ix <= 7 && col.iz >= -2 && col.iz <= 2;
    r.interior = RunIf(col.f < 26.0f && (col.chamberReach < 8.8f || col.f < 4.0f || corridor), 194, 215);
    for (std::size_t i = 0; i < kClouds.size() && col.cloud; ++i) {
        r.cloud[i] = CloudWindow(kClouds[i], col);
        r.clouds = Hull(r.clouds, r.cloud[i]);
    }
    return r;
}

// The heights the carver visits: those of the column's spans.
void CollectSpans(const NidoColumn& col, SpanList& spans)
{
    // The tower's and the needle's spans run from the sea bed (at -45 or lower) to 242 and 203, but
    // below the surface less 2 only the ledge from 66 up writes, and above the nest's rim at 220
    // nothing does: they are visited between those, which leaves the same blocks.
    const std::int32_t bed = std::max(std::min(col.s, -45) + 63, std::min(col.s + 62, 66));
    if (col.f < 40.0f)
        AddSpan(spans, bed, 220);
    if (col.g < 14.0f)
        AddSpan(spans, bed, 203);
    if (col.causeway)
        AddSpan(spans, col.s + 62, 68);
    if (col.cloud)
        AddSpan(spans, 239, 271);
}

// What the tower surely does to the column at one height, if anything is sure.
enum class TowerOutcome { kFills, kLeaves, kUnsure };

// The tower leaves the block outside its radius; within it, away from the marble's band and under
// the grass at 148, it fills it with its bands. Near its edge the noise's bounds mostly settle it.
TowerOutcome TowerOutcomeAt(NidoColumn& col, float hc)
{
    const auto outcome = [hc](const SpireEdge& edge) {
        if (!edge.inside || hc >= 150.0f)
            return TowerOutcome::kLeaves;
        return edge.nearEdge || hc >= 148.0f ? TowerOutcome::kUnsure : TowerOutcome::kFills;
    };
    if (hc > kSpireFlareHeight)
        return outcome(EdgeOf(col.f, FlaredSpireRadius(hc)));
    const float base = SpireRadiusFromNoise(hc, 0.5f);
    if (col.f < base - 2.5f - 1.84f - 0.01f || col.f > base + 2.5f + 1.0f + 0.01f)
        return outcome(EdgeOf(col.f, base));
    const ColumnNoise::Bounds bounds = col.spire.Around(0.5f * hc);
    const TowerOutcome low = outcome(EdgeOf(col.f, SpireRadiusFromNoise(hc, bounds.low)));
    return low == outcome(EdgeOf(col.f, SpireRadiusFromNoise(hc, bounds.high))) ? low : TowerOutcome::kUnsure;
}

// Every part of the ledge (the air over it, the path, the posts and the straw rings) writes only
// right over its path or just under it.
bool LedgeQuiet(const NidoColumn& col, float hc)
{
    const float q = LedgePhase(col, hc);
    return q >= 1.0f && q < 29.5f;
}

// Runs of heights found bottom up, one height at a time.
struct RunFinder {
    std::int32_t start = 0;
    bool open = false;
    void Step(bool in, std::int32_t y, SpanList& runs)
    {
        if (in && !open)
            start = y;
        else if (!in && open)
            AddSpan(runs, start, y - 1);
        open = in;
    }
};

// The runs less the heights the other rules reach, the filled ones kept to the ruled heights.
TowerRuns CutOtherRules(const NidoReach& r, const SpanList& ruled, TowerRuns runs)
{
    for (const HeightRun& w : {r.causeway, r.needle, r.cave, r.bridge, r.feather, r.nest, r.interior, r.clouds}) {
        if (!w.Empty()) {
            runs.filled = SpansWithout(runs.filled, w.low, w.high);
            runs.untouched = SpansWithout(runs.untouched, w.low, w.high);
        }
    }
    runs.filled = SpansInBoth(ruled, runs.filled);
    return runs;
}

}  // namespace

void MeasureColumn(const NidoCarve& k, NidoColumn& col, std::int32_t surface)
{
    col.ix = FloorOf(col.lx);
    col.iz = FloorOf(col.lz);
    col.f = std::sqrt(col.lx * col.lx + col.lz * col.lz);
    col.a = std::atan2(col.lz, col.lx);
    col.t = (col.a + kPi) / (2.0f * kPi);
    const float degrees = col.a * 180.0f / kPi;
    col.postPhase = degrees - 20.0f * std::floor(degrees / 20.0f);
    col.g = std::sqrt((col.lx - 44.0f) * (col.lx - 44.0f) + col.lz * col.lz);
    col.t2 = (std::atan2(col.lz, col.lx - 44.0f) + kPi) / (2.0f * kPi);
    col.s = surface - 64;
    const bool winding = std::fabs(2.0f * std::sin(col.lx / 13.0f) + col.lz) < 7.0f;
    const bool causeway = col.lx > k.cliff - 6.0f && col.lx < -16.0f && winding;
    const bool landing = col.lx > -31.0f && col.lx < -16.0f && std::fabs(col.lz) < 6.0f;
    col.causeway = causeway || landing;
    for (const Cloud& c : kClouds)
        col.cloud = col.cloud || (std::fabs(col.lx - c.x) < c.r && std::fabs(col.lz - c.z) < 0.8f * c.r);
    col.along = col.lz * k.caveSin + col.lx * k.caveCos;
    col.across = col.lz * k.caveCos - col.lx * k.caveSin;
    col.chamberReach = std::sqrt((col.lx - 15.0f) * (col.lx - 15.0f) + col.lz * col.lz);
    col.reach = FindReach(k, col);
    col.spire = LazyNoise(8.0f * std::cos(col.a), 8.0f * std::sin(col.a), kSpireNoiseCell, kSpireNoiseSeed);
    col.marble = LazyNoise(col.lx, col.lz, 4.0f, 9);
    col.needle = LazyNoise(col.lx, col.lz, 3.0f, 13);
    col.rim = LazyNoise(col.lx, col.lz, 3.0f, 21);
    col.rimStraw = LazyNoise(1.5f * col.lx, 1.5f * col.lz, 2.0f, 23);
    col.glyph = LazyNoise(col.lx, col.lz, 2.0f, 31);
    for (std::size_t i = 0; i < col.clouds.size(); ++i)
        col.clouds[i] = LazyNoise(col.lx, col.lz, 6.0f, kCloudSeed + static_cast<std::uint32_t>(i));
}

SpanList RuledSpans(const NidoColumn& col)
{
    SpanList outer;
    CollectSpans(col, outer);
    MergeSpans(outer);
    const NidoReach& r = col.reach;
    SpanList windows;
    for (const HeightRun& w : {r.causeway, r.tower, r.flare, r.needle, r.ledge, r.cave, r.bridge, r.feather, r.nest,
                                  r.interior, r.clouds})
        AddSpan(windows, w.low, w.high);
    MergeSpans(windows);
    SpanList ruled = SpansInBoth(outer, windows);
    MergeSpans(ruled);
    return ruled;
}

TowerRuns FindTowerRuns(NidoColumn& col, const SpanList& ruled)
{
    const NidoReach& r = col.reach;
    const HeightRun reach = Hull(Hull(r.tower, r.flare), r.ledge);
    TowerRuns runs;
    // The tower's radius never falls under 18 less the noise's 2.5: well within that, it fills
    // every height of its windows up to the last of its bands, at structure height 147.
    constexpr float kSurelyInsideRadius = 18.0f - 2.5f - 1.84f - 0.01f;
    constexpr std::int32_t kLastBandY = 211;
    if (col.f < kSurelyInsideRadius) {
        for (const HeightRun& window : {r.tower, r.flare})
            AddSpan(runs.filled, std::max(window.low, kCarveLowestY), std::min(window.high, kLastBandY));
        return CutOtherRules(r, ruled, runs);
    }
    RunFinder filled;
    RunFinder untouched;
    for (std::int32_t y = std::max(reach.low, kCarveLowestY); y <= reach.high + 1; ++y) {
        const float hc = static_cast<float>(y - 64) + 0.5f;
        const bool quiet = y <= reach.high && (!r.ledge.Holds(y) || LedgeQuiet(col, hc));
        const bool tower = r.tower.Holds(y) || r.flare.Holds(y);
        const TowerOutcome outcome = quiet && tower ? TowerOutcomeAt(col, hc) : TowerOutcome::kLeaves;
        filled.Step(quiet && outcome == TowerOutcome::kFills, y, runs.filled);
        untouched.Step(quiet && outcome == TowerOutcome::kLeaves, y, runs.untouched);
    }
    return CutOtherRules(r, ruled, runs);
}

SpanList SpansLessRuns(SpanList spans, const SpanList& runs)
{
    for (std::int32_t n = 0; n < runs.count; ++n)
        if (spans.count < kMaxSpans)
            spans = SpansWithout(spans, runs.spans[static_cast<std::size_t>(n)].start,
                                 runs.spans[static_cast<std::size_t>(n)].end);
    return spans;
}

}  // namespace nido
