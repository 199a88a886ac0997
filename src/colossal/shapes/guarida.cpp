/*
 * Turns a site into a plan and the plan into blocks. The planner derives heights, rooms, doors and
 * menhirs from the sampled surface, and the carver works the same heights out again from `baseY`,
 * both through GuaridaFloorHeight and FloorBlock, so rooms, menhirs, trees and ground agree. For
 * each block column the carver fills a GuaridaColumn, collects the spans worth visiting, and
 * GuaridaBlock passes each block through valley and lake, then lair, then trees, each step seeing
 * what the one before it left. Geometry is in local (u, v), with v growing from the southern pass
 * to the cliff, and in structure heights, which are world heights less 64. The rune and room name
 * queries repeat the carver's radii and levels, so a change to one must reach the other.
 */
#include "colossal/shapes/guarida.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/guarida_fields.h"
#include "colossal/shapes/shape_blocks.h"
#include "core/random.h"

namespace {

constexpr std::int32_t kColumnEdge = 32;
// Used twice: the planner puts its doors at these v values and LairBlock hands them to the
// corridor filler, so doors and carved gate stay in line.
constexpr std::int32_t kGateV = 130;
constexpr std::int32_t kBarsV = 135;
constexpr float kLakeV = 80.0f;
constexpr float kLairV = 155.0f;
constexpr std::array<float, 3> kClearings = {-110.0f, -50.0f, 10.0f};
constexpr std::int32_t kTreeCell = 7;

const GuaridaFields* FieldsOf(const DungeonPlan& plan) { return ShapeFieldsOf<GuaridaFields>(plan); }

// The valley's winding line.
float Meander(float v) { return 22.0f * std::sin(v / 55.0f); }

// Each use passes its own seed, and the tree rolls a different middle argument too, so a cell's
// rolls do not repeat one another.
float Hash01(std::int32_t x, std::int32_t y, std::int32_t z, std::uint32_t seed) { return HashUnit(x, y, z, seed); }

struct Point {
    float u, v;
};

Point HowlingStone() { return {Meander(-50.0f) + 6.0f, -54.0f}; }

// The three travel menhirs: the southern pass (the entrance), the howling clearing, the lake shore.
std::array<Point, 3> MenhirPoints()
{
    return {{{Meander(-160.0f) + 7.0f, -160.0f}, {Meander(-50.0f) - 4.0f, -52.0f}, {-26.0f, 56.0f}}};
}

// Keeps ore at the surface from becoming ground cover in CoverBlock. The ranges are bound to the
// block numbering and must follow it if ids move.
bool IsMineralBlock(BlockId id)
{
    return id == 24 || id == 25 || (id >= 67 && id <= 83) || (id >= 96 && id <= 116) || (id >= 137 && id <= 159);
}

// The floor height as a block height: the block whose top is nearest the floor.
std::int32_t FloorBlock(float b0, float h0, float u, float v)
{
    // Block h fills h to h + 1, so taking off 0.5 before the floor picks the nearest top: a floor
    // of 10.4 gives block 9 (top 10), 10.6 gives block 10 (top 11).
    return static_cast<std::int32_t>(std::floor(GuaridaFloorHeight(b0, h0, u, v) - 0.5f));
}

// The rune ice and the lair's gated corridor open into the lair; the corridor runs along v, so
// the door stands in the other wall from the one the shared helper picks.
void AddGuaridaDoor(const ColossalPlan& frame, DungeonPlan& plan, std::int32_t v, std::int32_t y, std::int32_t room)
{
    AddColossalDoor(frame, plan, 0, v, y, room);
    // Works on the door just added, so nothing may be appended between the two statements.
    plan.doors.back().axis = static_cast<std::uint8_t>((frame.facing & 1) ^ 1);
}

struct Tree {
    float u, v, size;
    std::int32_t base;
};

// Values shared by all columns of one carve call. With `baseY` 70, b0 is 7, the top of the
// anchor's surface block, and h0 is 10, three blocks higher.
struct GuaridaCarve {
    const ColossalTheme* theme = nullptr;
    float b0 = 0.0f;
    float h0 = 0.0f;
    std::int32_t lakeFloor = 0;  // h0 as a block height
    bool keyRoom = false;
    std::int32_t stoneFloor = 0;
    std::array<Point, 3> menhirs{};
};

// What one block column knows before its heights are visited. Hs is the old surface block and T
// the new one, both as structure heights; the rest are tests on (u, v) made once instead of per
// block.
struct GuaridaColumn {
    float u = 0.0f;
    float v = 0.0f;
    std::int32_t iu = 0;
    std::int32_t iv = 0;
    std::int32_t wx = 0;
    std::int32_t wz = 0;
    std::int32_t Hs = 0;
    std::int32_t T = 0;
    BlockId cover = blocks::kSnow;
    float dA = 0.0f;
    bool lake = false;
    bool lairZone = false;
    bool track = false;
    // One slot for each cell of the 3 by 3 neighbourhood ListTrees walks, which adds at most one
    // tree per cell. Widening that walk needs a larger array.
    std::array<Tree, 9> trees{};
    std::int32_t treeCount = 0;
};

// Keeps trunks off the path, the cliff, the lake and its shore (40 blocks from the centre), the
// clearings and the menhirs. Demanding the full weight of 1 also means the ground there is not
// blended with the old surface, so the base height ListTrees computes is the real ground.
bool TreeStandsAt(const GuaridaCarve& k, float pu, float pv)
{
    if (std::fabs(pu - Meander(pv)) <= 9.0f || pv >= 104.0f || GuaridaFootprintWeight(pu, pv) < 1.0f ||
        pu * pu + (pv - kLakeV) * (pv - kLakeV) <= 1600.0f)
        return false;
    for (const float t : kClearings) {
        const float du = pu - Meander(t);
        const float dv = pv - t;
        if (du * du + dv * dv <= 19.0f * 19.0f)
            return false;
    }
    for (const Point& p : k.menhirs)
        if ((pu - p.u) * (pu - p.u) + (pv - p.v) * (pv - p.v) <= 25.0f)
            return false;
    return true;
}

// Finds the trees that can reach this column without any stored list: each 7 block cell rolls its
// own tree from its cell numbers alone, so neighbouring columns and chunks arrive at the same
// tree. The jitter is at most 1.5 from the cell's middle, so a tree two cells away is at least 9
// blocks off and the 3 by 3 walk misses none.
void ListTrees(const GuaridaCarve& k, GuaridaColumn& col)
{
    const auto cu0 = static_cast<std::int32_t>(std::floor(col.u / kTreeCell));
    const auto cv0 = static_cast<std::int32_t>(std::floor(col.v / kTreeCell));
    for (std::int32_t cv = cv0 - 1; cv <= cv0 + 1; ++cv) {
        for (std::int32_t cu = cu0 - 1; cu <= cu0 + 1; ++cu) {
            if (Hash01(cu, 3, cv, 14) <= 0.4f)
                continue;
            const float pu = (static_cast<float>(cu) + 0.5f) * kTreeCell + 3.0f * (Hash01(cu, 0, cv, 11) - 0.5f);
            const float pv = (static_cast<float>(cv) + 0.5f) * kTreeCell + 3.0f * (Hash01(cu, 1, cv, 12) - 0.5f);
            // The widest crown radius is 3.4 + 0.58 = 3.98, so a reach of 4.2 on each axis drops
            // no tree that could touch this column. The cheap distance tests come before the
            // costlier placement test.
            if (std::fabs(col.u - pu) > 4.2f || std::fabs(col.v - pv) > 4.2f || !TreeStandsAt(k, pu, pv))
                continue;
            col.trees[static_cast<std::size_t>(col.treeCount++)] = {
                pu, pv, 7.0f + 5.0f * Hash01(cu, 2, cv, 13), FloorBlock(k.b0, k.h0, pu, pv) + 1};
        }
    }
}

// Picks the block for the top two layers. In the outer half of the blend the natural surface block
// is kept so the edge fades into the land; it must be read before this column is carved. A surface
// outside yMin..yMax - 1 cannot be read here and counts as snow.
BlockId CoverBlock(const GuaridaCarve& k, const ColumnSectionPointers& sections, std::int32_t x, std::int32_t z,
                   std::int32_t surface, std::int32_t yMin, std::int32_t yMax, float w)
{
    if (w > 0.5f)
        return k.theme->snow;
    const BlockId natural = surface >= yMin && surface < yMax ? CarvedBlockAt(sections, x, surface, z) : blocks::kSnow;
    return IsReplaceableForCarving(natural) || IsMineralBlock(natural) ? blocks::kSnow : natural;
}

// Lists the heights at which GuaridaBlock may change something; a block outside them is never
// offered to it. A feature that reaches higher or lower than these bounds needs its span widened
// too.
void CollectSpans(const GuaridaCarve& k, const GuaridaColumn& col, SpanList& spans)
{
    const auto span = [&spans](float low, float high) {
        // The 64 turns structure heights into world heights, and one block of slack is added at
        // each end.
        AddSpan(spans, static_cast<std::int32_t>(std::floor(low)) + 63, static_cast<std::int32_t>(std::ceil(high)) + 65);
    };
    span(static_cast<float>(std::min(col.T, col.Hs)) - 2.0f, static_cast<float>(std::max(col.Hs, col.T)) + 26.0f);
    // The radius of 37 takes in the stone bank, which ends at 36 and lies outside the lake proper.
    if (col.lake || col.dA < 37.0f)
        span(k.h0 - 10.0f, k.h0 + 2.0f);
    if (col.lairZone)
        span(k.h0 - 3.0f, k.h0 + 22.0f);
    MergeSpans(spans);
}

BlockId ValleyAndLake(const GuaridaCarve& k, const GuaridaColumn& col, std::int32_t h, BlockId was)
{
    const ColossalTheme& t = *k.theme;
    BlockId b = was;
    // Above the new ground 26 blocks are cleared, measured from the higher of old and new surface,
    // so a lowered hill is removed whole along with what stood on it. Below it only the gap above
    // the old surface is filled with stone; older rock stays.
    if (h > col.T)
        b = h <= std::max(col.Hs, col.T) + 26 ? blocks::kAir : was;
    else if (h > col.T - 2)
        b = col.cover;
    else
        b = h > col.Hs ? blocks::kStone : was;
    if (h == col.T && col.track)
        b = t.trail;
    const std::int32_t h0 = k.lakeFloor;
    // The lake is seven layers of water under one layer of ice at h0 - 1. Over the flat disc the
    // floor height is h0, so T is h0 - 1 as well and the ice is the ground's top layer.
    if (col.lake) {
        if (h >= h0 - 8 && h <= h0 - 2) {
            b = blocks::kWater;
        } else if (h == h0 - 1) {
            // Two open circles, of radius 3.5 round (-12, 70) and 2.8 round (14, 92).
            const float a = col.u + 12.0f;
            const float bb = col.v - 70.0f;
            const float c = col.u - 14.0f;
            const float d = col.v - 92.0f;
            if (a * a + bb * bb < 12.25f || c * c + d * d < 7.84f)
                b = blocks::kWater;  // the two holes the wolf breaks through first
            else
                b = IsGuaridaRuneCell(col.u, col.v) ? t.iceDark : t.ice;
        } else if (h == h0 - 9 && IsReplaceableForCarving(b)) {
            // The bed only plugs blocks that could be replaced, leaving firm ground under the
            // water as it was; the bank below does the same at the sides to hold the water in.
            b = blocks::kStone;
        }
    } else if (col.dA < 36.0f && h >= h0 - 9 && h <= h0 - 1 && IsReplaceableForCarving(b)) {
        b = blocks::kStone;
    }
    // The stone starts in the floor block itself, so its lowest layer is sunk in the ground. Runes
    // sit on every third height, away from the middle line.
    const Point stone = HowlingStone();
    if (std::fabs(col.u - stone.u) < 1.78f && std::fabs(col.v - stone.v) < 1.38f && h >= k.stoneFloor &&
        h <= k.stoneFloor + 9)
        b = FloorMod(h, 3) == 0 && std::fabs(col.u - stone.u) > 0.6f ? t.rune : t.work;
    return b;
}

// Builds cave, lair and corridor by painting over: ice masses first, then the hollows, then
// furniture, then the floor, and the gated corridor last. Moving a step changes which one wins
// where they overlap.
BlockId LairBlock(const GuaridaCarve& k, const GuaridaColumn& col, std::int32_t h, float c, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    const float h0 = k.h0;
    const std::int32_t floor = k.lakeFloor;
    const float u = col.u;
    const float v = col.v;
    // Height counts one and a half times, which flattens the sphere: the hollow is 16 blocks in
    // radius at h0 + 8 but its top lies at h0 + 8 + 16 / 1.5, about h0 + 18.7.
    const float lift = 1.5f * (c - h0 - 8.0f);
    const float dl = std::sqrt(u * u + (v - kLairV) * (v - kLairV) + lift * lift);
    const float e5 = std::sqrt((u - 4.0f) * (u - 4.0f) + (v - 157.0f) * (v - 157.0f));
    // Air is skipped so the ice stays inside the cliff and does not stand out in the open. The
    // lining starts at h0 - 2, so from v 108 it also covers the lake's ice and top water layer
    // here, rune ice included.
    if (std::fabs(u) < 8.0f && c > h0 - 2.0f && c < h0 + 12.5f && v > 108.0f && v < 146.0f && b != blocks::kAir)
        b = t.ice;
    if (dl >= 16.0f && dl < 19.0f)
        b = t.ice;
    if (std::fabs(u) < 5.5f && c > h0 && c < h0 + 10.0f && v > 102.0f && v < 126.0f && h <= col.T)
        b = blocks::kAir;
    const bool along = col.iv >= 126 && col.iv <= 145;
    const bool corridor = along && col.iu >= -1 && col.iu <= 1 && h >= floor && h < floor + 4;
    // A one block ice casing round the passage, left out where it would stand inside the lair's
    // hollow.
    if (along && col.iu >= -2 && col.iu <= 2 && h >= floor - 1 && h <= floor + 4 && !corridor && dl >= 16.0f)
        b = t.ice;
    // Cutting only above h0 gives the hollow a flat floor. Just above it the lift is 11.25, which
    // leaves a floor radius of about 11.4.
    if (dl < 16.0f && c > h0) {
        b = blocks::kAir;
        const auto gu = static_cast<std::int32_t>(std::floor(u / 3.0f));
        const auto gv = static_cast<std::int32_t>(std::floor(v / 3.0f));
        // About a quarter of the 3 by 3 cells carry ice, in the middle of the cell only. The dl
        // limits keep hanging and standing pieces towards the walls and the middle open.
        if (Hash01(gu, 0, gv, 21) > 0.75f && std::fabs(u - 3.0f * static_cast<float>(gu) - 1.5f) < 0.78f &&
            std::fabs(v - 3.0f * static_cast<float>(gv) - 1.5f) < 0.78f) {
            const bool hanging = c > h0 + 8.0f + 6.0f * Hash01(gu, 1, gv, 22) && dl > 9.0f;
            const bool standing = c < h0 + 2.0f && dl > 12.0f;
            if (hanging || standing)
                b = t.iceGlow;
        }
        if ((h == floor && e5 < 5.0f) || (h == floor + 1 && e5 < 3.0f))
            b = t.pelt;
        if (std::fabs(u + 6.0f) < 1.68f && std::fabs(v - 152.0f) < 1.68f && h >= floor && h <= floor + 2)
            b = t.ice;
        if (std::fabs(u + 6.0f) < 0.68f && std::fabs(v - 152.0f) < 0.68f && h >= floor + 3 && h <= floor + 4)
            b = t.relic;
        if (h == floor) {
            // No bones on the bed, round the relic's plinth, at the chest end or on the way in
            // from the corridor.
            const bool clear = e5 < 6.0f || std::fabs(u + 6.0f) < 3.0f || col.iv >= 160 ||
                               (std::fabs(u) < 3.0f && v < 146.0f);
            if (!clear && Hash01(col.iu, 3, col.iv, 23) > 0.96f)
                b = blocks::kBone;
            if (col.iv == 162 && (col.iu == -6 || col.iu == -3 || col.iu == 0))
                b = blocks::kChest;
        }
    }
    if (dl < 16.5f && h == floor - 1)
        b = t.ice;
    // Comes last because the shell, the casing and the hollow have all written into these cells.
    if (corridor)
        b = GateCorridorBlock(col.iv, kGateV, kBarsV, k.keyRoom);
    return b;
}

// Gives the first tree that covers the block, so where crowns overlap the order of ListTrees
// decides. Air means no tree.
BlockId TreeBlock(const GuaridaCarve& k, const GuaridaColumn& col, std::int32_t y, std::int32_t h, float c)
{
    const ColossalTheme& t = *k.theme;
    for (std::int32_t n = 0; n < col.treeCount; ++n) {
        const Tree& tree = col.trees[static_cast<std::size_t>(n)];
        const float dy = static_cast<float>(h - tree.base);
        if (std::fabs(col.u - tree.u) < 0.8f && std::fabs(col.v - tree.v) < 0.8f && dy >= 0.0f && dy < 0.5f * tree.size)
            return t.pine;
        // s runs from 0 two blocks above the base to 1 at the tip, and the crown narrows with it.
        // For size 10, seven blocks up, s is (7.5 - 2) / 10 = 0.55 and the radius 3.4 * 0.45 +
        // 0.58 = 2.11.
        const float s = (c - static_cast<float>(tree.base) - 2.0f) / tree.size;
        const float e = std::sqrt((col.u - tree.u) * (col.u - tree.u) + (col.v - tree.v) * (col.v - tree.v));
        if (s > 0.0f && s < 1.0f && e < 3.4f * (1.0f - s) + 0.58f) {
            if (s > 0.62f)
                return t.snow;
            const BlockId leaf = FloorMod(h - tree.base, 3) == 0 ? t.leafAlt : t.pineLeaf;
            return Hash01(col.wx, y, col.wz, 15) > 0.82f ? t.snow : leaf;
        }
    }
    return blocks::kAir;
}

BlockId GuaridaBlock(const GuaridaCarve& k, const GuaridaColumn& col, std::int32_t y, BlockId was)
{
    const std::int32_t h = y - 64;
    const float c = static_cast<float>(h) + 0.5f;
    BlockId b = ValleyAndLake(k, col, h, was);
    if (col.lairZone)
        b = LairBlock(k, col, h, c, b);
    // Trees fill only air above the new ground, so a crown never eats into a slope, the lair or
    // the howling stone.
    if (b == blocks::kAir && h > col.T && !col.lake && col.treeCount > 0)
        b = TreeBlock(k, col, y, h, c);
    return b;
}

}  // namespace

// Depends on its arguments alone, which lets the planner, the trees and the carver ask for it
// separately and get the same ground.
float GuaridaFloorHeight(float b0, float h0, float u, float v)
{
    // Valley sides begin 38 blocks from the winding line and reach full height at 78; the cliff
    // rises between v 108 and 118.
    const float w1 = Clamp01((std::fabs(u - Meander(v)) - 38.0f) / 40.0f);
    const float w2 = Clamp01((v - 108.0f) / 10.0f);
    const float nA = ColossalNoise3D(u, 0.0f, v, 6.0f, 4);
    const float nB = ColossalNoise3D(u, 0.0f, v, 14.0f, 3);
    const float base = b0 + 0.04f * v;
    float F = base + 8.0f * (nB - 0.5f) * (w1 + 0.3f) + 70.0f * Smooth(w1) + 80.0f * Smooth(w2) + 1.5f * (nA - 0.5f);
    if (v < 108.0f) {
        const float q = Clamp01((std::sqrt(u * u + (v - kLakeV) * (v - kLakeV)) - 34.0f) / 10.0f);
        F = (1.0f - q) * h0 + q * F;  // the flat lake disc
    }
    // Within 20 blocks of a clearing's centre the minimum shaves off slopes but never raises the
    // ground.
    for (const float t : kClearings) {
        const float du = u - Meander(t);
        if ((v - t) * (v - t) + du * du < 400.0f)
            F = std::min(F, base + 1.5f * (nA - 0.5f));
    }
    return F;
}

// The smallest of three ramps: full up to |u| 80 and from v -170 to 190, gone at |u| 105 and v
// -215 and 215. At u 92.5 in mid valley it is 12.5 / 25 = 0.5.
float GuaridaFootprintWeight(float u, float v)
{
    return std::min({Clamp01((105.0f - std::fabs(u)) / 25.0f), Clamp01((v + 215.0f) / 45.0f),
                     Clamp01((215.0f - v) / 25.0f)});
}

// Must be asked with block centres, as the carver and GuaridaRuneCellsAround both do, or the two
// would disagree about which cells are rune ice.
bool IsGuaridaRuneCell(float u, float v)
{
    const float e = std::sqrt(u * u + (v - kLakeV) * (v - kLakeV));
    if (e <= 5.0f || e >= 34.0f)
        return false;
    // The lines follow the sine's zeros and bend with the distance. Their half width is about e *
    // 0.09 / 7, some 0.44 blocks at the rim and far less near the middle, so inner cells are hit
    // only here and there.
    return std::fabs(std::sin(7.0f * std::atan2(v - kLakeV, u) + 0.06f * e)) < 0.09f || std::fabs(e - 19.0f) < 0.68f;
}

std::shared_ptr<const DungeonPlan> PlanGuarida(WorldGenerator& generator, const ColossalDefinition& definition,
                                               std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                               std::int32_t siteZ, std::uint32_t rollState)
{
    const ColossalPlanDraft draft = BeginColossalPlan(definition, regionX, regionZ, siteX, siteZ,
                                                      ColossalFacing(definition.priority, regionX, regionZ, rollState));
    ColossalPlan& frame = *draft.colossal;
    DungeonPlan& plan = *draft.plan;
    frame.baseY = generator.SampleColumn(siteX, siteZ).height;
    const std::int32_t b0 = frame.baseY - 63;
    const std::int32_t h0 = frame.baseY - 60;
    const auto fb0 = static_cast<float>(b0);
    const auto fh0 = static_cast<float>(h0);
    const std::array<Point, 3> menhirs = MenhirPoints();

    const ColumnCell mouth = frame.LocalToWorld(static_cast<std::int32_t>(std::floor(menhirs[0].u)), -160);
    plan.entranceX = mouth.x;
    plan.entranceZ = mouth.z + 3;
    plan.entranceY = FloorBlock(fb0, fh0, menhirs[0].u, menhirs[0].v) + 64;
    // Creating this record is what marks the plan as a guarida; the carver and the queries do
    // nothing on a plan without it.
    frame.shapeFields.emplace<GuaridaFields>().entranceY = plan.entranceY;

    SetColossalFootprint(plan, definition, siteX, siteZ);
    plan.minY = h0 + 52;
    plan.maxY = b0 + 239;

    for (const float t : kClearings) {
        const float mu = Meander(t);
        const auto cu = static_cast<std::int32_t>(std::floor(mu));
        const auto cv = static_cast<std::int32_t>(std::floor(t));
        const std::int32_t Ft = FloorBlock(fb0, fh0, mu, t);
        // Overwritten on each pass, so the last clearing, at v 10, ends up as the key room. Rooms
        // take structure heights here, while the doors and menhirs below take world heights.
        plan.keyRoom = AddColossalRoom(frame, plan, kRoomOrdinary, cu - 18, cv - 18, cu + 19, cv + 19, Ft + 1, Ft + 17);
    }
    AddColossalRoom(frame, plan, kRoomBoss, -34, 46, 35, 115, h0, h0 + 24);
    const std::int32_t lair = AddColossalRoom(frame, plan, kRoomTreasure, -16, 145, 17, 172, h0, h0 + 12);

    AddGuaridaDoor(frame, plan, kGateV, h0 + 64, lair);
    AddGuaridaDoor(frame, plan, kBarsV, h0 + 64, lair);
    // Index 0 is the door at kGateV, so that door has to be added first.
    plan.bossDoors.push_back(0);

    for (const Point& p : menhirs)
        AddColossalMenhirAt(frame, plan, p.u, p.v, FloorBlock(fb0, fh0, p.u, p.v) + 65);

    plan.isColossal = 1;
    // Covers the lake as well as the lair, from the lake bed at structure height h0 - 9 up to h0 +
    // 22.
    plan.vaultBox = VaultBoxOfCells(frame, -36, 44, 36, 176, h0 + 55, h0 + 86);
    return draft.plan;
}

void CarveGuarida(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                  const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax,
                  const std::int32_t* columnHeights)
{
    // The record test also guards the use of `plan.colossal` below.
    if (columnHeights == nullptr || FieldsOf(plan) == nullptr || !ClampCarveRange(plan, cx, cz, yMin, yMax))
        return;
    const ColossalPlan& frame = *plan.colossal;
    GuaridaCarve k;
    k.theme = &frame.definition->blocks;
    k.b0 = static_cast<float>(frame.baseY - 63);
    k.h0 = static_cast<float>(frame.baseY - 60);
    k.lakeFloor = frame.baseY - 60;
    k.keyRoom = plan.keyRoom >= 0;
    k.menhirs = MenhirPoints();
    const Point stone = HowlingStone();
    k.stoneFloor = FloorBlock(k.b0, k.h0, stone.u, stone.v);

    const std::int32_t x0 = kColumnEdge * cx;
    const std::int32_t z0 = kColumnEdge * cz;
    for (std::int32_t z = 0; z < kColumnEdge; ++z) {
        for (std::int32_t x = 0; x < kColumnEdge; ++x) {
            GuaridaColumn col;
            const LocalPoint local =
                frame.WorldToLocal(static_cast<float>(x0 + x) + 0.5f, static_cast<float>(z0 + z) + 0.5f);
            col.u = local.u;
            col.v = local.v;
            if (std::fabs(col.u) > 105.0f || std::fabs(col.v) > 215.0f)
                continue;
            const float w = GuaridaFootprintWeight(col.u, col.v);
            if (w <= 0.0f)
                continue;
            col.iu = static_cast<std::int32_t>(std::floor(col.u));
            col.iv = static_cast<std::int32_t>(std::floor(col.v));
            col.wx = x0 + x;
            col.wz = z0 + z;
            const std::int32_t surface = columnHeights[z * kColumnEdge + x];
            col.Hs = surface - 64;
            const std::int32_t Fi = FloorBlock(k.b0, k.h0, col.u, col.v);
            // Moves the old surface towards the valley floor by the weight: old 10, floor 20 and
            // weight 0.5 give 15.
            col.T = static_cast<std::int32_t>(
                std::round(static_cast<float>(Fi - col.Hs) * w + static_cast<float>(col.Hs)));
            col.cover = CoverBlock(k, sections, x, z, surface, yMin, yMax, w);
            col.dA = std::sqrt(col.u * col.u + (col.v - kLakeV) * (col.v - kLakeV));
            col.lake = col.dA < 34.0f && col.v < 116.0f;
            // Wide enough for the lair's shell of radius 19 round v 155 and for the cave mouth at
            // v 102.
            col.lairZone = std::fabs(col.u) < 20.0f && col.v > 98.0f && col.v < 176.0f;
            if (w >= 1.0f && col.v < 108.0f && col.dA > 34.0f) {
                const float q = (col.v + 170.0f) / 3.0f;
                // One print every three blocks along v, alternately 1.2 to each side of the
                // winding line: v -169.5 falls in stride 0 and goes to the plus side, v -166.5 in
                // stride 1 and goes to the minus side.
                const float o = FloorMod(static_cast<std::int32_t>(std::floor(q)), 2) == 0 ? 1.2f : -1.2f;
                col.track = Fraction(q) < 0.45f && std::fabs(col.u - (Meander(col.v) + o)) < 0.78f;
            }
            ListTrees(k, col);
            SpanList spans;
            CollectSpans(k, col, spans);
            CarveSpans(sections, x, z, spans, yMin, yMax,
                       [&](std::int32_t y, BlockId was) { return GuaridaBlock(k, col, y, was); });
        }
    }
    // Props go in after the columns are carved, since carving could overwrite them.
    StampPlanProps(generator, plan, cx, cz, sections, yMin, yMax);
}

// Walks the square of cells round the point and tests each cell's centre. Results are appended, so
// the caller's earlier entries stay; the lake's two open holes are not left out.
void GuaridaRuneCellsAround(const DungeonPlan& plan, const Vector3& point, float inner, float outer,
                            std::vector<Vector3i>& out)
{
    if (FieldsOf(plan) == nullptr)
        return;
    const ColossalPlan& frame = *plan.colossal;
    const LocalPoint p = frame.WorldToLocal(point.x, point.z);
    const auto ivFrom = static_cast<std::int32_t>(std::floor(p.v - outer));
    const auto ivTo = static_cast<std::int32_t>(std::floor(p.v + outer));
    const auto iuFrom = static_cast<std::int32_t>(std::floor(p.u - outer));
    const auto iuTo = static_cast<std::int32_t>(std::floor(p.u + outer));
    for (std::int32_t iv = ivFrom; iv <= ivTo; ++iv) {
        for (std::int32_t iu = iuFrom; iu <= iuTo; ++iu) {
            const float cu = static_cast<float>(iu) + 0.5f;
            const float cv = static_cast<float>(iv) + 0.5f;
            const float d = std::sqrt((cu - p.u) * (cu - p.u) + (cv - p.v) * (cv - p.v));
            if (d < inner || d > outer || !IsGuaridaRuneCell(cu, cv))
                continue;
            const ColumnCell cell = frame.LocalToWorld(iu, iv);
            // Equals the carver's ice layer: h0 - 1 + 64 with h0 = `baseY` - 60. A `baseY` of 70
            // gives 73 both ways.
            out.push_back({cell.x, frame.baseY + 3, cell.z});
        }
    }
}

// The first match wins, so the small places are tested before the wide ones that contain them, and
// the forest is what remains.
const char* GuaridaRoomName(const DungeonPlan& plan, float x, float y, float z)
{
    if (FieldsOf(plan) == nullptr)
        return "";
    const LocalPoint p = plan.colossal->WorldToLocal(x, z);
    const float u = p.u;
    const float v = p.v;
    const float h = y - 64.0f;
    const float h0 = static_cast<float>(plan.colossal->baseY - 60);
    constexpr std::array<const char*, 3> kClearingNames = {"El Primer Claro", "El Claro de la Piedra del Aullido",
                                                           "El Claro de la Manada"};
    for (std::size_t i = 0; i < kClearings.size(); ++i) {
        const float t = kClearings[i];
        const float du = u - Meander(t);
        if ((v - t) * (v - t) + du * du < 400.0f)
            return kClearingNames[i];
    }
    // Reaches down to v 138 on the middle line and so takes the inner end of the corridor, whose
    // own test runs to v 146.
    if (std::sqrt(u * u + (v - kLairV) * (v - kLairV)) < 17.0f && h < h0 + 20.0f)
        return "El Lecho de Sköll";
    if (std::fabs(u) < 3.0f && v >= 126.0f && v < 146.0f)
        return "El pasillo de las rejas";
    if (std::fabs(u) < 9.0f && v > 108.0f && v < 126.0f)
        return "La Cueva de Hielo Azul";
    if (u * u + (v - kLakeV) * (v - kLakeV) < 1296.0f && v < 114.0f)
        return "El Lago Helado";
    if (v > 108.0f)
        return "El Acantilado";
    if (v > -90.0f && v < -20.0f)
        return "La Ventisca";
    if (v < -150.0f)
        return "El Paso del Sur";
    return "El Bosque Blanco";
}

void GuaridaSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    // Cleared first, so a plan without the record leaves zeros and not the caller's old values.
    out = {};
    if (FieldsOf(plan) == nullptr)
        return;
    const auto b0 = static_cast<float>(plan.colossal->baseY - 63);
    const auto h0 = static_cast<float>(plan.colossal->baseY - 60);
    SectionSlotsOfHeights({{{b0 - 10.0f, b0 + 30.0f}, {b0 - 10.0f, b0 + 30.0f}, {h0 - 9.0f, h0 + 24.0f},
                            {h0 - 2.0f, h0 + 20.0f}}},
                          out);
}
