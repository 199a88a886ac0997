// The canon carver: per block column the ground band and the canyon's span, per block the rules
// from the canyon and its ground down the ledges, landings and bridges to the anvil, its stair,
// the vault and the causeway, in order; whatever stays the same up a column is measured once.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "colossal/colossal_plan.h"
#include "colossal/shapes/canon.h"
#include "colossal/shapes/shape_blocks.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr std::int32_t kColumnEdge = 32;
constexpr float kFloorH = -250.0f;     // the canyon floor
constexpr float kPlateauTopH = 100.0f;  // the canyon stays open and the ground is cleared up to here
constexpr float kAnvilTopH = -170.0f;
constexpr float kAnvilU = 80.0f;
constexpr float kVaultU = 102.0f;
constexpr std::int32_t kVaultFloorH = -206;
constexpr std::int32_t kCausewayH = -171;

struct Ramp {
    float side;  // +1 the wall at +v, -1 the wall at -v
    float uFrom, uTo, hFrom, hTo;
};
// The ledge paths down alternating walls, west to east and back.
constexpr std::array<Ramp, 5> kRamps = {{{1, -190, -40, 70, 20},
                                        {-1, -40, -180, 20, -40},
                                        {1, -180, -30, -40, -100},
                                        {-1, -30, -170, -100, -150},
                                        {1, -170, 30, -150, -170}}};

struct Landing {
    float u, h;
    bool menhir;  // the menhir's landing is a rock shelf; the others are bridges across
};
constexpr std::array<Landing, 4> kLandings = {{{-40, 20, false}, {-180, -40, false}, {-30, -100, true}, {-170, -150, false}}};

float Square(float x) { return x * x; }

// What one ramp is at this column: its height and how far into its wall the column stands.
struct RampHere {
    float r = 0.0f;
    float q = 0.0f;
};

struct LandingHere {
    const Landing* landing = nullptr;
    float du = 0.0f;
    float reach = 0.0f;   // the canyon's half-width at the landing, plus the landing's lip
    float pillar = 1e9f;  // distance to the nearest of its four pillars
};

// What stays the same up one block column.
struct CanonColumn {
    float u = 0.0f;
    float v = 0.0f;
    std::int32_t iu = 0;
    std::int32_t iv = 0;
    float w = 0.0f;
    float m = 0.0f;
    float vc = 0.0f;
    float absVc = 0.0f;
    bool heights = false;
    float H = -64.0f;
    float T = 70.0f;
    bool edge = false;
    float bulge = 0.0f;  // the wall's bulge round the bowl at this u, before its height factor
    bool trimTop = false;
    bool roofFloor = false;
    float d = 0.0f;   // from the anvil's axis
    float d2 = 0.0f;  // from the vault's
    float stairTurn = 0.0f;
    float anvilPillar = 1e9f;
    float glyphPillar = 1e9f;
    // The ramps whose path, cut or posts reach this column, in ramp order.
    std::array<RampHere, kRamps.size()> ramps{};
    std::size_t rampCount = 0;
    std::array<LandingHere, kLandings.size()> landings{};
    std::size_t landingCount = 0;
    bool causeway = false;
    // The heights (ruleLow, ruleHigh] where a ledge, landing, anvil or causeway rule may act here;
    // elsewhere inside the canyon's certain air the block is air whatever the later rules say.
    float ruleLow = 1e9f;
    float ruleHigh = -1e9f;
    // Up to here the canyon cannot reach and the ground rules keep the terrain's own rock.
    float rockTop = -1e9f;
    // From here up the canyon's air reaches this column even against its noise.
    float certainAirFrom = 1e9f;
    // Up to here the canyon's air misses this column even with its noise (every height where
    // the canyon is closed): outside the rules the ground decides the block.
    float outsideTop = -1e9f;
    void Cover(float low, float high)
    {
        ruleLow = std::min(ruleLow, low - 1.0f);
        ruleHigh = std::max(ruleHigh, high + 1.0f);
    }
};

struct CanonCarve {
    const DungeonPlan* plan = nullptr;
    const ColossalTheme* theme = nullptr;
    std::array<BlockId, 4> strata{};
    float anvilV = 0.0f;
    float causewayWall = 0.0f;  // where the causeway leaves the wall at u 30
};

float WallWithoutNoise(const CanonColumn& col, float c)
{
    // The bulge's height factor is 1 from c -200 up, exactly, without the division.
    const float rise = c >= -200.0f ? 1.0f : std::clamp((c + 280.0f) / 80.0f, 0.0f, 1.0f);
    return 30.0f + 0.17f * (c + 250.0f) + col.bulge * rise;
}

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
    if (!col.edge)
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

// The per-block noises up one column: the shared one of scale 9 and the gravel's, made when asked.
struct CanonNoises {
    ColumnNoise wall;
    ColumnNoise gravel;
    bool gravelMade = false;
    float u = 0.0f;
    float v = 0.0f;
    bool Gravel(float c)
    {
        if (!gravelMade) {
            gravel = ColumnNoise(u, v, 4.0f, 21);
            gravelMade = true;
        }
        return gravel.Over(c, 0.88f);
    }
};

// One block under the rules. The noise of scale 9 moves the wall by at most 2.5 either way, so
// it is read only where a rule's answer hangs on it: deep in the canyon or the rock it is not.
struct CanonVoxel {
    std::int32_t h = 0;
    float c = 0.0f;
    float wall = 0.0f;  // the wall's half-width here without the noise
    CanonNoises* noises = nullptr;
    bool known = false;
    float n = 0.0f;

    float Noise()
    {
        if (!known) {
            n = noises->wall.At(c);
            known = true;
        }
        return n;
    }
    // holds(noise) for a test that, once true, stays true as the noise grows: the bounds of the
    // noise's cell often settle it without the noise being read.
    template <typename Holds>
    bool HoldsWithNoise(Holds&& holds)
    {
        if (!known) {
            const ColumnNoise::Bounds bounds = noises->wall.Around(c);
            if (holds(bounds.low))
                return true;
            if (!holds(bounds.high))
                return false;
        }
        return holds(Noise());
    }
    // The canyon's air reaches this far across: the half-width with the noise beyond |vc|.
    bool InsideWall(float absVc)
    {
        if (wall - 2.5f > absVc)
            return true;
        if (wall + 2.5f <= absVc)
            return false;
        return HoldsWithNoise([this, absVc](float noise) { return wall + 5.0f * (noise - 0.5f) > absVc; });
    }
};

// The strata band of height c: the noise moves c by at most 3, so where c - 3 and c + 3 fall in one
// band of 11 the noise is not read. c is a half-integer, so the band of c +- 3 is an exact floor
// division of odd integers.
BlockId StrataBlock(const CanonCarve& k, CanonVoxel& p)
{
    const std::int32_t twiceLow = 2 * p.h + 1 - 6;  // twice (c - 3)
    std::int32_t band = twiceLow >= 0 ? twiceLow / 22 : -((21 - twiceLow) / 22);
    if (twiceLow - 22 * band >= 10) {  // twice (c + 3) lies in the next band
        // The band only grows with the noise: where both ends of its cell's bounds give one
        // band, the noise itself is not read.
        const auto bandAt = [&p](float n) {
            return static_cast<std::int32_t>(std::floor((p.c + 6.0f * (n - 0.5f)) / 11.0f));
        };
        if (p.known) {
            band = bandAt(p.n);
        } else {
            const ColumnNoise::Bounds bounds = p.noises->wall.Around(p.c);
            band = bandAt(bounds.low);
            if (band != bandAt(bounds.high))
                band = bandAt(p.Noise());
        }
    }
    return k.strata[static_cast<std::size_t>(((band % 4) + 4) % 4)];
}

// The ground's block at p, under the terrain's surface or in the band up to the rim's top.
BlockId GroundBlock(const CanonCarve& k, const CanonColumn& col, CanonVoxel& p)
{
    // The top two layers are grass or trim whatever the strata below them.
    if (col.heights && p.c > col.T - 2.0f)
        return col.trimTop ? k.theme->trim : blocks::kGrass;
    return p.noises->Gravel(p.c) ? k.theme->grav : StrataBlock(k, p);
}

BlockId CanyonAndGround(const CanonCarve& k, const CanonColumn& col, CanonVoxel& p, BlockId was)
{
    const float c = p.c;
    if (!col.edge && c > kFloorH && c <= std::max(kPlateauTopH, col.T) && p.InsideWall(col.absVc))
        return blocks::kAir;
    if (c <= col.T) {
        // Rock the terrain put below its own surface stays; caves and water in the band are filled.
        if (!(c > col.H - 1.0f || IsReplaceableForCarving(was)))
            return was;
        return GroundBlock(k, col, p);
    }
    if (col.heights && c <= kPlateauTopH && col.w > 0.0f)
        return blocks::kAir;
    return was;
}

BlockId LedgeRules(const CanonCarve& k, const CanonColumn& col, float c, BlockId b)
{
    for (std::size_t i = 0; i < col.rampCount; ++i) {
        const float r = col.ramps[i].r;
        const float q = col.ramps[i].q;
        if (q > -1.0f && q < 6.0f && c > r && c <= r + 9.0f)
            b = blocks::kAir;
        if (q > -3.0f && q < 6.0f && c > r - 1.5f && c <= r)
            b = k.theme->path;
        if (q > -3.0f && q <= -2.0f && c > r && c <= r + 1.0f && col.iu % 4 == 0)
            b = k.theme->marbleDark;
    }
    return b;
}

BlockId LandingRules(const CanonCarve& k, const CanonColumn& col, CanonVoxel& p, BlockId b)
{
    const std::int32_t h = p.h;
    const float c = p.c;
    for (std::size_t i = 0; i < col.landingCount; ++i) {
        const LandingHere& here = col.landings[i];
        const float lh = here.landing->h;
        const float du = here.du;
        if (col.absVc < here.reach) {
            if (here.landing->menhir) {
                const float reach = std::sqrt(du * du + Square(1.2f * (c - lh + 4.0f)));
                if (p.HoldsWithNoise([reach](float noise) { return reach < 6.0f + 1.5f * noise; }))
                    b = c > lh ? blocks::kAir : (c > lh - 1.0f ? k.theme->path : k.theme->marble);
            } else {
                const float side = std::fabs(du);
                if (side < 2.6f && c > lh - 1.0f && c <= lh)
                    b = col.iv % 3 == 0 ? k.theme->roof : k.theme->iron;
                if (std::fabs(side - 2.6f) < 0.6f && c > lh && c <= lh + 2.0f && (col.iv % 5 == 0 || c > lh + 1.0f))
                    b = k.theme->iron;
                if (side < 1.2f && c > lh - 1.0f - 6.0f * (1.0f - Square(col.vc / here.reach)) && c <= lh - 1.0f)
                    b = k.theme->roof;
            }
        }
        if (here.pillar < 1.9f && c > lh && c <= lh + 15.0f)
            b = (h - static_cast<std::int32_t>(lh)) % 3 == 0 ? k.theme->roof : k.theme->iron;
        if (here.pillar < 3.0f && c > lh + 15.0f && c <= lh + 18.0f)
            b = k.theme->grav;
    }
    return b;
}

BlockId VaultRules(const CanonCarve& k, const CanonColumn& col, std::int32_t h, float c, BlockId b)
{
    if (col.d2 < 8.0f && h >= kVaultFloorH && h <= -193) {
        b = blocks::kAir;
        if (col.d2 < 1.6f + 0.3f * std::clamp(-196.0f - c, 0.0f, 9.0f) && col.d2 < 4.0f && h < -194)
            b = k.theme->relic;  // the altar, wider at its foot
        if (col.glyphPillar < 1.2f && h >= -198 && h <= -195)
            b = k.theme->glyph;
        if (h == kVaultFloorH && col.iv == kCanonAnvilCellV + 6 && (col.iu == 100 || col.iu == 102 || col.iu == 104))
            b = blocks::kChest;
    }
    if (col.iu >= 83 && col.iu <= 94 && col.iv >= kCanonAnvilCellV - 1 && col.iv <= kCanonAnvilCellV + 1 &&
        h >= kVaultFloorH && h <= -203) {
        if (col.iu == 87)
            b = k.plan->keyRoom >= 0 ? blocks::kLockedGate : blocks::kAir;
        else if (col.iu == 91)
            b = blocks::kIronBars;
        else
            b = blocks::kAir;
    }
    return b;
}

BlockId AnvilRules(const CanonCarve& k, const CanonColumn& col, CanonVoxel& p, BlockId b)
{
    const std::int32_t h = p.h;
    const float c = p.c;
    const auto inAnvil = [&col, c](float noise) {
        return col.d < 36.0f * (1.0f - 0.12f * std::clamp((kAnvilTopH - c) / 80.0f, 0.0f, 1.0f)) + 3.0f * (noise - 0.5f);
    };
    if (c > -252.0f && c <= kAnvilTopH && p.HoldsWithNoise(inAnvil)) {
        b = StrataBlock(k, p);
        if (c > kAnvilTopH - 1.5f)
            b = std::fabs(col.d - 18.0f) < 1.1f ? k.theme->grav : (col.d < 3.0f ? k.theme->iron : k.theme->path);
    }
    if (col.anvilPillar < 2.6f && c > kAnvilTopH && c <= -148.0f)
        b = (h + 170) % 3 == 0 ? k.theme->roof : k.theme->iron;
    if (col.anvilPillar < 3.6f && c > -148.0f && c <= -144.0f)
        b = k.theme->grav;
    if (col.d < 4.0f && h >= kVaultFloorH && c <= kAnvilTopH) {
        if (col.d < 1.4f) {
            b = k.theme->marbleDark;  // the newel
        } else {
            b = blocks::kAir;
            if (Fraction((kAnvilTopH - c) / 14.0f - col.stairTurn) * 14.0f < 1.0f)
                b = k.theme->path;  // one turn every 14 blocks
        }
    }
    return VaultRules(k, col, h, c, b);
}

// One block the column's shortcuts leave open (see CarveCanonColumn): under a rule, or out of
// both the canyon's certain air and the kept rock.
BlockId CanonBlock(const CanonCarve& k, const CanonColumn& col, std::int32_t y, bool ruled, BlockId was,
                   CanonNoises& noises)
{
    const std::int32_t h = y - 64;
    const float c = static_cast<float>(h) + 0.5f;
    CanonVoxel p;
    p.h = h;
    p.c = c;
    p.wall = WallWithoutNoise(col, c);
    p.noises = &noises;
    BlockId b = CanyonAndGround(k, col, p, was);
    if (!col.edge && c > -252.0f && c <= kFloorH && p.InsideWall(col.absVc))
        b = col.roofFloor ? k.theme->roof : k.theme->sand;
    if (!ruled)
        return b;
    b = LedgeRules(k, col, c, b);
    if (col.landingCount > 0)
        b = LandingRules(k, col, p, b);
    if (col.d < 66.0f && c > -253.0f && c < -142.0f)
        b = AnvilRules(k, col, p, b);
    if (col.causeway && h == kCausewayH)
        b = col.iu % 3 == 0 ? k.theme->roof : k.theme->iron;
    return b;
}

// One block column measured: what stays the same up it, its merged spans less the certain air
// (none of either: nothing to carve), that air, and its noises.
struct MeasuredCanonColumn {
    CanonColumn col;
    SpanList spans;
    SpanList air;
    CanonNoises noises;
};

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

// Heights outside every rule and inside the canyon's certain air are air whatever the block
// (see CarveCanonColumn): those of the spans move from the spans to the air list.
void SplitCertainAir(const CanonColumn& col, MeasuredCanonColumn& out)
{
    const float openTop = std::max(kPlateauTopH, col.T);
    SpanList air;
    AddSpan(air, FirstHeightWhere([&col](float c) { return c >= col.certainAirFrom && c > kFloorH; }),
            FirstHeightWhere([openTop](float c) { return c > openTop; }) - 1);
    air = SpansWithout(air, FirstHeightWhere([&col](float c) { return c > col.ruleLow; }),
                       FirstHeightWhere([&col](float c) { return c > col.ruleHigh; }) - 1);
    for (std::int32_t n = 0; n < air.count; ++n) {
        const Span run = air.spans[static_cast<std::size_t>(n)];
        for (std::int32_t m = 0; m < out.spans.count; ++m) {
            const Span span = out.spans.spans[static_cast<std::size_t>(m)];
            AddSpan(out.air, std::max(span.start, run.start), std::min(span.end, run.end));
        }
        out.spans = SpansWithout(out.spans, run.start, run.end);
    }
}

MeasuredCanonColumn MeasureCanonColumn(const CanonCarve& k, const ColossalPlan& frame, std::int32_t wx, std::int32_t wz,
                                       const std::int32_t* columnHeights, std::int32_t index)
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
    SplitCertainAir(col, out);
    out.noises.u = col.u;
    out.noises.v = col.v;
    out.noises.wall = ColumnNoise(col.u, col.v, 9.0f, 13);
    return out;
}

// Heights outside every rule are air inside the canyon's certain air (cleared in runs), the
// terrain's own rock under the canyon's reach, and ground where the canyon's air cannot come,
// whatever the later rules say; only the others go through them.
void CarveCanonColumn(const CanonCarve& k, MeasuredCanonColumn& record, const ColumnSections& sections, std::int32_t x,
                      std::int32_t z, std::int32_t yMin, std::int32_t yMax)
{
    const CanonColumn& col = record.col;
    for (std::int32_t n = 0; n < record.air.count; ++n) {
        const Span run = record.air.spans[static_cast<std::size_t>(n)];
        ClearColumnRun(sections, x, z, std::max(run.start, yMin), std::min(run.end, yMax - 1));
    }
    CarveSpans(sections, x, z, record.spans, yMin, yMax, [&](std::int32_t y, BlockId was) {
        const float c = static_cast<float>(y - 64) + 0.5f;
        const bool ruled = c > col.ruleLow && c <= col.ruleHigh;
        if (!ruled) {
            if (c <= col.rockTop && !IsReplaceableForCarving(was))
                return was;
            if (c <= col.outsideTop && c <= col.T) {
                // The ground out of the canyon's reach: the terrain's rock below its surface
                // stays, the rest is filled; neither the wall nor the floor is asked.
                if (c <= col.H - 1.0f && !IsReplaceableForCarving(was))
                    return was;
                CanonVoxel p;
                p.h = y - 64;
                p.c = c;
                p.noises = &record.noises;
                return GroundBlock(k, col, p);
            }
            if (col.heights && c > col.T && c > kFloorH) {
                // Over the ground the footprint is cleared up to the plateau's top, the canyon's
                // air or not; over that the canyon is closed.
                return c <= kPlateauTopH ? blocks::kAir : was;
            }
        }
        return CanonBlock(k, col, y, ruled, was, record.noises);
    });
}

}  // namespace

void CarveCanon(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                const ColumnSections& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights)
{
    if (ShapeFieldsOf<CanonFields>(plan) == nullptr)
        return;
    if (!ClampCarveRange(plan, cx, cz, yMin, yMax))
        return;
    const ColossalPlan& frame = *plan.colossal;
    CanonCarve k;
    k.plan = &plan;
    k.theme = &frame.definition->blocks;
    k.strata = {k.theme->work, k.theme->trim, k.theme->marble, k.theme->marbleDark};
    k.anvilV = CanonAnvilV();
    k.causewayWall = CanonWallHalfWidth(30.0f, kAnvilTopH) + 14.0f * std::sin(0.5f);
    const std::int32_t x0 = kColumnEdge * cx;
    const std::int32_t z0 = kColumnEdge * cz;
    // The block columns are measured on the first of the below-zero pass's calls (one per
    // section) and read by the others.
    bool fresh = false;
    ColumnRecords<MeasuredCanonColumn>& measured =
        ThreadColumnRecords<MeasuredCanonColumn>(generator, plan, cx, cz, columnHeights != nullptr, fresh);
    for (std::int32_t z = 0; z < kColumnEdge; ++z) {
        for (std::int32_t x = 0; x < kColumnEdge; ++x) {
            MeasuredCanonColumn& record = measured.records[static_cast<std::size_t>(z * kColumnEdge + x)];
            if (fresh)
                record = MeasureCanonColumn(k, frame, x0 + x, z0 + z, columnHeights, z * kColumnEdge + x);
            if (!SpansReach(record.spans, yMin, yMax) && !SpansReach(record.air, yMin, yMax))
                continue;
            CarveCanonColumn(k, record, sections, x, z, yMin, yMax);
        }
    }
    StampPlanProps(generator, plan, cx, cz, sections, yMin, yMax);
}
