/*
 * Sites, plans, carves and names a ring-shaped tunnel under raised hills, with a stair shaft, four
 * chambers, an arena and a treasure pod behind a gate. The search picks a spot, the planner fixes
 * rooms, doors and bounds, and the carver later fills in blocks from that plan. Each step rebuilds
 * the same RingShape from the definition, so only the heights that depend on the ground travel in
 * AnilloFields. Carving measures a column once, then sends each block of its height spans through
 * a chain of rules where a later rule overrides an earlier one. Heights in those rules are world y
 * minus 64.
 */
#include "colossal/shapes/anillo.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/colossal_siting.h"
#include "colossal/shapes/shape_blocks.h"
#include "content/world_gen_settings.h"
#include "core/random.h"
#include "core/vector_math.h"
#include "worldgen/dungeon_sites.h"
#include "worldgen/road_network.h"
#include "worldgen/structure_cells.h"

namespace {

// The fixed angles' points are worked out in double: R cos 60 must floor to 140, not 139.
constexpr double kDegreeExact = kPiDouble / 180.0;
constexpr std::int32_t kColumnEdge = 32;
// Half the side of the plan's box. With a radius of 280 the treasure band's outer bound, iR + 120,
// lands exactly on it, so a larger ring needs a larger box.
constexpr std::int32_t kBoxHalf = 400;
// The chamber's outer shell ends at 1.12 times its half-width of 36, which is 40.32; one more
// block of margin gives 41.32. Change it together with the ellipsoid in ChamberBlock.
constexpr float kChamberReachSquared = 1707.3424f;  // 41.32 squared

// The values index kChamberAngles and kChamberNames and are cast back from the chamber number, so
// the order must match in all three.
enum ChamberKind : std::uint8_t { kCrystal, kMushrooms, kLava, kLake };

constexpr std::array<float, 4> kChamberAngles = {120.0f, 180.0f, 240.0f, 300.0f};
constexpr std::array<const char*, 4> kChamberNames = {"Vértebra · el cristal", "Vértebra · las setas",
                                                      "Vértebra · la lava", "Vértebra · el lago"};
// The multiples of 20 degrees that are not multiples of 60: the arena sits at 0, the gate at 60
// and the chambers at 120 to 300.
constexpr std::array<float, 12> kAlcoveAngles = {20.0f,  40.0f,  80.0f,  100.0f, 140.0f, 160.0f,
                                                 200.0f, 220.0f, 260.0f, 280.0f, 320.0f, 340.0f};
constexpr std::array<float, 4> kRingMenhirAngles = {68.0f, 194.0f, 314.0f, 342.0f};

// Callers take null to mean that the plan is not of this shape, and do nothing or return an empty
// name.
const AnilloFields* FieldsOf(const DungeonPlan& plan) { return ShapeFieldsOf<AnilloFields>(plan); }

// The ring's numbers as floats, with the derived points the carver, names and slots share.
struct RingShape {
    float R = 0.0f;
    float Y = 0.0f;
    float T = 0.0f;
    float A = 0.0f;
    float H = 0.0f;
    float F = 0.0f;  // the floor of the ring, its chambers and the arena
    std::int32_t iR = 0;
    float gateU = 0.0f;
    float gateV = 0.0f;
    std::array<float, 4> chamberU{};
    std::array<float, 4> chamberV{};
    std::array<float, 12> alcoveU{};
    std::array<float, 12> alcoveV{};
    // Offsets from a chamber's centre of the crystal spikes and the mushrooms.
    std::array<float, 9> spikeU{};
    std::array<float, 9> spikeV{};
    std::array<float, 7> mushroomU{};
    std::array<float, 7> mushroomV{};
};

// Everything is in the plan's own u, v frame, with the ring's centre at the origin and the arena
// on the positive u axis. The facing is applied later, by the frame's conversions, so one
// RingShape serves all turns.
RingShape RingOf(const ColossalDefinition& definition)
{
    RingShape s;
    s.iR = definition.ring.radius;
    s.R = static_cast<float>(definition.ring.radius);
    s.Y = static_cast<float>(definition.ring.y);
    s.T = static_cast<float>(definition.ring.tube);
    s.A = static_cast<float>(definition.ring.arenaRadius);
    s.H = static_cast<float>(definition.ring.arenaHeight);
    s.F = s.Y - 10.0f;
    const double radius = definition.ring.radius;
    s.gateU = static_cast<float>(radius * std::cos(60.0 * kDegreeExact));
    s.gateV = static_cast<float>(radius * std::sin(60.0 * kDegreeExact));
    for (std::size_t k = 0; k < 4; ++k) {
        s.chamberU[k] = static_cast<float>(radius * std::cos(kChamberAngles[k] * kDegreeExact));
        s.chamberV[k] = static_cast<float>(radius * std::sin(kChamberAngles[k] * kDegreeExact));
    }
    // Alcove centres lie 5 blocks inside the tube's inner edge, so a room of radius 6 reaches one
    // block past that edge at the tube's widest height.
    const float q = s.R - s.T - 5.0f;
    for (std::size_t i = 0; i < kAlcoveAngles.size(); ++i) {
        s.alcoveU[i] = q * std::cos(kAlcoveAngles[i] * kRadiansPerDegree);
        s.alcoveV[i] = q * std::sin(kAlcoveAngles[i] * kRadiansPerDegree);
    }
    for (std::size_t i = 0; i < 9; ++i) {
        // The radius alternates, 11 for even i and 22 for odd, while the angle advances 2.4
        // radians a step, which scatters the spikes without a table.
        const float ri = 22.0f * (0.5f + 0.5f * static_cast<float>(i % 2));
        s.spikeU[i] = ri * std::cos(2.4f * static_cast<float>(i));
        s.spikeV[i] = ri * std::sin(2.4f * static_cast<float>(i));
    }
    for (std::size_t i = 0; i < 7; ++i) {
        // The same scheme with radii of 8 and 20.
        const float ri = 20.0f * (0.4f + 0.6f * static_cast<float>(i % 2));
        s.mushroomU[i] = ri * std::cos(2.1f * static_cast<float>(i));
        s.mushroomV[i] = ri * std::sin(2.1f * static_cast<float>(i));
    }
    return s;
}

// The hills raised over the ring: their extra height at distance dR from the ring line.
std::int32_t CrownBump(float dR) { return static_cast<std::int32_t>(std::floor(14.0f * std::exp(-(dR / 34.0f) * (dR / 34.0f)))); }

// Takes the floor as a height relative to 64 and hands on world y.
void AddAnilloDoor(const ColossalPlan& frame, DungeonPlan& plan, std::int32_t u, std::int32_t room, float floorH)
{
    AddColossalDoor(frame, plan, u, 0, static_cast<std::int32_t>(floorH) + 64, room);
}

// What stays the same for a whole CarveAnillo call. The pointers are borrowed from its arguments,
// so the struct must not outlive the call.
struct AnilloCarve {
    WorldGenerator* generator = nullptr;
    const DungeonPlan* plan = nullptr;
    const ColossalTheme* theme = nullptr;
    RingShape s;
    float crest = 0.0f;
};

// What depends only on x and z. The flags are coarse bands, a little wider than the shapes, that
// decide which spans are collected and which rules run; the rules then do the exact tests.
struct AnilloColumn {
    float u = 0.0f;
    float v = 0.0f;
    float r = 0.0f;
    float theta = 0.0f;
    float dR = 0.0f;
    std::int32_t iu = 0;
    std::int32_t iv = 0;
    std::int32_t worldX = 0;
    std::int32_t worldZ = 0;
    bool crown = false;
    std::int32_t crownTop = 0;
    std::int32_t crownBump = 0;
    BlockId crownSurface = blocks::kAir;
    float gateDistance = 0.0f;
    bool gate = false;
    bool tube = false;
    float arenaDistance = 0.0f;
    bool arena = false;
    bool muda = false;
    std::int32_t chamber = -1;
    bool alcove = false;
    // Worked out once per column: the nearest alcove's distance (9 when none is near), the
    // chamber's distance and its spikes' or mushrooms' distances, the stair's turn.
    float alcoveReach = 9.0f;
    float chamberReach = 0.0f;
    std::array<float, 9> featureReach{};
    float stairTurn = 0.0f;
};

bool CrownStands(const AnilloCarve& k, const AnilloColumn& col, const ColumnSectionPointers& sections, std::int32_t x,
                 std::int32_t z)
{
    // No hill where the bump rounds down to nothing or the ground lies below y 64.
    if (col.crownBump <= 0 || col.crownTop < 64)
        return false;
    // Looks one block above the ground, so that a hill does not rise out of water or sea plants.
    const BlockId above = CarvedBlockAt(sections, x, col.crownTop + 1, z);
    if (above == blocks::kWater || above == blocks::kKelp || above == blocks::kSeaGrass)
        return false;
    // These two run last, and only for columns that passed the cheaper tests above.
    return !IsInCity(*k.generator, col.worldX, col.worldZ, 6) && !IsNearRoad(*k.generator, col.worldX, col.worldZ, 4.0f);
}

// Each span must enclose everything the matching rule can write, because CarveSpans is given
// nothing else: a shape made taller without its span is cut off flat. The crown uses world y, the
// others heights relative to 64.
void CollectSpans(const AnilloCarve& k, const AnilloColumn& col, SpanList& spans)
{
    const RingShape& s = k.s;
    if (col.crown)
        AddSpan(spans, col.crownTop, col.crownTop + col.crownBump);
    // The arch over the shaft tops out at crest + 17 + 15 + 3.4 = crest + 35.4, within this bound.
    if (col.gate)
        AddHeightSpan(spans, s.F - 2.0f, k.crest + 40.0f);
    if (col.tube)
        AddHeightSpan(spans, s.F - 4.0f, s.Y + s.T + 4.0f);
    if (col.alcove)
        AddHeightSpan(spans, s.F - 2.0f, s.F + 12.0f);
    // The top is the ellipsoid's centre, Y + 8, plus its shell's half-height, 1.12 times 26 =
    // 29.12, plus one. The bottom leaves room for the lake's bed, which goes down to F - 6.
    if (col.chamber >= 0)
        AddHeightSpan(spans, s.F - 7.0f, s.Y + 8.0f + 29.12f + 1.0f);
    if (col.arena)
        AddHeightSpan(spans, s.F - 2.0f, 1.1f * s.H + s.Y + 19.0f);
    if (col.muda)
        AddHeightSpan(spans, s.F - 4.0f, s.F + 36.0f);
}

void MeasureColumn(const RingShape& s, AnilloColumn& col)
{
    if (col.tube || col.alcove)
        for (std::size_t i = 0; i < kAlcoveAngles.size(); ++i) {
            const float du = col.u - s.alcoveU[i];
            const float dv = col.v - s.alcoveV[i];
            const float e = std::sqrt(du * du + dv * dv);
            // 7.5 is the outer edge of an alcove's wall; beyond it the default of 9 stays and
            // AlcoveBlock changes nothing.
            if (e < 7.5f) {
                col.alcoveReach = e;  // alcoves lie 90 blocks apart: one at most is near
                break;
            }
        }
    if (col.chamber >= 0) {
        const std::size_t k = static_cast<std::size_t>(col.chamber);
        const float cu = s.chamberU[k];
        const float cv = s.chamberV[k];
        col.chamberReach = std::sqrt((col.u - cu) * (col.u - cu) + (col.v - cv) * (col.v - cv));
        const bool spikes = k == kCrystal;
        const std::size_t count = spikes ? 9 : 7;
        // The lava and lake chambers end the loop at once; their rules do not read featureReach.
        for (std::size_t i = 0; i < count && (spikes || k == kMushrooms); ++i) {
            const float su = cu + (spikes ? s.spikeU[i] : s.mushroomU[i]) - col.u;
            const float sv = cv + (spikes ? s.spikeV[i] : s.mushroomV[i]) - col.v;
            col.featureReach[i] = std::sqrt(su * su + sv * sv);
        }
    }
    // Maps the angle round the newel from -pi..pi to 0..1, the share of a full turn that GateBlock
    // compares with the depth.
    if (col.gate)
        col.stairTurn = (std::atan2(col.v - s.gateV, col.u - s.gateU) + kPi) / (2.0f * kPi);
}

// Per block: the shared inputs of the rules.
struct AnilloVoxel {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    std::int32_t h = 0;
    float fy = 0.0f;
    bool core = false;
};

BlockId RockAt(const AnilloCarve& k, const AnilloColumn& col, std::int32_t y)
{
    return DeepRockBlock(*k.generator, col.worldX, y, col.worldZ);
}

// Layers the hill from the old surface up. With ground at 70 and a bump of 14, y 84 gets the
// surface block, 82 and 83 dirt if that surface is soft, and 70 to 81 stone; the old surface block
// itself is buried.
BlockId CrownBlock(const AnilloColumn& col, std::int32_t y, BlockId b)
{
    const std::int32_t top = col.crownTop + col.crownBump;
    if (y < col.crownTop || y > top)
        return b;
    // A surface that carving may replace cannot cap the hill, so grass stands in for it.
    if (y == top)
        return IsReplaceableForCarving(col.crownSurface) ? blocks::kGrass : col.crownSurface;
    const BlockId e = col.crownSurface;
    const bool soft = e == blocks::kGrass || e == blocks::kSand || e == blocks::kSnow;
    return soft && y >= top - 2 ? blocks::kDirt : blocks::kStone;
}

BlockId TubeBlock(const AnilloCarve& k, const AnilloColumn& col, const AnilloVoxel& p, BlockId b)
{
    const RingShape& s = k.s;
    // Stretching y by 1.25 flattens the tube: it is T wide on each side of the ring line but only
    // 0.8 T high above its axis.
    const float dy = 1.25f * (p.fy - s.Y);
    const float t = std::sqrt(col.dR * col.dR + dy * dy);
    if (p.core) {
        b = blocks::kAir;
    } else if (t < s.T + 2.5f && p.fy > s.F - 3.0f) {
        // Existing solid ground is kept; only replaceable blocks become rock, which closes the
        // wall where the tube crosses a hollow.
        if (IsReplaceableForCarving(b))
            b = RockAt(k, col, p.y);
        // Ribs 1.6 blocks wide, one for every 10 blocks along the ring. Subtracting the floor
        // keeps the remainder positive for negative angles: an arc of -3 gives 7, no rib, and -9
        // gives 1, a rib.
        const float arc = col.theta * s.R;
        if (arc - 10.0f * std::floor(arc / 10.0f) < 1.6f && p.fy > s.F)
            b = k.theme->scales;
    }
    // fy is a block's centre, h + 0.5, and F is whole, so this band picks exactly one layer, h = F
    // - 1. The other rules choose the floor in the same way.
    if (std::fabs(col.dR) < 0.95f * s.T && s.F - 1.0f < p.fy && p.fy <= s.F)
        b = k.theme->path;
    return b;
}

BlockId AlcoveBlock(const AnilloCarve& k, const AnilloColumn& col, const AnilloVoxel& p, BlockId b)
{
    const RingShape& s = k.s;
    {
        const float e = col.alcoveReach;
        if (e >= 7.5f)
            return b;
        // A round room of radius 6 and ten layers high. The glyph replaces the air of the topmost
        // layer at its middle.
        if (e < 6.0f && s.F < p.fy && p.fy <= s.F + 10.0f)
            b = e < 1.8f && p.fy > s.F + 9.0f ? k.theme->glyph : blocks::kAir;
        else if (e >= 6.0f && !p.core && s.F - 1.0f < p.fy && p.fy <= s.F + 11.0f && IsReplaceableForCarving(b))
            b = RockAt(k, col, p.y);
        else if (e < 6.0f && s.F - 1.0f < p.fy && p.fy <= s.F)
            b = k.theme->path;
    }
    return b;
}

BlockId ChamberBlock(const AnilloCarve& k, const AnilloColumn& col, const AnilloVoxel& p, BlockId b)
{
    const RingShape& s = k.s;
    const std::size_t index = static_cast<std::size_t>(col.chamber);
    const float cu = s.chamberU[index];
    const float cv = s.chamberV[index];
    const float dV = col.chamberReach;
    // The ellipsoid's centre is 8 above the tube's axis and its half-height 26; the part under the
    // floor is cut off by the fy > F test.
    const float ey = (p.fy - (s.Y + 8.0f)) / 26.0f;
    const float el = std::sqrt((dV / 36.0f) * (dV / 36.0f) + ey * ey);
    const bool inside = el < 1.0f && p.fy > s.F;
    // Runs after TubeBlock, so the hollow also clears the tube's wall and ribs where the two meet.
    // The shell leaves the tube's core alone, or it would wall off the way in.
    if (inside)
        b = blocks::kAir;
    else if (el < 1.12f && p.fy > s.F - 3.0f && !p.core && IsReplaceableForCarving(b))
        b = RockAt(k, col, p.y);
    const bool floorDisc = s.F - 1.0f < p.fy && p.fy <= s.F && dV < 36.0f;

    switch (static_cast<ChamberKind>(index)) {
    case kCrystal:
        if (!inside && el < 1.12f && p.fy > s.F && ColossalNoise3D(col.u, p.fy, col.v, 4.0f, 31u) > 0.55f)
            b = blocks::kCrystal;
        // Cones 10, 17 or 24 high that narrow evenly from a radius of 3.2: one of 17 is 1.6 wide
        // at 8.5 above the floor.
        for (std::size_t i = 0; i < 9; ++i) {
            const float hi = 10.0f + 7.0f * static_cast<float>(i % 3);
            if (s.F < p.fy && p.fy <= s.F + hi && col.featureReach[i] < 3.2f * (1.0f - (p.fy - s.F) / hi))
                b = blocks::kCrystal;
        }
        break;
    case kMushrooms:
        if (floorDisc)
            b = blocks::kMossyStone;
        // Stems are 14, 22 or 30 high. Where caps and stems overlap, the mushroom with the higher
        // index wins.
        for (std::size_t i = 0; i < 7; ++i) {
            const float hi = 14.0f + 8.0f * static_cast<float>(i % 3);
            const float e = col.featureReach[i];
            if (e < 2.5f && s.F < p.fy && p.fy <= s.F + hi)
                b = blocks::kMushroomStem;
            // Scaling the height by 2.2 makes a flat dome: a cap of radius 9 rises about 4 blocks
            // and one of 12 about 5.5. Only the upper half is drawn, and only within the hollow,
            // so caps do not bite into the wall.
            const float capY = 2.2f * (p.fy - s.F - hi);
            if (std::sqrt(e * e + capY * capY) < 9.0f + 3.0f * static_cast<float>(i % 2) && p.fy > s.F + hi - 1.0f &&
                inside)
                b = ColossalNoise3D(col.u, p.fy, col.v, 2.0f, 40u + static_cast<std::uint32_t>(i)) <= 0.7f
                        ? blocks::kMushroomCapPurple
                        : blocks::kMushroomCapBlue;
        }
        break;
    case kLava:
        // The path is written after the magma, so a strip almost 6 wide along the ring line
        // crosses the lava.
        if (floorDisc) {
            if (dV < 28.8f)
                b = ColossalNoise3D(col.u, 0.0f, col.v, 5.0f, 51u) > 0.66f ? blocks::kBasalt : blocks::kMagma;
            if (std::fabs(col.dR) < 3.0f)
                b = k.theme->path;
        }
        break;
    case kLake: {
        // The first part digs the basin from F - 6 to the floor layer; the second stands water
        // three layers above the floor, inside the hollow only.
        const bool pool = (s.F - 6.0f < p.fy && p.fy <= s.F && dV < 30.6f) ||
                          (s.F - 6.0f < p.fy && p.fy <= s.F + 3.0f && dV < 30.6f && inside);
        // Leaving out the strip along the ring line keeps a dry walk between the two halves of the
        // lake.
        if (pool && std::fabs(col.dR) >= 3.0f)
            b = blocks::kWater;
        if (floorDisc && std::fabs(col.dR) < 3.0f)
            b = k.theme->path;
        // A thin column of water by the wall, within 6 degrees of the chamber's local +v
        // direction.
        if (inside && std::fabs(dV - 34.0f) < 1.5f &&
            std::fabs(std::atan2(col.v - cv, col.u - cu) / kRadiansPerDegree - 90.0f) < 6.0f)
            b = blocks::kWater;
        break;
    }
    }
    return b;
}

// The arena's ellipsoid as one number: below 1 is hollow, 1 to 1.1 is shell. MudaBlock asks it
// too, so both agree on where the arena's hollow ends.
float ArenaValue(const RingShape& s, float da, float fy)
{
    const float ey = (fy - (s.Y + 18.0f)) / s.H;
    return std::sqrt((da / s.A) * (da / s.A) + ey * ey);
}

BlockId ArenaBlock(const AnilloCarve& k, const AnilloColumn& col, const AnilloVoxel& p, BlockId b)
{
    const RingShape& s = k.s;
    const float ea = ArenaValue(s, col.arenaDistance, p.fy);
    if (ea < 1.0f && p.fy > s.F)
        b = blocks::kAir;
    else if (ea < 1.1f && p.fy > s.F && !p.core) {
        // Patches of skin replace solid ground as well; elsewhere in the shell only replaceable
        // blocks are filled.
        if (ColossalNoise3D(col.u, p.fy, col.v, 5.0f, 61u) > 0.62f)
            b = k.theme->skin;
        else if (IsReplaceableForCarving(b))
            b = RockAt(k, col, p.y);
    }
    if (s.F - 1.0f < p.fy && p.fy <= s.F && col.arenaDistance < s.A) {
        // Two inlaid circles at radii 40 and 20 from the arena's centre, on the single floor
        // layer.
        const float da = col.arenaDistance;
        b = std::fabs(da - 40.0f) < 1.2f || std::fabs(da - 20.0f) < 1.0f ? k.theme->rune : k.theme->path;
    }
    return b;
}

// The treasure pod past the arena and the barred corridor that leads to it.
BlockId MudaBlock(const AnilloCarve& k, const AnilloColumn& col, const AnilloVoxel& p, BlockId b)
{
    const RingShape& s = k.s;
    const std::int32_t F = static_cast<std::int32_t>(s.F);
    // The pod's centre is 96 past the ring line and 12 above the floor. It is 20 wide on each side
    // but, through the factor 1.3, only about 15.4 high.
    const float du = col.u - s.R - 96.0f;
    const float dy = 1.3f * (p.fy - s.F - 12.0f);
    const float m = dy * dy + du * du + col.v * col.v;
    const bool pod = m < 400.0f && p.fy > s.F;
    // The corridor runs on to iR + 87 because the pod's wall curves inward near the floor: at the
    // lowest layer its hollow begins only about 82.7 past the ring line, so a shorter corridor
    // would stop in rock.
    const bool corridorRun = col.iu >= s.iR + 20 && col.iu < s.iR + 88;
    const bool interior = corridorRun && col.iv >= -1 && col.iv <= 1 && p.h >= F && p.h < F + 4;
    const bool shell = corridorRun && col.iv >= -2 && col.iv <= 2 && p.h >= F - 1 && p.h < F + 5;
    // 506.25 is 22.5 squared, a shell 2.5 thick round the pod.
    if (!pod && m < 506.25f && p.fy > s.F - 3.0f && IsReplaceableForCarving(b))
        b = RockAt(k, col, p.y);
    // The casing is one block larger than the passage all round. It is left out where the corridor
    // passes through the arena's hollow, which would otherwise hold a walled tunnel.
    if (shell && !interior && ArenaValue(s, col.arenaDistance, p.fy) >= 1.0f)
        b = k.theme->work;
    if (pod) {
        b = blocks::kAir;
        // A ring lying flat, 11 in radius and 2.4 thick (5.76 is 2.4 squared), centred 9 above the
        // floor.
        const float ringOff = std::sqrt(du * du + col.v * col.v) - 11.0f;
        const float ry = p.fy - s.F - 9.0f;
        if (ry * ry + ringOff * ringOff < 5.76f)
            b = k.theme->relic;
        if (p.h == F && col.iv == 4 && (col.iu == s.iR + 94 || col.iu == s.iR + 96 || col.iu == s.iR + 98))
            b = blocks::kChest;
    }
    // Last, so the passage cuts through pod wall and casing alike. The columns iR + 70 and iR + 74
    // must match the doors PlanAnillo registers, and the gate appears only when the plan has a key
    // room.
    if (interior) {
        if (col.iu == s.iR + 70 && k.plan->keyRoom >= 0)
            b = blocks::kLockedGate;
        else
            b = col.iu == s.iR + 74 ? blocks::kIronBars : blocks::kAir;
    }
    return b;
}

// The gate over the spiral shaft: an arch on the crest, the stair round its newel, its wall.
BlockId GateBlock(const AnilloCarve& k, const AnilloColumn& col, const AnilloVoxel& p, BlockId b)
{
    const RingShape& s = k.s;
    const float c0 = k.crest;
    const float gu = col.u - s.gateU;
    const float gv = col.v - s.gateV;
    // An upright ring of radius 15 and thickness 3.4, centred 17 above the crest, so its lowest
    // point lies 1.4 below the crest.
    const float archY = p.fy - c0 - 17.0f;
    const float a = std::sqrt(archY * archY + gu * gu) - 15.0f;
    if (std::sqrt(a * a + gv * gv) < 3.4f && p.fy > c0 - 2.0f) {
        b = k.theme->trim;
        // fmod keeps the sign of its input, hence the correction: -28 degrees becomes 2 and gets a
        // rune, as every stretch of 4 degrees after a multiple of 30 does.
        float degrees = std::fmod(std::atan2(archY, gu) / kRadiansPerDegree, 30.0f);
        if (degrees < 0.0f)
            degrees += 30.0f;
        if (degrees < 4.0f)
            b = k.theme->rune;
    }
    const float dg = col.gateDistance;
    // Written after the arch and after all other shapes, so the shaft stays open from the crest
    // down to the tube's floor.
    if (dg < 10.0f && s.F < p.fy && p.fy <= c0 + 1.0f) {
        b = blocks::kAir;
        if (p.fy <= c0) {
            // A newel of radius 4, and round it a stair two blocks thick that makes one turn for
            // every 26 blocks of depth. Subtracting stairTurn shifts the tread's height with the
            // angle, which gives the spiral.
            if (dg < 4.0f)
                b = k.theme->work;
            else if (Fraction((c0 - p.fy) / 26.0f - col.stairTurn) * 26.0f < 2.0f)
                b = k.theme->path;
        }
    }
    // The shaft's lining starts above the tube's axis and skips the tube's core, so that it does
    // not close the tube round the foot of the stair.
    if (dg >= 10.0f && dg < 12.0f && s.Y < p.fy && p.fy <= c0 - 1.0f && !p.core && IsReplaceableForCarving(b))
        b = RockAt(k, col, p.y);
    return b;
}

// The order is the precedence. The hill comes first so that everything else cuts through it, and
// the gate last so that its shaft pierces hill and tube; each rule gets the previous rule's block
// and returns it unchanged where it has nothing to say.
BlockId AnilloBlock(const AnilloCarve& k, const AnilloColumn& col, const AnilloVoxel& p, BlockId b)
{
    if (col.crown)
        b = CrownBlock(col, p.y, b);
    if (col.tube)
        b = TubeBlock(k, col, p, b);
    if (col.tube || col.alcove)
        b = AlcoveBlock(k, col, p, b);
    if (col.chamber >= 0)
        b = ChamberBlock(k, col, p, b);
    if (col.arena)
        b = ArenaBlock(k, col, p, b);
    if (col.muda)
        b = MudaBlock(k, col, p, b);
    if (col.gate)
        b = GateBlock(k, col, p, b);
    return b;
}

// The sampler's terms as the site tests read them: wet, trench, lava and hole.
bool FirmGateGround(const ColumnSample& sample)
{
    return sample.height >= 67 && sample.water <= 0.05f && sample.trench <= 0.0f && sample.lava <= 0.5f &&
           sample.voidness <= 0.5f;
}

// Rounds down for a positive divisor, where plain division rounds toward zero: -1 by 1024 gives
// cell -1, not 0, and -1024 also gives -1.
std::int32_t FloorDiv(std::int32_t value, std::int32_t divisor)
{
    const std::int32_t q = value / divisor;
    return value % divisor != 0 && value < 0 ? q - 1 : q;
}

bool DungeonNear(WorldGenerator& generator, std::int32_t gx, std::int32_t gz)
{
    constexpr std::int32_t kCell = 1024;
    // Looks for cells up to 124 blocks away although a plan counts only within 24, so a dungeon
    // that reaches up to 100 blocks outside its own cell is still found.
    for (std::int32_t cz = FloorDiv(gz - 124, kCell); cz <= FloorDiv(gz + 124, kCell); ++cz)
        for (std::int32_t cx = FloorDiv(gx - 124, kCell); cx <= FloorDiv(gx + 124, kCell); ++cx) {
            const DungeonPlanPtr plan = DungeonPlanAt(generator, cx, cz, false);
            if (plan != nullptr && plan->maxX >= gx - 24 && plan->minX <= gx + 24 && plan->maxZ >= gz - 24 &&
                plan->minZ <= gz + 24)
                return true;
        }
    return false;
}

// Land under the whole ring: 24 samples on it and 8 beyond, none sunk or in a trench, three
// quarters of them at least at height 66.
bool RingOnLand(const WorldGenerator& generator, std::int32_t x, std::int32_t z, float radius)
{
    std::int32_t taken = 0;
    std::int32_t high = 0;
    for (const auto& [count, reach] : {std::pair{24, radius}, std::pair{8, radius + 96.0f}}) {
        for (std::int32_t i = 0; i < count; ++i) {
            const double a = static_cast<double>(i) * 2.0 * 3.14159265358979323846 / count;
            const ColumnSample sample =
                generator.SampleColumn(x + static_cast<std::int32_t>(std::cos(a) * reach),
                                       z + static_cast<std::int32_t>(std::sin(a) * reach));
            ++taken;
            // One such sample rejects the spot; low ground that is not sunk merely fails to count
            // as high.
            if (sample.trench > 0.0f || sample.height < 0)
                return false;
            if (sample.height >= 66)
                ++high;
        }
    }
    // Integer form of three quarters: of 32 samples 24 must be high, since 4 * 24 = 96 = 3 * 32,
    // while 23 give only 92.
    return 4 * high >= 3 * taken;
}

// A block column worked out, with its merged spans; no span: nothing to carve there.
struct MeasuredColumn {
    AnilloColumn col;
    SpanList spans;
};

// Does all the work that does not depend on y. It must run before the column is carved, because it
// reads the surface block and the block above it from the sections.
MeasuredColumn Measure(const AnilloCarve& k, const ColumnSectionPointers& sections, std::int32_t x0, std::int32_t z0,
                       std::int32_t x, std::int32_t z, const std::int32_t* columnHeights)
{
    const ColossalPlan& frame = *k.plan->colossal;
    const RingShape& s = k.s;
    MeasuredColumn out;
    AnilloColumn& col = out.col;
    col.worldX = x0 + x;
    col.worldZ = z0 + z;
    const LocalColumn local = LocalColumnAt(frame, col.worldX, col.worldZ);
    col.u = local.u;
    col.v = local.v;
    col.r = local.r;
    if (col.r > static_cast<float>(kBoxHalf - 2))
        return out;
    col.iu = static_cast<std::int32_t>(std::floor(col.u));
    col.iv = static_cast<std::int32_t>(std::floor(col.v));
    col.theta = std::atan2(col.v, col.u);
    col.dR = col.r - s.R;
    // Without heights there is no hill: crown stays false, and only the parts placed by the ring's
    // own numbers are carved.
    if (columnHeights != nullptr) {
        col.crownTop = columnHeights[z * kColumnEdge + x];
        // The bump is 14 on the ring line, 5 at 34 blocks from it and 0 from 56 on.
        col.crownBump = CrownBump(col.dR);
        col.crown = CrownStands(k, col, sections, x, z);
        // Read before any write: the hill's layers follow what the surface was.
        col.crownSurface = CarvedBlockAt(sections, x, col.crownTop, z);
    }
    const float gu = col.u - s.gateU;
    const float gv = col.v - s.gateV;
    col.gateDistance = std::sqrt(gu * gu + gv * gv);
    col.gate = col.gateDistance < 22.0f;
    col.tube = std::fabs(col.dR) < s.T + 4.0f;
    const float au = col.u - s.R;
    col.arenaDistance = std::sqrt(au * au + col.v * col.v);
    col.arena = col.arenaDistance < 1.12f * s.A + 1.0f;
    col.muda = col.iu >= s.iR + 18 && col.iu < s.iR + 120 && col.iv >= -24 && col.iv <= 24;
    // With a radius of 280 neighbouring chambers are 280 blocks apart, far more than twice their
    // reach, so at most one can match.
    for (std::int32_t c = 3; c >= 0 && col.chamber < 0; --c) {
        const float du = col.u - s.chamberU[static_cast<std::size_t>(c)];
        const float dv = col.v - s.chamberV[static_cast<std::size_t>(c)];
        if (du * du + dv * dv < kChamberReachSquared)
            col.chamber = c;
    }
    col.alcove = std::fabs(col.r - (s.R - s.T - 5.0f)) < 8.0f;
    MeasureColumn(s, col);

    SpanList& spans = out.spans;
    CollectSpans(k, col, spans);
    if (spans.count == 0)
        return out;
    // Overlap is normal, as a chamber sits on the tube. Unmerged, a shared block could go through
    // the rules twice, the second time starting from its own result.
    MergeSpans(spans);
    return out;
}

}  // namespace

// Returns the first spot that passes every test, or false with outX and outZ unchanged. PlanAnillo
// must get the same rollState, or its facing differs and the gate stands on ground that was not
// tested here.
bool FindAnilloSite(WorldGenerator& generator, const ColossalDefinition& definition, std::int32_t definitionIndex,
                    std::int32_t regionX, std::int32_t regionZ, std::uint32_t rollState, std::int32_t& outX,
                    std::int32_t& outZ)
{
    const std::uint32_t p = static_cast<std::uint32_t>(definition.priority);
    const std::uint8_t facing = ColossalFacing(definition.priority, regionX, regionZ, rollState);
    const std::uint32_t start = HashCoordinates(regionX, static_cast<std::int32_t>(31u * p + 29u), regionZ, rollState);
    const RingShape s = RingOf(definition);
    // A bare plan with only its facing set turns the gate's local point into an offset, which is
    // then added to each candidate.
    ColossalPlan turn;
    turn.facing = facing;
    const ColumnCell gateOffset =
        turn.LocalToWorld(static_cast<std::int32_t>(std::floor(s.gateU)), static_cast<std::int32_t>(std::floor(s.gateV)));
    // Tries at most 40 of the 225 grid spots, so a region can fail although a later spot would
    // have passed.
    for (std::uint32_t k = 0; k < 40; ++k) {
        const std::uint32_t t = (start + 97u * k) % 225u;
        const std::uint32_t c = HashCoordinates(regionX + static_cast<std::int32_t>(t), 37, regionZ, rollState);
        const std::int32_t x = regionX * kColossalRegionBlocks + 448 + static_cast<std::int32_t>(t % 15u) * 512 +
                               static_cast<std::int32_t>(c % 129u);
        const std::int32_t z = regionZ * kColossalRegionBlocks + 448 + static_cast<std::int32_t>(t / 15u) * 512 +
                               static_cast<std::int32_t>((c >> 8) % 129u);
        const double dx = static_cast<double>(x) - generator.spawnX;
        const double dz = static_cast<double>(z) - generator.spawnZ;
        const double km = std::sqrt(dx * dx + dz * dz) * 0.001 / generator.Settings().zoneDistance;
        if (km < definition.kmMin || km >= definition.kmMax)
            continue;
        // The ground, city, dungeon and road tests are made at the gate, where the structure
        // breaks the surface; the ring itself only has to lie under land.
        const std::int32_t gx = x + gateOffset.x;
        const std::int32_t gz = z + gateOffset.z;
        // All of these must pass; the few ground samples go first, the tests that plan
        // settlements, dungeons and roads only for a spot on land.
        if (!FirmGateGround(generator.SampleColumn(gx, gz)) || !RingOnLand(generator, x, z, s.R))
            continue;
        if (IsInCity(generator, gx, gz, 44) || DungeonNear(generator, gx, gz) || IsNearRoad(generator, gx, gz, 30.0f))
            continue;
        if (!IsColossalSiteUnclaimed(generator, definitionIndex, regionX, regionZ, x, z, definition.footprintRadius))
            continue;
        outX = x;
        outZ = z;
        return true;
    }
    return false;
}

// Fixes everything later steps read from the plan. It samples the ground at the centre, the gate
// and the menhir but writes no blocks.
std::shared_ptr<const DungeonPlan> PlanAnillo(WorldGenerator& generator, const ColossalDefinition& definition,
                                             std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                             std::int32_t siteZ, std::uint32_t rollState)
{
    const RingShape s = RingOf(definition);
    const ColossalPlanDraft draft = BeginColossalPlan(definition, regionX, regionZ, siteX, siteZ,
                                                      ColossalFacing(definition.priority, regionX, regionZ, rollState));
    const std::shared_ptr<ColossalPlan>& frame = draft.colossal;
    const std::shared_ptr<DungeonPlan>& plan = draft.plan;
    frame->baseY = generator.SampleColumn(siteX, siteZ).height;
    // This stores the fields in the frame itself, so the reference stays good while the rest of
    // the function fills them in.
    AnilloFields& fields = frame->shapeFields.emplace<AnilloFields>();

    const std::int32_t pu = static_cast<std::int32_t>(std::floor(s.gateU));
    const std::int32_t pv = static_cast<std::int32_t>(std::floor(s.gateV));
    const ColumnCell gate = frame->LocalToWorld(pu, pv);
    // The gate stands on the ring line, where the hills rise their full 14.
    fields.gateCrest = static_cast<float>(generator.SampleColumn(gate.x, gate.z).height + CrownBump(0.0f) - 64);

    const std::int32_t mu = static_cast<std::int32_t>(std::floor(s.gateU - 18.0f));
    const std::int32_t mv = pv;
    const ColumnCell menhir = frame->LocalToWorld(mu, mv);
    // Distance of the menhir's block centre from the ring's centre, needed for the hill's height
    // there. With a radius of 280 the menhir is at (122, 242), dM is about 271.7, and the bump is
    // 13 rather than the gate's 14.
    const float dM = std::sqrt((static_cast<float>(mu) + 0.5f) * (static_cast<float>(mu) + 0.5f) +
                               (static_cast<float>(mv) + 0.5f) * (static_cast<float>(mv) + 0.5f));
    plan->entranceX = menhir.x;
    // The step of 3 is along world z whatever the facing, unlike the menhir's own place, which
    // turns with the plan.
    plan->entranceZ = menhir.z + 3;
    plan->entranceY = generator.SampleColumn(menhir.x, menhir.z).height + CrownBump(dM - s.R);
    fields.entranceY = plan->entranceY;

    plan->minX = siteX - kBoxHalf;
    plan->maxX = siteX + kBoxHalf;
    plan->minZ = siteZ - kBoxHalf;
    plan->maxZ = siteZ + kBoxHalf;
    // In world y this is F + 56, one below the deepest span, a chamber's, which starts at F - 7 +
    // 64 = F + 57. A deeper shape must lower it.
    plan->minY = definition.ring.y + 46;
    // Crest + 40, the top of the gate's span, plus 64 for world y, held to 319.
    plan->maxY = std::min(static_cast<std::int32_t>(fields.gateCrest) + 104, 319);

    const std::int32_t F = definition.ring.y - 10;
    const std::int32_t Y = definition.ring.y;
    const std::int32_t A = definition.ring.arenaRadius;
    // The room boxes are 34 on each side, slightly narrower than the hollow of 36. The lake's room
    // becomes the key room, which also makes MudaBlock place the locked gate.
    for (std::size_t k = 0; k < 4; ++k) {
        const std::int32_t room = AddColossalRoom(
            *frame, *plan, kRoomOrdinary, static_cast<std::int32_t>(std::floor(s.chamberU[k] - 34.0f)),
            static_cast<std::int32_t>(std::floor(s.chamberV[k] - 34.0f)),
            static_cast<std::int32_t>(std::ceil(s.chamberU[k] + 34.0f)),
            static_cast<std::int32_t>(std::ceil(s.chamberV[k] + 34.0f)), F, Y + 20);
        if (k == kLake)
            plan->keyRoom = room;
    }
    AddColossalRoom(*frame, *plan, kRoomBoss, s.iR - A, -A, s.iR + A, A, F, Y + 30);
    const std::int32_t muda = AddColossalRoom(*frame, *plan, kRoomTreasure, s.iR + 76, -20, s.iR + 117, 21, F, Y + 18);

    // The locked gate and the iron bars behind it, both assigned to the treasure room.
    AddAnilloDoor(*frame, *plan, s.iR + 70, muda, s.F);
    AddAnilloDoor(*frame, *plan, s.iR + 74, muda, s.F);
    plan->bossDoors.push_back(0);

    AddColossalMenhir(*frame, *plan, mu, mv, plan->entranceY + 1);
    // F + 64 is the world height of the first open layer above the ring's path.
    for (const float degrees : kRingMenhirAngles)
        AddColossalMenhir(*frame, *plan,
                          static_cast<std::int32_t>(std::floor(definition.ring.radius * std::cos(degrees * kDegreeExact))),
                          static_cast<std::int32_t>(std::floor(definition.ring.radius * std::sin(degrees * kDegreeExact))),
                          F + 64);

    plan->isColossal = 1;
    // Turning can swap which corner is the smaller, hence the min and max below. The box takes in
    // both doors, at 70 and 74, and the whole pod with its shell.
    const ColumnCell a = frame->LocalToWorld(s.iR + 66, -22);
    const ColumnCell b = frame->LocalToWorld(s.iR + 119, 22);
    plan->vaultBox = {std::min(a.x, b.x), F + 61, std::min(a.z, b.z), std::max(a.x, b.x), F + 97, std::max(a.z, b.z)};
    return plan;
}

// Carves the part of the plan inside one 32 by 32 column and the given y range; a plan of another
// shape, or a range that misses the plan, changes nothing.
void CarveAnillo(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                 const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights)
{
    const AnilloFields* fields = FieldsOf(plan);
    if (fields == nullptr)
        return;
    if (!ClampCarveRange(plan, cx, cz, yMin, yMax))
        return;
    const std::int32_t x0 = kColumnEdge * cx;
    const std::int32_t z0 = kColumnEdge * cz;

    const ColossalPlan& frame = *plan.colossal;
    AnilloCarve k;
    k.generator = &generator;
    k.plan = &plan;
    k.theme = &frame.definition->blocks;
    k.s = RingOf(*frame.definition);
    k.crest = fields->gateCrest;
    const RingShape& s = k.s;
    // The block columns are worked out on the first call for a column and read by the
    // below-zero pass's further calls, one per section.
    bool fresh = false;
    ColumnRecords<MeasuredColumn>& measured =
        ThreadColumnRecords<MeasuredColumn>(generator, plan, cx, cz, columnHeights != nullptr, fresh);

    for (std::int32_t z = 0; z < kColumnEdge; ++z) {
        for (std::int32_t x = 0; x < kColumnEdge; ++x) {
            MeasuredColumn& record = measured.records[static_cast<std::size_t>(z * kColumnEdge + x)];
            // Later calls must reuse the record: by then the blocks it was measured from may
            // already be carved.
            if (fresh)
                record = Measure(k, sections, x0, z0, x, z, columnHeights);
            if (record.spans.count == 0 || !SpansReach(record.spans, yMin, yMax))
                continue;
            // Copies: the block writes below cannot touch them, so they stay in registers.
            const AnilloColumn col = record.col;
            const SpanList spans = record.spans;
            CarveSpans(sections, x, z, spans, yMin, yMax, [&](std::int32_t y, BlockId was) {
                AnilloVoxel p;
                p.x = x;
                p.y = y;
                p.z = z;
                p.h = y - 64;
                p.fy = static_cast<float>(p.h) + 0.5f;
                const float dy = 1.25f * (p.fy - s.Y);
                // The tube's hollow, worked out once per block because the walls of the alcoves,
                // chambers, arena and shaft all test it to keep the tube open.
                p.core = std::sqrt(col.dR * col.dR + dy * dy) < s.T && p.fy > s.F;
                return AnilloBlock(k, col, p, was);
            });
        }
    }
    // After the column loop, so that carving cannot overwrite what is stamped here.
    StampPlanProps(generator, plan, cx, cz, sections, yMin, yMax);
}

// The first match wins, so the order settles overlaps, and the hills' name is the fallback for a
// point that matches nothing.
const char* AnilloRoomName(const DungeonPlan& plan, float x, float y, float z)
{
    if (FieldsOf(plan) == nullptr)
        return "";
    const RingShape s = RingOf(*plan.colossal->definition);
    const LocalPoint p = plan.colossal->WorldToLocal(x, z);
    const float h = y - 64.0f;
    const float gu = p.u - s.gateU;
    const float gv = p.v - s.gateV;
    // Comes before the height test because the shaft rises past F + 60. In its lowest six blocks
    // this fails and the point is named as part of the ring.
    if (std::sqrt(gu * gu + gv * gv) < 12.0f && h > s.F + 6.0f)
        return "La Puerta del Ciclo";
    if (h > s.F + 60.0f)
        return "La Corona de Colinas";
    if (static_cast<std::int32_t>(std::floor(p.u)) >= s.iR + 66 && std::fabs(p.v) < 24.0f)
        return "La Primera Muda";
    const float au = p.u - s.R;
    if (std::sqrt(au * au + p.v * p.v) < s.A)
        return "La Mordida";
    // 1296 is 36 squared, the half-width of a chamber's hollow. This precedes the ring test, since
    // the chambers sit on the ring line.
    for (std::size_t k = 0; k < 4; ++k) {
        const float du = p.u - s.chamberU[k];
        const float dv = p.v - s.chamberV[k];
        if (du * du + dv * dv < 1296.0f)
            return kChamberNames[k];
    }
    if (std::fabs(std::sqrt(p.u * p.u + p.v * p.v) - s.R) < s.T + 8.0f)
        return "El Anillo";
    return "La Corona de Colinas";
}

// Clears the result first, so a plan of another shape leaves it empty and not with old values.
void AnilloSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    out = {};
    const AnilloFields* fields = FieldsOf(plan);
    if (fields == nullptr)
        return;
    const RingShape s = RingOf(*plan.colossal->definition);
    // Height pairs for the shaft, the tube, the arena and a last one up to Y + 18, relative to 64
    // like all heights in the rules. The shaft's top comes from the stored crest, as it depends on
    // the ground.
    SectionSlotsOfHeights(
        {{{s.F, fields->gateCrest}, {s.F - 3.0f, s.Y + s.T}, {s.F, s.Y + 18.0f + s.H}, {s.F, s.Y + 18.0f}}}, out);
}
