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
struct LazyNoise {
    float x = 0.0f;
    float z = 0.0f;
    float cell = 1.0f;
    std::uint32_t seed = 0;
    bool made = false;
    ColumnNoise noise;
    LazyNoise() = default;
    LazyNoise(float nx, float nz, float ncell, std::uint32_t nseed) : x(nx), z(nz), cell(ncell), seed(nseed) {}
    float At(float y)
    {
        if (!made) {
            noise = ColumnNoise(x, z, cell, seed);
            made = true;
        }
        return noise.At(y);
    }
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

// The tower's radius here; the carver's noise gives what NidoSpireRadius gives.
float SpireRadius(NidoColumn& col, float hc)
{
    if (hc > kSpireFlareHeight)
        return FlaredSpireRadius(hc);
    return SpireRadiusFromNoise(hc, col.spire.At(0.5f * hc));
}

// The noise moves the radius at most 2.5 either way of its base. The rules ask only whether
// the column lies inside it, within 1.84 of its edge or within 1 outside it: away from that band
// the answers are the same for any noise, so the radius is given as its base there.
float SpireRadiusWhereItCounts(NidoColumn& col, float hc)
{
    if (hc > kSpireFlareHeight)
        return FlaredSpireRadius(hc);
    const float base = SpireRadiusFromNoise(hc, 0.5f);
    if (col.f < base - 2.5f - 1.84f - 0.01f || col.f > base + 2.5f + 1.0f + 0.01f)
        return base;
    return SpireRadius(col, hc);
}

void TowerAndNeedle(const NidoCarve& k, NidoColumn& col, std::int32_t h, float hc, float w, BlockId& p)
{
    const ColossalTheme& theme = *k.theme;
    if (col.f < w && hc < 150.0f && h > col.s - 3) {
        if (h < 148) {
            p = BandBlock(theme, hc);
            if (col.f > w - 1.84f && hc > 20.0f && col.marble.At(hc) > 0.72f)
                p = theme.marble;
        } else {
            p = blocks::kGrass;
        }
    }
    const float b = 9.0f - 0.02f * std::max(hc, 0.0f);
    // The needle's noise moves its edge by at most 0.75: read only near it.
    if (col.g < b + 0.75f && hc < 136.0f && h > col.s - 3) {
        const float rn = b + 1.5f * (col.needle.At(hc) - 0.5f);
        if (col.g < rn)
            p = BandBlock(theme, hc);
    }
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
    const float turn = (135.0f - hc) / 33.0f - col.t;
    const float q = 33.0f * (turn - std::floor(turn));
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

void EchoCave(const NidoColumn& col, std::int32_t y, float hc, float w, BlockId& p)
{
    if (y < 133 || y > 148 || col.f >= 30.0f)
        return;
    const float dy = (hc - 75.0f) * 1.3f;
    const float e = std::sqrt(dy * dy + col.lx * col.lx + col.lz * col.lz);
    if (std::fabs(col.across) < 3.0f && y >= 135 && y <= 140 && col.f < w + 1.0f)
        p = blocks::kAir;
    if (e < 10.0f && y >= 135)
        p = blocks::kAir;
    if (e < 10.5f && y == 134 && col.f < w)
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
    if (col.f > 13.0f && !gap && hc < 155.0f - 0.45f * (col.f - 13.0f) + 2.0f * (col.rim.At(hc) - 0.5f)) {
        if (std::fabs(std::sin(0.7f * hc + 9.0f * col.a)) < 0.35f)
            p = theme.woodDark;
        else if (std::fabs(std::sin(7.0f * col.a - 0.9f * hc + 1.0f)) < 0.35f)
            p = theme.roots;
        else if (hc < 152.0f || col.rimStraw.At(hc) > 0.55f)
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
    if (shell && p != blocks::kAir && col.glyph.At(hc) > 0.45f)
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

void Clouds(const NidoCarve& k, NidoColumn& col, float hc, BlockId& p)
{
    if (!col.cloud || hc <= 176.0f)
        return;
    for (std::size_t i = 0; i < kClouds.size(); ++i) {
        const Cloud& c = kClouds[i];
        const float ex = (col.lx - c.x) / c.r;
        const float ey = (hc - c.height) / 8.0f;
        const float ez = (col.lz - c.z) / (0.8f * c.r);
        if (ex * ex + ey * ey + ez * ez < 1.0f && col.clouds[i].At(hc) > 0.35f)
            p = k.theme->wind;
    }
}

BlockId NidoBlock(const NidoCarve& k, NidoColumn& col, std::int32_t y, BlockId was)
{
    const std::int32_t h = y - 64;
    const float hc = static_cast<float>(h) + 0.5f;
    BlockId p = was;
    if (col.causeway && col.s < h && h <= 2)
        p = h == 2 ? k.theme->sand : k.theme->work;
    const float w = SpireRadiusWhereItCounts(col, hc);
    TowerAndNeedle(k, col, h, hc, w, p);
    SpiralLedge(k, col, y, h, hc, p);
    EchoCave(col, y, hc, w, p);
    BridgeAndNeedlePath(k, col, y, h, hc, p);
    FallenFeather(k, col, hc, p);
    Nest(k, col, h, hc, p);
    Interior(k, col, h, hc, p);
    Clouds(k, col, hc, p);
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
            SpanList spans;
            CollectSpans(col, spans);
            if (spans.count == 0)
                continue;
            MergeSpans(spans);
            CarveSpans(sections, x, z, spans, yMin, yMax,
                       [&](std::int32_t y, BlockId was) { return NidoBlock(k, col, y, was); });
        }
    }
    StampPlanProps(generator, plan, cx, cz, sections, yMin, yMax);
}
