#include "colossal/shapes/crater.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/shape_blocks.h"
#include "core/random.h"

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr std::int32_t kColumnEdge = 32;
constexpr float kRimOuter = 220.0f;  // where the rim weight reaches 0: the natural ground stays beyond
constexpr float kCavernReach = 148.0f;
constexpr float kSpireCell = 9.0f;

struct SteppingStone {
    float u, top, v, radius;
};
constexpr std::array<SteppingStone, 9> kStones = {{{-8, -96, 6, 6},
                                                   {10, -110, -6, 5},
                                                   {-6, -124, -10, 6},
                                                   {8, -138, 8, 5},
                                                   {-10, -152, 2, 6},
                                                   {6, -166, -8, 5},
                                                   {-4, -180, 10, 5},
                                                   {10, -194, 0, 5},
                                                   {-6, -206, -6, 4}}};

const CraterFields* FieldsOf(const DungeonPlan& plan) { return ShapeFieldsOf<CraterFields>(plan); }

// sqrt(squared) < limit without the root where the square is clearly on one side; the same
// answer as the root's to the bit, since the root is taken near the limit.
bool RootBelow(float squared, float limit)
{
    const float square = limit * limit;
    if (squared < square * 0.9999f)
        return true;
    if (squared > square * 1.0001f)
        return false;
    return std::sqrt(squared) < limit;
}

float Hash01(std::int32_t x, std::int32_t y, std::int32_t z, std::uint32_t seed) { return HashUnit(x, y, z, seed); }

// The bowl's ground as a structure height: a raised rim at 160 round a sunken floor.
float CraterHeight(float u, float v)
{
    const float r = std::sqrt(u * u + v * v);
    const float rim = (r - 160.0f) / 24.0f;
    const float bowl = r < 160.0f ? 50.0f * (1.0f - (r / 160.0f) * (r / 160.0f)) : 0.0f;
    return 34.0f + 16.0f * (ColossalNoise3D(u, 0.0f, v, 26.0f, 5) - 0.5f) + 30.0f * std::exp(-rim * rim) - bowl;
}

// A door of the vault room at local cell (u, 0), on the corridor floor.
void AddCraterDoor(const ColossalPlan& frame, DungeonPlan& plan, std::int32_t u, std::int32_t vaultRoom)
{
    AddColossalDoor(frame, plan, u, 0, -294, vaultRoom);
}

template <std::size_t N>
struct NearList {
    std::array<std::uint8_t, N> index{};
    std::array<float, N> reach{};
    std::size_t count = 0;
    void Add(std::size_t i, float e)
    {
        index[count] = static_cast<std::uint8_t>(i);
        reach[count++] = e;
    }
};

// What stays the same up one block column.
struct CraterColumn {
    float u = 0.0f;
    float v = 0.0f;
    float r = 0.0f;
    std::int32_t iu = 0;
    std::int32_t iv = 0;
    std::int32_t worldX = 0;
    std::int32_t worldZ = 0;
    bool heights = false;
    float w = 0.0f;
    float H = -64.0f;
    float T = -64.0f;
    bool spire = false;
    float spireBase = 0.0f;
    float spireHeight = 0.0f;
    float spireRadius = 0.0f;
    float spireDistance = 0.0f;
    bool spireGlyph = false;
    float rampTurn = 0.0f;   // the helical ramp's angle as a fraction of a turn
    float stairTurn = 0.0f;  // the cavern stair's, round its own axis
    float planeSquared = 0.0f;
    // The stepping stones, crystal cones and floating rocks this column passes through, in
    // order, with their distances: few columns meet more than one.
    NearList<9> stones;
    NearList<10> cones;
    NearList<6> rocks;
    float stairReach = 0.0f;
    float vaultReach = 0.0f;
};

struct CraterCarve {
    WorldGenerator* generator = nullptr;
    const DungeonPlan* plan = nullptr;
    const ColossalTheme* theme = nullptr;
    // The cavern's cones and rocks round the dais, worked out once per chunk column.
    std::array<float, 10> coneU{};
    std::array<float, 10> coneV{};
    std::array<float, 6> rockU{};
    std::array<float, 6> rockV{};
    std::array<float, 6> rockTop{};
};

void PlaceCavernFeatures(CraterCarve& k)
{
    for (std::size_t i = 0; i < k.coneU.size(); ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 10.0f;
        k.coneU[i] = 29.0f * std::cos(a);
        k.coneV[i] = 29.0f * std::sin(a);
    }
    for (std::size_t i = 0; i < k.rockU.size(); ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 6.0f + 0.4f;
        k.rockU[i] = 75.0f * std::cos(a);
        k.rockV[i] = 75.0f * std::sin(a);
        k.rockTop[i] = 10.0f * std::sin(1.7f * static_cast<float>(i)) - 322.0f;
    }
}

// The voxel under the rules: its block and whether any rule set it. A rule that writes air
// into a natural cave leaves the block as it was, yet the voxel is the structure's and the
// host-rock fill must not close it.
struct CraterVoxel {
    BlockId block = blocks::kAir;
    bool set = false;
    void Put(BlockId id)
    {
        block = id;
        set = true;
    }
};

// The per-voxel noises up one column, each made when its rule first asks.
struct CraterNoises {
    float u = 0.0f;
    float v = 0.0f;
    std::array<ColumnNoise, 6> noise{};
    std::array<bool, 6> made{};
    ColumnNoise& Of(std::size_t slot, float cell, std::uint32_t seed)
    {
        if (!made[slot]) {
            noise[slot] = ColumnNoise(u, v, cell, seed);
            made[slot] = true;
        }
        return noise[slot];
    }
    float At(std::size_t slot, float c, float cell, std::uint32_t seed) { return Of(slot, cell, seed).At(c); }
    bool Over(std::size_t slot, float c, float cell, std::uint32_t seed, float threshold)
    {
        return Of(slot, cell, seed).Over(c, threshold);
    }
};

enum NoiseSlot : std::size_t { kDoorNoise, kDomeNoise, kShaftNoise, kCoralNoise, kCoralDarkNoise, kDaisNoise };

void MeasureColumn(const CraterCarve& k, CraterColumn& col, const std::int32_t* columnHeights, std::int32_t index)
{
    col.planeSquared = col.u * col.u + col.v * col.v;
    col.w = std::clamp((kRimOuter - col.r) / 20.0f, 0.0f, 1.0f);
    if (columnHeights != nullptr) {
        col.heights = true;
        col.H = static_cast<float>(columnHeights[index] - 63);
        col.T = col.H + (CraterHeight(col.u, col.v) - col.H) * col.w;
        const std::int32_t cu = static_cast<std::int32_t>(std::floor(col.u / kSpireCell));
        const std::int32_t cv = static_cast<std::int32_t>(std::floor(col.v / kSpireCell));
        const float pu = (static_cast<float>(cu) + 0.2f + 0.6f * Hash01(cu, 0, cv, 21)) * kSpireCell;
        const float pv = (static_cast<float>(cv) + 0.2f + 0.6f * Hash01(cu, 0, cv, 22)) * kSpireCell;
        const float s = Hash01(cu, 0, cv, 23);
        const float reach = std::sqrt(pu * pu + pv * pv);
        if (s > 0.42f && reach > 62.0f && reach < 154.0f) {
            col.spire = true;
            col.spireBase = CraterHeight(pu, pv);
            col.spireHeight = 8.0f + 26.0f * s;
            col.spireRadius = 1.4f + 2.2f * s;
            col.spireDistance = std::sqrt((col.u - pu) * (col.u - pu) + (col.v - pv) * (col.v - pv));
            col.spireGlyph = Hash01(cu, 1, cv, 24) > 0.5f;
        }
    }
    // Each angle and list only where its rule can reach: the ramp between 41 and 49, the stair
    // within 4 of its axis, the stones in the shaft, the rocks near their ring of 75.
    if (col.r > 41.0f && col.r < 49.0f)
        col.rampTurn = Fraction(std::atan2(col.v, col.u) / (2.0f * kPi));
    col.stairReach = std::sqrt((col.u + 12.0f) * (col.u + 12.0f) + col.v * col.v);
    col.vaultReach = std::sqrt((col.u - 8.0f) * (col.u - 8.0f) + col.v * col.v);
    if (col.stairReach < 4.0f)
        col.stairTurn = (std::atan2(col.v, col.u + 12.0f) + kPi) / (2.0f * kPi);
    for (std::size_t i = 0; i < kStones.size() && col.r < 23.0f; ++i) {
        const float du = col.u - kStones[i].u;
        const float dv = col.v - kStones[i].v;
        const float e = std::sqrt(du * du + dv * dv);
        if (e < kStones[i].radius)
            col.stones.Add(i, e);
    }
    for (std::size_t i = 0; i < k.coneU.size() && col.r < 33.0f; ++i) {
        const float du = col.u - k.coneU[i];
        const float dv = col.v - k.coneV[i];
        const float e = std::sqrt(du * du + dv * dv);
        if (e < 2.4f)  // a cone is never wider than at its foot
            col.cones.Add(i, e);
    }
    for (std::size_t i = 0; i < k.rockU.size() && std::fabs(col.r - 75.0f) < 9.5f; ++i) {
        const float du = col.u - k.rockU[i];
        const float dv = col.v - k.rockV[i];
        const float e = std::sqrt(du * du + dv * dv);
        if (e < 9.0f)
            col.rocks.Add(i, e);
    }
}

void GroundRules(const CraterCarve& k, const CraterColumn& col, float c, CraterVoxel& p)
{
    if (!col.heights || col.w <= 0.0f)
        return;
    if (c <= col.T && c > col.H - 1.0f) {
        if (c > col.T - 4.0f)
            p.Put(col.r <= 170.0f ? k.theme->trim : (c > col.T - 1.0f ? blocks::kGrass : blocks::kDirt));
        else
            p.Put(k.theme->work);
    } else if (c > col.T && c <= std::max(col.T, col.H) + 1.0f) {
        p.Put(blocks::kAir);
    }
    if (c > col.T - 4.0f && c <= col.T && col.r <= 170.0f && IsReplaceableForCarving(p.block))
        p.Put(k.theme->trim);
}

void SpireRule(const CraterCarve& k, const CraterColumn& col, float c, CraterVoxel& p)
{
    if (!col.spire)
        return;
    const float t = (c - col.spireBase) / col.spireHeight;
    if (t >= -0.15f && t < 1.0f && (1.0f - t) * col.spireRadius > col.spireDistance)
        p.Put(col.spireGlyph ? k.theme->glyph : k.theme->grav);
}

// The heights each rule can reach, as the rules test them (c a block centre's structure height).
// Each holds on one run of heights; the rule also asks for the column's reach beside it.
float DomeRise(float c) { return 1.05f * (c + 30.0f); }
bool InDomeHeights(float c) { return std::fabs(DomeRise(c)) < 57.0f; }     // with r < 57
bool InRampHeights(float c) { return c > -76.0f && c < -8.0f; }            // with r > 41
bool InCavernHeights(float c) { return c > -407.0f && c < -198.0f; }       // with r < kCavernReach
// Where the host-rock fill may act: round the shaft and under the slope, below ground only.
bool FillsRock(const CraterColumn& col) { return !col.heights && col.r > 23.0f && col.r < kCavernReach; }

// The helical ramp's block at height c of a column of the dome's hollow; air off the ramp.
BlockId HollowRampBlock(const CraterCarve& k, const CraterColumn& col, float c)
{
    if (col.r <= 41.0f || !InRampHeights(c))
        return blocks::kAir;
    const float phi = col.rampTurn;
    const float turn = std::round((-10.0f - c) / 30.0f - phi);
    const float q = -10.0f - 30.0f * (turn + phi) - c;
    if (q >= 0.0f && q < 2.0f)
        return col.r < 42.5f ? k.theme->grav : k.theme->glyph;
    return blocks::kAir;
}

// dd2 is the squared distance from the dome's centre.
void DomeRules(const CraterCarve& k, const CraterColumn& col, float c, float dd2, CraterNoises& noises, CraterVoxel& p)
{
    if (RootBelow(dd2, 49.0f))
        p.Put(HollowRampBlock(k, col, c));
    else if (RootBelow(dd2, 56.0f))
        p.Put(noises.Over(kDomeNoise, c, 5.0f, 31, 0.7f) ? k.theme->sun : k.theme->marbleDark);
    // The doorway widens outward with the noise's wobble; the hall's path runs through it.
    // The noise moves the edge by at most 2: it is read only near it.
    const float half = 5.0f + 0.16f * (col.u - 4.0f);
    const float side = std::fabs(col.v);
    if (col.u > 4.0f && c > -12.0f && side < half + 2.0f && RootBelow(dd2, 57.0f)) {
        if (side < half + 4.0f * (noises.At(kDoorNoise, c, 9.0f, 13) - 0.5f))
            p.Put(blocks::kAir);
    }
    if (std::fabs(col.v) < 7.0f && col.u > 46.0f && col.u < 70.0f && c > -14.0f && c <= -12.0f)
        p.Put(k.theme->path);
}

void ShaftRules(const CraterCarve& k, const CraterColumn& col, float c, CraterNoises& noises, CraterVoxel& p)
{
    if (col.r >= 23.0f || c <= -220.0f || c >= -77.0f)
        return;
    if (col.r < 20.0f && c > -212.0f)
        p.Put(blocks::kAir);
    else if (col.r >= 20.0f && c > -210.0f && c <= -79.0f)
        p.Put(noises.Over(kShaftNoise, c, 4.0f, 41, 0.74f) ? k.theme->glyph : k.theme->seal);
    for (std::size_t n = 0; n < col.stones.count; ++n) {
        const std::size_t i = col.stones.index[n];
        const SteppingStone& s = kStones[i];
        const float e = col.stones.reach[n];
        if (e < s.radius && c > s.top - 1.3f * (s.radius - e) - 1.0f && c <= s.top)
            p.Put(ColossalNoise3D(col.u, c, col.v, 3.0f, 51 + static_cast<std::uint32_t>(i)) > 0.66f ? k.theme->sun
                                                                                                    : k.theme->marbleDark);
        if (e < 0.4f * s.radius && c > s.top && c <= s.top + 2.0f + static_cast<float>(i % 3))
            p.Put(k.theme->glyph);
    }
}

// The dais under the cones: a slab at c = -330 deepening toward the axis.
bool InDais(const CraterColumn& col, float c)
{
    return col.r < 32.0f && c <= -330.0f && c > -334.0f - 1.8f * (32.0f - col.r);
}

BlockId DaisBlock(const CraterCarve& k, const CraterColumn& col, float c, CraterNoises& noises)
{
    if (c > -331.0f)
        return col.r > 26.0f && col.r < 29.0f ? k.theme->glyph : k.theme->trim;
    return noises.Over(kDaisNoise, c, 4.0f, 71, 0.68f) ? k.theme->sun : k.theme->marbleDark;
}

// Whether the stair, the vault, its chests or its gated corridor may stand in the column.
bool StairOrVaultMayReach(const CraterColumn& col)
{
    return col.stairReach < 4.0f || col.vaultReach < 6.0f || (col.iv == 4 && (col.iu == 6 || col.iu == 10)) ||
           (col.iu >= -9 && col.iu <= 2 && col.iv >= -1 && col.iv <= 1);
}

void StairVaultRules(const CraterCarve& k, const CraterColumn& col, std::int32_t h, float c, CraterVoxel& p)
{
    if (col.r >= 32.0f || h < -359 || c > -330.0f)
        return;
    if (col.stairReach < 4.0f && h >= -358) {
        if (col.stairReach < 1.4f)
            p.Put(k.theme->marbleDark);
        else if (Fraction((-330.0f - c) / 12.0f - col.stairTurn) * 12.0f < 1.0f)
            p.Put(k.theme->path);
        else
            p.Put(blocks::kAir);
    }
    if (col.vaultReach < 6.0f && h >= -358 && h <= -349)
        p.Put(blocks::kAir);
    if (col.vaultReach < 2.0f && h >= -356 && h <= -351)
        p.Put(k.theme->relic);
    if (h == -358 && col.iv == 4 && (col.iu == 6 || col.iu == 10))
        p.Put(blocks::kChest);
    if (col.iu >= -9 && col.iu <= 2 && col.iv >= -1 && col.iv <= 1 && h >= -358 && h <= -355) {
        if (col.iu == -5 && k.plan->keyRoom >= 0)
            p.Put(blocks::kLockedGate);
        else if (col.iu == -1)
            p.Put(blocks::kIronBars);
        else
            p.Put(blocks::kAir);
    }
}

// The squared reach of the cavern's ellipsoid (radius 140, half-height 95 round c = -305).
float CavernReachSquared(float r, float c)
{
    const float ru = r / 140.0f;
    const float rc = (c + 305.0f) / 95.0f;
    return ru * ru + rc * rc;
}

bool CavernOpen(float r, float c) { return RootBelow(CavernReachSquared(r, c), 1.0f); }

void CavernRules(const CraterCarve& k, const CraterColumn& col, std::int32_t y, std::int32_t h, float c,
                 CraterNoises& noises, CraterVoxel& p)
{
    const float e2 = CavernReachSquared(col.r, c);
    const bool open = RootBelow(e2, 1.0f);
    if (open) {
        p.Put(blocks::kAir);
    } else if (RootBelow(e2, 1.0f / 0.95f)) {
        p.Put(k.theme->roof);
        if (noises.Over(kCoralNoise, c, 22.0f, 61, 0.66f))
            p.Put(k.theme->coral);
        if (noises.Over(kCoralDarkNoise, c, 18.0f, 62, 0.7f))
            p.Put(k.theme->coralDark);
        if (Hash01(col.worldX, y, col.worldZ, 63) > 0.965f)
            p.Put(k.theme->gold);
    }
    if (col.r < 20.0f && !open && c > -305.0f)
        p.Put(blocks::kAir);
    if (InDais(col, c))
        p.Put(DaisBlock(k, col, c, noises));
    for (std::size_t n = 0; n < col.cones.count; ++n) {
        const std::size_t i = col.cones.index[n];
        const float height = 10.0f + 8.0f * static_cast<float>(i % 3);
        if (c > -330.0f && c < height - 330.0f && col.cones.reach[n] < 2.4f * (1.0f - (c + 330.0f) / height))
            p.Put(i % 2 == 1 ? k.theme->glyph : k.theme->grav);
    }
    for (std::size_t n = 0; n < col.rocks.count; ++n) {
        const float top = k.rockTop[col.rocks.index[n]];
        const float d = col.rocks.reach[n];
        if (d < 9.0f && c > top - 1.2f * (9.0f - d) - 1.0f && c <= top)
            p.Put(c > top - 1.0f ? k.theme->trim : k.theme->marbleDark);
    }
    StairVaultRules(k, col, h, c, p);
}

// The host rock closing caves and water round the structure.
BlockId FillBlock(const CraterCarve& k, const CraterColumn& col, std::int32_t y, BlockId was)
{
    return IsReplaceableForCarving(was) ? DeepRockBlock(*k.generator, col.worldX, y, col.worldZ) : was;
}

BlockId CraterBlock(const CraterCarve& k, const CraterColumn& col, std::int32_t y, BlockId was, CraterNoises& noises)
{
    const std::int32_t h = y - 64;
    const float c = static_cast<float>(h) + 0.5f;
    CraterVoxel p;
    p.block = was;
    GroundRules(k, col, c, p);
    SpireRule(k, col, c, p);
    if (col.r < 57.0f && InDomeHeights(c)) {  // the dome's distance is never below the column's
        const float dy = DomeRise(c);
        DomeRules(k, col, c, col.planeSquared + dy * dy, noises, p);
    }
    ShaftRules(k, col, c, noises, p);
    if (col.r < kCavernReach && InCavernHeights(c))
        CavernRules(k, col, y, h, c, noises, p);
    else if (!p.set && FillsRock(col))
        return FillBlock(k, col, y, was);
    return p.block;
}

// World heights low..high; empty when low > high.
struct HeightRun {
    std::int32_t low = 0;
    std::int32_t high = -1;
};

// A block column worked out: its spans less the heights that come out air whatever stood
// there, split by what reaches them. No span and no run: nothing to carve there.
struct MeasuredColumn {
    CraterColumn column;
    // The open shaft less its stepping stones or the cavern's open inside, and the dome's hollow.
    SpanList air;
    SpanList ruled;   // where the rules are asked block by block
    SpanList filled;  // where only the host-rock fill reaches
    HeightRun ramped;  // of the dome's hollow, where only the ramp reaches
    HeightRun dais;    // where only the dais reaches
};

// The block centre of world height y as the rules see it.
float RuleHeight(std::int32_t y) { return static_cast<float>(y - 64) + 0.5f; }

constexpr std::int32_t kAboveDaisY = -266;  // the lowest height over the dais' top (c > -330)
constexpr std::int32_t kBelowDoorY = 49;    // the highest height under the door and the path (c <= -14)

// The heights of the dome's, the ramp's and the cavern's rules: the same in every block column.
struct RuleBands {
    HeightRun dome;
    HeightRun ramp;
    HeightRun cavern;
};

// The run of world heights whose block centres `holds`; it holds on one run at most.
template <typename Holds>
HeightRun RunWhere(Holds&& holds)
{
    HeightRun run;
    for (std::int32_t y = kCarveLowestY; y < kCarveTopY; ++y) {
        if (!holds(RuleHeight(y)))
            continue;
        if (run.low > run.high)
            run.low = y;
        run.high = y;
    }
    return run;
}

RuleBands FindRuleBands()
{
    return {RunWhere(InDomeHeights), RunWhere(InRampHeights), RunWhere(InCavernHeights)};
}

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
    if (col.cones.count != 0 || col.rocks.count != 0)
        return {};
    const auto open = [&](std::int32_t y) { return CavernOpen(col.r, RuleHeight(y)); };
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
    const std::int32_t top = dais.low <= dais.high ? dais.low - 1 : kAboveDaisY - 1;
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
    if (col.r >= 57.0f || bands.dome.low > bands.dome.high)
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

// Appends the parts of the spans within the run.
void AddSpansWithin(const SpanList& spans, const HeightRun& run, SpanList& out)
{
    for (std::int32_t n = 0; n < spans.count && run.low <= run.high; ++n) {
        const Span span = spans.spans[static_cast<std::size_t>(n)];
        AddSpan(out, std::max(span.start, run.low), std::min(span.end, run.high));
    }
}

// The merged spans less the air runs, into the heights the fill alone reaches and the rest.
// Where the fill acts (beyond the shaft's wall, below ground) the ground, spire and shaft rules
// do not, so outside the dome's and the cavern's bands the fill is all there is; inside the
// cavern's band the fill never acts, and heights no cavern rule reaches are left out.
void SplitSpans(const SpanList& spans, const RuleBands& bands, MeasuredColumn& out)
{
    SpanList rest = spans;
    for (std::int32_t n = 0; n < out.air.count; ++n)
        rest = SpansWithout(rest, out.air.spans[static_cast<std::size_t>(n)].start,
                            out.air.spans[static_cast<std::size_t>(n)].end);
    for (const HeightRun& run : {out.ramped, out.dais})
        if (run.low <= run.high)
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

bool RunReaches(const HeightRun& run, std::int32_t yMin, std::int32_t yMax)
{
    return run.low <= run.high && run.low < yMax && run.high >= yMin;
}

bool Reaches(const MeasuredColumn& record, std::int32_t yMin, std::int32_t yMax)
{
    return SpansReach(record.ruled, yMin, yMax) || SpansReach(record.filled, yMin, yMax) ||
           SpansReach(record.air, yMin, yMax) || RunReaches(record.ramped, yMin, yMax) ||
           RunReaches(record.dais, yMin, yMax);
}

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

// One height run carved by `rule(y, block now)`, as CarveSpans does.
template <typename Rule>
void CarveRun(const ColumnSections& sections, std::int32_t x, std::int32_t z, const HeightRun& run, std::int32_t yMin,
              std::int32_t yMax, Rule&& rule)
{
    if (!RunReaches(run, yMin, yMax))
        return;
    SpanList spans;
    AddSpan(spans, run.low, run.high);
    CarveSpans(sections, x, z, spans, yMin, yMax, rule);
}

// One block column within heights yMin..yMax - 1, each part of it by the rules that reach it.
// The record is read in place: a copy of it for every section costs more than the fields the
// rules read.
void CarveMeasuredColumn(const CraterCarve& k, const MeasuredColumn& record, const ColumnSections& sections,
                         std::int32_t x, std::int32_t z, std::int32_t yMin, std::int32_t yMax)
{
    const CraterColumn& col = record.column;
    for (std::int32_t n = 0; n < record.air.count; ++n) {
        const Span run = record.air.spans[static_cast<std::size_t>(n)];
        if (run.start < yMax && run.end >= yMin)
            ClearColumnRun(sections, x, z, std::max(yMin, run.start), std::min(yMax - 1, run.end));
    }
    CarveSpans(sections, x, z, record.filled, yMin, yMax,
               [&](std::int32_t y, BlockId was) { return FillBlock(k, col, y, was); });
    CarveRun(sections, x, z, record.ramped, yMin, yMax,
             [&](std::int32_t y, BlockId) { return HollowRampBlock(k, col, RuleHeight(y)); });
    if (!RunReaches(record.dais, yMin, yMax) && !SpansReach(record.ruled, yMin, yMax))
        return;
    CraterNoises noises;
    noises.u = col.u;
    noises.v = col.v;
    CarveRun(sections, x, z, record.dais, yMin, yMax,
             [&](std::int32_t y, BlockId) { return DaisBlock(k, col, RuleHeight(y), noises); });
    CarveSpans(sections, x, z, record.ruled, yMin, yMax,
               [&](std::int32_t y, BlockId was) { return CraterBlock(k, col, y, was, noises); });
}

}  // namespace

std::shared_ptr<const DungeonPlan> PlanCrater(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState)
{
    const ColossalPlanDraft draft = BeginColossalPlan(definition, regionX, regionZ, siteX, siteZ,
                                                      ColossalFacing(definition.priority, regionX, regionZ, rollState));
    const std::shared_ptr<ColossalPlan>& frame = draft.colossal;
    const std::shared_ptr<DungeonPlan>& plan = draft.plan;
    frame->baseY = generator.SampleColumn(siteX, siteZ).height;
    // Deep sections (the shaft and the cavern) are wanted farther out than the bowl's.
    for (std::int32_t i = 0; i < kColumnSlotCount; ++i) {
        const std::int32_t low = -512 + 32 * i;
        const std::int32_t high = low + 32;
        if (low < 30 && high > -404)
            frame->sectionReach[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(high < -212 ? 150 : 64);
        if (low < 0 && high > -305)
            frame->sectionMask |= 1u << i;
    }
    frame->sectionMaskReach = 24;
    CraterFields& fields = frame->shapeFields.emplace<CraterFields>();

    const ColumnCell entrance = frame->LocalToWorld(-178, 8);
    plan->entranceX = entrance.x;
    plan->entranceZ = entrance.z + 3;
    plan->entranceY = static_cast<std::int32_t>(std::floor(CraterHeight(-177.5f, 8.5f) - 0.5f)) + 64;
    fields.entranceY = plan->entranceY;

    const std::int32_t reach = definition.footprintRadius;
    plan->minX = siteX - reach;
    plan->maxX = siteX + reach;
    plan->minZ = siteZ - reach;
    plan->maxZ = siteZ + reach;
    plan->minY = -344;
    plan->maxY = 174;

    AddColossalRoom(*frame, *plan, kRoomEntrance, 44, -8, 70, 9, -12, -2);
    plan->keyRoom = AddColossalRoom(*frame, *plan, kRoomOrdinary, -40, -40, 41, 41, -78, -40);
    AddColossalRoom(*frame, *plan, kRoomBoss, -32, -32, 33, 33, -330, -290);
    const std::int32_t vault = AddColossalRoom(*frame, *plan, kRoomTreasure, 2, -6, 15, 7, -358, -348);

    AddCraterDoor(*frame, *plan, -5, vault);
    AddCraterDoor(*frame, *plan, -1, vault);
    plan->bossDoors.push_back(0);

    AddColossalMenhir(*frame, *plan, -178, 8, plan->entranceY + 1);
    AddColossalMenhir(*frame, *plan, 54, 4, 52);
    AddColossalMenhir(*frame, *plan, -10, 2, -88);
    AddColossalMenhir(*frame, *plan, -14, 12, -266);

    plan->isColossal = 1;
    const ColumnCell a = frame->LocalToWorld(-17, -8);
    const ColumnCell b = frame->LocalToWorld(16, 9);
    plan->vaultBox = {std::min(a.x, b.x), -297, std::min(a.z, b.z), std::max(a.x, b.x), -282, std::max(a.z, b.z)};
    return plan;
}

void CarveCrater(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                 const ColumnSections& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights)
{
    if (FieldsOf(plan) == nullptr)
        return;
    if (!ClampCarveRange(plan, cx, cz, yMin, yMax))
        return;
    const ColossalPlan& frame = *plan.colossal;
    CraterCarve k;
    k.generator = &generator;
    k.plan = &plan;
    k.theme = &frame.definition->blocks;
    PlaceCavernFeatures(k);
    const float leftAlone = static_cast<float>(frame.definition->footprintRadius - 2);
    const std::int32_t x0 = kColumnEdge * cx;
    const std::int32_t z0 = kColumnEdge * cz;

    bool fresh = false;
    ColumnRecords<MeasuredColumn>& measured =
        ThreadColumnRecords<MeasuredColumn>(generator, plan, cx, cz, columnHeights != nullptr, fresh);
    const RuleBands bands = fresh ? FindRuleBands() : RuleBands{};
    for (std::int32_t z = 0; z < kColumnEdge; ++z) {
        for (std::int32_t x = 0; x < kColumnEdge; ++x) {
            MeasuredColumn& record = measured.records[static_cast<std::size_t>(z * kColumnEdge + x)];
            if (fresh)
                record = Measure(k, bands, frame, leftAlone, x0 + x, z0 + z, columnHeights, z * kColumnEdge + x);
            if (!Reaches(record, yMin, yMax))
                continue;
            CarveMeasuredColumn(k, record, sections, x, z, yMin, yMax);
        }
    }
    StampPlanProps(generator, plan, cx, cz, sections, yMin, yMax);
}

void CraterSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    out = {};
    if (FieldsOf(plan) == nullptr)
        return;
    SectionSlotsOfHeights({{{-16, 80}, {-212, -79}, {-400, -210}, {-360, -330}}}, out);
}
