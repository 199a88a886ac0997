#include "colossal/shapes/caldera.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/caldera_fields.h"
#include "colossal/shapes/shape_blocks.h"
#include "core/random.h"
#include "world/colossal_stages.h"

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.0f * kPi;
constexpr std::int32_t kColumnEdge = 32;
constexpr std::uint32_t kBothSeals = 3;
constexpr std::int32_t kGateV = 54;
constexpr std::int32_t kBarsV = 58;

struct Island {
    float u, v, top, radius;
};
constexpr std::array<Island, 9> kIslands = {{{-46, -2, 40, 9},
                                             {-20, 3, 62, 8},
                                             {14, -3, 80, 9},
                                             {40, 2, 98, 8},
                                             {22, -2, 118, 7},
                                             {-10, 3, 134, 8},
                                             {-38, -1, 150, 7},
                                             {-12, 2, 166, 7},
                                             {16, 0, 180, 9}}};

// Each island's spiral stair: its axis, set back from the island before it towards the new one,
// and the height it climbs from.
struct Stair {
    float u, v, base;
};

std::array<Stair, 9> MakeStairs()
{
    std::array<Stair, 9> stairs{};
    for (std::size_t k = 0; k < kIslands.size(); ++k) {
        const float pu = k == 0 ? -58.0f : kIslands[k - 1].u;
        const float pv = k == 0 ? 0.0f : kIslands[k - 1].v;
        const float base = k == 0 ? 20.0f : kIslands[k - 1].top;
        const float o = k == 0 ? 0.0f : kIslands[k - 1].radius - 3.0f;
        const float du = kIslands[k].u - pu;
        const float dv = kIslands[k].v - pv;
        const float scale = o / std::max(1.0f, std::sqrt(du * du + dv * dv));
        stairs[k] = {pu + du * scale, pv + dv * scale, base};
    }
    return stairs;
}

const std::array<Stair, 9>& Stairs()
{
    static const std::array<Stair, 9> stairs = MakeStairs();
    return stairs;
}

// The ten rocks hanging over the hall's pit.
struct Rock {
    float u, v, h, radius;
};

std::array<Rock, 10> MakeRocks()
{
    std::array<Rock, 10> rocks{};
    for (std::size_t k = 0; k < rocks.size(); ++k) {
        const float m = static_cast<float>(k % 3);
        const float theta = 2.1f * static_cast<float>(k);
        rocks[k] = {30.0f + 22.0f * std::cos(theta), 34.0f * std::sin(theta), 20.0f * m - 120.0f, 2.0f * m + 4.0f};
    }
    return rocks;
}

const std::array<Rock, 10>& Rocks()
{
    static const std::array<Rock, 10> rocks = MakeRocks();
    return rocks;
}

const CalderaFields* FieldsOf(const DungeonPlan& plan) { return ShapeFieldsOf<CalderaFields>(plan); }

float Hash01(std::int32_t x, std::int32_t y, std::int32_t z, std::uint32_t seed) { return HashUnit(x, y, z, seed); }

float DistanceToSegment(float pu, float pv, float au, float av, float bu, float bv)
{
    const float du = bu - au;
    const float dv = bv - av;
    const float length2 = du * du + dv * dv;
    const float t = length2 > 0.0f ? std::clamp(((pu - au) * du + (pv - av) * dv) / length2, 0.0f, 1.0f) : 0.0f;
    const float eu = pu - (au + t * du);
    const float ev = pv - (av + t * dv);
    return std::sqrt(eu * eu + ev * ev);
}

// A spiral's angle round its axis as a fraction of a turn, 0..1.
float TurnRound(float du, float dv) { return (std::atan2(dv, du) + kPi) / kTwoPi; }

// A door of the heart chamber at local cell (0, v) on the corridor floor; the corridor runs
// along v, so the door stands in the other wall from the one the shared helper picks.
void AddCalderaDoor(const ColossalPlan& frame, DungeonPlan& plan, std::int32_t v, std::int32_t room)
{
    AddColossalDoor(frame, plan, 0, v, -36, room);
    plan.doors.back().axis = static_cast<std::uint8_t>(1 - (frame.facing & 1));
}

// What stays the same up one block column.
struct CalderaColumn {
    float u = 0.0f;
    float v = 0.0f;
    float rho = 0.0f;
    std::int32_t iu = 0;
    std::int32_t iv = 0;
    std::int32_t wx = 0;
    std::int32_t wz = 0;
    bool heights = false;
    float H = -64.0f;
    float T = -64.0f;
    float t = 0.0f;
    float dV = 0.0f;
    float dH = 0.0f;
    float dC = 0.0f;
    float tubeTurn = 0.0f;   // f: the tube's angle round its axis as a fraction of a turn
    float shaftTurn = 0.0f;  // the heart shaft stair's
    float trenchFloor = 0.0f;
    float plainAbove = 39.0f;  // above it only the ground and the rift shape the column
    bool islandZone = false;
    std::array<std::uint8_t, 9> islands{};  // the islands whose body, stair or walkway reach the column
    std::int32_t islandCount = 0;
    std::array<float, 9> islandReach{};
    std::array<float, 9> stairReach{};
    std::array<float, 9> stairTurn{};
    std::array<float, 9> walkReach{};
    std::array<Rock, 10> rocks{};  // the rocks over the column, their horizontal reach squared below
    std::int32_t rockCount = 0;
    std::array<float, 10> rockReach2{};
    float rocksLow = 0.0f;  // every rock over the column lies within these heights
    float rocksHigh = 0.0f;
    float floorNoise = -1.0f;  // the hall floor's noise, once per column where it is read
    ColumnNoise q9;
    ColumnNoise rift;
    ColumnNoise riftEmber;
    ColumnNoise hallShell;
};

struct CalderaCarve {
    const WorldGenerator* generator = nullptr;
    const std::array<Stair, 9>* stairs = nullptr;
    const std::array<Rock, 10>* rocks = nullptr;
    const ColossalTheme* theme = nullptr;
    bool plugOpen = false;
    bool keyRoom = false;
    float trenchHeight = 0.0f;
};

void MeasureColumn(const CalderaCarve& k, CalderaColumn& col, const std::int32_t* columnHeights, std::int32_t index)
{
    const float u = col.u;
    const float v = col.v;
    col.iu = static_cast<std::int32_t>(std::floor(u));
    col.iv = static_cast<std::int32_t>(std::floor(v));
    col.dV = std::sqrt((u + 150.0f) * (u + 150.0f) + v * v);
    col.dH = std::sqrt((u + 84.0f) * (u + 84.0f) + v * v);
    col.dC = std::sqrt(u * u + (v - 84.0f) * (v - 84.0f));
    col.t = std::clamp((200.0f - col.rho) / 30.0f, 0.0f, 1.0f);
    if (columnHeights != nullptr) {
        col.heights = true;
        col.H = static_cast<float>(columnHeights[index] - 63);
        const float kk = std::clamp(1.0f - col.rho / 175.0f, 0.0f, 1.0f);
        const float s = std::clamp(col.rho / 60.0f, 0.3f, 1.0f);
        const float n = 14.0f * (ColossalNoise3D(u, 0.0f, v, 22.0f, 3) - 0.5f);
        const float rim = col.rho < 42.0f ? 1.4f * (42.0f - col.rho) : 0.0f;
        const float cone = 38.0f + 152.0f * std::pow(kk, 1.25f) + n * s - rim;
        col.T = std::max(col.H, col.H + (cone - col.H) * col.t);
    }
    if (col.dV < 46.0f) {
        const float theta = std::atan2(v, u + 150.0f);
        col.tubeTurn = (theta - kTwoPi * std::floor(theta / kTwoPi)) / kTwoPi;
    }
    if (col.dH < 4.0f)
        col.shaftTurn = TurnRound(u + 84.0f, v);
    col.trenchFloor = k.trenchHeight + (10.0f - k.trenchHeight) * std::clamp((u + 205.0f) / 96.0f, 0.0f, 1.0f);
    col.islandZone = std::fabs(v) < 16.0f && std::fabs(u) < 70.0f;
    if (col.islandZone) {
        const std::array<Stair, 9>& stairs = *k.stairs;
        for (std::size_t i = 0; i < kIslands.size(); ++i) {
            const Island& island = kIslands[i];
            const Stair& stair = stairs[i];
            col.islandReach[i] = std::sqrt((u - island.u) * (u - island.u) + (v - island.v) * (v - island.v));
            col.stairReach[i] = std::sqrt((u - stair.u) * (u - stair.u) + (v - stair.v) * (v - stair.v));
            if (col.stairReach[i] < 4.5f)
                col.stairTurn[i] = TurnRound(u - stair.u, v - stair.v);
            col.walkReach[i] = DistanceToSegment(u, v, stair.u, stair.v, island.u, island.v);
            if (col.islandReach[i] < island.radius || col.stairReach[i] < 4.5f || col.walkReach[i] < 1.6f)
                col.islands[static_cast<std::size_t>(col.islandCount++)] = static_cast<std::uint8_t>(i);
        }
    }
    // The hall tops out below 39, the approach below the trench's roof, the islands, stairs and
    // walkways at their tops, the obelisk at 189.
    if (u > -206.0f && u < -108.0f && std::fabs(v) < 4.0f)
        col.plainAbove = std::max(col.plainAbove, col.trenchFloor + 8.0f);
    for (std::int32_t n = 0; n < col.islandCount; ++n)
        col.plainAbove = std::max(col.plainAbove, kIslands[col.islands[static_cast<std::size_t>(n)]].top + 1.0f);
    if (std::sqrt((u - 16.0f) * (u - 16.0f) + v * v) < 2.5f)
        col.plainAbove = std::max(col.plainAbove, 190.0f);
    if (u > 6.0f && col.rho < 79.0f) {
        const std::array<Rock, 10>& rocks = *k.rocks;
        for (std::size_t i = 0; i < rocks.size(); ++i) {
            const float r2 = (u - rocks[i].u) * (u - rocks[i].u) + (v - rocks[i].v) * (v - rocks[i].v);
            if (r2 < rocks[i].radius * rocks[i].radius) {
                // A rock is flattened 1.4 times up and down: nothing of it lies a radius and
                // more from its centre's height.
                const float low = rocks[i].h - rocks[i].radius - 1.0f;
                const float high = rocks[i].h + rocks[i].radius + 1.0f;
                col.rocksLow = col.rockCount == 0 ? low : std::min(col.rocksLow, low);
                col.rocksHigh = col.rockCount == 0 ? high : std::max(col.rocksHigh, high);
                col.rocks[static_cast<std::size_t>(col.rockCount)] = rocks[i];
                col.rockReach2[static_cast<std::size_t>(col.rockCount++)] = r2;
            }
        }
    }
    if (col.rho < 70.0f && u < -6.0f)
        col.floorNoise = ColossalNoise3D(u, 0.0f, v, 6.0f, 41);
    col.q9 = ColumnNoise(u, v, 9.0f, 13);
    col.rift = ColumnNoise(u, v, 4.0f, 17);
    col.riftEmber = ColumnNoise(u, v, 4.0f, 19);
    col.hallShell = ColumnNoise(u, v, 4.0f, 21);
}

bool IsDeepColumn(const CalderaColumn& col)
{
    const float u = col.u;
    const float v = col.v;
    return col.rho < 79.0f || col.dV < 47.0f || (std::fabs(u) < 16.0f && v > 40.0f && v < 100.0f) ||
           (std::fabs(u + 84.0f) < 8.0f && std::fabs(v) < 8.0f) || (u > -82.0f && u < -40.0f && std::fabs(v) < 4.0f);
}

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

// Structure heights low..high, inclusive, as world heights.
struct RuleHeights {
    std::array<Span, 40> spans{};
    std::int32_t count = 0;
    void Add(float low, float high)
    {
        if (high < low || count >= static_cast<std::int32_t>(spans.size()))
            return;
        spans[static_cast<std::size_t>(count++)] = {static_cast<std::int32_t>(std::floor(low)) + 64,
                                                    static_cast<std::int32_t>(std::ceil(high)) + 64};
    }
};

// Every height where some rule can change this column's block, a little widened: the heights
// of the spans outside them keep what they hold, so they are not visited at all.
void CollectRuleHeights(const CalderaCarve& k, const CalderaColumn& col, RuleHeights& out)
{
    const float u = col.u;
    const float side = std::fabs(col.v);
    if (col.heights && col.t > 0.0f)
        out.Add(col.H - 2.0f, 200.0f);
    if (std::fabs(u) < 70.0f && side < 19.0f)
        out.Add(20.0f, 400.0f);
    for (std::int32_t n = 0; n < col.islandCount; ++n) {
        const std::size_t i = col.islands[static_cast<std::size_t>(n)];
        const Island& island = kIslands[i];
        out.Add(std::min((*k.stairs)[i].base, island.top - 1.82f * island.radius - 4.0f) - 1.0f, island.top + 1.0f);
    }
    if (std::sqrt((u - 16.0f) * (u - 16.0f) + col.v * col.v) < 2.5f)
        out.Add(180.0f, 190.0f);
    if (u > -206.0f && u < -108.0f && side < 4.0f)
        out.Add(col.trenchFloor - 2.0f, col.trenchFloor + 8.0f);
    if (std::fabs(u + 95.0f) < 16.0f && side < 16.0f)
        out.Add(8.0f, 28.0f);
    if (u > -120.0f && u < -66.0f && side < 4.0f)
        out.Add(1.0f, 22.0f);  // the vent and the two passages
    if (col.dV < 46.0f && std::fabs(col.dV - 34.0f) < 10.8f) {
        for (std::int32_t j = -1; j <= 7; ++j) {
            const float yp = 5.0f - 64.0f * (static_cast<float>(j) + col.tubeTurn);
            if (yp >= -331.0f)
                out.Add(std::max(yp - 12.0f, -331.0f), std::min(yp + 12.0f, 5.0f));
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
    if (std::fabs(u) < 16.0f && col.v > 40.0f && col.v < 100.0f)
        out.Add(-102.0f, -88.0f);
}

// The per-block noise q9, made when a rule first asks and shared by the rest.
struct BlockNoise {
    CalderaColumn* col;
    float c;
    float value = 0.0f;
    bool made = false;
    float Q9()
    {
        if (!made) {
            value = col->q9.At(c);
            made = true;
        }
        return value;
    }
};

BlockId GroundAndRift(const CalderaCarve& k, CalderaColumn& col, float c, bool inside, BlockNoise& q, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    const float side = std::fabs(col.v);
    if (std::fabs(col.u) < 70.0f && c > 20.0f && side < 10.0f && c <= col.T + 1.0f)
        return blocks::kAir;  // the rift's middle, whatever the ground below it held
    if (col.heights && col.t > 0.0f) {
        if (c > col.H - 1.0f && c <= col.T) {
            if (c > col.T - 3.0f)
                b = col.T < 70.0f ? blocks::kGrass : t.sand;
            else
                b = q.Q9() > 0.62f ? t.marbleDark : t.work;
        } else if (c > col.T && c <= 200.0f) {
            b = blocks::kAir;
        }
    }
    if (std::fabs(col.u) < 70.0f && c > 20.0f && side < 19.0f) {
        // w lies in 10..16: well inside it the noise cannot matter.
        const float w = side < 10.0f ? 16.0f : 13.0f + 6.0f * (q.Q9() - 0.5f);
        if (side < w && c <= col.T + 1.0f) {
            b = blocks::kAir;
        } else if (side >= w && side < w + 3.0f && inside && col.rift.Over(c, 0.6f)) {
            b = col.u < -50.0f && col.riftEmber.Over(c, 0.66f) ? t.ember : t.grav;
        }
    }
    return b;
}

BlockId IslandsBlock(const CalderaCarve& k, const CalderaColumn& col, std::int32_t y, std::int32_t h, float c,
                     BlockNoise& q, BlockId b)
{
    if (!col.islandZone || c <= 19.0f || c >= 200.0f)
        return b;
    const ColossalTheme& t = *k.theme;
    const std::array<Stair, 9>& stairs = *k.stairs;
    for (std::int32_t n = 0; n < col.islandCount; ++n) {
        const std::size_t i = col.islands[static_cast<std::size_t>(n)];
        const Island& island = kIslands[i];
        const float d = col.islandReach[i];
        if (d < island.radius && c <= island.top) {
            const float depth = 1.4f * (island.radius - d);
            if (c > island.top - depth * 1.3f && c > island.top - depth * (0.6f * q.Q9() + 0.7f)) {
                if (c > island.top - 1.5f)
                    b = t.work;
                else
                    b = ColossalNoise3D(col.u, c, col.v, 3.0f, 31 + static_cast<std::uint32_t>(i)) > 0.72f ? t.grav
                                                                                                            : t.roof;
            } else if (d < 0.8f * island.radius && c > island.top - depth - 3.0f && c <= island.top - depth &&
                       Hash01(col.wx, y, col.wz, 7 + static_cast<std::uint32_t>(i)) > 0.6f) {
                b = t.glyph;
            }
        }
        const float ds = col.stairReach[i];
        if (ds < 4.5f && c > stairs[i].base && c <= island.top) {
            if (ds < 1.5f)
                b = t.work;
            else if (Fraction((island.top - c) / 12.0f - col.stairTurn[i]) * 12.0f < 1.0f)
                b = t.path;
        }
        if (h == static_cast<std::int32_t>(island.top) - 1 && col.walkReach[i] < 1.6f)
            b = t.path;
    }
    if (c > 180.0f && c <= 189.0f && std::sqrt((col.u - 16.0f) * (col.u - 16.0f) + col.v * col.v) < 2.5f)
        b = t.grav;
    return b;
}

// The crack trench, the antechamber, the passages and the vent between them.
BlockId ApproachBlock(const CalderaCarve& k, const CalderaColumn& col, float c, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    const float u = col.u;
    const float side = std::fabs(col.v);
    if (u > -206.0f && u < -108.0f && side < 4.0f) {
        const float floor = col.trenchFloor;
        if (c > floor && c <= floor + 7.0f)
            b = blocks::kAir;
        else if (c > floor - 1.0f && c <= floor)
            b = t.path;
    }
    const float fromHall = std::fabs(u + 95.0f);
    if (fromHall < 16.0f && side < 16.0f && c > 8.0f && c <= 28.0f) {
        const bool square = fromHall < 14.0f && side < 14.0f;
        if (square && c > 10.0f && c <= 26.0f)
            b = blocks::kAir;
        else if (square && c > 9.0f && c <= 10.0f)
            b = t.path;
        else if (!IsReplaceableForCarving(b))
            b = t.marbleDark;  // the shell leaves open cells open
    }
    if (u > -95.0f && u < -66.0f && side < 3.0f && c > 10.0f && c <= 22.0f)
        b = u > -76.0f && c <= u + 86.0f ? t.path : blocks::kAir;
    if (std::fabs(u + 116.0f) < 4.0f && side < 4.0f && c > 1.0f && c <= 12.0f)
        b = blocks::kAir;
    if (u > -120.0f && u < -95.0f && side < 3.0f && c > 10.0f && c <= 16.0f)
        b = blocks::kAir;
    return b;
}

// The helical lava tube and the magma chamber at its foot.
BlockId DepthsBlock(const CalderaCarve& k, const CalderaColumn& col, std::int32_t y, float c, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    const float dV = col.dV;
    if (dV < 46.0f && c < 5.0f && c > -330.0f) {  // the tube band (-342, 7) narrowed to where it carves
        const float j = std::round((5.0f - c) / 64.0f - col.tubeTurn);
        const float yp = 5.0f - 64.0f * (j + col.tubeTurn);
        if (yp >= -331.0f) {
            const float d2 = std::sqrt((c - yp) * (c - yp) + (dV - 34.0f) * (dV - 34.0f));
            if (d2 < 9.0f) {
                if (c - yp >= -4.95f)
                    b = blocks::kAir;
                else
                    b = dV - 34.0f < 1.0f ? t.path : t.ember;  // a walkway inside, lava outside
            } else if (d2 < 10.8f && !IsReplaceableForCarving(b)) {
                b = t.trim;
            }
        }
    }
    if (dV < 33.0f && c > -362.0f && c < -290.0f) {
        const float e = std::sqrt((1.3f * (c + 325.0f)) * (1.3f * (c + 325.0f)) + dV * dV);
        if (e < 30.0f) {
            b = c > -335.0f ? blocks::kAir : t.ember;
            if (c > -340.0f && c <= -335.0f &&
                (dV >= 20.0f || (std::fabs(col.v) < 2.0f && col.u > -150.0f)))
                b = t.work;  // the ring and the causeway to the island
            if (dV < 8.0f && c > -339.0f && c <= -335.0f)
                b = t.verdin;
            if (dV < 2.5f && c > -335.0f && c <= -323.0f)
                b = t.sun;
        } else if (e < 32.0f && IsReplaceableForCarving(b)) {
            b = DeepRockBlock(*k.generator, col.wx, y, col.wz);
        }
    }
    return b;
}

// The heart shaft down from the passage, and the tunnel from its foot to the hall with the plug.
BlockId ShaftBlock(const CalderaCarve& k, const CalderaColumn& col, std::int32_t h, float c, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    if (col.dH < 5.5f && c > -100.0f && c <= 10.0f) {
        if (col.dH < 4.0f) {
            if (col.dH < 1.5f)
                b = t.marbleDark;
            else
                b = Fraction((10.0f - c) / 14.0f - col.shaftTurn) * 14.0f < 1.0f ? t.path : blocks::kAir;
        } else if (IsReplaceableForCarving(b)) {
            b = t.marbleDark;
        }
    }
    if (col.iu >= -81 && col.iu <= -41 && col.iv >= -2 && col.iv <= 2 && h >= -101 && h <= -96) {
        if (col.iv >= -1 && col.iv <= 1 && h >= -100 && h <= -97)
            b = col.iu >= -66 && col.iu <= -64 && !k.plugOpen ? t.verdin : blocks::kAir;
        else if (h < -100 || col.u <= -48.0f)
            b = t.marbleDark;
    }
    return b;
}

// The ten rocks hanging over the hall's pit.
BlockId RocksBlock(const CalderaCarve& k, const CalderaColumn& col, float c, BlockNoise& q, BlockId b)
{
    if (col.rockCount == 0 || c < col.rocksLow || c > col.rocksHigh)
        return b;
    for (std::int32_t n = 0; n < col.rockCount; ++n) {
        const Rock& rock = col.rocks[static_cast<std::size_t>(n)];
        const float dy = 1.4f * (c - rock.h);
        if (std::sqrt(col.rockReach2[static_cast<std::size_t>(n)] + dy * dy) < rock.radius)
            b = q.Q9() > 0.6f ? k.theme->grav : k.theme->roof;
    }
    return b;
}

BlockId HallBlock(const CalderaCarve& k, CalderaColumn& col, std::int32_t h, float c, float dS, BlockNoise& q,
                  BlockId b)
{
    if (col.rho >= 79.0f || c <= -174.0f || c >= 39.0f)
        return b;
    const ColossalTheme& t = *k.theme;
    const float u = col.u;
    if (dS < 75.0f && c > -100.0f)
        b = blocks::kAir;
    else if (dS < 78.0f && c > -104.0f && !IsReplaceableForCarving(b) && col.hallShell.Over(c, 0.72f))
        b = u >= 0.0f ? t.grav : t.ember;
    if (col.floorNoise >= 0.0f && c > -104.0f && c <= -100.0f)
        b = col.floorNoise > 0.68f ? t.work : t.ember;
    if (col.rho < 66.0f && u > 6.0f && c > -173.0f && c <= -100.0f) {
        if (c > -170.0f)
            b = blocks::kAir;
        else if (c > -171.0f)
            b = Hash01(col.iu, 0, col.iv, 9) > 0.8f ? t.glyph : t.roof;
        else
            b = t.roof;
    }
    if (std::fabs(u) <= 6.0f && col.rho < 70.0f && c > -140.0f && c <= -100.0f)
        b = h == -101 ? t.path : t.marbleDark;
    if (u > -48.0f && u < -6.0f && std::fabs(col.v) < 2.0f && h == -101)
        b = t.path;
    return RocksBlock(k, col, c, q, b);
}

// The gated corridor from the hall and the heart chamber, the final chamber, at its end.
BlockId HeartBlock(const CalderaCarve& k, const CalderaColumn& col, std::int32_t h, float dS, BlockId b)
{
    if (std::fabs(col.u) >= 16.0f || col.v <= 40.0f || col.v >= 100.0f || h < -102 || h > -88)
        return b;
    const ColossalTheme& t = *k.theme;
    const std::int32_t iu = col.iu;
    const std::int32_t iv = col.iv;
    const bool along = iv >= 44 && iv <= 72;
    const bool bore = along && iu >= -1 && iu <= 1 && h >= -100 && h <= -97;
    const bool shell = along && iu >= -2 && iu <= 2 && h >= -101 && h <= -96;
    const bool chamber = col.dC < 12.0f && h >= -100 && h <= -89;
    if (shell && !bore && dS >= 75.0f) {
        b = t.work;
    } else if (col.dC < 14.0f && !chamber && h >= -101) {
        b = t.work;
    } else if (chamber) {
        b = blocks::kAir;
        if (col.dC < 1.5f && h < -97)
            b = t.relic;
        if (h == -100 && iv == 92 && (iu == -2 || iu == 0 || iu == 2))
            b = blocks::kChest;
    }
    if (bore)
        b = GateCorridorBlock(iv, kGateV, kBarsV, k.keyRoom);
    return b;
}

// The heights of `spans` that `rules` also holds, within yMin..yMax - 1, bottom up within each
// rule span, carved run by run as CarveSpans carves (a section looked up once per 32 heights).
template <typename Rule>
void CarveRuleHeights(const ColumnSections& sections, std::int32_t x, std::int32_t z, const SpanList& spans,
                      const RuleHeights& rules, std::int32_t yMin, std::int32_t yMax, Rule&& rule)
{
    for (std::int32_t n = 0; n < spans.count; ++n) {
        const Span span = spans.spans[static_cast<std::size_t>(n)];
        const std::int32_t low = std::max(span.start, yMin);
        const std::int32_t high = std::min(span.end, yMax - 1);
        std::int32_t from = low;
        while (from <= high) {
            // The lowest rule height at or above `from`, and where its run of rule heights ends.
            std::int32_t next = high + 1;
            std::int32_t runEnd = high;
            for (std::int32_t r = 0; r < rules.count; ++r) {
                const Span& held = rules.spans[static_cast<std::size_t>(r)];
                if (held.end < from || held.start > high)
                    continue;
                const std::int32_t start = std::max(held.start, from);
                if (start < next) {
                    next = start;
                    runEnd = std::min(held.end, high);
                } else if (start == next) {
                    runEnd = std::max(runEnd, std::min(held.end, high));
                }
            }
            if (next > high)
                break;
            SpanList run;
            AddSpan(run, next, runEnd);
            CarveSpans(sections, x, z, run, yMin, yMax, rule);
            from = runEnd + 1;
        }
    }
}

BlockId CalderaBlock(const CalderaCarve& k, CalderaColumn& col, std::int32_t y, BlockId was)
{
    const std::int32_t h = y - 64;
    const float c = static_cast<float>(h) + 0.5f;
    const bool inside = !col.heights || c <= col.T;
    BlockNoise q{&col, c};
    if (c > col.plainAbove)
        return GroundAndRift(k, col, c, inside, q, was);
    if (col.rho < 79.0f && c > -100.0f && c < 39.0f) {
        // Inside the hall's sphere every rule before the hall gives way to its air; only the
        // rocks over the pit and the heart chamber's corridor come after it.
        const float dS = std::sqrt((c + 40.0f) * (c + 40.0f) + col.rho * col.rho);
        if (dS < 75.0f)
            return HeartBlock(k, col, h, dS, RocksBlock(k, col, c, q, blocks::kAir));
    }
    BlockId b = GroundAndRift(k, col, c, inside, q, was);
    b = IslandsBlock(k, col, y, h, c, q, b);
    b = ApproachBlock(k, col, c, b);
    if (c < 7.0f)
        b = DepthsBlock(k, col, y, c, b);
    b = ShaftBlock(k, col, h, c, b);
    if (col.rho >= 79.0f && (std::fabs(col.u) >= 16.0f || col.v <= 40.0f))
        return b;  // beyond the hall and the heart chamber alike
    const float dS = std::sqrt((c + 40.0f) * (c + 40.0f) + col.rho * col.rho);
    b = HallBlock(k, col, h, c, dS, q, b);
    return HeartBlock(k, col, h, dS, b);
}

// The world height the cone clears the sky up to (structure height 200).
constexpr std::int32_t kConeClearTopY = 263;

// Where a column with surface heights holds nothing but air: from `fromY` up, past the
// heights the islands, stairs and obelisk reach and over the cone's ground and the rift's
// lips, the cone (`cleared`) leaves air up to kConeClearTopY and nothing changes above; a
// column beyond the cone changes nothing there at all.
struct SkyLine {
    std::int32_t fromY = kCarveTopY;
    bool cleared = false;
};

SkyLine SkyLineOf(const CalderaColumn& col)
{
    if (!col.heights)
        return {};  // without surface heights the rift's stone reaches any height
    // In the rift's middle the ground up to the cone's top is air as well, so there the line
    // lies just over the islands; elsewhere over the cone's ground too. The lowest such height,
    // found with the very comparisons the rules make.
    const bool riftMiddle = std::fabs(col.u) < 70.0f && std::fabs(col.v) < 10.0f && col.t > 0.0f;
    const auto over = [&col, riftMiddle](std::int32_t h) {
        const float c = static_cast<float>(h) + 0.5f;
        return c > col.plainAbove && (riftMiddle ? c > 20.0f : c > col.T + 1.0f);
    };
    auto h = static_cast<std::int32_t>(std::floor(riftMiddle ? col.plainAbove : std::max(col.plainAbove, col.T + 1.0f))) - 2;
    while (!over(h))
        ++h;
    return {std::min(h + 64, kCarveTopY), col.t > 0.0f};
}

// The world heights fromY..toY of a column where it crosses the hall's sphere and nothing but
// the sphere's air lands: the column misses the heart chamber's corridor, and the heights of
// the rocks over it are left to the rules. Empty (fromY > toY) elsewhere.
struct HallAir {
    std::int32_t fromY = 1;
    std::int32_t toY = 0;

    bool Holds(const CalderaColumn& col, std::int32_t y) const
    {
        if (y < fromY || y > toY)
            return false;
        const float c = static_cast<float>(y - 64) + 0.5f;
        return col.rockCount == 0 || c < col.rocksLow || c > col.rocksHigh;
    }
};

HallAir HallAirOf(const CalderaColumn& col)
{
    if (col.rho >= 79.0f || (std::fabs(col.u) < 16.0f && col.v > 40.0f && col.v < 100.0f))
        return {};
    // The heights CalderaBlock finds inside the sphere, with its own comparisons; they form one
    // run round the centre's height -40.
    const auto inSphere = [&col](std::int32_t h) {
        const float c = static_cast<float>(h) + 0.5f;
        return c > -100.0f && c < 39.0f && std::sqrt((c + 40.0f) * (c + 40.0f) + col.rho * col.rho) < 75.0f;
    };
    if (!inSphere(-41))
        return {};
    const float half = std::sqrt(std::max(0.0f, 75.0f * 75.0f - col.rho * col.rho));
    auto low = static_cast<std::int32_t>(std::floor(-40.0f - half)) - 2;
    while (!inSphere(low))
        ++low;
    auto high = static_cast<std::int32_t>(std::ceil(-40.0f + half)) + 2;
    while (!inSphere(high))
        --high;
    return {low + 64, high + 64};
}

}  // namespace

std::shared_ptr<const DungeonPlan> PlanCaldera(WorldGenerator& generator, const ColossalDefinition& definition,
                                               std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                               std::int32_t siteZ, std::uint32_t rollState)
{
    const ColossalPlanDraft draft = BeginColossalPlan(definition, regionX, regionZ, siteX, siteZ,
                                                      ColossalFacing(definition.priority, regionX, regionZ, rollState));
    ColossalPlan& frame = *draft.colossal;
    DungeonPlan& plan = *draft.plan;
    frame.baseY = generator.SampleColumn(siteX, siteZ).height;
    for (std::int32_t i = 0; i < kColumnSlotCount; ++i) {
        const std::int32_t o = -512 + 32 * i;
        if (o + 32 > -362 && o < 40)
            frame.sectionReach[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(o + 32 < -180 ? 200 : 110);
    }

    const ColumnCell mouth = frame.LocalToWorld(-210, 6);
    plan.entranceX = mouth.x;
    plan.entranceZ = mouth.z + 3;
    plan.entranceY = generator.SampleColumn(plan.entranceX, plan.entranceZ - 3).height;
    CalderaFields& fields = frame.shapeFields.emplace<CalderaFields>();
    fields.entranceY = plan.entranceY;
    const ColumnCell trench = frame.LocalToWorld(-205, 0);
    fields.trenchHeight = static_cast<float>(generator.SampleColumn(trench.x, trench.z).height - 63);

    SetColossalFootprint(plan, definition, siteX, siteZ);
    plan.minY = -298;
    plan.maxY = 264;

    AddColossalRoom(frame, plan, kRoomOrdinary, 6, -10, 27, 11, 180, 195);
    plan.keyRoom = AddColossalRoom(frame, plan, kRoomOrdinary, -180, -30, -119, 31, -335, -315);
    AddColossalRoom(frame, plan, kRoomEntrance, -109, -14, -81, 14, 10, 26);
    AddColossalRoom(frame, plan, kRoomOrdinary, 15, -9, 30, 6, 118, 128);
    AddColossalRoom(frame, plan, kRoomBoss, -75, -75, 76, 76, -100, -40);
    const std::int32_t heart = AddColossalRoom(frame, plan, kRoomTreasure, -12, 72, 13, 97, -100, -88);

    AddCalderaDoor(frame, plan, kGateV, heart);
    AddCalderaDoor(frame, plan, kBarsV, heart);
    plan.bossDoors.push_back(0);

    AddColossalMenhir(frame, plan, -210, 6, plan.entranceY + 1);
    AddColossalMenhir(frame, plan, -87, 8, 74);
    AddColossalMenhir(frame, plan, 22, -2, 182);
    AddColossalMenhir(frame, plan, -125, 4, -271);
    AddColossalMenhir(frame, plan, 0, 30, -36);

    plan.isColossal = 1;
    plan.vaultBox = VaultBoxOfCells(frame, -14, 42, 14, 98, -39, -22);
    return draft.plan;
}

void CarveCaldera(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                  const ColumnSections& sections, std::int32_t yMin, std::int32_t yMax,
                  const std::int32_t* columnHeights)
{
    const CalderaFields* fields = FieldsOf(plan);
    if (fields == nullptr || !ClampCarveRange(plan, cx, cz, yMin, yMax))
        return;
    const ColossalPlan& frame = *plan.colossal;
    CalderaCarve k;
    k.generator = &generator;
    k.stairs = &Stairs();
    k.rocks = &Rocks();
    k.theme = &frame.definition->blocks;
    const auto mask = static_cast<std::uint32_t>(FindColossalStage(generator.colossalStages.get(), plan.siteKey));
    k.plugOpen = (mask & kBothSeals) == kBothSeals;
    k.keyRoom = plan.keyRoom >= 0;
    k.trenchHeight = fields->trenchHeight;
    const float edge = static_cast<float>(frame.definition->footprintRadius - 2);

    const std::int32_t x0 = kColumnEdge * cx;
    const std::int32_t z0 = kColumnEdge * cz;
    for (std::int32_t z = 0; z < kColumnEdge; ++z) {
        for (std::int32_t x = 0; x < kColumnEdge; ++x) {
            const LocalColumn local = LocalColumnAt(frame, x0 + x, z0 + z);
            if (local.r > edge)
                continue;
            CalderaColumn col;
            col.u = local.u;
            col.v = local.v;
            col.rho = local.r;
            col.wx = x0 + x;
            col.wz = z0 + z;
            // Outside the deep columns only the ground band is visited: a column no span of
            // this call reaches is measured no further.
            if (columnHeights == nullptr) {
                col.dV = std::sqrt((col.u + 150.0f) * (col.u + 150.0f) + col.v * col.v);
                SpanList reach;
                AddSpan(reach, -1, 1);
                if (IsDeepColumn(col))
                    AddSpan(reach, -299, 105);
                if (!SpansReach(reach, yMin, yMax))
                    continue;
            }
            MeasureColumn(k, col, columnHeights, z * kColumnEdge + x);
            SpanList spans;
            CollectSpans(col, spans);
            RuleHeights rules;
            CollectRuleHeights(k, col, rules);
            // Over the sky line only the cone's clearing acts: air up to its top, nothing above.
            const SkyLine sky = SkyLineOf(col);
            const std::int32_t top = sky.cleared ? std::min(yMax, kConeClearTopY + 1) : std::min(yMax, sky.fromY);
            const HallAir hall = HallAirOf(col);
            CarveRuleHeights(sections, x, z, spans, rules, yMin, top, [&](std::int32_t y, BlockId was) {
                if (y >= sky.fromY || hall.Holds(col, y))
                    return blocks::kAir;
                return CalderaBlock(k, col, y, was);
            });
        }
    }
    StampPlanProps(generator, plan, cx, cz, sections, yMin, yMax);
}

const char* CalderaRoomName(const DungeonPlan& plan, float x, float y, float z)
{
    if (FieldsOf(plan) == nullptr)
        return "";
    const LocalPoint p = plan.colossal->WorldToLocal(x, z);
    const float u = p.u;
    const float v = p.v;
    const float h = y - 64.0f;
    const float rho = std::sqrt(u * u + v * v);
    const float dV = std::sqrt((u + 150.0f) * (u + 150.0f) + v * v);
    if (v > 44.0f && std::fabs(u) < 16.0f && h > -103.0f && h < -86.0f)
        return "La Cámara del Corazón";
    if (dV < 32.0f && h < -290.0f)
        return "La Cámara de Magma";
    if (dV < 45.0f && h < 5.0f)
        return "Los Tubos de Lava";
    if (std::sqrt((h + 40.0f) * (h + 40.0f) + rho * rho) < 75.0f && h > -172.0f)
        return "El Corazón Partido";
    if (std::fabs(u + 95.0f) < 16.0f && std::fabs(v) < 16.0f && h < 28.0f)
        return "La Antesala";
    if (std::fabs(u) < 70.0f && std::fabs(v) < 18.0f)
        return h > 26.0f ? "Las Islas del Vacío" : "La Grieta";
    return "El volcán";
}

void CalderaSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    out = {};
    if (FieldsOf(plan) == nullptr)
        return;
    SectionSlotsOfHeights({{{8.0f, 30.0f}, {20.0f, 195.0f}, {-172.0f, 35.0f}, {-362.0f, -290.0f}}}, out);
}
