/*
 * Plans, carves and names the parts of a huge underground void: a slab at ground level, a shaft
 * with a winding ramp beneath it, six model platforms circling down to a hall, and a room under
 * the hall's floor. PlanTaller fixes bounds, rooms and doors, and CarveTaller later writes the
 * blocks one chunk column at a time. MeasureColumn first works out what does not change with
 * height, then TallerBlock turns that record and a height into a block, calling the landscape,
 * hall and blueprint functions where they apply. Later rules overwrite earlier ones, so their
 * order is part of the shape. Planning, carving and naming share TallerModelPosition, which keeps
 * them in agreement.
 */
#include "colossal/shapes/taller.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/column_runs.h"
#include "colossal/shapes/shape_blocks.h"
#include "core/random.h"
#include "core/vector_math.h"

namespace {

constexpr std::int32_t kColumnEdge = 32;
// Half the side of the plan's box. It must stay beyond the shell, which ends at 223, and beyond
// 226, where CarveTaller stops measuring columns.
constexpr std::int32_t kFootprint = 230;

// Indexed by model number, so the order must match TallerModelPosition and the cases of
// ModelLandscape.
constexpr std::array<const char*, 6> kModelNames = {
    "Maqueta · La Cuna",           "Maqueta · La Frontera",   "Maqueta · Tierras Salvajes",
    "Maqueta · Tierras Lejanas",   "Maqueta · Tierras Remotas", "Maqueta · El Confín"};

// Null means the plan carries no TallerFields. The carving and naming entry points test this
// before they touch plan.colossal.
const TallerFields* FieldsOf(const DungeonPlan& plan) { return ShapeFieldsOf<TallerFields>(plan); }

float Unit16(std::int32_t x, std::int32_t z, std::uint32_t seed)
{
    // Keeps the low 16 bits and divides by 65535, so both 0 and 1 can come out.
    return static_cast<float>(HashCoordinates(x, 0, z, seed) & 0xFFFFu) / 65535.0f;
}

// Non-negative remainder, so the grid lines fall on the same cells both sides of zero.
std::int32_t Mod(std::int32_t n, std::int32_t m)
{
    const std::int32_t r = n % m;
    return r < 0 ? r + m : r;
}

// One straight ramp from the balcony through the models to the hall.
struct RampSegment {
    // Start point in local u, v; du and dv below are the full run to the end point, not a unit
    // direction. h0 and h1 are the heights at the two ends.
    float su = 0.0f;
    float sv = 0.0f;
    float du = 0.0f;  // horizontal extent
    float dv = 0.0f;
    float h0 = 0.0f;
    float h1 = 0.0f;
};

// Seven segments join eight stops: the balcony, the six models in order, and the hall. Segment 0
// falls from -165 to -190, the next five fall 45 each, and segment 6 falls from -415 to -460.
std::array<RampSegment, 7> RampSegments(const std::array<TallerModelPoint, 6>& models)
{
    std::array<RampSegment, 7> segments{};
    for (std::size_t j = 0; j < 7; ++j) {
        const TallerModelPoint a = j == 0 ? TallerModelPoint{0.0f, -165.0f, 8.0f} : models[j - 1];
        const TallerModelPoint b = j <= 5 ? models[j] : TallerModelPoint{0.0f, -460.0f, 0.0f};
        float du = b.u - a.u;
        float dv = b.v - a.v;
        // The floor of 1 keeps the division below defined if two stops coincide.
        const float length = std::max(std::sqrt(du * du + dv * dv), 1.0f);
        du /= length;
        dv /= length;
        // The larger direction component converts a half side into a distance along the ray. With
        // direction (0.8, 0.6), 20 / 0.8 = 25 blocks along the ray is 20 blocks in u, so the ramp
        // ends at 20 and tucks under the rim of a platform whose half side is 22.
        const float l = std::max({std::fabs(du), std::fabs(dv), 0.3f});
        const float startBack = j == 0 ? 11.0f / l : 20.0f / l;
        // The hall's end is measured along the ray instead: the last ramp stops 70 blocks from the
        // hall's centre, within its square of half side 70.
        const float endBack = j <= 5 ? 20.0f / l : 70.0f;
        RampSegment& s = segments[j];
        s.su = a.u + du * startBack;
        s.sv = a.v + dv * startBack;
        s.du = (b.u - du * endBack) - s.su;
        s.dv = (b.v - dv * endBack) - s.sv;
        s.h0 = a.height;
        s.h1 = b.height;
    }
    return segments;
}

// What one block column of the structure knows before its heights are visited.
struct TallerColumn {
    float u = 0.0f;
    float v = 0.0f;
    // Floored u and v, for rules that need whole cells such as grid lines, doors and chests.
    std::int32_t fu = 0;
    std::int32_t fv = 0;
    // Must cover whatever the slab, the shaft and the balcony touch, because CarveTaller visits
    // heights above -89 only where this is set.
    bool nearMonolith = false;
    bool shaft = false;
    bool shaftWall = false;
    bool shaftRamp = false;
    bool landing = false;
    // Height of one turn of the ramp at this column; the other turns lie whole multiples of 24
    // away.
    float shaftRampHeight = 0.0f;
    // Index of the model whose square holds the column, or -1. The landscape values further down
    // are filled in only when it is not -1.
    std::int32_t model = -1;
    bool ramp = false;
    std::int32_t rampHeight = 0;
    float terrain = 0.0f;
    float stairDistance = 0.0f;
    float hallDistance = 0.0f;
    bool hall = false;
    bool compasses = false;  // a compass leg or the head can reach the column
    bool blueprint = false;
    bool bob = false;
    bool plainVoid = false;  // in the void nothing but air: no rule below the void's reaches it
    bool outside = false;    // beyond the structure's square: nothing carved
    // Model landscapes: the values that do not change up the column.
    float du = 0.0f;
    float dv = 0.0f;
    bool inner = false;
    float river = 0.0f;
    float treeDistance = 0.0f;
    float treeHash = 0.0f;
    float lake = 0.0f;
    float ridge = 0.0f;
};

struct TallerCarve {
    const ColossalTheme* theme = nullptr;
    const DungeonPlan* plan = nullptr;
    // Height of the first block above the ground, on the scale of world y less 64. A baseY of 80
    // gives 17, which is y = 81, so g - 1 is the ground block itself.
    std::int32_t g = 0;
    std::int32_t baseY = 0;
    std::array<TallerModelPoint, 6> models{};
    std::array<RampSegment, 7> ramps{};
};

TallerColumn MeasureColumn(const TallerCarve& k, float u, float v)
{
    TallerColumn c;
    c.u = u;
    c.v = v;
    c.fu = static_cast<std::int32_t>(std::floor(u));
    c.fv = static_cast<std::int32_t>(std::floor(v));
    const float au = std::fabs(u);
    const float sv = v - 8.0f;
    const float asv = std::fabs(sv);
    // Two overlapping boxes: the first covers the shaft and balcony around v = 8, the second the
    // slab and the cleared ground in front of it, down to v = -14.
    c.nearMonolith = (au < 12.0f && asv < 12.0f) || (au < 14.0f && std::fabs(v + 4.0f) < 10.0f);
    c.shaft = au < 8.0f && asv < 8.0f;
    c.shaftWall = !c.shaft && au < 10.0f && asv < 10.0f;
    // The ramp hugs the wall as a ring 3 blocks wide, leaving the middle of the shaft open for the
    // plumb line.
    c.shaftRamp = c.shaft && std::max(au, asv) > 5.0f;
    c.landing = c.shaft && sv < -5.0f;
    // q numbers the side of the square shaft and s runs along it from -8 to 8, so 16q + s + 8 is
    // the distance walked round the wall, 0 to 64. Halfway along side 1 that is 16 + 0 + 8 = 24
    // blocks, hence 24 * 24 / 64 = 9 below g.
    std::int32_t q = 3;
    float s = u;
    if (au >= asv && u > 0.0f) {
        q = 0;
        s = sv;
    } else if (au >= asv) {
        q = 2;
        s = -sv;
    } else if (sv > 0.0f) {
        q = 1;
        s = -u;
    }
    // One turn of 64 blocks of perimeter descends 24.
    c.shaftRampHeight = static_cast<float>(k.g) - (16.0f * static_cast<float>(q) + s + 8.0f) * 24.0f / 64.0f;
    for (std::int32_t i = 0; i < 6; ++i) {
        // The squares are one block larger than the platforms' half side of 22. Models stand at
        // least 120 apart, so no two squares overlap and at most one model matches.
        const TallerModelPoint& m = k.models[static_cast<std::size_t>(i)];
        if (std::fabs(u - m.u) < 23.0f && std::fabs(v - m.v) < 23.0f)
            c.model = i;
    }
    for (const RampSegment& r : k.ramps) {
        // Nearest point on the segment, as a fraction from 0 to 1. The clamp rounds off the ends,
        // and the floor of 1 avoids dividing by zero on a segment with no run.
        const float t = std::clamp(((u - r.su) * r.du + (v - r.sv) * r.dv) / std::max(r.du * r.du + r.dv * r.dv, 1.0f),
                                   0.0f, 1.0f);
        const float pu = u - (r.su + t * r.du);
        const float pv = v - (r.sv + t * r.dv);
        // 4.84 is 2.2 squared, the ramp's half width. Where segments overlap the later one sets
        // the height.
        if (pu * pu + pv * pv < 4.84f) {
            c.ramp = true;
            c.rampHeight = static_cast<std::int32_t>(std::floor(r.h0 + t * (r.h1 - r.h0)));
        }
    }
    c.stairDistance = std::sqrt((u + 30.0f) * (u + 30.0f) + v * v);
    c.hallDistance = std::sqrt(u * u + v * v);
    c.hall = au < 70.0f && std::fabs(v) < 70.0f;
    c.compasses = c.hall && std::fabs(u - 44.0f) < 16.0f && std::fabs(v - 44.0f) < 3.0f;
    c.blueprint = u > -37.0f && u < 16.0f && std::fabs(v) < 16.0f;
    c.bob = u * u + sv * sv < 36.0f;
    // Every feature that can stand inside the void has to be listed here. One left out would be
    // wiped by the early return in TallerBlock.
    c.plainVoid = c.model < 0 && !c.ramp && !c.hall && !c.blueprint && !c.bob && !c.nearMonolith;
    // The landscape fields keep their defaults here, which is harmless because ModelLandscape is
    // called only for a valid model.
    if (c.model < 0)
        return c;
    const TallerModelPoint& m = k.models[static_cast<std::size_t>(c.model)];
    c.terrain = ColossalNoise3D(u, 0.0f, v, 7.0f, static_cast<std::uint32_t>(100 + c.model));
    c.du = u - m.u;
    c.dv = v - m.v;
    // Keeps liquids away from the landscape's edge, which lies at 18, so solid ground surrounds
    // them.
    c.inner = std::fabs(c.du) < 15.0f && std::fabs(c.dv) < 15.0f;
    // The tree grids: 4 blocks on model 1, 6 on model 2, 5 (crystals) on model 5.
    const std::array<std::int32_t, 6> grid = {1, 4, 6, 1, 1, 5};
    const std::array<std::uint32_t, 6> seeds = {0, 110, 120, 0, 0, 150};
    const float cell = static_cast<float>(grid[static_cast<std::size_t>(c.model)]);
    const std::int32_t cu = static_cast<std::int32_t>(std::floor(c.du / cell));
    const std::int32_t cv = static_cast<std::int32_t>(std::floor(c.dv / cell));
    // Offset from the middle of the cell. On model 1, du = 5.5 falls in cell 1, whose middle is 6,
    // so tu is -0.5.
    const float tu = c.du - (cell * static_cast<float>(cu) + cell * 0.5f);
    const float tv = c.dv - (cell * static_cast<float>(cv) + cell * 0.5f);
    c.treeDistance = std::sqrt(tu * tu + tv * tv);
    // Hashed by cell, not by column, so the columns of one tree agree on whether it stands.
    c.treeHash = Unit16(cu, cv, seeds[static_cast<std::size_t>(c.model)]);
    c.river = std::fabs(c.dv - 6.0f * std::sin(c.du / 7.0f));
    c.lake = std::sqrt((c.du + 6.0f) * (c.du + 6.0f) + (c.dv - 5.0f) * (c.dv - 5.0f));
    if (c.model == 3) {
        const float n = ColossalNoise3D(u, 0.0f, v, 10.0f, 130u);
        // Folds the noise so that 0.5 becomes the crest and values to either side fall away, which
        // draws sharp ridges. At the model's centre a crest of 1 gives 1 * 15 * 1.6 + 3 = 27, the
        // tallest landscape the carving windows allow for.
        const float crest = 1.0f - 2.0f * std::fabs(n - 0.5f);
        c.ridge = crest * crest * 15.0f *
                      std::clamp(1.0f - std::max(std::fabs(c.du), std::fabs(c.dv)) / 22.0f, 0.0f, 1.0f) * 1.6f +
                  3.0f;
    }
    return c;
}

// The small landscape on top of a model platform; e is the height above the platform.
BlockId ModelLandscape(const TallerColumn& c, float e, std::int32_t X, BlockId b)
{
    const float H = c.terrain;
    switch (c.model) {
    case 0: {
        if (e <= 3.0f * H + 2.0f)
            b = e <= 2.0f && H < 0.28f && c.inner ? blocks::kWater : blocks::kGrass;
        constexpr std::array<std::array<float, 2>, 3> kHouses = {{{-8.0f, 6.0f}, {-3.0f, 10.0f}, {4.0f, 7.0f}}};
        // Each house is about 3 blocks square. Cream cloth fills e = 3.5 to 5.5 and tiles fill 6.5
        // and 7.5, replacing the ground where a hill rises into it.
        for (const auto& house : kHouses)
            if (std::fabs(c.du - house[0]) < 1.6f && std::fabs(c.dv - house[1]) < 1.6f && e > 3.0f && e <= 7.5f)
                b = e > 6.0f ? blocks::kRoofTiles : blocks::kClothCream;
        return b;
    }
    case 1: {
        const float G = 4.0f * H + 3.0f;
        if (e <= G)
            b = e <= 2.5f && c.river < 2.0f && c.inner ? blocks::kWater : blocks::kGrass;
        // Trees keep more than 4 blocks from the river's line, so no trunk stands in the water.
        if (c.treeHash > 0.45f && c.river > 4.0f) {
            if (c.treeDistance < 0.6f && e > G && e <= G + 3.0f)
                b = blocks::kWood;
            // The crown is a ball of radius 2.1 centred 5 above the ground. It reaches down to G +
            // 2.9, just touching the top of the 3-block trunk.
            const float up = e - G - 5.0f;
            if (std::sqrt(c.treeDistance * c.treeDistance + up * up) < 2.1f)
                b = blocks::kLeaves;
        }
        return b;
    }
    case 2: {
        const float G = 2.0f * H + 2.0f;
        if (e <= G)
            b = e <= 1.5f && c.lake < 7.0f && c.inner ? blocks::kWater : blocks::kDryGrass;
        if (c.treeHash > 0.55f && c.lake > 8.0f) {
            if (c.treeDistance < 0.6f && e > G && e <= G + 3.0f)
                b = blocks::kAcaciaWood;
            // The range is one block high, so the crown is a flat disc resting on the trunk.
            if (c.treeDistance < 2.4f && e > G + 3.0f && e <= G + 4.0f)
                b = blocks::kAcaciaLeaves;
        }
        return b;
    }
    case 3: {
        const float M = c.ridge;
        if (e <= M)
            b = e > 9.0f ? blocks::kSnow : (e > M - 1.0f && M < 9.0f ? blocks::kGrass : blocks::kStone);
        return b;
    }
    case 4: {
        // Rounding the noise down gives flat tops in steps of 2: H = 0.6 gives 2 * 2 + 10 = 14 and
        // H = 0.8 gives 16. Below the threshold just the 2-block base remains.
        const float M = H > 0.55f ? 2.0f * std::floor(4.0f * H) + 10.0f : 0.0f;
        if (e <= M + 2.0f)
            b = Mod(X, 3) == 0 ? blocks::kSandstone : blocks::kTerracottaRed;
        return b;
    }
    default: {
        const float M = 5.0f * H + 3.0f;
        if (e <= M)
            b = e <= 3.0f && H < 0.25f && c.inner ? blocks::kMagma : blocks::kObsidian;
        // Spires are 8.8 to 12 blocks tall, since only hashes above 0.6 grow one. The radius
        // shrinks in a straight line from 1.3 at the ground to 0 at the tip.
        const float reach = 8.0f * c.treeHash + 4.0f;
        if (c.treeHash > 0.6f && e > M && e < M + reach && c.treeDistance < 1.3f * (1.0f - (e - M) / reach))
            b = blocks::kSpireCrystalViolet;
        return b;
    }
    }
}

// The architect's hall: its gridded floor, the pillars under it, the ruler and the compasses.
BlockId HallBlock(const TallerCarve& k, const TallerColumn& c, float Y, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    const float u = c.u;
    const float v = c.v;
    // The floor is ten blocks thick. Its grid and two circles are drawn in the top layer alone,
    // while the gold edge goes through the full thickness.
    if (Y > -470.0f && Y <= -460.0f) {
        const float r = c.hallDistance;
        if (std::fabs(u) > 68.0f || std::fabs(v) > 68.0f)
            b = t.gold;
        else if (Y > -461.0f && (Mod(c.fu, 10) == 0 || Mod(c.fv, 10) == 0 || std::fabs(r - 40.0f) < 0.7f ||
                                 std::fabs(r - 62.0f) < 0.7f))
            b = t.gold;
        else
            b = t.verdin;
    }
    // Four pillars, one near each corner, 20 blocks tall and ending where the floor's underside
    // begins.
    if (std::fabs(std::fabs(u) - 60.0f) < 4.0f && std::fabs(std::fabs(v) - 60.0f) < 4.0f && Y > -490.0f &&
        Y <= -470.0f)
        b = t.verdin;
    if (std::fabs(v + 40.0f) < 1.5f && std::fabs(u + 50.0f) < 2.0f && Y > -460.0f && Y <= -410.0f)
        b = t.gold;
    else if (std::fabs(v + 40.0f) < 1.5f && u > -52.0f && u < 10.0f && Y > -460.0f && Y <= -456.0f)
        b = t.gold;
    if (!c.compasses)
        return b;
    // 0 at the floor and 1 fifty blocks up. The legs stand 14 to either side of u = 44 at the
    // floor and meet at the top; halfway, at -435, they are at 37 and 51. Their reach of 14 + 1.6
    // must stay within the 16 that sets c.compasses.
    const float open = std::clamp((Y + 460.0f) / 50.0f, 0.0f, 1.0f);
    for (const float side : {-1.0f, 1.0f}) {
        const float lu = u - (44.0f + 14.0f * side * (1.0f - open));
        const float lv = v - 44.0f;
        if (std::sqrt(lu * lu + lv * lv) < 1.6f && Y > -460.0f && Y <= -410.0f)
            b = t.gold;
    }
    const float hu = u - 44.0f;
    const float hv = v - 44.0f;
    // Set after the legs so that the head covers their topmost blocks.
    if (std::sqrt(hu * hu + hv * hv) < 3.0f && Y > -412.0f && Y <= -407.0f)
        b = t.work;
    return b;
}

// The first-blueprint room, its barred corridor and the stairwell down from the hall.
BlockId BlueprintBlock(const TallerCarve& k, const TallerColumn& c, std::int32_t X, float Y, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    const float au = std::fabs(c.u);
    const float av = std::fabs(c.v);
    // The room has no ceiling of its own: its top layer is -471, and the hall's floor begins at
    // -470 directly above.
    const bool room = au < 12.0f && av < 12.0f && X >= -481 && X <= -471;
    const bool passage = c.fu >= -27 && c.fu <= -12;
    const bool doorway = passage && c.fv >= -1 && c.fv <= 1 && X >= -481 && X <= -478;
    // The casing is one block larger than the doorway on both sides, below and above. Excluding
    // the doorway from it leaves a passage 3 wide and 4 high.
    const bool corridor = passage && c.fv >= -2 && c.fv <= 2 && X >= -482 && X <= -477;
    const float w = c.stairDistance;
    if ((au < 14.0f && av < 14.0f && X >= -483 && Y <= -470.0f && !room) || (corridor && !doorway))
        b = t.verdin;
    else if (w < 5.5f && X >= -482 && (w >= 4.0f || X == -482))
        b = t.verdin;
    if (room) {
        b = blocks::kAir;
        if (au < 2.0f && av < 1.0f && X < -477)
            b = t.work;
        if (au < 3.0f && av < 2.0f && X == -477)
            b = t.relic;
        if (X == -481 && c.fv == 8 && (c.fu == -4 || c.fu == 0 || c.fu == 4))
            b = blocks::kChest;
    }
    // Comes after the casing, so the open stairwell cuts through it and through the hall's floor,
    // up to -460.
    if (w < 4.0f && X >= -481) {
        if (w < 1.4f) {
            b = t.verdin;
        } else {
            b = blocks::kAir;
            // One turn of the stair every 12 blocks.
            const float turn = (std::atan2(c.v, c.u + 30.0f) + kPi) / (2.0f * kPi);
            // A tread is one block thick and repeats every 12 blocks at a given angle. Going down
            // 3 blocks moves it a quarter turn round the central column.
            if (Fraction((-460.0f - Y) / 12.0f - turn) * 12.0f < 1.0f)
                b = t.path;
        }
    }
    // Placed last because the passage has to break through both the stairwell's wall and the
    // room's.
    if (doorway) {
        // The gate is locked only if the plan has a key room; otherwise the way stays open. The
        // columns -22 and -18 match the doors added in PlanTaller.
        if (c.fu == -22)
            b = k.plan->keyRoom >= 0 ? blocks::kLockedGate : blocks::kAir;
        else if (c.fu == -18)
            b = blocks::kIronBars;
        else
            b = blocks::kAir;
    }
    return b;
}

// The world heights of the void's band (-505 < y - 63.5 < -158).
constexpr std::int32_t kVoidBandBottom = -441;
constexpr std::int32_t kVoidBandTop = -95;
// Round a model of height hi, its rules reach world heights hi + 52 (the platform's foot,
// hi - 12 < y - 63.5) to hi + 90 (the tallest landscape, a ridge of 27, e <= 27 above hi);
// the hall's rules reach -426 to -344 (-490 < y - 63.5 <= -407), the blueprint room's -420
// to -397 (y - 64 >= -484, y - 63.5 <= -460), the monolith's balcony, shaft and ramp -105 up.
// Each window is two blocks wider each way.
constexpr std::int32_t kModelWindowBelow = 50;
constexpr std::int32_t kModelWindowAbove = 96;
constexpr std::int32_t kHallWindowBottom = -428;
constexpr std::int32_t kHallWindowTop = -342;
constexpr std::int32_t kBlueprintWindowBottom = -422;
constexpr std::int32_t kBlueprintWindowTop = -395;
constexpr std::int32_t kMonolithWindowBottom = -107;
// The plumb bob's -388 to -374 (-452 < y - 63.5 <= -438), a ramp's one block (y - 64 equal
// to its height - 1).
constexpr std::int32_t kBobWindowBottom = -390;
constexpr std::int32_t kBobWindowTop = -372;
constexpr std::int32_t kRampWindowBelow = 61;  // round world height rampHeight + 63
constexpr std::int32_t kRampWindowAbove = 65;

// In the void's band only the windows above stand in this column: the plumb line does not
// run down it.
bool VoidIsAirButWindows(const TallerColumn& c)
{
    // The line is a single thin column hanging through nearly the whole band, so windows would
    // save nothing there and the column is visited in full.
    return !(std::fabs(c.u) < 0.6f && std::fabs(c.v - 8.0f) < 0.6f);
}

// `shell` is the shell's noise up this block column (cell 30, seed 77).
BlockId TallerBlock(const TallerCarve& k, const TallerColumn& c, std::int32_t y, BlockId b, ColumnNoise& shell)
{
    const ColossalTheme& t = *k.theme;
    const std::int32_t g = k.g;
    const float gf = static_cast<float>(g);
    const std::int32_t X = y - 64;
    // Block centres fall on halves, so a bound such as Y <= -190 takes X = -191 as its top block,
    // with no ties.
    const float Y = static_cast<float>(X) + 0.5f;
    const float u = c.u;
    const float v = c.v;
    const float au = std::fabs(u);
    const float sv = std::fabs(v - 8.0f);

    const bool voidBand = Y > -505.0f && Y < -158.0f;
    if (c.plainVoid && voidBand && au < 220.0f && std::fabs(v) < 220.0f)
        return blocks::kAir;
    // Clears the ground in front of and behind the slab for 30 blocks up, before the slab is
    // written into the space.
    if (au < 12.0f && v > -14.0f && v < 19.0f && X >= g && X < g + 30)
        b = blocks::kAir;
    if (au < 7.0f && std::fabs(v + 4.0f) < 2.0f && Y > gf - 8.0f && Y <= gf + 44.0f)
        b = Y > gf - 1.0f && (au > 5.8f || Y > gf + 44.0f - 1.2f) ? t.gold : t.verdin;
    // A doorway 5 wide and 6 high, cut after the slab and deep enough in v to pass right through
    // it.
    if (au < 2.5f && v > -7.0f && v < 0.5f && X >= g && X < g + 6)
        b = blocks::kAir;
    // The wall leaves one layer open at the top towards the monolith.
    if (c.shaftWall && Y > -168.0f && X <= g && !(X == g && au < 2.5f && v < 8.0f))
        b = X == g || Mod(X, 8) == 0 ? t.gold : t.work;
    // Hollows the shaft upwards from the balcony. The strip kept at ground level is the landing,
    // from which the ramp starts.
    if (c.shaft && Y > -166.0f && X < g + 10)
        b = X == g - 1 && c.landing ? t.path : blocks::kAir;

    bool inVoid = false;
    if (au < 220.0f && std::fabs(v) < 220.0f && voidBand) {
        inVoid = true;
        // Discards whatever the rules above chose, so anything that stands in the void must be
        // placed after this line.
        b = blocks::kAir;
        if (au < 12.0f && sv < 12.0f && Y > -169.0f && Y <= -165.0f) {
            // The gap in the balcony's middle lets the plumb line through.
            if (au < 3.0f && sv < 3.0f)
                b = blocks::kAir;
            else if ((au > 10.8f || sv > 10.8f) && Y > -166.0f)
                b = t.gold;
            else
                b = t.work;
        }
    } else if (au < 223.0f && std::fabs(v) < 223.0f && Y > -508.0f && Y < -155.0f && !c.shaft) {
        if (Mod(c.fu, 32) == 0 || Mod(c.fv, 32) == 0 || Mod(X, 32) == 0)
            b = t.gold;
        else
            b = shell.Over(Y, 0.6f) ? t.coralDark : t.roof;
    }

    if (c.shaftRamp && Y > -165.0f && X < g - 1) {
        const float R = c.shaftRampHeight;
        // Picks the turn nearest this height, so one stored height serves the full depth. With R =
        // 10 and Y = -38.5, 48.5 / 24 rounds to 2 and e = 10 - 48 + 38.5 = 0.5, which is a tread.
        const float turns = std::round((R - Y) / 24.0f);
        const float e = R - 24.0f * turns - Y;
        if (e >= 0.0f && e < 1.0f)
            b = t.path;
    }
    // A beam across the shaft's mouth; the line set next begins just under it.
    if (c.shaft && sv < 0.6f && X == g - 1)
        b = t.gold;
    if (au < 0.6f && sv < 0.6f && Y > -438.0f && X < g - 1)
        b = t.gold;
    // A cone with its point down, widening by 0.45 per block to a radius of 6 where the line meets
    // it. c.bob uses the same radius, so the two must change together.
    if (c.bob && Y > -452.0f && Y <= -438.0f && std::sqrt(u * u + (v - 8.0f) * (v - 8.0f)) < std::clamp(0.45f * (Y + 452.0f), 0.0f, 6.0f))
        b = t.gold;
    if (!inVoid)
        return b;

    // A slab 8 thick on a narrower foot 4 thick, with the landscape on top. The landscape stops at
    // 18, leaving a walkway round it up to the rim.
    if (c.model >= 0) {
        const float hi = k.models[static_cast<std::size_t>(c.model)].height;
        const float adu = std::fabs(c.du);
        const float adv = std::fabs(c.dv);
        if (adu < 22.0f && adv < 22.0f && Y > hi - 8.0f && Y <= hi)
            b = (adu > 20.5f || adv > 20.5f) && Y > hi - 1.5f ? t.gold : t.marble;
        else if (adu < 18.0f && adv < 18.0f && Y > hi - 12.0f && Y <= hi - 8.0f)
            b = t.marble;
        else if (adu < 18.0f && adv < 18.0f && Y > hi)
            b = ModelLandscape(c, Y - hi, X, b);
    }
    // The ramp's top block is one below its height, like a platform's, so the two surfaces meet
    // flush.
    if (c.ramp && X == c.rampHeight - 1)
        b = t.work;
    if (c.hall && Y > -490.0f && Y <= -407.0f)
        b = HallBlock(k, c, Y, b);
    // Must follow the hall, since the stairwell has to cut through the floor just laid.
    if (c.blueprint && X >= -484 && Y <= -460.0f)
        b = BlueprintBlock(k, c, X, Y, b);
    return b;
}

}  // namespace

TallerModelPoint TallerModelPosition(std::int32_t i)
{
    // Models stand 60 degrees apart on a circle of radius 120, each 45 lower than the one before.
    // Model 0 is at about (104, 60) and height -190, model 5 at height -415.
    const float theta = (60.0f * static_cast<float>(i) + 30.0f) * 3.1415927f / 180.0f;
    return {120.0f * std::cos(theta), -190.0f - 45.0f * static_cast<float>(i), 120.0f * std::sin(theta)};
}

std::shared_ptr<const DungeonPlan> PlanTaller(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState)
{
    const ColossalPlanDraft draft = BeginColossalPlan(definition, regionX, regionZ, siteX, siteZ,
                                                      ColossalFacing(definition.priority, regionX, regionZ, rollState));
    ColossalPlan& frame = *draft.colossal;
    DungeonPlan& plan = *draft.plan;
    frame.baseY = generator.SampleColumn(siteX, siteZ).height;
    TallerFields& fields = frame.shapeFields.emplace<TallerFields>();
    for (std::int32_t i = 0; i < kColumnSlotCount; ++i) {
        // Slots are 32 high, starting at -512. Those that begin below -158 get the wide reach,
        // which ends with slot 11 at -160; slot 0 gets a reach but no mask bit, because it ends at
        // -480.
        const std::int32_t o = -512 + 32 * i;
        if (o + 32 > -509 && o < 40)
            frame.sectionReach[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(o < -158 ? 150 : 20);
        if (o + 32 > -460 && o < 40)
            frame.sectionMask |= 1u << i;
    }
    frame.sectionMaskReach = 20;

    const ColumnCell entrance = frame.LocalToWorld(-14, -14);
    plan.entranceX = entrance.x;
    plan.entranceZ = entrance.z + 3;
    plan.entranceY = generator.SampleColumn(entrance.x, entrance.z).height;
    fields.entranceY = plan.entranceY;

    plan.minX = siteX - kFootprint;
    plan.maxX = siteX + kFootprint;
    plan.minZ = siteZ - kFootprint;
    plan.maxZ = siteZ + kFootprint;
    // One below the shell's lowest block at y = -444. The upper bound leaves 4 blocks above the
    // slab's top at baseY + 44.
    plan.minY = -445;
    plan.maxY = frame.baseY + 48;

    // Room heights are on the scale of world y less 64, whereas the doors and menhirs below take
    // world y.
    AddColossalRoom(frame, plan, kRoomEntrance, -12, -4, 13, 21, -165, -155);
    for (std::int32_t i = 0; i < 6; ++i) {
        const TallerModelPoint m = TallerModelPosition(i);
        const std::int32_t fu = static_cast<std::int32_t>(std::floor(m.u));
        const std::int32_t fv = static_cast<std::int32_t>(std::floor(m.v));
        const std::int32_t hi = static_cast<std::int32_t>(m.height);
        const std::int32_t room = AddColossalRoom(frame, plan, i == 2 ? kRoomEntrance : kRoomOrdinary, fu - 22, fv - 22,
                                                  fu + 22, fv + 22, hi, hi + 22);
        // BlueprintBlock reads this index to decide whether the gate is locked.
        if (i == 3)
            plan.keyRoom = room;
    }
    AddColossalRoom(frame, plan, kRoomBoss, -70, -70, 70, 70, -460, -400);
    const std::int32_t blueprint = AddColossalRoom(frame, plan, kRoomTreasure, -12, -12, 12, 12, -481, -470);

    for (const std::int32_t u : {-22, -18}) {
        // World height -417 is -481 on the other scale, the lowest layer of the doorway.
        AddColossalDoor(frame, plan, u, 0, -417, blueprint);
    }
    plan.bossDoors.push_back(0);

    AddColossalMenhir(frame, plan, -14, -14, plan.entranceY + 1);
    AddColossalMenhir(frame, plan, 18, 8, -101);
    // Stands on the walkway of model 2: its centre is near (-104, 60), so this is about 20 off in
    // u and 21 in v, outside the landscape. Its height of -280 plus 64 gives -216.
    AddColossalMenhir(frame, plan, -124, 39, -216);
    AddColossalMenhir(frame, plan, -40, -20, -396);
    AddColossalMenhir(frame, plan, 0, -100, -441);

    plan.isColossal = 1;
    const ColumnCell a = frame.LocalToWorld(-36, -14);
    const ColumnCell b = frame.LocalToWorld(14, 14);
    // Corners are sorted with min and max because the structure's facing can swap or flip the
    // world axes.
    plan.vaultBox = {std::min(a.x, b.x), -421, std::min(a.z, b.z), std::max(a.x, b.x), -406, std::max(a.z, b.z)};
    return draft.plan;
}

void CarveTaller(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                 const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t*)
{
    if (FieldsOf(plan) == nullptr)
        return;
    // From here yMin is inclusive and yMax exclusive, as the clearing below shows with yMax - 1.
    if (!ClampCarveRange(plan, cx, cz, yMin, yMax))
        return;
    const ColossalPlan& frame = *plan.colossal;
    TallerCarve k;
    k.theme = &frame.definition->blocks;
    k.plan = &plan;
    k.baseY = frame.baseY;
    k.g = frame.baseY - 63;
    for (std::int32_t i = 0; i < 6; ++i)
        k.models[static_cast<std::size_t>(i)] = TallerModelPosition(i);
    k.ramps = RampSegments(k.models);

    const std::int32_t x0 = kColumnEdge * cx;
    const std::int32_t z0 = kColumnEdge * cz;
    bool fresh = false;
    ColumnRecords<TallerColumn>& measured = ThreadColumnRecords<TallerColumn>(generator, plan, cx, cz, false, fresh);
    for (std::int32_t z = 0; z < kColumnEdge; ++z) {
        for (std::int32_t x = 0; x < kColumnEdge; ++x) {
            TallerColumn& record = measured.records[static_cast<std::size_t>(z * kColumnEdge + x)];
            // Records are kept between calls, so measuring happens only when they are new, and
            // then for the whole chunk column.
            if (fresh) {
                const LocalPoint local =
                    frame.WorldToLocal(static_cast<float>(x0 + x) + 0.5f, static_cast<float>(z0 + z) + 0.5f);
                // The flag is stored too, so a later call can skip the column without converting
                // its coordinates again.
                const bool outside = std::fabs(local.u) > 226.0f || std::fabs(local.v) > 226.0f;
                record = outside ? TallerColumn{} : MeasureColumn(k, local.u, local.v);
                record.outside = outside;
            }
            // A copy: the block writes below cannot touch it, so it stays in registers.
            const TallerColumn c = record;
            if (c.outside)
                continue;
            SpanList spans;
            if (VoidIsAirButWindows(c) && std::fabs(c.u) < 220.0f && std::fabs(c.v) < 220.0f) {
                // The void's band is air here whatever stood there, but round the hall's floor,
                // the blueprint room, a model's platform and under the monolith: cleared at once,
                // the rules run only round those and above and below the band.
                SpanList ruled;
                if (c.hall)
                    AddSpan(ruled, kHallWindowBottom, kHallWindowTop);
                if (c.blueprint)
                    AddSpan(ruled, kBlueprintWindowBottom, kBlueprintWindowTop);
                if (c.nearMonolith)
                    AddSpan(ruled, kMonolithWindowBottom, kVoidBandTop);
                if (c.bob)
                    AddSpan(ruled, kBobWindowBottom, kBobWindowTop);
                if (c.ramp)
                    AddSpan(ruled, c.rampHeight + kRampWindowBelow, c.rampHeight + kRampWindowAbove);
                if (c.model >= 0) {
                    const auto hi = static_cast<std::int32_t>(k.models[static_cast<std::size_t>(c.model)].height);
                    AddSpan(ruled, hi + kModelWindowBelow, hi + kModelWindowAbove);
                }
                // The loop below needs windows in rising order without overlaps. In a plain hall
                // column the hall's window, -428 to -342, stands alone, so -441 to -429 and -341
                // to -95 are cleared directly.
                MergeSpans(ruled);
                std::int32_t clearFrom = kVoidBandBottom;
                for (std::int32_t n = 0; n < ruled.count; ++n) {
                    const Span window = ruled.spans[static_cast<std::size_t>(n)];
                    ClearColumnRun(sections, x, z, std::max(yMin, clearFrom), std::min(yMax - 1, window.start - 1));
                    AddSpan(spans, window.start, window.end);
                    // Model 0's window ends at -94, already above the band, so clearFrom can pass
                    // kVoidBandTop and leave nothing for the final run.
                    clearFrom = std::max(clearFrom, window.end + 1);
                }
                ClearColumnRun(sections, x, z, std::max(yMin, clearFrom), std::min(yMax - 1, kVoidBandTop));
                // The shell's floor and roof lie outside the cleared band and still need the block
                // rules.
                AddSpan(spans, -446, kVoidBandBottom - 1);
                AddSpan(spans, kVoidBandTop + 1, -89);
            } else {
                AddSpan(spans, -446, -89);
            }
            if (c.nearMonolith)
                AddSpan(spans, -105, frame.baseY + 48);
            MergeSpans(spans);
            ColumnNoise shell(c.u, c.v, 30.0f, 77u);
            CarveSpans(sections, x, z, spans, yMin, yMax,
                       [&](std::int32_t y, BlockId was) { return TallerBlock(k, c, y, was, shell); });
        }
    }
    // Runs after the carving, which would otherwise overwrite the props with air.
    StampPlanProps(generator, plan, cx, cz, sections, yMin, yMax);
}

// Tests go from the smallest space to the largest, because they overlap: the blueprint room is
// checked before the hall, and the void is what remains below -158.
const char* TallerRoomName(const DungeonPlan& plan, float x, float y, float z)
{
    if (FieldsOf(plan) == nullptr)
        return "";
    const LocalPoint p = plan.colossal->WorldToLocal(x, z);
    const float u = p.u;
    const float v = p.v;
    const float h = y - 64.0f;
    if (h < -470.0f && u > -36.0f && u < 14.0f && std::fabs(v) < 14.0f)
        return "El Primer Plano";
    if (h > -472.0f && h < -400.0f && std::fabs(u) < 70.0f && std::fabs(v) < 70.0f)
        return "La Mesa del Arquitecto";
    for (std::int32_t i = 0; i < 6; ++i) {
        const TallerModelPoint m = TallerModelPosition(i);
        if (std::fabs(u - m.u) < 24.0f && std::fabs(v - m.v) < 24.0f && h > m.height - 4.0f && h < m.height + 24.0f)
            return kModelNames[static_cast<std::size_t>(i)];
    }
    if (h < -158.0f)
        return std::fabs(u) < 14.0f && std::fabs(v - 8.0f) < 14.0f && h > -169.0f ? "El Balcón" : "El Vacío";
    if (std::fabs(u) < 10.0f && std::fabs(v - 8.0f) < 10.0f && h < static_cast<float>(plan.colossal->baseY - 64))
        return "El Pozo de la Plomada";
    return "El Monolito Negro";
}

void TallerSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    // Emptied first, so a plan of another shape does not leave the caller's old slots in place.
    out = {};
    if (FieldsOf(plan) == nullptr)
        return;
    // The top of the slab, 44 blocks above the ground block. The four pairs are the shaft with the
    // slab, the void, the hall, and the blueprint room.
    const float top = static_cast<float>(plan.colossal->baseY - 64 + 44);
    SectionSlotsOfHeights({{{-166.0f, top}, {-430.0f, -158.0f}, {-470.0f, -400.0f}, {-484.0f, -470.0f}}}, out);
}
