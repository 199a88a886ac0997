// The nido's carver: the causeway, the tower with its spiral ledge, the echo cave, the needle
// and its bone bridge, the fallen feather, the nest on top, the treasure chamber under it and
// the clouds, decided block by block from the plan, the column's surface and the block there.
#include <algorithm>
#include <array>
#include <cmath>

#include "colossal/colossal_plan.h"
#include "colossal/shapes/nido.h"
#include "colossal/shapes/nido_spire.h"
#include "colossal/shapes/shape_blocks.h"

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr std::int32_t kColumnEdge = 32;

struct Cloud {
    float x, height, z, r;
};
constexpr std::array<Cloud, 4> kClouds = {{{-60, 188, -10, 34}, {-10, 196, 10, 40}, {40, 186, -20, 30}, {70, 194, 14, 26}}};
constexpr std::uint32_t kCloudSeed = 40;

// The ledge climbs one turn every 33 blocks; its angle at structure height h.
float LedgeAngle(float h)
{
    const float v = (135.0f - h) / 33.0f;
    return 2.0f * kPi * (v - std::floor(v)) - kPi;
}

struct StrawRing {
    std::int32_t y = 0;  // world height
    float x = 0.0f;
    float z = 0.0f;
};

// ColumnNoise made when its rule first asks: most columns never reach most rules.
class LazyNoise {
public:
    LazyNoise() = default;
    LazyNoise(float x, float z, float cell, std::uint32_t seed) : x_(x), z_(z), cell_(cell), seed_(seed) {}
    float At(float y) { return Made().At(y); }
    bool Over(float y, float threshold) { return Made().Over(y, threshold); }
    ColumnNoise::Bounds Around(float y) { return Made().Around(y); }

private:
    ColumnNoise& Made()
    {
        if (!made_) {
            noise_ = ColumnNoise(x_, z_, cell_, seed_);
            made_ = true;
        }
        return noise_;
    }

    float x_ = 0.0f;
    float z_ = 0.0f;
    float cell_ = 1.0f;
    std::uint32_t seed_ = 0;
    bool made_ = false;
    ColumnNoise noise_;
};

// test(value) of the noise at y, for a test that can only turn once as the value grows: where the
// noise's bounds give the same answer the value is not summed.
template <typename Test>
auto SettledByBounds(LazyNoise& noise, float y, Test&& test)
{
    const ColumnNoise::Bounds bounds = noise.Around(y);
    const auto low = test(bounds.low);
    if (low == test(bounds.high))
        return low;
    return test(noise.At(y));
}

// World heights low..high of one block column where a rule may change the block; empty when
// low > high.
struct HeightWindow {
    std::int32_t low = 1;
    std::int32_t high = 0;
    bool Holds(std::int32_t y) const { return y >= low && y <= high; }
};

HeightWindow WindowIf(bool reaches, std::int32_t low, std::int32_t high)
{
    return reaches ? HeightWindow{low, high} : HeightWindow{};
}

// The least window holding both.
HeightWindow Hull(const HeightWindow& a, const HeightWindow& b)
{
    if (a.low > a.high)
        return b;
    if (b.low > b.high)
        return a;
    return {std::min(a.low, b.low), std::max(a.high, b.high)};
}

// The world heights of structure heights low..high, widened a block each way.
HeightWindow StructureWindow(float low, float high)
{
    return {static_cast<std::int32_t>(std::floor(low)) + 63, static_cast<std::int32_t>(std::ceil(high)) + 65};
}

// Where each rule may act in one block column.
struct NidoReach {
    HeightWindow causeway;
    HeightWindow tower;  // below the flare
    HeightWindow flare;
    HeightWindow needle;
    HeightWindow ledge;
    HeightWindow cave;
    HeightWindow bridge;  // the bone bridge, its ribs and the needle's path
    HeightWindow feather;
    HeightWindow nest;
    HeightWindow interior;
    HeightWindow clouds;                  // all four clouds'
    std::array<HeightWindow, 4> cloud{};  // each cloud's
};

struct NidoCarve {
    const DungeonPlan* plan = nullptr;
    const ColossalTheme* theme = nullptr;
    float cliff = 0.0f;
    float caveSin = 0.0f;
    float caveCos = 0.0f;
    std::array<StrawRing, 7> rings{};
};

// What stays the same up one block column.
struct NidoColumn {
    float lx = 0.0f;
    float lz = 0.0f;
    std::int32_t ix = 0;
    std::int32_t iz = 0;
    float f = 0.0f;        // from the tower's axis
    float a = 0.0f;        // its angle, radians
    float t = 0.0f;        // the angle as a fraction of a turn from -pi
    float postPhase = 0.0f;  // degrees past the last rail post, 0..20
    float g = 0.0f;        // from the needle's axis
    float t2 = 0.0f;       // the angle round the needle as a fraction of a turn
    std::int32_t s = 0;    // the surface as a structure height
    bool causeway = false;
    bool cloud = false;
    float along = 0.0f;    // across and along the cave's slot
    float across = 0.0f;
    float chamberReach = 0.0f;  // from the treasure chamber's axis
    LazyNoise spire;
    LazyNoise marble;
    LazyNoise needle;
    LazyNoise rim;
    LazyNoise rimStraw;
    LazyNoise glyph;
    std::array<LazyNoise, 4> clouds;
    NidoReach reach;
};

std::int32_t FloorOf(float v) { return static_cast<std::int32_t>(std::floor(v)); }

BlockId BandBlock(const ColossalTheme& theme, float hc)
{
    const std::int32_t band = ((FloorOf(hc / 4.0f) % 3) + 3) % 3;  // the remainder below zero too
    return band == 0 ? theme.trim : theme.work;
}

float NestFloorValue(std::int32_t ix, std::int32_t iz)
{
    std::uint32_t m = static_cast<std::uint32_t>(ix) * 0x8DA6B343u ^ static_cast<std::uint32_t>(iz) * 0xCB1AB31Fu ^
                      0xA0CBDEA5u;
    m ^= m >> 13;
    m *= 0x5BD1E995u;
    return static_cast<float>((m ^ (m >> 15)) & 0xFFFFu) / 65535.0f;
}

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
    col.spire = LazyNoise(8.0f * std::cos(col.a), 8.0f * std::sin(col.a), kSpireNoiseCell, kSpireNoiseSeed);
    col.marble = LazyNoise(col.lx, col.lz, 4.0f, 9);
    col.needle = LazyNoise(col.lx, col.lz, 3.0f, 13);
    col.rim = LazyNoise(col.lx, col.lz, 3.0f, 21);
    col.rimStraw = LazyNoise(1.5f * col.lx, 1.5f * col.lz, 2.0f, 23);
    col.glyph = LazyNoise(col.lx, col.lz, 2.0f, 31);
    for (std::size_t i = 0; i < col.clouds.size(); ++i)
        col.clouds[i] = LazyNoise(col.lx, col.lz, 6.0f, kCloudSeed + static_cast<std::uint32_t>(i));
}

// The ledge writes only where the column lies within 1 inside and 3.6 outside its base radius,
// which runs from 26 at structure height 0 to 18 at 125; its straw rings only within 3 of a
// ring's height, where the column lies within 2.1 of the ring.
HeightWindow LedgeWindow(const NidoCarve& k, const NidoColumn& col)
{
    if (col.f <= 17.0f || col.f >= 29.6f)
        return {};
    constexpr float kHeightPerRadius = 125.0f / 8.0f;
    // Above 125 the radius stays 18: a column that reaches it there has its window's top over 186.
    const HeightWindow band =
        StructureWindow((25.0f - col.f) * kHeightPerRadius, (29.6f - col.f) * kHeightPerRadius);
    HeightWindow window = {std::max(band.low, 66), std::min(band.high, 186)};
    for (const StrawRing& ring : k.rings) {
        const float dx = col.lx - ring.x;
        const float dz = col.lz - ring.z;
        if (dx * dx + dz * dz < 2.2f * 2.2f)
            window = Hull(window, {ring.y - 3, ring.y + 3});
    }
    return window;
}

// A cloud is an ellipsoid 8 high: the column's heights within it, above structure height 176.
HeightWindow CloudWindow(const Cloud& c, const NidoColumn& col)
{
    const float ex = (col.lx - c.x) / c.r;
    const float ez = (col.lz - c.z) / (0.8f * c.r);
    const float left = 1.0f - ex * ex - ez * ez;
    if (left <= 0.0f)
        return {};
    const float half = 8.0f * std::sqrt(left);
    const HeightWindow window = StructureWindow(c.height - half, c.height + half);
    return {std::max(window.low, 240), window.high};
}

// Where each rule may act, from the column's distances: every height a rule's own tests let
// through lies in its window.
NidoReach FindReach(const NidoCarve& k, const NidoColumn& col)
{
    NidoReach r;
    r.causeway = WindowIf(col.causeway, col.s + 65, 66);
    // Below the flare (up to structure height 125) the tower's radius stays under its base, which
    // narrows from 26 to 18, plus 2.5; above it the radius widens again, 0.48 a block from 18.
    constexpr float kHeightPerRadius = 125.0f / 8.0f;
    if (col.f < 28.6f)
        r.tower = {col.s + 62, std::min(StructureWindow(0.0f, (28.5f - col.f) * kHeightPerRadius).high, 188)};
    if (col.f < 29.8f)
        r.flare = {std::max(StructureWindow(kSpireFlareHeight + (col.f - 18.0f) / 0.48f, 0.0f).low, 189), 213};
    r.needle = WindowIf(col.g < 9.8f, col.s + 62, 199);
    r.ledge = LedgeWindow(k, col);
    // The cave's hollow and its bone floor lie within 10.5 of the axis, its slot within 3 across,
    // its arches within 8 along the slot and 8.78 across it.
    const float across = std::fabs(col.across);
    const bool arches = std::fabs(col.along) < 8.0f && across < 8.78f;
    r.cave = WindowIf(col.f < 30.0f && (col.f < 10.5f || across < 3.0f || arches), 133, 148);
    const bool path = col.g < 11.7f;
    const bool bridge = col.lx > 20.0f && col.lx < 37.0f && std::fabs(col.lz) < 5.8f;
    r.bridge = WindowIf(path || bridge, 181, path ? 199 : 187);
    r.feather = WindowIf(col.lx >= 23.0f && col.lx <= 43.0f && std::fabs(col.lz) <= 4.1f, 199, 219);
    // Within 13 of the axis only the nest's floor, at 150.
    r.nest = WindowIf(col.f < 22.5f, 214, col.f > 13.0f ? 220 : 214);
    // The chamber's shell reaches 8.8 round its axis, the shaft 4 round the tower's, and the
    // corridor runs on cells 2..7 by -2..2.
    const bool corridor = col.ix >= 2 && col.ix <= 7 && col.iz >= -2 && col.iz <= 2;
    r.interior = WindowIf(col.f < 26.0f && (col.chamberReach < 8.8f || col.f < 4.0f || corridor), 194, 215);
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

// The parts of the spans within low..high, appended to out.
void AddSpansWithin(const SpanList& spans, std::int32_t low, std::int32_t high, SpanList& out)
{
    for (std::int32_t n = 0; n < spans.count && low <= high; ++n) {
        const Span span = spans.spans[static_cast<std::size_t>(n)];
        AddSpan(out, std::max(span.start, low), std::min(span.end, high));
    }
}

// The heights both merged lists hold.
SpanList SpansInBoth(const SpanList& a, const SpanList& b)
{
    SpanList both;
    for (std::int32_t n = 0; n < b.count; ++n)
        AddSpansWithin(a, b.spans[static_cast<std::size_t>(n)].start, b.spans[static_cast<std::size_t>(n)].end, both);
    return both;
}

// The column's spans cut to the rules' windows: the heights no rule reaches are left alone.
SpanList RuledSpans(const NidoColumn& col)
{
    SpanList outer;
    CollectSpans(col, outer);
    MergeSpans(outer);
    const NidoReach& r = col.reach;
    SpanList windows;
    for (const HeightWindow& w : {r.causeway, r.tower, r.flare, r.needle, r.ledge, r.cave, r.bridge, r.feather, r.nest,
                                  r.interior, r.clouds})
        AddSpan(windows, w.low, w.high);
    MergeSpans(windows);
    SpanList ruled = SpansInBoth(outer, windows);
    MergeSpans(ruled);
    return ruled;
}

// Where the column stands against the tower's radius w at one height: the only answers the
// rules ask of it.
struct SpireEdge {
    bool inside = false;     // within w
    bool nearEdge = false;   // beyond w - 1.84
    bool withinOne = false;  // within w + 1
    bool operator==(const SpireEdge&) const = default;
};

SpireEdge EdgeOf(float f, float w) { return {f < w, f > w - 1.84f, f < w + 1.0f}; }

// The noise moves the radius at most 2.5 either way of its base: away from the edge's band the
// answers are those of the base, and within it the noise's bounds mostly settle them.
SpireEdge SpireEdgeAt(NidoColumn& col, float hc)
{
    if (hc > kSpireFlareHeight)
        return EdgeOf(col.f, FlaredSpireRadius(hc));
    const float base = SpireRadiusFromNoise(hc, 0.5f);
    if (col.f < base - 2.5f - 1.84f - 0.01f || col.f > base + 2.5f + 1.0f + 0.01f)
        return EdgeOf(col.f, base);
    return SettledByBounds(col.spire, 0.5f * hc, [&](float n) { return EdgeOf(col.f, SpireRadiusFromNoise(hc, n)); });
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

// Where the ledge turns at structure height hc over the column: 0..33 blocks above its path.
float LedgePhase(const NidoColumn& col, float hc)
{
    const float turn = (135.0f - hc) / 33.0f - col.t;
    return 33.0f * (turn - std::floor(turn));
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

// The runs of the ruled heights that only the tower and the ledge reach, where the ledge is quiet:
// where the tower surely fills the column their blocks are its bands whatever stood there, and
// where it surely leaves it they stay as they are.
struct TowerRuns {
    SpanList filled;
    SpanList untouched;
};

// The runs less the heights the other rules reach, the filled ones kept to the ruled heights.
TowerRuns CutOtherRules(const NidoReach& r, const SpanList& ruled, TowerRuns runs)
{
    for (const HeightWindow& w : {r.causeway, r.needle, r.cave, r.bridge, r.feather, r.nest, r.interior, r.clouds}) {
        if (w.low <= w.high) {
            runs.filled = SpansWithout(runs.filled, w.low, w.high);
            runs.untouched = SpansWithout(runs.untouched, w.low, w.high);
        }
    }
    runs.filled = SpansInBoth(ruled, runs.filled);
    return runs;
}

TowerRuns FindTowerRuns(NidoColumn& col, const SpanList& ruled)
{
    const NidoReach& r = col.reach;
    const HeightWindow reach = Hull(Hull(r.tower, r.flare), r.ledge);
    TowerRuns runs;
    // The tower's radius never falls under 18 less the noise's 2.5: well within that, it fills
    // every height of its windows up to the last of its bands, at structure height 147.
    constexpr float kSurelyInsideRadius = 18.0f - 2.5f - 1.84f - 0.01f;
    constexpr std::int32_t kLastBandY = 211;
    if (col.f < kSurelyInsideRadius) {
        for (const HeightWindow& window : {r.tower, r.flare})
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

// The spans less each run while the list has room for the piece a cut may add: a run left in is
// carved by the rules too, which give it the same blocks.
SpanList SpansLessRuns(SpanList spans, const SpanList& runs)
{
    for (std::int32_t n = 0; n < runs.count; ++n)
        if (spans.count < kMaxSpans)
            spans = SpansWithout(spans, runs.spans[static_cast<std::size_t>(n)].start,
                                 runs.spans[static_cast<std::size_t>(n)].end);
    return spans;
}

void Tower(const NidoCarve& k, NidoColumn& col, std::int32_t h, float hc, const SpireEdge& edge, BlockId& p)
{
    if (!edge.inside || hc >= 150.0f || h <= col.s - 3)
        return;
    if (h >= 148) {
        p = blocks::kGrass;
        return;
    }
    p = BandBlock(*k.theme, hc);
    if (edge.nearEdge && hc > 20.0f && col.marble.Over(hc, 0.72f))
        p = k.theme->marble;
}

void Needle(const NidoCarve& k, NidoColumn& col, std::int32_t h, float hc, BlockId& p)
{
    const float b = 9.0f - 0.02f * std::max(hc, 0.0f);
    // The needle's noise moves its edge by at most 0.75: read only near it.
    if (col.g >= b + 0.75f || hc >= 136.0f || h <= col.s - 3)
        return;
    if (SettledByBounds(col.needle, hc, [&](float n) { return col.g < b + 1.5f * (n - 0.5f); }))
        p = BandBlock(*k.theme, hc);
}

void SpiralLedge(const NidoCarve& k, const NidoColumn& col, std::int32_t y, std::int32_t h, float hc, BlockId& p)
{
    // The ledge lies between 17 and 29.6 from the axis (its base radius runs 26 to 18), its
    // straw rings between 19 and 29.4.
    if (y < 66 || y > 186 || col.f <= 17.0f || col.f >= 29.6f)
        return;
    const ColossalTheme& theme = *k.theme;
    const float c = std::clamp(hc, 0.0f, 125.0f);
    const float bF = 26.0f - 8.0f * c / 125.0f;
    const float q = LedgePhase(col, hc);
    if (col.f > bF - 0.5f && col.f < bF + 3.6f && q >= 29.5f && hc < 125.0f)
        p = blocks::kAir;
    if (col.f > bF - 1.0f && col.f < bF + 3.6f && q < 1.0f && h <= 118)
        p = col.f <= bF + 2.4f ? theme.path : theme.woodDark;
    if (col.f > bF + 2.4f && col.f < bF + 3.6f && q >= 32.0f && (y == 183 || h <= 118) && col.postPhase < 4.0f)
        p = theme.wood;
    if (q < 32.0f || h > 118)
        return;
    for (const StrawRing& ring : k.rings) {
        if (std::abs(y - ring.y) > 3)
            continue;
        const float dx = col.lx - ring.x;
        const float dz = col.lz - ring.z;
        const float d = std::sqrt(dx * dx + dz * dz);
        if (d > 0.8f && d < 2.1f)
            p = theme.straw;
    }
}

void EchoCave(const NidoColumn& col, std::int32_t y, float hc, const SpireEdge& edge, BlockId& p)
{
    if (y < 133 || y > 148 || col.f >= 30.0f)
        return;
    const float dy = (hc - 75.0f) * 1.3f;
    const float e = std::sqrt(dy * dy + col.lx * col.lx + col.lz * col.lz);
    if (std::fabs(col.across) < 3.0f && y >= 135 && y <= 140 && edge.withinOne)
        p = blocks::kAir;
    if (e < 10.0f && y >= 135)
        p = blocks::kAir;
    if (e < 10.5f && y == 134 && edge.inside)
        p = blocks::kBone;
    const float arch = std::sqrt(col.across * col.across + (hc - 70.0f) * (hc - 70.0f));
    if (std::fabs(col.along) < 8.0f && std::fabs(col.along - 4.0f * std::floor(col.along / 4.0f) - 2.0f) < 0.78f &&
        std::fabs(arch - 8.0f) < 0.78f && y >= 135)
        p = blocks::kBone;
}

void BridgeAndNeedlePath(const NidoCarve& k, const NidoColumn& col, std::int32_t y, std::int32_t h, float hc,
                         BlockId& p)
{
    const float b = 9.0f - 0.02f * std::max(hc, 0.0f);
    if (col.lx > 20.0f && col.lx < 37.0f) {
        if (std::fabs(col.lz) < 2.6f) {
            if (y == 181 || y == 182)
                p = blocks::kBone;
            else if (y >= 183 && y <= 186 && p != blocks::kBone)
                p = blocks::kAir;
        }
        const float rib = col.lx - 20.0f;
        const float hoop = std::sqrt((hc - 118.0f) * (hc - 118.0f) + col.lz * col.lz);
        if (col.g > b + 3.6f && std::fabs(rib - 3.0f * std::floor(rib / 3.0f) - 1.5f) < 0.78f && hc > 119.0f &&
            std::fabs(hoop - 5.0f) < 0.78f)
            p = blocks::kBone;
    }
    if (col.g > b - 1.0f && col.g < b + 2.6f && h > 116 && hc < 136.0f) {
        const float turn = (136.5f - hc) / 18.0f - col.t2;
        if (18.0f * (turn - std::floor(turn)) < 1.0f)
            p = k.theme->path;
    }
}

// The feather lies in the (local x, height) plane from the needle's top (42, 136.5) to the nest (25, 150.5).
void FallenFeather(const NidoCarve& k, const NidoColumn& col, float hc, BlockId& p)
{
    if (col.lx < 23.0f || col.lx > 43.0f || std::fabs(col.lz) > 4.1f || hc < 135.0f || hc > 155.5f)
        return;
    const float u = std::clamp(((hc - 136.5f) * 14.0f - (col.lx - 42.0f) * 17.0f) / 485.0f, 0.0f, 1.0f);
    const float dh = hc - 136.5f - 14.0f * u;
    const float dx = col.lx - 42.0f + 17.0f * u;
    const float d = std::sqrt(dh * dh + dx * dx);
    const float along = std::clamp((col.lx - 42.0f) / -17.0f, 0.0f, 1.0f);
    if (col.lx > 24.0f && col.lx < 42.0f && d >= 0.88f && hc > 136.5f + 14.0f * along && hc < 140.5f + 14.0f * along &&
        std::fabs(col.lz) < std::max(0.6f + 3.4f * std::sin(std::min(1.1f * along, 1.0f) * kPi), 1.6f))
        p = blocks::kAir;
    if (d < 0.88f && std::fabs(col.lz) < 0.6f + 3.4f * std::sin(std::min(1.1f * u, 1.0f) * kPi))
        p = std::fabs(col.lz) < 0.78f ? k.theme->marble : k.theme->marbleDark;
}

void Nest(const NidoCarve& k, NidoColumn& col, std::int32_t h, float hc, BlockId& p)
{
    if (col.f >= 22.5f || hc <= 150.0f || hc >= 157.0f)
        return;
    const ColossalTheme& theme = *k.theme;
    const bool gap = col.lx > 0.0f && std::fabs(col.lz) < 2.5f;  // the rim opens towards the needle
    const auto underRim = [&](float n) { return hc < 155.0f - 0.45f * (col.f - 13.0f) + 2.0f * (n - 0.5f); };
    if (col.f > 13.0f && !gap && SettledByBounds(col.rim, hc, underRim)) {
        if (std::fabs(std::sin(0.7f * hc + 9.0f * col.a)) < 0.35f)
            p = theme.woodDark;
        else if (std::fabs(std::sin(7.0f * col.a - 0.9f * hc + 1.0f)) < 0.35f)
            p = theme.roots;
        else if (hc < 152.0f || col.rimStraw.Over(hc, 0.55f))
            p = theme.straw;
    }
    if (col.f <= 13.5f && h == 150) {
        const float n = NestFloorValue(col.ix, col.iz);
        p = n > 0.86f ? theme.marble : (n > 0.7f ? theme.marbleDark : theme.straw);
    }
}

// The shaft from the nest's floor down to the treasure chamber, its barred corridor and the chamber.
void Interior(const NidoCarve& k, NidoColumn& col, std::int32_t h, float hc, BlockId& p)
{
    if (h < 130 || h > 151 || col.f >= 26.0f)
        return;
    const ColossalTheme& theme = *k.theme;
    const float v = col.chamberReach;
    const float dy = (hc - 136.0f) * 1.3f;
    const float e2 = dy * dy + v * v;
    const bool hollow = v < 7.0f && h > 132 && (h < 137 || e2 < 49.0f);
    const bool shell = !hollow && v < 8.8f && h > 131 && (h < 137 || e2 < 77.44f);
    const bool shaft = (col.f < 2.0f && h > 132) || (col.f < 3.0f && h >= 133 && h <= 136);
    const bool inCorridorCells = col.ix >= 2 && col.ix <= 7;
    const bool corridor = inCorridorCells && col.iz >= -2 && col.iz <= 2 && h >= 132 && h <= 137;
    const bool inside = inCorridorCells && col.iz >= -1 && col.iz <= 1 && h >= 133 && h <= 136;
    if (shell && p != blocks::kAir && col.glyph.Over(hc, 0.45f))
        p = theme.glyph;
    if (corridor && !inside)
        p = theme.work;
    else if (col.f < 4.0f && h == 132)
        p = theme.work;
    if (hollow) {
        p = blocks::kAir;
        const bool dotted = std::fabs(col.lx - 3.0f * std::floor(col.lx / 3.0f) - 1.5f) < 0.5f &&
                            std::fabs(col.lz - 3.0f * std::floor(col.lz / 3.0f) - 1.5f) < 0.5f;
        if (h == 133 && dotted && v > 3.0f)
            p = theme.glyph;
        const float ry = (hc - 134.5f) * 0.8f;
        if (ry * ry + (col.lx - 15.0f) * (col.lx - 15.0f) + (col.lz - 2.0f) * (col.lz - 2.0f) < 3.24f)
            p = theme.relic;
        if (h == 133 && col.iz == -4 && (col.ix == 13 || col.ix == 15 || col.ix == 17))
            p = blocks::kChest;
    }
    if (shaft)
        p = col.ix == -1 && col.iz == 0 ? blocks::kLadder : blocks::kAir;
    if (inside) {
        if (col.ix == 4)
            p = k.plan->keyRoom >= 0 ? blocks::kLockedGate : blocks::kAir;
        else if (col.ix == 6)
            p = blocks::kIronBars;
        else
            p = blocks::kAir;
    }
}

void Clouds(const NidoCarve& k, NidoColumn& col, std::int32_t y, float hc, BlockId& p)
{
    if (!col.cloud || hc <= 176.0f)
        return;
    for (std::size_t i = 0; i < kClouds.size(); ++i) {
        if (!col.reach.cloud[i].Holds(y))
            continue;
        const Cloud& c = kClouds[i];
        const float ex = (col.lx - c.x) / c.r;
        const float ey = (hc - c.height) / 8.0f;
        const float ez = (col.lz - c.z) / (0.8f * c.r);
        if (ex * ex + ey * ey + ez * ez < 1.0f && col.clouds[i].Over(hc, 0.35f))
            p = k.theme->wind;
    }
}

// The block at world height y, each rule asked only within its window.
BlockId NidoBlock(const NidoCarve& k, NidoColumn& col, std::int32_t y, BlockId was)
{
    const NidoReach& r = col.reach;
    const std::int32_t h = y - 64;
    const float hc = static_cast<float>(h) + 0.5f;
    BlockId p = was;
    if (r.causeway.Holds(y) && col.s < h)
        p = h == 2 ? k.theme->sand : k.theme->work;
    const bool tower = r.tower.Holds(y) || r.flare.Holds(y);
    const bool cave = r.cave.Holds(y);
    const SpireEdge edge = tower || cave ? SpireEdgeAt(col, hc) : SpireEdge{};
    if (tower)
        Tower(k, col, h, hc, edge, p);
    if (r.needle.Holds(y))
        Needle(k, col, h, hc, p);
    if (r.ledge.Holds(y))
        SpiralLedge(k, col, y, h, hc, p);
    if (cave)
        EchoCave(col, y, hc, edge, p);
    if (r.bridge.Holds(y))
        BridgeAndNeedlePath(k, col, y, h, hc, p);
    if (r.feather.Holds(y))
        FallenFeather(k, col, hc, p);
    if (r.nest.Holds(y))
        Nest(k, col, h, hc, p);
    if (r.interior.Holds(y))
        Interior(k, col, h, hc, p);
    return p;
}

// The clouds float above every other part (from structure height 176, the others end by 156),
// so their heights are carved by their rule alone.
BlockId CloudBlock(const NidoCarve& k, NidoColumn& col, std::int32_t y, BlockId was)
{
    BlockId p = was;
    Clouds(k, col, y, static_cast<float>(y - 64) + 0.5f, p);
    return p;
}

NidoCarve MakeCarve(const DungeonPlan& plan, const NidoFields& fields)
{
    NidoCarve k;
    k.plan = &plan;
    k.theme = &plan.colossal->definition->blocks;
    k.cliff = static_cast<float>(fields.cliffOffset);
    const float cave = LedgeAngle(70.5f);
    k.caveSin = std::sin(cave);
    k.caveCos = std::cos(cave);
    for (std::size_t i = 0; i < k.rings.size(); ++i) {
        const std::int32_t y = 76 + 16 * static_cast<std::int32_t>(i);
        const float r = 27.232f - 1.024f * static_cast<float>(i);
        const float theta = LedgeAngle(static_cast<float>(y - 64) + 0.5f);
        k.rings[i] = {y, r * std::cos(theta), r * std::sin(theta)};
    }
    return k;
}

}  // namespace

void CarveNido(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
               const ColumnSections& sections, std::int32_t yMin, std::int32_t yMax,
               const std::int32_t* columnHeights)
{
    const NidoFields* fields = ShapeFieldsOf<NidoFields>(plan);
    if (fields == nullptr || columnHeights == nullptr)
        return;
    if (!ClampCarveRange(plan, cx, cz, yMin, yMax))
        return;
    const NidoCarve k = MakeCarve(plan, *fields);
    const ColossalPlan& frame = *plan.colossal;
    const float leftAlone = static_cast<float>(frame.definition->footprintRadius - 2);
    for (std::int32_t z = 0; z < kColumnEdge; ++z) {
        for (std::int32_t x = 0; x < kColumnEdge; ++x) {
            const LocalPoint local = frame.WorldToLocal(static_cast<float>(kColumnEdge * cx + x) + 0.5f,
                                                        static_cast<float>(kColumnEdge * cz + z) + 0.5f);
            if (std::max(std::fabs(local.u), std::fabs(local.v)) > leftAlone)
                continue;
            NidoColumn col;
            col.lx = local.u;
            col.lz = local.v;
            MeasureColumn(k, col, columnHeights[z * kColumnEdge + x]);
            col.reach = FindReach(k, col);
            const SpanList ruled = RuledSpans(col);
            if (!SpansReach(ruled, yMin, yMax))
                continue;
            const TowerRuns runs = FindTowerRuns(col, ruled);
            CarveSpans(sections, x, z, runs.filled, yMin, yMax, [&](std::int32_t y, BlockId) {
                return BandBlock(*k.theme, static_cast<float>(y - 64) + 0.5f);
            });
            const SpanList rest = SpansLessRuns(SpansLessRuns(ruled, runs.filled), runs.untouched);
            const HeightWindow& clouds = col.reach.clouds;
            SpanList cloudy;
            AddSpansWithin(rest, clouds.low, clouds.high, cloudy);
            CarveSpans(sections, x, z, cloudy, yMin, yMax,
                       [&](std::int32_t y, BlockId was) { return CloudBlock(k, col, y, was); });
            const SpanList below = clouds.low <= clouds.high ? SpansWithout(rest, clouds.low, clouds.high) : rest;
            CarveSpans(sections, x, z, below, yMin, yMax,
                       [&](std::int32_t y, BlockId was) { return NidoBlock(k, col, y, was); });
        }
    }
    StampPlanProps(generator, plan, cx, cz, sections, yMin, yMax);
}
