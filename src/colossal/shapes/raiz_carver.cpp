// The raiz carver: per block column a handful of height spans, per block the rules from the
// mountain body down to the cavern, the annex and the approach, first to last.
#include <algorithm>
#include <array>
#include <cmath>

#include "colossal/colossal_plan.h"
#include "colossal/shapes/raiz.h"
#include "colossal/shapes/column_runs.h"
#include "colossal/shapes/shape_blocks.h"
#include "core/vector_math.h"
#include "world/world_coords.h"

namespace {

constexpr std::int32_t kLowestCarveY = -445;
constexpr std::int32_t kHighestCarveY = kMaxBlockY;

float Frac(float x) { return x - std::floor(x); }

std::uint32_t MoundBlockHash(std::int32_t x, std::int32_t y, std::int32_t z)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^ static_cast<std::uint32_t>(y) * 0xD8163841u ^
                      static_cast<std::uint32_t>(z) * 0xCB1AB31Fu ^ 0xA7A4F365u;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    return h ^ (h >> 15);
}

// The deep-rock band of a block DeepRockBlock gave: -1 for the stone above world y 0.
std::int32_t DeepBand(BlockId rock)
{
    switch (rock) {
    case blocks::kSlate: return 0;
    case blocks::kCalcite: return 1;
    case blocks::kBasalt: return 2;
    case blocks::kVoidStone: return 3;
    default: return -1;
    }
}

// What every block of one call shares: the geometry and the tables made once per call.
struct RaizCarve {
    const WorldGenerator* generator = nullptr;
    const DungeonPlan* plan = nullptr;
    const ColossalDefinition* def = nullptr;
    const RaizFields* fields = nullptr;
    RaizGeometry g;
    float K = 0, F0 = 0, F1 = 0, F2 = 0, Hh = 0, R = 0, St = 0, Sb = 0, P = 0;
    float Cc = 0, Ry = 0, Rx = 0, Cf = 0, Cp = 0;
    std::int32_t CfBlock = 0;
    std::size_t fingerCount = 0;
    std::array<float, 8> fingerCos{}, fingerSin{}, fingerTop{};
    std::int32_t columnCount = 0;
    std::array<float, 16> columnX{}, columnZ{};
    float phaseCos = 0, phaseSin = 0;
    std::size_t platformCount = 0;
    // Per world height (index y + 448), made once per call: the ramp's radius at the block
    // centre, the columns' waisted width and the height term of the
    // cavern's super-ellipsoid.
    std::array<float, kCarveTopY - kCarveLowestY> rampRadius{};
    std::array<float, kCarveTopY - kCarveLowestY> columnWidth{};
    std::array<float, kCarveTopY - kCarveLowestY> heightTerm{};
    // Bit i: platform i reaches that height (y - 3 < c <= y + 56).
    std::array<std::uint16_t, kCarveTopY - kCarveLowestY> platformsAt{};
    // RaizRule bits of the rules whose height range holds the block centre.
    std::array<std::uint16_t, kCarveTopY - kCarveLowestY> rulesAt{};
    // The rules that may still change a block the open shaft or a hall has emptied, plus
    // kOutsideShaftHeight / kOutsideHallAir where neither empties that height for sure.
    std::array<std::uint16_t, kCarveTopY - kCarveLowestY> airAt{};
    // The highest world height up to which airAt keeps the value it has here.
    std::array<std::int32_t, kCarveTopY - kCarveLowestY> airRunTop{};
    // The highest world height up to which rulesAt keeps the value it has here.
    std::array<std::int32_t, kCarveTopY - kCarveLowestY> rulesRunTop{};
};

// The rules a block may need: a rule runs only where both the height and the block column
// allow it, so the long runs of open shaft and cavern skip the rest.
enum RaizRule : std::uint16_t {
    kRuleFinger = 1u << 0,
    kRuleHall = 1u << 1,
    kRuleShaftWall = 1u << 2,
    kRulePlatform = 1u << 3,
    kRuleCavern = 1u << 4,
    kRuleWalkway = 1u << 5,
    kRuleAnnex = 1u << 6,
    kPoolOrRim = 1u << 12,       // the pool's water or the shaft rim's trim may follow
    kPlatformChains = 1u << 13,  // only a platform's chains may stand at that height
    kOutsideHallAir = 1u << 14,
    kOutsideShaftHeight = 1u << 15,
};
constexpr std::uint16_t kRulesAfterShaft = kRuleShaftWall | kRulePlatform | kRuleCavern | kRuleWalkway | kRuleAnnex;

std::size_t HeightIndex(std::int32_t y) { return static_cast<std::size_t>(y - kCarveLowestY); }

// One block column's values.
struct RaizColumn {
    std::int32_t wx = 0, wz = 0;
    float u = 0, v = 0, r = 0, theta = 0, m = 0, t = 0;
    float radial = 0;  // (r / Rx)^4, the horizontal term of the cavern's shape
    std::uint16_t nearColumns = 0;  // bit j: cavern column j may hold this block column (widest 6)
    std::uint8_t nearFingers = 0;   // bit i: crown finger i may hold it (|across| under its widest 7.5)
    float moundTop = 0;             // the mound's top here, when r < 10.5
    std::int32_t pillar = -1;       // the hall pillar holding this block column, -1 none
    bool pillarShell = false;       // on that pillar's outer shell
    std::array<float, 2> stairDistance{};
    std::array<float, 2> stairTurn{};  // the angle round each stair's newel, in turns 0..1
    bool walkway = false;           // on the walkway from the shaft to the cavern
    float walkwayY = 0;
    std::uint16_t rules = 0;  // RaizRule bits of the rules whose columns hold this one
    std::int32_t iu = 0, iv = 0;
    bool hasSurface = false;
    std::int32_t T = 0, G = 0;
    bool hallZone = false, padZone = false, roadZone = false, annexZone = false;
    std::int32_t ry = 0;
    // The world heights that may lie inside the cavern's shell (none when from > to), and the
    // lowest height of the hollow cone over the shaft (up to G): each test is then bounded.
    std::int32_t cavernFrom = 1, cavernTo = 0;
    std::int32_t coneFrom = 1;
    // The glyph and wall-moss noise up this block column, its lattice corners hashed once per cell.
    mutable ColumnNoise glyphNoise, wallNoise;
};

// The cell at world height y lies inside the cavern.
bool Inside(const RaizCarve& k, const RaizColumn& col, std::int32_t y)
{
    if (y < col.cavernFrom || y > col.cavernTo)
        return false;
    const float c = static_cast<float>(y - 64) + 0.5f;
    return c > k.Cf && col.radial + k.heightTerm[HeightIndex(y)] < 1.0f;
}

void FingerRule(const RaizCarve& k, const RaizColumn& col, float c, BlockId& B)
{
    if (!(c > 150.0f && c < k.K && col.r > 16.0f && col.r < 66.0f))
        return;
    for (std::size_t i = 0; i < k.fingerCount; ++i) {
        const float top = k.fingerTop[i];
        if ((col.nearFingers >> i & 1u) == 0 || c >= top)
            continue;
        const float s = std::clamp((c - 170.0f) / (top - 170.0f), 0.0f, 1.0f);
        const float over = std::max(c - 212.0f, 0.0f);
        const float reach = 34.0f + 0.3f * (c - 170.0f) - 0.025f * over * over;
        const float along = col.u * k.fingerCos[i] + col.v * k.fingerSin[i];
        const float across = col.v * k.fingerCos[i] - col.u * k.fingerSin[i];
        const float thick = 7.5f - 4.0f * s;
        if ((along - reach) * (along - reach) + across * across >= thick * thick)
            continue;
        B = k.def->blocks.work;
        const float band = c - 170.0f;
        if (band - 20.0f * std::floor(band / 20.0f) < 2.0f)
            B = k.def->blocks.trim;
        if (col.glyphNoise.Over(c, 0.72f))
            B = k.def->blocks.glyph;
        return;
    }
}

constexpr std::array<std::array<float, 2>, 8> kPillars = {
    {{28, 28}, {28, -28}, {-28, 28}, {-28, -28}, {28, 0}, {-28, 0}, {0, 28}, {0, -28}}};
constexpr std::size_t kCornerPillars = 4;  // the lowest hall keeps only these
constexpr std::array<std::array<float, 2>, 2> kStairs = {{{36, -36}, {-36, 36}}};

void HallRule(const RaizCarve& k, const RaizColumn& col, float c, BlockId& B)
{
    if (!col.hallZone || !(c > k.F2 - 3.0f && c <= k.F0 + k.Hh + 3.0f))
        return;
    const std::array<float, 3> floors = {k.F0, k.F1, k.F2};
    const bool inPlan = col.m < 46.0f && col.r < 58.0f;
    for (int h = 0; h < 3; ++h) {
        const float Fk = floors[static_cast<std::size_t>(h)];
        if (!(inPlan && c > Fk && c <= Fk + k.Hh))
            continue;
        B = blocks::kAir;
        if (col.pillar >= 0 && (h != 2 || static_cast<std::size_t>(col.pillar) < kCornerPillars)) {
            B = c > Fk + k.Hh - 4.0f || c <= Fk + 3.0f ? k.def->blocks.trim : k.def->blocks.work;
            if (c > Fk + 16.0f && c <= Fk + 18.0f && col.pillarShell)
                B = k.def->blocks.glyph;
        }
        return;
    }
    for (std::size_t s = 0; s < kStairs.size(); ++s) {
        const float upper = floors[s];
        const float lower = floors[s + 1];
        if (!(col.stairDistance[s] < 6.0f && c > lower && c <= upper))
            continue;
        B = blocks::kAir;
        if (col.stairDistance[s] < 1.5f)
            B = k.def->blocks.work;
        else if (12.0f * Frac((upper - c) / 12.0f - col.stairTurn[s]) < 1.0f)
            B = k.def->blocks.path;
        return;
    }
    for (int h = 0; h < 3; ++h) {
        const float Fk = floors[static_cast<std::size_t>(h)];
        if (!(c > Fk - 3.0f && c <= Fk + k.Hh + 3.0f))
            continue;
        B = k.def->blocks.work;
        if (c > Fk - 1.0f && c <= Fk && inPlan &&
            (std::abs(col.r - 20.0f) < 1.2f || std::abs(col.r - 40.0f) < 1.2f))
            B = k.def->blocks.glyph;
        return;
    }
}

// The hall pillars and stairs a block column lies in, and whether it lies on the walkway.
void SetColumnPlaces(const RaizCarve& k, RaizColumn& col)
{
    for (std::size_t p = 0; p < kPillars.size(); ++p) {
        const float du = std::abs(col.u - kPillars[p][0]);
        const float dv = std::abs(col.v - kPillars[p][1]);
        if (du < 3.5f && dv < 3.5f) {
            col.pillar = static_cast<std::int32_t>(p);
            col.pillarShell = du > 2.0f || dv > 2.0f;
            break;
        }
    }
    for (std::size_t s = 0; s < kStairs.size(); ++s) {
        const float du = col.u - kStairs[s][0];
        const float dv = col.v - kStairs[s][1];
        col.stairDistance[s] = std::sqrt(du * du + dv * dv);
        col.stairTurn[s] = (std::atan2(dv, du) + kPi) / kTwoPi;
    }
    const float along = col.u * k.phaseCos + col.v * k.phaseSin;
    const float across = col.v * k.phaseCos - col.u * k.phaseSin;
    const float top = k.fields->caveTopRadius;
    col.walkway = along >= k.R - 6.0f && along <= top + 1.0f && std::abs(across) < 1.5f;
    const float s = std::clamp((along - (k.R - 3.0f)) / std::max(top - (k.R - 3.0f), 1.0f), 0.0f, 1.0f);
    col.walkwayY = k.Sb - 8.0f * s;
}

// The shaft's wall, falls, spiral path and its markers.
void ShaftWallRule(const RaizCarve& k, const RaizColumn& col, std::int32_t y, float c, BlockId& B)
{
    if (!(col.r >= k.R - 6.0f && col.r < k.R + 3.0f && c > k.Sb && c < k.St))
        return;
    const float q = k.P * Frac((k.St - c) / k.P - col.t);
    const bool headroom = q > k.P - 6.0f;
    if (col.r >= k.R) {
        const BlockId rock = DeepRockBlock(*k.generator, col.wx, y, col.wz);
        if (IsReplaceableForCarving(B))
            B = rock;
        if (col.r < k.R + 1.0f) {
            ColumnNoise& n = col.wallNoise;
            const std::int32_t band = DeepBand(rock);
            if (band <= 0) {
                if (n.Over(c, 0.8f))
                    B = blocks::kGlowLichen;
                else if (n.Over(c, 0.52f))
                    B = blocks::kMossyStone;
            } else if (band == 1 && n.Over(c, 0.58f)) {
                B = blocks::kCrystal;
            } else if (band == 2 && n.Over(c, 0.7f)) {
                B = blocks::kMagma;
            } else if (band == 3 && n.Over(c, 0.75f)) {
                B = blocks::kVoidGlow;
            }
        }
        return;
    }
    if (col.r >= k.R - 2.0f && !headroom && q >= 2.0f) {
        if (std::abs(col.theta - 2.0f) < 0.07f && c > -100.0f && c < 0.0f)
            B = blocks::kWater;
        if (std::abs(col.theta + 1.0f) < 0.06f && c > -300.0f && c < -200.0f)
            B = blocks::kMagma;
    }
    if (q < 2.0f)
        B = k.def->blocks.path;
    if (col.r < k.R - 5.0f && q < 1.0f && Frac(16.0f * col.t) < 0.1f)
        B = k.def->blocks.glyph;
}

void PlatformRule(const RaizCarve& k, const RaizColumn& col, std::int32_t worldY, float c, BlockId& B)
{
    if (col.r >= k.R - 4.0f)
        return;
    for (std::uint32_t active = k.platformsAt[HeightIndex(worldY)]; active != 0; active &= active - 1) {
        const ColossalPlatform& p = k.def->platforms[static_cast<std::size_t>(__builtin_ctz(active))];
        const float y = static_cast<float>(p.y);
        if (col.r < 11.0f && c <= y) {
            B = k.def->blocks.work;
            if (std::abs(col.r - 7.0f) < 1.2f && c > y - 1.0f)
                B = k.def->blocks.glyph;
        } else if (static_cast<float>(p.side) * col.u > 0.0f && std::abs(col.v) < 2.0f && col.r >= 11.0f &&
                   col.r < k.R - 5.0f && c > y - 2.0f && c <= y) {
            B = k.def->blocks.work;
        } else if (col.r >= 9.0f && col.r < 11.0f && c > y && c <= y + 5.0f && std::abs(col.v) > 3.0f &&
                   std::abs(col.u) > 3.0f) {
            B = k.def->blocks.work;
        } else if (c > y + 5.0f && std::abs(std::abs(col.u) - 7.0f) < 0.6f && std::abs(std::abs(col.v) - 7.0f) < 0.6f) {
            B = k.def->blocks.chain;
        }
    }
}

void CavernRule(const RaizCarve& k, const RaizColumn& col, std::int32_t y, float c, bool inShaft, BlockId& B)
{
    if (!(col.r < 1.03f * k.Rx + 2.0f && c > k.Cf - 4.0f && c <= k.Cc + k.Ry + 2.0f))
        return;
    const std::size_t at = HeightIndex(y);
    const float e = col.radial + k.heightTerm[at];
    if (e < 1.0f && c > k.Cf) {
        B = blocks::kAir;
        bool inColumn = false;
        const float width = k.columnWidth[at];
        for (std::int32_t j = 0; j < k.columnCount; ++j) {
            if ((col.nearColumns >> j & 1u) == 0)
                continue;
            const float du = col.u - k.columnX[static_cast<std::size_t>(j)];
            const float dv = col.v - k.columnZ[static_cast<std::size_t>(j)];
            if (du * du + dv * dv < width * width) {
                B = col.glyphNoise.Over(c, 0.66f) ? k.def->blocks.glyph : k.def->blocks.column;
                inColumn = true;
                break;
            }
        }
        if (col.r < 10.5f && !k.def->mound.empty() && col.moundTop > c)
            B = k.def->mound[MoundBlockHash(col.wx, y, col.wz) % static_cast<std::uint32_t>(k.def->mound.size())];
        const float rho = k.rampRadius[at];
        if (col.r >= rho - 6.0f && col.r < rho && c < k.Sb - 7.0f) {
            const float f = Frac((col.theta - k.fields->spiralPhase) / kTwoPi);
            const float q = k.Cp * Frac((k.Sb - 8.0f - c) / k.Cp - f);
            if (q < 2.0f)
                B = col.r < rho - 5.0f && q < 1.0f && Frac(24.0f * f) < 0.1f ? k.def->blocks.glyph : k.def->blocks.path;
            else if (q > k.Cp - 6.0f && inColumn)
                B = blocks::kAir;
        }
        return;
    }
    if (inShaft)
        return;
    if (e < 1.12f) {
        if (IsReplaceableForCarving(B))
            B = DeepRockBlock(*k.generator, col.wx, y, col.wz);
        if (col.glyphNoise.Over(c, 0.7f))
            B = k.def->blocks.glyph;
    }
    if (col.r < 104.0f && Inside(k, col, y + 1)) {
        bool glyph = std::abs(col.r - 30.0f) < 1.2f || std::abs(col.r - 60.0f) < 1.2f || std::abs(col.r - 88.0f) < 1.0f;
        for (int spoke = 0; spoke < 8 && !glyph; ++spoke) {
            const float a = static_cast<float>(spoke) * kPi / 4.0f;
            const float ca = std::cos(a), sa = std::sin(a);
            glyph = std::abs(col.v * ca - col.u * sa) < 1.0f && col.u * ca + col.v * sa > 30.0f;
        }
        B = glyph ? k.def->blocks.glyph : k.def->blocks.work;
    }
}

void WalkwayRule(const RaizCarve& k, const RaizColumn& col, float c, BlockId& B)
{
    if (!col.walkway || !(c > k.Sb - 14.0f && c <= k.Sb + 6.0f))
        return;
    const float wy = col.walkwayY;
    if (c > wy - 2.0f && c <= wy)
        B = k.def->blocks.path;
    else if (c > wy && c <= wy + 4.0f)
        B = blocks::kAir;
}

void AnnexRule(const RaizCarve& k, const RaizColumn& col, std::int32_t h, BlockId& B)
{
    if (!col.annexZone || h < k.CfBlock - 3 || h >= k.CfBlock + 21)
        return;
    const std::int32_t Cf = k.CfBlock;
    const bool room = col.iu >= 116 && col.iu <= 143 && col.iv >= -12 && col.iv <= 12 && h >= Cf && h < Cf + 18;
    const bool corridor = col.iu < 116 && col.iv >= -1 && col.iv <= 1 && h >= Cf && h < Cf + 4;
    const bool shell = col.iu < 116 && col.iv >= -2 && col.iv <= 2 && h >= Cf - 1 && h < Cf + 5;
    if (col.iu >= 113 || (shell && !Inside(k, col, h + 64)))
        B = k.def->blocks.work;
    if (room) {
        B = blocks::kAir;
        if (col.iu == 130 && col.iv == 0 && h == Cf + 9)
            B = k.def->blocks.relic;
        if (h == Cf && col.iv == 4 && (col.iu == 128 || col.iu == 130 || col.iu == 132))
            B = blocks::kChest;
    } else if (corridor) {
        B = blocks::kAir;
        if (col.iu == 108 && k.plan->keyRoom >= 0)
            B = blocks::kLockedGate;
        if (col.iu == 114)
            B = blocks::kIronBars;
    }
}

void EntranceRules(const RaizCarve& k, const RaizColumn& col, std::int32_t y, BlockId& B)
{
    const std::int32_t eh = k.fields->entranceHeight;
    if (col.padZone) {
        if (y == eh)
            B = k.def->blocks.work;
        else if (y >= eh - 4 && y < eh)
            B = blocks::kStone;
        else if (y > eh && y <= eh + 6)
            B = blocks::kAir;
    }
    if (col.roadZone) {
        if (y >= col.ry - 2 && y <= col.ry)
            B = k.def->blocks.path;
        else if (y > col.ry && y <= std::max(col.ry + 4, col.G))
            B = blocks::kAir;
        else if (y < col.ry - 2 && y > col.G)
            B = blocks::kStone;
    }
}

// What of one block column is left open whatever the rules before: the shaft, the hall
// rooms and the cavern, each where nothing after it may place a block.
struct ColumnAir {
    std::uint16_t shaftMask = 0xFFFFu;  // against airAt; 0xFFFF never
    std::uint16_t hallMask = 0xFFFFu;
    std::uint16_t coneMask = 0xFFFFu;  // the mountain's hollow cone over the shaft
    bool cavern = false;
    std::uint16_t cavernMask = 0;  // against rulesAt
};

ColumnAir MakeColumnAir(const RaizCarve& k, const RaizColumn& col)
{
    ColumnAir air;
    if (col.padZone || col.roadZone)
        return air;
    std::uint16_t after = static_cast<std::uint16_t>(col.rules & kRulesAfterShaft);
    const bool chains = std::abs(std::abs(col.u) - 7.0f) < 0.6f && std::abs(std::abs(col.v) - 7.0f) < 0.6f;
    if ((after & kRulePlatform) != 0 && chains)
        after |= kPlatformChains;
    if (col.r < k.R)
        air.shaftMask = static_cast<std::uint16_t>(after | kOutsideShaftHeight);
    if (col.hallZone && col.m < 46.0f && col.r < 58.0f && col.pillar < 0)
        air.hallMask = static_cast<std::uint16_t>(after | kOutsideHallAir | kPoolOrRim);
    if (col.hasSurface)
        air.coneMask = static_cast<std::uint16_t>(after | kPoolOrRim);
    air.cavern = (col.rules & kRuleCavern) != 0 && col.nearColumns == 0;
    air.cavernMask = static_cast<std::uint16_t>(col.rules & (kRuleWalkway | kRuleAnnex));
    return air;
}

// The shaft or a hall room leaves world height y open, and so up to airRunTop.
bool OpenByTable(const RaizCarve& k, const ColumnAir& air, std::int32_t y)
{
    const std::size_t at = HeightIndex(y);
    return (k.airAt[at] & air.shaftMask) == 0 || (k.airAt[at] & air.hallMask) == 0;
}

// The hollow cone over the shaft leaves world height y open, below the mountain's top.
bool OpenCone(const RaizCarve& k, const RaizColumn& col, const ColumnAir& air, std::int32_t y)
{
    return y >= col.coneFrom && y <= col.G && (k.airAt[HeightIndex(y)] & air.coneMask) == 0;
}

// The open cavern leaves world height y open, with no column, mound or ramp there.
bool OpenCavern(const RaizCarve& k, const RaizColumn& col, const ColumnAir& air, std::int32_t y)
{
    if (!air.cavern || y < col.cavernFrom || y > col.cavernTo)
        return false;
    const std::size_t at = HeightIndex(y);
    if ((k.rulesAt[at] & air.cavernMask) != 0)
        return false;
    const float c = static_cast<float>(y - 64) + 0.5f;
    if (!(c > k.Cf && col.radial + k.heightTerm[at] < 1.0f))
        return false;
    if (col.r < 10.5f && !k.def->mound.empty() && col.moundTop > c)
        return false;
    const float rho = k.rampRadius[at];
    return !(col.r >= rho - 6.0f && col.r < rho && c < k.Sb - 7.0f);
}

// The mountain's body leaves plain stone at world height y: under its top, with no rule of
// this block column at that height, outside the cone, the pool, the shaft and its rim.
bool SolidMountain(const RaizCarve& k, const RaizColumn& col, std::int32_t y)
{
    if (!col.hasSurface || y <= col.T || y >= col.G || y >= col.coneFrom || col.padZone || col.roadZone)
        return false;
    if ((k.rulesAt[HeightIndex(y)] & col.rules) != 0)
        return false;
    const float c = static_cast<float>(y - 64) + 0.5f;
    if (col.r < 12.0f && c > k.F0 - 5.0f && c <= k.F0)
        return false;
    if (col.r < k.R && c > k.Sb - 12.0f && c <= k.St)
        return false;
    return !(col.r >= k.R && col.r < k.R + 2.5f && c > k.St && c <= k.St + 2.5f);
}

// Where SolidMountain is false at world height y: the highest height up to which it stays
// false for the same reason, so the carve asks it again only past there.
std::int32_t NoSolidMountainUntil(const RaizCarve& k, const RaizColumn& col, std::int32_t y)
{
    if (!col.hasSurface || col.padZone || col.roadZone || y >= col.G || y >= col.coneFrom)
        return kCarveTopY;
    if (y <= col.T)
        return col.T;
    const std::size_t at = HeightIndex(y);
    return (k.rulesAt[at] & col.rules) != 0 ? k.rulesRunTop[at] : y;
}

void CarveBlock(const RaizCarve& k, const RaizColumn& col, const ColumnSectionPointers& sections, std::int32_t lx,
                std::int32_t lz, std::int32_t y)
{
    const std::int32_t h = y - 64;
    const float c = static_cast<float>(h) + 0.5f;
    const BlockId S = CarvedBlockAt(sections, lx, y, lz);
    BlockId B = S;
    if (col.hasSurface && y > col.T && y <= col.G)
        B = y == col.G && c > 140.0f ? blocks::kSnow : blocks::kStone;
    const std::uint16_t rules = static_cast<std::uint16_t>(k.rulesAt[HeightIndex(y)] & col.rules);
    if ((rules & kRuleFinger) != 0)
        FingerRule(k, col, c, B);
    if ((rules & kRuleHall) != 0)
        HallRule(k, col, c, B);
    if (y >= col.coneFrom && y <= col.G)
        B = blocks::kAir;
    if (col.r < 12.0f && c > k.F0 - 5.0f && c <= k.F0)
        B = blocks::kWater;
    const bool inShaft = col.r < k.R && c > k.Sb - 12.0f && c <= k.St;
    if (inShaft)
        B = blocks::kAir;
    if (col.r >= k.R && col.r < k.R + 2.5f && c > k.St && c <= k.St + 2.5f && !(col.u < 0.0f && std::abs(col.v) < 4.0f))
        B = k.def->blocks.trim;
    if ((rules & kRuleShaftWall) != 0)
        ShaftWallRule(k, col, y, c, B);
    if ((rules & kRulePlatform) != 0)
        PlatformRule(k, col, y, c, B);
    if ((rules & kRuleCavern) != 0)
        CavernRule(k, col, y, c, inShaft, B);
    if ((rules & kRuleWalkway) != 0)
        WalkwayRule(k, col, c, B);
    if ((rules & kRuleAnnex) != 0)
        AnnexRule(k, col, h, B);
    EntranceRules(k, col, y, B);
    if (B != S)
        SetCarvedBlock(sections, lx, y, lz, B);
}

std::int32_t FloorPlus(float x, std::int32_t add) { return static_cast<std::int32_t>(std::floor(x)) + add; }
std::int32_t CeilPlus(float x, std::int32_t add) { return static_cast<std::int32_t>(std::ceil(x)) + add; }

RaizCarve MakeCarve(const WorldGenerator& generator, const DungeonPlan& plan, const RaizFields& fields)
{
    RaizCarve k;
    k.generator = &generator;
    k.plan = &plan;
    k.def = plan.colossal->definition;
    k.fields = &fields;
    k.g = MakeRaizGeometry(*k.def);
    k.K = k.g.crownTop;
    k.F0 = k.g.hallFloors[0];
    k.F1 = k.g.hallFloors[1];
    k.F2 = k.g.hallFloors[2];
    k.Hh = k.g.hallHeight;
    k.R = k.g.shaftRadius;
    k.St = k.g.shaftTop;
    k.Sb = k.g.shaftBottom;
    k.P = k.g.shaftPitch;
    k.Cc = k.g.cavernCenter;
    k.Ry = k.g.cavernRadiusY;
    k.Rx = k.g.cavernRadiusX;
    k.Cf = k.g.cavernFloor;
    k.Cp = k.g.cavernPitch;
    k.CfBlock = k.g.cavernFloorBlock;
    k.fingerCount = std::min(k.def->fingers.size(), kMaxCrownFingers);
    for (std::size_t i = 0; i < k.fingerCount; ++i) {
        const float a = static_cast<float>(k.def->fingers[i]) * kPi / 180.0f;
        k.fingerCos[i] = std::cos(a);
        k.fingerSin[i] = std::sin(a);
        k.fingerTop[i] = k.K - static_cast<float>((7 * static_cast<std::int32_t>(i)) % 22);
    }
    k.columnCount = std::clamp(k.g.cavernColumns, 0, static_cast<std::int32_t>(k.columnX.size()));
    for (std::int32_t j = 0; j < k.columnCount; ++j) {
        const float a = kTwoPi * static_cast<float>(j) / static_cast<float>(k.columnCount);
        k.columnX[static_cast<std::size_t>(j)] = k.g.cavernColumnRing * std::cos(a);
        k.columnZ[static_cast<std::size_t>(j)] = k.g.cavernColumnRing * std::sin(a);
    }
    k.phaseCos = std::cos(fields.spiralPhase);
    k.phaseSin = std::sin(fields.spiralPhase);
    k.platformCount = std::min(k.def->platforms.size(), kMaxColossalPlatforms);
    for (std::int32_t y = kCarveLowestY; y < kCarveTopY; ++y) {
        const float c = static_cast<float>(y - 64) + 0.5f;
        const std::size_t at = HeightIndex(y);
        k.rampRadius[at] = std::min(RaizCavernRadius(k.g, c + 4.0f), RaizCavernRadius(k.g, c));
        const float waist = (c - k.Cc) / 28.0f;
        k.columnWidth[at] = 6.0f - 3.0f * std::exp(-(waist * waist));
        k.heightTerm[at] = Pow4((c - k.Cc) / k.Ry);
        const std::int32_t h = y - 64;
        std::uint16_t rules = 0;
        if (c > 150.0f && c < k.K)
            rules |= kRuleFinger;
        if (c > k.F2 - 3.0f && c <= k.F0 + k.Hh + 3.0f)
            rules |= kRuleHall;
        if (c > k.Sb && c < k.St)
            rules |= kRuleShaftWall;
        if (c > k.Cf - 4.0f && c <= k.Cc + k.Ry + 2.0f)
            rules |= kRuleCavern;
        if (c > k.Sb - 14.0f && c <= k.Sb + 6.0f)
            rules |= kRuleWalkway;
        if (h >= k.CfBlock - 3 && h < k.CfBlock + 21)
            rules |= kRuleAnnex;
        k.rulesAt[at] = rules;
        for (std::size_t i = 0; i < k.platformCount; ++i) {
            const float py = static_cast<float>(k.def->platforms[i].y);
            if (c > py - 3.0f && c <= py + 56.0f)
                k.platformsAt[at] |= static_cast<std::uint16_t>(1u << i);
        }
        if (k.platformsAt[at] != 0)
            k.rulesAt[at] |= kRulePlatform;
        // The shaft empties c in (Sb - 12, St] and the halls their rooms, save where the pool's
        // water or the shaft's rim may follow; more than five blocks over a platform only its
        // chains may stand.
        k.airAt[at] = static_cast<std::uint16_t>(k.rulesAt[at] & kRulesAfterShaft & ~kRulePlatform);
        for (std::uint32_t active = k.platformsAt[at]; active != 0; active &= active - 1) {
            const float py = static_cast<float>(k.def->platforms[static_cast<std::size_t>(__builtin_ctz(active))].y);
            k.airAt[at] |= c > py + 5.0f ? kPlatformChains : kRulePlatform;
        }
        if (!(c > k.Sb - 12.0f && c <= k.St))
            k.airAt[at] |= kOutsideShaftHeight;
        const bool inRoom = (c > k.F0 && c <= k.F0 + k.Hh) || (c > k.F1 && c <= k.F1 + k.Hh) ||
                            (c > k.F2 && c <= k.F2 + k.Hh);
        if ((c > k.F0 - 5.0f && c <= k.F0) || (c > k.St && c <= k.St + 2.5f))
            k.airAt[at] |= kPoolOrRim;
        if (!inRoom)
            k.airAt[at] |= kOutsideHallAir;
    }
    for (std::int32_t y = kCarveTopY - 1; y >= kCarveLowestY; --y) {
        const std::size_t at = HeightIndex(y);
        k.airRunTop[at] = y + 1 < kCarveTopY && k.airAt[at + 1] == k.airAt[at] ? k.airRunTop[at + 1] : y;
        k.rulesRunTop[at] = y + 1 < kCarveTopY && k.rulesAt[at + 1] == k.rulesAt[at] ? k.rulesRunTop[at + 1] : y;
    }
    return k;
}

// The cone over the shaft holds heights c > 138 where r < 12 + 0.7 max(c - 150, 0), a bound
// that only grows with height: walked down from the mountain's top, the first miss ends it.
std::int32_t ConeBottom(const RaizColumn& col)
{
    std::int32_t y = col.G + 1;
    if (!col.hasSurface)
        return y;
    for (;; --y) {
        const float c = static_cast<float>(y - 1 - 64) + 0.5f;
        if (!(c > 138.0f && col.r < 12.0f + 0.7f * std::max(c - 150.0f, 0.0f)))
            return y;
    }
}

// The heights inside the cavern's super-ellipsoid (and over its floor) form one run round the
// height nearest its centre, where the height term is least: walked out from there.
void SetCavernRun(const RaizCarve& k, RaizColumn& col)
{
    const auto inside = [&](std::int32_t y) {
        const float c = static_cast<float>(y - 64) + 0.5f;
        return y >= kCarveLowestY && y < kCarveTopY && c > k.Cf && col.radial + k.heightTerm[HeightIndex(y)] < 1.0f;
    };
    const std::int32_t middle = static_cast<std::int32_t>(std::floor(k.Cc)) + 64;
    if (middle < kCarveLowestY || middle >= kCarveTopY || static_cast<float>(middle - 64) + 0.5f <= k.Cf) {
        // No run round the centre (out of the tables, or a floor over it): every height is tried.
        col.cavernFrom = kCarveLowestY;
        col.cavernTo = kCarveTopY - 1;
        return;
    }
    if (!inside(middle))
        return;  // the least height term misses: no height is inside
    // Each end starts from the shape's own half height here and is moved to the last height
    // the test passes, so rounding in the estimate changes nothing.
    const float half = k.Ry * std::pow(std::max(1.0f - col.radial, 0.0f), 0.25f);
    const auto lastInside = [&](std::int32_t from, std::int32_t step) {
        std::int32_t y = from;
        if ((y - middle) * step < 0)
            y = middle;
        if (inside(y)) {
            while (inside(y + step))
                y += step;
        } else {
            while (!inside(y))
                y -= step;
        }
        return y;
    };
    col.cavernTo = lastInside(static_cast<std::int32_t>(std::floor(k.Cc + half)) + 64, 1);
    col.cavernFrom = lastInside(static_cast<std::int32_t>(std::ceil(k.Cc - half)) + 64, -1);
}

// One block column worked out: its record, merged spans (none: nothing to carve) and air masks.
struct MeasuredColumn {
    RaizColumn col;
    SpanList spans;
    ColumnAir air;
};

MeasuredColumn MeasureColumn(const RaizCarve& k, const RaizFields* fields, std::int32_t wx, std::int32_t wz,
                             const std::int32_t* columnHeights, std::int32_t index)
{
    const ColossalPlan& frame = *k.plan->colossal;
    const float fr = static_cast<float>(k.def->footprintRadius);
    MeasuredColumn out;
    RaizColumn& col = out.col;
    col.wx = wx;
    col.wz = wz;
    const LocalColumn local = LocalColumnAt(frame, col.wx, col.wz);
    col.u = local.u;
    col.v = local.v;
    col.r = local.r;
    if (col.r > fr - 2.0f)
        return out;
    col.theta = std::atan2(col.v, col.u);
    col.m = std::max(std::abs(col.u), std::abs(col.v));
    col.iu = static_cast<std::int32_t>(std::floor(col.u));
    col.iv = static_cast<std::int32_t>(std::floor(col.v));
    col.t = (col.theta + kPi) / kTwoPi;
    col.glyphNoise = ColumnNoise(col.u, col.v, 6.0f, 21);
    col.wallNoise = ColumnNoise(col.u, col.v, 4.0f, 31);
    col.radial = Pow4(col.r / k.Rx);
    for (std::int32_t j = 0; j < k.columnCount; ++j) {
        const float du = col.u - k.columnX[static_cast<std::size_t>(j)];
        const float dv = col.v - k.columnZ[static_cast<std::size_t>(j)];
        if (du * du + dv * dv < 36.0f)
            col.nearColumns |= static_cast<std::uint16_t>(1u << j);
    }
    for (std::size_t i = 0; i < k.fingerCount; ++i) {
        const float across = col.v * k.fingerCos[i] - col.u * k.fingerSin[i];
        if (across * across < 7.5f * 7.5f)
            col.nearFingers |= static_cast<std::uint8_t>(1u << i);
    }
    if (col.r < 10.5f)
        col.moundTop = RaizMoundTop(col.iu, col.iv, k.Cf);
    SetColumnPlaces(k, col);
    std::int32_t E = RaizPeakProfile(col.u, col.v);
    col.hallZone = col.m < 50.0f && col.r < 62.0f;
    if (col.hallZone)
        E = std::max(E, static_cast<std::int32_t>(k.F0 + k.Hh) + 70);
    col.hasSurface = columnHeights != nullptr;
    col.T = col.hasSurface ? columnHeights[index] : 0;
    col.G = col.hasSurface ? std::max(col.T, E) : E;
    col.coneFrom = ConeBottom(col);
    SetCavernRun(k, col);
    col.padZone = col.hasSurface && std::abs(col.iu + 58) <= 4 && std::abs(col.iv) <= 4;
    col.roadZone = col.hasSurface && col.iu >= -53 && col.iu <= -27 && col.iv >= -1 && col.iv <= 1;
    col.annexZone = col.iu >= 44 && col.iu <= 146 && col.iv >= -15 && col.iv <= 15;
    col.ry = fields->entranceHeight +
             static_cast<std::int32_t>(std::round(fields->approachSlope * static_cast<float>(col.iu + 53)));
    if (col.r > 16.0f && col.r < 66.0f)
        col.rules |= kRuleFinger;
    if (col.hallZone)
        col.rules |= kRuleHall;
    if (col.r >= k.R - 6.0f && col.r < k.R + 3.0f)
        col.rules |= kRuleShaftWall;
    if (col.r < k.R - 4.0f)
        col.rules |= kRulePlatform;
    if (col.r < 1.03f * k.Rx + 2.0f)
        col.rules |= kRuleCavern;
    if (col.walkway)
        col.rules |= kRuleWalkway;
    if (col.annexZone)
        col.rules |= kRuleAnnex;

    SpanList& spans = out.spans;
    if (col.hasSurface && col.G > col.T)
        AddSpan(spans, col.T + 1, col.G);
    if (col.r > 16.0f && col.r < 66.0f)
        AddSpan(spans, 213, CeilPlus(k.K, 65));
    if (col.hasSurface && col.r < 75.0f)
        AddSpan(spans, 201, col.G + 1);
    if (col.hallZone)
        AddSpan(spans, FloorPlus(k.F2 - 3.0f, 63), CeilPlus(k.F0 + k.Hh + 3.0f, 65));
    if (col.r < k.R + 3.5f)
        AddSpan(spans, FloorPlus(k.Sb - 12.0f, 63), CeilPlus(k.St + 3.0f, 65));
    if (col.r < fields->caveTopRadius + 4.0f)
        AddSpan(spans, FloorPlus(k.Sb - 14.0f, 63), CeilPlus(k.Sb + 6.0f, 65));
    if (col.r < 1.03f * k.Rx + 2.0f)
        AddSpan(spans, FloorPlus(k.Cf - 4.0f, 63), CeilPlus(k.Cc + k.Ry + 2.0f, 65));
    if (col.annexZone)
        AddSpan(spans, FloorPlus(k.Cf - 4.0f, 63), CeilPlus(k.Cf + 22.0f, 65));
    if (col.padZone || col.roadZone) {
        const std::int32_t eh = fields->entranceHeight;
        AddSpan(spans, std::min(eh, col.ry) - 6, std::max({col.G, eh, col.ry}) + 6);
    }
    MergeSpans(spans);
    if (spans.count != 0)
        out.air = MakeColumnAir(k, col);
    return out;
}

}  // namespace

void CarveRaiz(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
               const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights)
{
    if (plan.colossal == nullptr || plan.colossal->definition == nullptr)
        return;
    const RaizFields* fields = std::get_if<RaizFields>(&plan.colossal->shapeFields);
    if (fields == nullptr)
        return;
    const std::int32_t x0 = cx * 32;
    const std::int32_t z0 = cz * 32;
    if (x0 + 31 < plan.minX || x0 > plan.maxX || z0 + 31 < plan.minZ || z0 > plan.maxZ)
        return;
    yMin = std::max(yMin, kLowestCarveY);
    yMax = std::min(yMax, kHighestCarveY);
    if (yMin >= yMax)
        return;
    // The tables and the block columns are worked out on the first call for a column and read
    // by the below-zero pass's further calls, one per section.
    bool freshTables = false;
    RaizCarve& tables = ThreadPlanRecord<RaizCarve>(generator, plan, freshTables);
    if (freshTables)
        tables = MakeCarve(generator, plan, *fields);
    tables.generator = &generator;  // the one that made them may be gone
    const RaizCarve& k = tables;
    bool fresh = false;
    ColumnRecords<MeasuredColumn>& measured =
        ThreadColumnRecords<MeasuredColumn>(generator, plan, cx, cz, columnHeights != nullptr, fresh);
    for (std::int32_t lz = 0; lz < 32; ++lz) {
        for (std::int32_t lx = 0; lx < 32; ++lx) {
            MeasuredColumn& record = measured.records[static_cast<std::size_t>(lz * 32 + lx)];
            if (fresh)
                record = MeasureColumn(k, fields, x0 + lx, z0 + lz, columnHeights, lz * 32 + lx);
            if (record.spans.count == 0 || !SpansReach(record.spans, yMin, yMax))
                continue;
            // Read in place: a copy of the whole record for every section costs more than the
            // fields the rules read.
            const RaizColumn& col = record.col;
            const SpanList& spans = record.spans;
            const ColumnAir& air = record.air;
            std::int32_t noSolidUntil = kCarveLowestY - 1;  // SolidMountain is false up to there
            for (std::int32_t i = 0; i < spans.count; ++i) {
                const std::int32_t bottom = std::max(spans.spans[static_cast<std::size_t>(i)].start, yMin);
                const std::int32_t top = std::min(spans.spans[static_cast<std::size_t>(i)].end, yMax - 1);
                for (std::int32_t y = bottom; y <= top;) {
                    std::int32_t end = y - 1;
                    while (end < top) {
                        if (OpenByTable(k, air, end + 1))
                            end = std::min(top, k.airRunTop[HeightIndex(end + 1)]);
                        else if (OpenCone(k, col, air, end + 1) || OpenCavern(k, col, air, end + 1))
                            ++end;
                        else
                            break;
                    }
                    if (end < y) {
                        if (y > noSolidUntil) {
                            std::int32_t solid = y - 1;
                            while (solid < top && SolidMountain(k, col, solid + 1))
                                ++solid;
                            if (solid >= y) {
                                FillColumnRun(sections, lx, lz, y, solid, blocks::kStone);
                                y = solid + 1;
                                continue;
                            }
                            noSolidUntil = NoSolidMountainUntil(k, col, y);
                        }
                        CarveBlock(k, col, sections, lx, lz, y);
                        ++y;
                        continue;
                    }
                    ClearColumnRun(sections, lx, lz, y, end);
                    y = end + 1;
                }
            }
        }
    }
    StampPlanProps(generator, plan, cx, cz, sections, yMin, yMax);
}
