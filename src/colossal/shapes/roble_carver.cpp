#include <algorithm>
#include <array>
#include <cmath>

#include "colossal/colossal_plan.h"
#include "colossal/shapes/column_runs.h"
#include "colossal/shapes/roble.h"
#include "colossal/shapes/roble_fields.h"
#include "colossal/shapes/shape_blocks.h"
#include "core/random.h"
#include "core/vector_math.h"

namespace {

constexpr std::int32_t kColumnEdge = 32;
constexpr float kLevelRadius = 36.0f;  // the ground is level with the anchor within this
constexpr float kBlendWidth = 24.0f;
constexpr float kClearRadius = 46.0f;  // 40 blocks of air above the ground within this
constexpr float kTreeRadius = 58.0f;   // beyond it only the terrain band is carved
constexpr float kReach = 62.0f;
constexpr std::int32_t kShaftU = -4;
constexpr std::uint32_t kRootLengthSalt = 0x6D5AE217u;
constexpr std::uint32_t kBoneSalt = 0x4197BD4Au;

// The trunk radius is kept for these roble heights, the rest worked out when asked.
constexpr std::int32_t kRadiusLow = -64;
constexpr std::int32_t kRadiusCount = 256;
// The highest roble height a tree column's heights reach.
constexpr std::int32_t kTreeTop = 166;

struct Vec {
    float u, Y, v;
};

bool InTaperedCapsule(const Vec& p, const Vec& A, const Vec& B, float rA, float rB)
{
    const Vec ab{B.u - A.u, B.Y - A.Y, B.v - A.v};
    const float length2 = ab.u * ab.u + ab.Y * ab.Y + ab.v * ab.v;
    if (length2 <= 0.0f)
        return false;
    const float t = std::clamp(((p.u - A.u) * ab.u + (p.Y - A.Y) * ab.Y + (p.v - A.v) * ab.v) / length2, 0.0f, 1.0f);
    const float du = p.u - (A.u + t * ab.u);
    const float dY = p.Y - (A.Y + t * ab.Y);
    const float dv = p.v - (A.v + t * ab.v);
    return std::sqrt(du * du + dY * dY + dv * dv) < rA + t * (rB - rA);
}

bool IsOreOrGem(BlockId id)
{
    return id == 24 || id == 25 || (id >= 67 && id <= 83) || (id >= 96 && id <= 116) || (id >= 137 && id <= 159);
}

struct Hive {
    float h0, angle, centre;
};
constexpr std::array<Hive, 2> kHives = {{{60.0f, -0.43f, 15.5135136f}, {106.0f, kPi, 12.405405f}}};

// The six buttress roots' directions, in degrees.
constexpr std::array<float, 6> kRootAngles = {210.0f, 270.0f, 330.0f, 30.0f, 90.0f, 150.0f};

// What one call works out once: the mask, the theme, the branch points and the trunk radii.
struct RobleCarve {
    const ColossalTheme* theme = nullptr;
    const ColossalDefinition* definition = nullptr;
    std::uint32_t mask = 0;
    std::int32_t baseY = 0;
    bool keyRoom = false;
    float R78 = 0.0f;
    std::array<Vec, 4> boughs{};
    std::array<float, kRadiusCount> radius{};

    float Radius(std::int32_t Yi) const
    {
        const std::int32_t i = Yi - kRadiusLow;
        return i >= 0 && i < kRadiusCount ? radius[static_cast<std::size_t>(i)]
                                          : RobleTrunkRadius(static_cast<float>(Yi) + 0.5f);
    }
};

// What one block column works out before its heights are visited.
struct RobleColumn {
    float u = 0.0f, v = 0.0f, d = 0.0f, a = 0.0f, phi = 0.0f, q = 0.0f;
    std::int32_t fu = 0, fv = 0;
    std::int32_t th = 0, NT = 0;
    BlockId TB = blocks::kGrass;
    bool root = false;  // a buttress root's section covers the column
    float rootTop = 0.0f;
    std::array<float, 2> hiveAlong{}, hiveAcross{};
    // Which parts can reach the column at all, so that the heights skip the others.
    std::array<bool, 2> hiveNear{};
    bool anyHiveNear = false;
    bool relicNear = false;  // the acorn relic on the axis can reach the column
    bool branchNear = false;
    bool denNear = false;
    bool larderNear = false;
    std::array<bool, 4> boughNear{};  // a bough's wood
    std::array<float, 4> boughLow{}, boughHigh{};  // and the heights it can hold in the column
    std::array<bool, 4> leavesNear{};
    bool canopyNear = false;
    bool hangingRoot = false;  // a strand of the den's hanging roots hangs in the column
    float rootBottom = 0.0f;   // and reaches down to this height
    bool bone = false;
    bool keptClear = false;
    std::array<ColumnNoise, 4> boughNoise{};
    ColumnNoise canopy, canopyAlt;
};

BlockId TerrainBlock(const RobleColumn& c, std::int32_t y, BlockId b)
{
    if (y > c.NT)
        return y <= c.th || c.d < kClearRadius ? blocks::kAir : b;
    if (y == c.NT)
        return c.TB;
    return y > c.th ? blocks::kDirt : b;
}

BlockId TrunkBlock(const RobleCarve& k, const RobleColumn& c, std::int32_t Yi, float Y, float R, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    if (Y <= 21.0f || Y >= 134.0f)
        return b;
    if (c.d < R + 0.8f && Y > 25.0f) {
        // The bark's wave moves its edge at most 0.8 either way: well inside it the wave cannot
        // matter and is not worked out.
        if (c.d <= (R - 0.8f) - 1.84f) {
            b = t.trim;
        } else {
            const float Rb = R + 0.8f * std::sin(0.05f * Y + 14.0f * c.a);
            if (c.d < Rb)
                b = c.d <= Rb - 1.84f ? t.trim : t.work;
        }
    }
    if (c.root && Y > 21.0f && Y < 40.0f && Y < c.rootTop)
        b = t.work;
    // Nothing else of the trunk reaches beyond its door's frame, 2 out from the radius.
    if (c.d >= R + 2.0f)
        return b;
    if (c.d < R - 4.0f) {
        if (Y > 28.0f && Y <= 110.0f)
            b = blocks::kAir;
        if (Yi == 27) {
            if (c.d >= 4.2f)
                b = t.trim;
            else if ((k.mask & 1u) == 0)
                b = t.wood;
            else
                b = c.fu == kShaftU && c.fv == 0 ? blocks::kLadder : blocks::kAir;
        }
    }
    if (c.d > R - 8.6f && c.d < R - 3.8f && OnRobleTrunkStair(Yi, Y, c.d, c.phi))
        b = t.path;
    if (c.d >= R - 4.2f && c.d < R - 2.8f && Y > 28.0f && Y < 104.0f &&
        HashUnit(static_cast<std::int32_t>(std::floor(c.u / 3.0f)), static_cast<std::int32_t>(std::floor(Y / 3.0f)),
                 static_cast<std::int32_t>(std::floor(c.v / 3.0f)), 21) > 0.93f)
        b = t.glyph;
    if (c.u < 0.0f && std::fabs(c.v) < (Y < 33.0f ? 3.0f : 2.5f) && Y > 28.0f && Y <= 36.0f && c.d < R + 2.0f)
        b = blocks::kAir;
    return b;
}

BlockId HiveBlock(const RobleCarve& k, const RobleColumn& c, std::int32_t Yi, float Y, float R, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    if (!c.anyHiveNear)
        return b;
    for (std::size_t n = 0; n < kHives.size(); ++n) {
        const Hive& hive = kHives[n];
        if (!c.hiveNear[n] || std::fabs(Y - hive.h0) > 9.0f)
            continue;
        const float along = c.hiveAlong[n];
        const float across = c.hiveAcross[n];
        const float up = 1.2f * (Y - hive.h0);
        const float e = std::sqrt((along - hive.centre) * (along - hive.centre) + up * up + across * across);
        if (e < 8.5f && c.d >= R - 4.0f)
            b = t.work;
        if (e < 6.5f && c.d >= R - 5.0f) {
            b = blocks::kAir;
            if (e > 5.4f && FloorMod(static_cast<std::int32_t>(std::floor(0.5f * across)) + Yi, 3) < 2)
                b = t.comb;
            if (Y < hive.h0 - 3.0f)
                b = t.honey;
        }
        if (along > 0.0f && along < hive.centre && std::fabs(across) < 2.2f && Y > hive.h0 - 2.0f &&
            Y < hive.h0 + 3.0f && c.d > R - 5.0f)
            b = blocks::kAir;
    }
    return b;
}

BlockId BranchBlock(const RobleCarve& k, const RobleColumn& c, std::int32_t Yi, float Y, float R, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    if (!c.branchNear || !(Y > 70.0f && Y < 106.0f))
        return b;
    const float R78 = k.R78;
    const Vec p{c.u, Y, c.v};
    // Both limbs lie along v = 0, 3.4 and 3.2 thick at most: a column farther off, or a height
    // 3.5 beyond a limb's ends, misses it.
    const float side = std::fabs(c.v);
    if (side < 3.4f && Y > 73.5f && Y < 87.5f &&
        InTaperedCapsule(p, {R78 - 3.0f, 77.0f, 0.0f}, {R78 + 34.0f, 84.0f, 0.0f}, 3.4f, 2.4f))
        b = InTaperedCapsule(p, {R78 - 3.0f, 79.4f, 0.0f}, {R78 + 34.0f, 85.6f, 0.0f}, 1.0f, 1.0f) ? t.path : t.work;
    if (side < 3.2f && Y > 87.5f && Y < 100.5f &&
        InTaperedCapsule(p, {R78 - 3.0f, 96.6f, 0.0f}, {R78 + 40.0f, 91.0f, 0.0f}, 3.2f, 2.2f))
        b = InTaperedCapsule(p, {R78 - 3.0f, 98.8f, 0.0f}, {R78 + 40.0f, 92.2f, 0.0f}, 1.0f, 1.0f) ? t.path : t.work;
    if (std::fabs(c.v) < 2.4f && c.d > R - 5.0f && c.d < R78 + 1.0f &&
        ((Yi >= 79 && Yi <= 84) || (Yi >= 100 && Yi <= 104)))
        b = blocks::kAir;
    const float up = 1.6f * (Y - 87.0f);
    const float out = c.u - R78 - 36.0f;
    const float e = std::sqrt(up * up + out * out + c.v * c.v);
    if (e > 4.8f && e < 6.5f && Y < 89.0f && !(c.u < R78 + 36.0f && std::fabs(c.v) < 2.5f && Y > 84.0f))
        b = t.straw;
    if (c.fu == static_cast<std::int32_t>(std::floor(R78 + 39.0f)) && c.fv == 2 && Yi >= 84 && Yi <= 92)
        b = blocks::kLadder;
    return b;
}

BlockId CrownBlock(const RobleCarve& k, RobleColumn& c, std::int32_t Yi, float Y, float R, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    if (Yi == 103 && c.d < R - 4.0f) {
        b = c.d < 2.4f ? t.trim : t.path;
        if (c.a > -1.05f && c.a < -0.1f && c.d > R - 8.8f)
            b = blocks::kAir;
    }
    const float up = 0.8f * (Y - 107.0f);
    if (c.relicNear && up * up + c.u * c.u + c.v * c.v < 6.76f)
        b = t.relic;
    if (!(Y > 105.0f && Y < 166.0f))
        return b;
    const Vec p{c.u, Y, c.v};
    // The boughs rise from height 110 to 140, 5 thick at most: nothing of them 5.5 above.
    for (std::size_t n = 0; n < k.boughs.size() && Y < 145.5f; ++n)
        if (c.boughNear[n] && Y > c.boughLow[n] && Y < c.boughHigh[n] &&
            InTaperedCapsule(p, {0.0f, 110.0f, 0.0f}, k.boughs[n], 5.0f, 2.0f))
            b = t.work;
    if (b != blocks::kAir)
        return b;
    const float leafUp = 1.4f * (Y - 143.0f);
    for (std::size_t n = 0; n < k.boughs.size(); ++n) {
        if (!c.leavesNear[n])
            continue;
        const float du = c.u - k.boughs[n].u;
        const float dv = c.v - k.boughs[n].v;
        if (du * du + leafUp * leafUp + dv * dv < 361.0f && c.boughNoise[n].Over(Y, 0.22f)) {
            b = n % 2 == 0 ? t.leafAlt : t.leaf;
            if (b != blocks::kAir)
                return b;
        }
    }
    const float canopyUp = 1.6f * (Y - 136.0f);
    if (c.canopyNear && Y > 120.0f && canopyUp * canopyUp + c.u * c.u + c.v * c.v < 1600.0f && c.canopy.Over(Y, 0.25f))
        b = c.canopyAlt.Over(Y, 0.62f) ? t.leafAlt : t.leaf;
    return b;
}

bool KeptClear(const RobleColumn& c)
{
    const float nu = c.u - 10.0f;
    const float nv = c.v + 2.0f;
    const float mu = c.u + 21.5f;
    const float mv = c.v - 10.5f;
    return c.d < 7.0f || mu * mu + mv * mv < 16.0f || (c.u < -26.0f && std::fabs(c.v) < 4.0f) || nu * nu + nv * nv < 64.0f;
}

BlockId DenBlock(const RobleCarve& k, const RobleColumn& c, std::int32_t Yi, float Y, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    if (!c.denNear || Yi < -8 || Yi > 26)
        return b;
    const bool in = InRobleDen(c.u, Y, c.v, 1.0f);
    if (!in && InRobleDen(c.u, Y, c.v, 1.08f) && IsReplaceableForCarving(b))
        b = blocks::kStone;
    if (in)
        b = blocks::kAir;
    if (Yi == -6 && c.q < 1.04f) {
        b = t.verdin;
    } else if (Yi >= 4) {
        if (c.d < 4.2f)
            b = blocks::kAir;
        else if (c.d < 5.6f && IsReplaceableForCarving(b))
            b = t.roots;
    }
    if (in && !c.keptClear) {
        if (c.hangingRoot && Y > c.rootBottom)
            b = t.roots;
        if (Yi == -5 && c.bone)
            b = blocks::kBone;
    }
    if (in) {
        const float nu = c.u - 10.0f;
        const float nv = c.v + 2.0f;
        const float n = std::sqrt(nu * nu + nv * nv);
        if (n > 4.0f && n < 7.0f && Yi >= -5 && Yi <= -4)
            b = t.straw;
    }
    return b;
}

BlockId LarderBlock(const RobleCarve& k, const RobleColumn& c, std::int32_t Yi, float Y, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    if (!c.larderNear || Yi < -7 || Yi > 4)
        return b;
    const float eu = c.u + 50.0f;
    const float e = std::sqrt(eu * eu + c.v * c.v);
    const float dome = 4.0f * std::sqrt(std::max(0.0f, 1.0f - (e / 7.0f) * (e / 7.0f))) - 2.0f;
    const bool inside = e < 7.0f && Y > -5.0f && Y < dome;
    const bool alongCorridor = c.fu >= -43 && c.fu <= -31;
    const bool doorway = alongCorridor && c.fv >= -1 && c.fv <= 1 && Yi >= -5 && Yi <= -2;
    const bool corridor = alongCorridor && c.fv >= -2 && c.fv <= 2 && Yi >= -6 && Yi <= -1;
    if (e < 8.5f && Y > -6.5f && Y < dome + 1.5f && !inside)
        b = t.roots;
    if (corridor && !doorway && !InRobleDen(c.u, Y, c.v, 1.0f))
        b = t.roots;
    if (e < 7.0f && Yi == -6)
        b = t.trim;
    if (inside) {
        b = blocks::kAir;
        if (Yi == -5) {
            if (c.fv == 3 && (c.fu == -52 || c.fu == -50 || c.fu == -48))
                b = blocks::kChest;
            if (c.fv == -3 && (c.fu == -53 || c.fu == -51 || c.fu == -49 || c.fu == -47))
                b = t.honey;
            if (c.fu == -54 && c.fv >= -1 && c.fv <= 1)
                b = blocks::kBone;
        }
    }
    if (doorway)
        b = GateCorridorBlock(c.fu, -35, -39, k.keyRoom);
    return b;
}

BlockId RobleBlock(const RobleCarve& k, RobleColumn& c, std::int32_t y, BlockId b)
{
    b = TerrainBlock(c, y, b);
    if (c.d >= kTreeRadius)
        return b;
    const std::int32_t Yi = y - k.baseY + 27;
    const float Y = static_cast<float>(Yi) + 0.5f;
    const float R = k.Radius(Yi);
    b = TrunkBlock(k, c, Yi, Y, R, b);
    b = HiveBlock(k, c, Yi, Y, R, b);
    b = BranchBlock(k, c, Yi, Y, R, b);
    b = CrownBlock(k, c, Yi, Y, R, b);
    b = DenBlock(k, c, Yi, Y, b);
    b = LarderBlock(k, c, Yi, Y, b);
    if (c.fu == kShaftU && c.fv == 0 && Yi >= -5 && Yi <= 103 && Yi != 27)
        b = RobleShaftBlock(*k.definition, k.mask, Yi, Y, c.d, c.phi);
    return b;
}

// The roble heights Y the crown's boughs, leaves and canopy may hold in the column, low > high
// where none reaches it: worked out from their shapes, widened by a margin far over rounding.
struct CrownReach {
    float low = 1e9f;
    float high = -1e9f;
};

CrownReach FindCrownReach(const RobleCarve& k, const RobleColumn& c)
{
    constexpr float kMargin = 0.05f;
    CrownReach reach;
    const auto add = [&](float low, float high) {
        reach.low = std::min(reach.low, low - kMargin);
        reach.high = std::max(reach.high, high + kMargin);
    };
    for (std::size_t n = 0; n < k.boughs.size(); ++n) {
        if (c.boughNear[n])
            add(c.boughLow[n], std::min(c.boughHigh[n], 145.5f));
        const float du = c.u - k.boughs[n].u;
        const float dv = c.v - k.boughs[n].v;
        if (c.leavesNear[n]) {
            const float half = std::sqrt(std::max(361.0f - du * du - dv * dv, 0.0f)) / 1.4f;
            add(143.0f - half, 143.0f + half);
        }
    }
    if (c.canopyNear) {
        const float half = std::sqrt(std::max(1600.0f - c.u * c.u - c.v * c.v, 0.0f)) / 1.6f;
        add(std::max(136.0f - half, 120.0f), 136.0f + half);
    }
    return reach;
}

// Roble height Yi of the column is open air round the trunk, whatever the block was: clear of
// the trunk's bark and door (2 beyond its radius), over the buttress roots, away from the
// branch, over the ground, outside the crown's reach. The hives and the plug shaft are left to
// the parts.
bool OpenAirAt(const RobleCarve& k, const RobleColumn& c, const CrownReach& crown, std::int32_t Yi)
{
    const std::int32_t y = Yi + k.baseY - 27;
    const float Y = static_cast<float>(Yi) + 0.5f;
    if (Yi < (c.root ? 40 : 28) || Yi > kTreeTop || (c.branchNear && Y > 70.0f && Y < 106.0f))
        return false;
    if (Y > 105.0f && Y >= crown.low && Y <= crown.high)
        return false;
    return c.d >= k.Radius(Yi) + 2.0f && y > c.NT && (y <= c.th || c.d < kClearRadius);
}

// The column's spans less its open air: the run round the top of the trunk's open heights and
// the run under the top of the tree's heights, each walked and tested height by height, are
// emptied at once and the parts asked only for the rest. Dense columns spend many heights there.
SpanList ClearOpenAir(const RobleCarve& k, const RobleColumn& c, const ColumnSectionPointers& sections, std::int32_t x,
                      std::int32_t z, const SpanList& spans, std::int32_t yMin, std::int32_t yMax)
{
    if (c.d >= kTreeRadius || c.anyHiveNear || (c.fu == kShaftU && c.fv == 0))
        return spans;
    SpanList rest = spans;
    const CrownReach crown = FindCrownReach(k, c);
    const auto open = [&](std::int32_t Yi) { return OpenAirAt(k, c, crown, Yi); };
    const auto clear = [&](std::int32_t low, std::int32_t high) {
        if (low > high)
            return;
        const std::int32_t bottom = low + k.baseY - 27;
        const std::int32_t top = high + k.baseY - 27;
        rest = SpansWithout(rest, bottom, top);
        ClearColumnRun(sections, x, z, std::max(bottom, yMin), std::min(top, yMax - 1));
    };
    const std::int32_t middle = c.branchNear ? 69 : 104;
    std::int32_t low = middle;
    std::int32_t high = middle - 1;
    if (open(middle)) {
        while (open(low - 1))
            --low;
        high = middle;
        while (open(high + 1))
            ++high;
        clear(low, high);
    }
    std::int32_t under = kTreeTop;
    while (under > high && open(under))
        --under;
    clear(under + 1, kTreeTop);
    return rest;
}

// The height below which some buttress root whose section covers the column gives bark; 0
// where none does.
void FindRoot(RobleColumn& c)
{
    if (!(c.d > 8.0f && c.d < 39.0f))
        return;
    for (const float degrees : kRootAngles) {
        const float angle = degrees * kPi / 180.0f;
        const float along = c.u * std::cos(angle) + c.v * std::sin(angle);
        const float across = std::fabs(c.v * std::cos(angle) - c.u * std::sin(angle));
        if (along > 8.0f && along < 38.0f && across < 2.8f * (1.0f - (along - 8.0f) / 34.0f) + 0.9f) {
            c.root = true;
            c.rootTop = std::max(c.rootTop, 0.34f * (38.0f - along) + 29.0f);
        }
    }
}

// Horizontal distance from (u, v) to the segment from the axis to (bu, bv).
float DistanceToSpoke(float u, float v, float bu, float bv)
{
    const float t = std::clamp((u * bu + v * bv) / (bu * bu + bv * bv), 0.0f, 1.0f);
    const float du = u - t * bu;
    const float dv = v - t * bv;
    return std::sqrt(du * du + dv * dv);
}

// The parts whose bounds reach the column, and the den's hashes of its cell.
void FindNearParts(const RobleCarve& k, RobleColumn& c)
{
    for (std::size_t n = 0; n < kHives.size(); ++n) {
        const float angle = kHives[n].angle;
        c.hiveAlong[n] = c.u * std::cos(angle) + c.v * std::sin(angle);
        c.hiveAcross[n] = c.v * std::cos(angle) - c.u * std::sin(angle);
        // The shell reaches 8.5 round the hive's centre, the tunnel runs from the axis to it.
        c.hiveNear[n] = c.hiveAlong[n] > 0.0f - 8.5f && c.hiveAlong[n] < kHives[n].centre + 8.5f &&
                        std::fabs(c.hiveAcross[n]) < 8.5f;
    }
    c.anyHiveNear = c.hiveNear[0] || c.hiveNear[1];
    // The relic's test adds a square to u² + v², so it can hold only where u² + v² is under 6.76.
    c.relicNear = c.u * c.u + c.v * c.v < 6.76f;
    c.branchNear = c.u > 0.0f && std::fabs(c.v) < 9.0f;
    for (std::size_t n = 0; n < k.boughs.size(); ++n) {
        const Vec& b = k.boughs[n];
        c.boughNear[n] = DistanceToSpoke(c.u, c.v, b.u, b.v) < 5.01f;
        // A point within 5 of the bough lies within 5 of it along the spoke too, so the bough's
        // stretch from t0 to t1 holds it, and within 5 of that stretch's heights; 1 to spare.
        const float along = (c.u * b.u + c.v * b.v) / (b.u * b.u + b.v * b.v);
        const float reach = 5.0f / std::sqrt(b.u * b.u + b.v * b.v);
        const float t0 = std::clamp(along - reach, 0.0f, 1.0f);
        const float t1 = std::clamp(along + reach, 0.0f, 1.0f);
        c.boughLow[n] = 110.0f + (b.Y - 110.0f) * t0 - 6.0f;
        c.boughHigh[n] = 110.0f + (b.Y - 110.0f) * t1 + 6.0f;
        c.leavesNear[n] = (c.u - b.u) * (c.u - b.u) + (c.v - b.v) * (c.v - b.v) < 361.0f;
    }
    c.canopyNear = c.d < 40.0f;
    // The den's shell reaches 1.08 times its size; the plug shaft's roots 5.6 from the axis.
    c.denNear = c.d < 40.0f && (c.q < 1.17f || c.d < 5.6f);
    c.larderNear = c.u > -60.0f && c.u < -24.0f && std::fabs(c.v) < 12.0f;
    c.keptClear = KeptClear(c);
    const auto cu = static_cast<std::int32_t>(std::floor(c.u / 4.0f));
    const auto cv = static_cast<std::int32_t>(std::floor((c.v + 1.5f) / 4.0f));
    c.hangingRoot = HashUnit(cu, 0, cv, 5) > 0.55f && std::fabs(c.u - 4.0f * static_cast<float>(cu) - 2.0f) < 0.88f &&
                    std::fabs(c.v + 1.5f - 4.0f * static_cast<float>(cv) - 2.0f) < 0.88f;
    if (c.hangingRoot) {
        // A strand hanging 4 to 18 blocks from the dome.
        const float length = 14.0f * SaltedHashUnit(cu, 0, cv, kRootLengthSalt) + 4.0f;
        c.rootBottom = 11.0f * std::sqrt(std::max(1.0f - c.q, 0.0f)) + 4.0f - length;
    }
    c.bone = SaltedHashUnit(c.fu, 0, c.fv, kBoneSalt) > 0.985f;
}

}  // namespace

void CarveRoble(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights)
{
    if (columnHeights == nullptr || ShapeFieldsOf<RobleFields>(plan) == nullptr ||
        !ClampCarveRange(plan, cx, cz, yMin, yMax))
        return;
    const ColossalPlan& frame = *plan.colossal;
    RobleCarve k;
    k.definition = frame.definition;
    k.theme = &frame.definition->blocks;
    k.mask = static_cast<std::uint32_t>(FindColossalStage(generator.colossalStages.get(), plan.siteKey));
    k.baseY = frame.baseY;
    k.keyRoom = plan.keyRoom >= 0;
    k.R78 = RobleTrunkRadius(78.0f);
    for (std::size_t n = 0; n < k.boughs.size(); ++n) {
        const float angle = (90.0f * static_cast<float>(n) + 45.0f) * kPi / 180.0f;
        k.boughs[n] = {34.0f * std::cos(angle), 140.0f, 34.0f * std::sin(angle)};
    }
    for (std::int32_t i = 0; i < kRadiusCount; ++i)
        k.radius[static_cast<std::size_t>(i)] = RobleTrunkRadius(static_cast<float>(i + kRadiusLow) + 0.5f);

    ForEachBlockColumnWithin(frame, cx, cz, kReach, [&](std::int32_t x, std::int32_t z, const LocalColumn& local) {
        RobleColumn c;
        c.u = local.u;
        c.v = local.v;
        c.d = local.r;
        c.a = std::atan2(c.v, c.u);
        c.phi = (c.a + kPi) / (2.0f * kPi);
        c.fu = static_cast<std::int32_t>(std::floor(c.u));
        c.fv = static_cast<std::int32_t>(std::floor(c.v));
        c.q = (c.u / 32.0f) * (c.u / 32.0f) + (c.v / 22.4f) * (c.v / 22.4f);
        c.th = columnHeights[z * kColumnEdge + x];
        const float t = std::clamp((c.d - kLevelRadius) / kBlendWidth, 0.0f, 1.0f);
        const float w = 1.0f - t * t * (3.0f - 2.0f * t);
        c.NT = static_cast<std::int32_t>(
            std::round(static_cast<float>(c.th) + w * static_cast<float>(frame.baseY - c.th)));
        const BlockId top = c.th >= yMin && c.th < yMax ? CarvedBlockAt(sections, x, c.th, z) : blocks::kGrass;
        c.TB = IsReplaceableForCarving(top) || IsOreOrGem(top) ? blocks::kGrass : top;
        FindRoot(c);
        FindNearParts(k, c);
        if (c.d < kTreeRadius) {
            for (std::size_t n = 0; n < c.boughNoise.size(); ++n)
                c.boughNoise[n] = ColumnNoise(c.u, c.v, 4.0f, 30u + static_cast<std::uint32_t>(n));
            c.canopy = ColumnNoise(c.u, c.v, 4.0f, 40u);
            c.canopyAlt = ColumnNoise(c.u, c.v, 3.0f, 41u);
        }

        SpanList spans;
        AddSpan(spans, std::min(c.th, c.NT) - 1, std::max(c.th, c.NT) + (c.d < kClearRadius ? 40 : 2));
        if (c.d < kTreeRadius)
            AddSpan(spans, frame.baseY - 41, frame.baseY + kTreeTop - 27);
        MergeSpans(spans);
        spans = ClearOpenAir(k, c, sections, x, z, spans, yMin, yMax);
        CarveSpans(sections, x, z, spans, yMin, yMax,
                   [&](std::int32_t y, BlockId was) { return RobleBlock(k, c, y, was); });
    });
    StampPlanProps(generator, plan, cx, cz, sections, yMin, yMax);
}
