// The nido's carver: the causeway, the tower with its spiral ledge, the echo cave, the needle
// and its bone bridge, the fallen feather, the nest on top, the treasure chamber under it and
// the clouds, decided from the plan, the column's surface and the block there: the runs the tower
// settles are written whole, the clouds' heights by their rule alone, the rest block by block.
#include <algorithm>
#include <array>
#include <cmath>

#include "colossal/colossal_plan.h"
#include "colossal/shapes/nido.h"
#include "colossal/shapes/nido_column.h"
#include "colossal/shapes/nido_spire.h"
#include "colossal/shapes/shape_blocks.h"

using namespace nido;

namespace {

constexpr std::int32_t kColumnEdge = 32;

// The ledge climbs one turn every 33 blocks; its angle at structure height h.
float LedgeAngle(float h)
{
    // The angle falls as the height rises, within -pi up to but not including pi: height 135 gives
    // -pi, 126.75 gives -pi/2, 118.5 gives 0, and 102 is back at -pi.
    const float v = (135.0f - h) / 33.0f;
    return 2.0f * kPi * (v - std::floor(v)) - kPi;
}

// Hashes a nest floor cell to a value from 0 to 1. It depends on the local cell alone, so carving
// again gives the same floor; the unsigned casts make negative cells wrap in a defined way.
float NestFloorValue(std::int32_t ix, std::int32_t iz)
{
    std::uint32_t m = static_cast<std::uint32_t>(ix) * 0x8DA6B343u ^ static_cast<std::uint32_t>(iz) * 0xCB1AB31Fu ^
                      0xA0CBDEA5u;
    m ^= m >> 13;
    m *= 0x5BD1E995u;
    return static_cast<float>((m ^ (m >> 15)) & 0xFFFFu) / 65535.0f;
}

// The noise moves the radius at most 2.5 either way of its base: away from the edge's band the
// answers are those of the base, and within it the noise's bounds mostly settle them.
SpireEdge SpireEdgeAt(NidoColumn& col, float hc)
{
    if (hc > kSpireFlareHeight)
        return EdgeOf(col.f, FlaredSpireRadius(hc));
    const float base = SpireRadiusFromNoise(hc, 0.5f);
    // The margins add the noise's 2.5 to the widest band tested on that side, with 0.01 for
    // rounding. For a base of 22, columns nearer than 17.65 or farther than 25.51 are answered
    // without noise.
    if (col.f < base - 2.5f - 1.84f - 0.01f || col.f > base + 2.5f + 1.0f + 0.01f)
        return EdgeOf(col.f, base);
    return SettledByBounds(col.spire, 0.5f * hc, [&](float n) { return EdgeOf(col.f, SpireRadiusFromNoise(hc, n)); });
}

void Tower(const NidoCarve& k, NidoColumn& col, std::int32_t h, float hc, const SpireEdge& edge, BlockId& p)
{
    // Writing starts two blocks under the surface block: with the surface at 40, s is -24 and the
    // lowest height written is -26, world 38. FindReach uses the same limit.
    if (!edge.inside || hc >= 150.0f || h <= col.s - 3)
        return;
    // The top two heights, 148 and 149, are grass and skip the marble; the nest's floor lies on
    // them at 150.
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
    // The radius shrinks by 0.02 a block, from 9 at height 0 to 7 at 100, and stays 9 below 0.
    // BridgeAndNeedlePath repeats this formula to fit its path, so both must agree.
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
    // The headroom over the path, phases 29.5 to 33, is cleared first; the posts and straw below
    // are then set into that air.
    if (col.f > bF - 0.5f && col.f < bF + 3.6f && q >= 29.5f && hc < 125.0f)
        p = blocks::kAir;
    if (col.f > bF - 1.0f && col.f < bF + 3.6f && q < 1.0f && h <= 118)
        p = col.f <= bF + 2.4f ? theme.path : theme.woodDark;
    // Posts stand on the dark wood rim, one every 20 degrees and 4 degrees wide. World height 183
    // is structure height 119, which lets posts stand on the last path blocks at 118.
    if (col.f > bF + 2.4f && col.f < bF + 3.6f && q >= 32.0f && (y == 183 || h <= 118) && col.postPhase < 4.0f)
        p = theme.wood;
    if (q < 32.0f || h > 118)
        return;
    // Straw is laid only in the layer right over the path, as a ring between 0.8 and 2.1 from its
    // centre, leaving the middle open.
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
    // Scaling the height by 1.3 flattens the cave: its radius of 10 reaches only about 7.7 above
    // the centre at 75.
    const float dy = (hc - 75.0f) * 1.3f;
    const float e = std::sqrt(dy * dy + col.lx * col.lx + col.lz * col.lz);
    // The slot follows the ledge's angle at the cave floor, so it meets the path. Only the
    // distance across is limited, so it opens on both sides of the tower.
    if (std::fabs(col.across) < 3.0f && y >= 135 && y <= 140 && edge.withinOne)
        p = blocks::kAir;
    if (e < 10.0f && y >= 135)
        p = blocks::kAir;
    if (e < 10.5f && y == 134 && edge.inside)
        p = blocks::kBone;
    // Arches of radius 8 stand at -6, -2, 2 and 6 along the slot: for -6, floor(-1.5) is -2 and -6
    // + 8 - 2 is 0. They come last, or the hollow would erase them.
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
        // The deck is two blocks of bone at 181 and 182 with four blocks cleared above. Bone
        // already there is kept, and the ribs are drawn after the clearing.
        if (std::fabs(col.lz) < 2.6f) {
            if (y == 181 || y == 182)
                p = blocks::kBone;
            else if (y >= 183 && y <= 186 && p != blocks::kBone)
                p = blocks::kAir;
        }
        // Ribs repeat every 3 blocks from local x 21.5, as half hoops of radius 5 over the deck.
        // The test on the needle's distance keeps them off its winding path.
        const float rib = col.lx - 20.0f;
        const float hoop = std::sqrt((hc - 118.0f) * (hc - 118.0f) + col.lz * col.lz);
        if (col.g > b + 3.6f && std::fabs(rib - 3.0f * std::floor(rib / 3.0f) - 1.5f) < 0.78f && hc > 119.0f &&
            std::fabs(hoop - 5.0f) < 0.78f)
            p = blocks::kBone;
    }
    if (col.g > b - 1.0f && col.g < b + 2.6f && h > 116 && hc < 136.0f) {
        // The path climbs one turn in 18 blocks. The phase drops by one with each block upwards,
        // so at a given angle one height per turn falls under 1.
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
    // Projects the point on the line from (42, 136.5) to (25, 150.5): 485 is 17 squared plus 14
    // squared. The midpoint (33.5, 143.5) gives (98 + 144.5) / 485 = 0.5.
    const float u = std::clamp(((hc - 136.5f) * 14.0f - (col.lx - 42.0f) * 17.0f) / 485.0f, 0.0f, 1.0f);
    const float dh = hc - 136.5f - 14.0f * u;
    const float dx = col.lx - 42.0f + 17.0f * u;
    const float d = std::sqrt(dh * dh + dx * dx);
    const float along = std::clamp((col.lx - 42.0f) / -17.0f, 0.0f, 1.0f);
    // Clears four blocks of headroom over the feather, at least 1.6 to either side, so the way up
    // stays passable where the vane narrows. The shaft itself, with d under 0.88, is left for the
    // next test.
    if (col.lx > 24.0f && col.lx < 42.0f && d >= 0.88f && hc > 136.5f + 14.0f * along && hc < 140.5f + 14.0f * along &&
        std::fabs(col.lz) < std::max(0.6f + 3.4f * std::sin(std::min(1.1f * along, 1.0f) * kPi), 1.6f))
        p = blocks::kAir;
    // The vane is widest, 4 to either side, where 1.1 u is 0.5, and narrows to 0.6 towards the
    // nest.
    if (d < 0.88f && std::fabs(col.lz) < 0.6f + 3.4f * std::sin(std::min(1.1f * u, 1.0f) * kPi))
        p = std::fabs(col.lz) < 0.78f ? k.theme->marble : k.theme->marbleDark;
}

void Nest(const NidoCarve& k, NidoColumn& col, std::int32_t h, float hc, BlockId& p)
{
    if (col.f >= 22.5f || hc <= 150.0f || hc >= 157.0f)
        return;
    const ColossalTheme& theme = *k.theme;
    const bool gap = col.lx > 0.0f && std::fabs(col.lz) < 2.5f;  // the rim opens towards the needle
    // The rim's top falls 0.45 a block outwards, from 155 at radius 13 to 151.85 at 20, and the
    // noise moves it by at most 1.
    const auto underRim = [&](float n) { return hc < 155.0f - 0.45f * (col.f - 13.0f) + 2.0f * (n - 0.5f); };
    if (col.f > 13.0f && !gap && SettledByBounds(col.rim, hc, underRim)) {
        // The two sine bands cross as slanting twigs, the dark wood winning where they meet. Under
        // 152 the gaps are solid straw; higher up the noise leaves some of them as they were.
        if (std::fabs(std::sin(0.7f * hc + 9.0f * col.a)) < 0.35f)
            p = theme.woodDark;
        else if (std::fabs(std::sin(7.0f * col.a - 0.9f * hc + 1.0f)) < 0.35f)
            p = theme.roots;
        else if (hc < 152.0f || col.rimStraw.Over(hc, 0.55f))
            p = theme.straw;
    }
    // The floor reaches 13.5 and comes after the rim, so it covers the rim's inner half block.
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
    // The chamber has straight walls of radius 7 up to height 136 and a flattened dome above,
    // whose highest open height is 140. The shell uses the same shape with radius 8.8, squared to
    // 77.44.
    const bool hollow = v < 7.0f && h > 132 && (h < 137 || e2 < 49.0f);
    const bool shell = !hollow && v < 8.8f && h > 131 && (h < 137 || e2 < 77.44f);
    const bool shaft = (col.f < 2.0f && h > 132) || (col.f < 3.0f && h >= 133 && h <= 136);
    const bool inCorridorCells = col.ix >= 2 && col.ix <= 7;
    const bool corridor = inCorridorCells && col.iz >= -2 && col.iz <= 2 && h >= 132 && h <= 137;
    const bool inside = inCorridorCells && col.iz >= -1 && col.iz <= 1 && h >= 133 && h <= 136;
    // Glyphs replace only blocks that are not air, so they don't fill openings left by the earlier
    // rules.
    if (shell && p != blocks::kAir && col.glyph.Over(hc, 0.45f))
        p = theme.glyph;
    // From here later writes win: casing, chamber, shaft, then the corridor's inside. Moving the
    // casing down would wall up the shaft where it widens into the corridor.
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
        // The relic is an ellipsoid of radius 1.8, stretched to 2.25 in height by the factor 0.8.
        const float ry = (hc - 134.5f) * 0.8f;
        if (ry * ry + (col.lx - 15.0f) * (col.lx - 15.0f) + (col.lz - 2.0f) * (col.lz - 2.0f) < 3.24f)
            p = theme.relic;
        if (h == 133 && col.iz == -4 && (col.ix == 13 || col.ix == 15 || col.ix == 17))
            p = blocks::kChest;
    }
    // The shaft runs up to 151, so it also opens the nest's floor at 150. One cell beside the axis
    // holds the ladder.
    if (shaft)
        p = col.ix == -1 && col.iz == 0 ? blocks::kLadder : blocks::kAir;
    if (inside) {
        // A plan with a negative keyRoom gets an open passage here instead of a gate.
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
        // The cloud is r wide along x, 0.8 r along z and 8 in height, measured from its centre;
        // the noise then breaks holes in it.
        if (ex * ex + ey * ey + ez * ez < 1.0f && col.clouds[i].Over(hc, 0.35f))
            p = k.theme->wind;
    }
}

// The block at world height y, each rule asked only within its window.
BlockId NidoBlock(const NidoCarve& k, NidoColumn& col, std::int32_t y, BlockId was)
{
    // The order of the rules is their precedence: each starts from the block the earlier ones
    // left. The cave, the bridge and the interior cut into the tower and the needle, so they must
    // follow them.
    const NidoReach& r = col.reach;
    const std::int32_t h = y - 64;
    const float hc = static_cast<float>(h) + 0.5f;
    BlockId p = was;
    // The causeway only builds up from above the surface, with sand at height 2 and masonry under
    // it.
    if (r.causeway.Holds(y) && col.s < h)
        p = h == 2 ? k.theme->sand : k.theme->work;
    const bool tower = r.tower.Holds(y) || r.flare.Holds(y);
    const bool cave = r.cave.Holds(y);
    // Tower and cave share one edge answer, so the slot is cut against the very radius the tower
    // was filled with.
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
    // 70.5 is the middle of the cave's bone floor at world 134.
    const float cave = LedgeAngle(70.5f);
    k.caveSin = std::sin(cave);
    k.caveCos = std::cos(cave);
    for (std::size_t i = 0; i < k.rings.size(); ++i) {
        const std::int32_t y = 76 + 16 * static_cast<std::int32_t>(i);
        // Keeps the ring's centre 2.032 outside the ledge's base radius: at height 12.5 that is 26
        // - 0.8 = 25.2, giving 27.232. Over the 16 blocks between rings the base narrows by 1.024.
        const float r = 27.232f - 1.024f * static_cast<float>(i);
        const float theta = LedgeAngle(static_cast<float>(y - 64) + 0.5f);
        k.rings[i] = {y, r * std::cos(theta), r * std::sin(theta)};
    }
    return k;
}

}  // namespace

void CarveNido(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
               const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax,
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
            // Measured at the block's centre, hence the 0.5.
            const LocalPoint local = frame.WorldToLocal(static_cast<float>(kColumnEdge * cx + x) + 0.5f,
                                                        static_cast<float>(kColumnEdge * cz + z) + 0.5f);
            if (std::max(std::fabs(local.u), std::fabs(local.v)) > leftAlone)
                continue;
            NidoColumn col;
            col.lx = local.u;
            col.lz = local.v;
            MeasureColumn(k, col, columnHeights[z * kColumnEdge + x]);
            // Heights outside these spans are reached by no rule, so a column whose spans miss the
            // asked range is skipped before the costlier run search.
            const SpanList ruled = RuledSpans(col);
            if (!SpansReach(ruled, yMin, yMax))
                continue;
            const TowerRuns runs = FindTowerRuns(col, ruled);
            // These heights get their band whatever block was there, without asking the other
            // rules; FindTowerRuns has already cut out the heights those rules reach.
            CarveSpans(sections, x, z, runs.filled, yMin, yMax, [&](std::int32_t y, BlockId) {
                return BandBlock(*k.theme, static_cast<float>(y - 64) + 0.5f);
            });
            // Removes the filled runs, already written, and those the tower surely leaves alone,
            // so only undecided heights go block by block.
            const SpanList rest = SpansLessRuns(SpansLessRuns(ruled, runs.filled), runs.untouched);
            const HeightRun& clouds = col.reach.clouds;
            SpanList cloudy;
            AddSpansWithin(rest, clouds, cloudy);
            CarveSpans(sections, x, z, cloudy, yMin, yMax,
                       [&](std::int32_t y, BlockId was) { return CloudBlock(k, col, y, was); });
            // The clouds' heights are taken out here because CloudBlock has handled them; without
            // clouds the rest is carved whole.
            const SpanList below = !clouds.Empty() ? SpansWithout(rest, clouds.low, clouds.high) : rest;
            CarveSpans(sections, x, z, below, yMin, yMax,
                       [&](std::int32_t y, BlockId was) { return NidoBlock(k, col, y, was); });
        }
    }
    // Runs once after the loop, when the blocks of the whole column are in place.
    StampPlanProps(generator, plan, cx, cz, sections, yMin, yMax);
}
