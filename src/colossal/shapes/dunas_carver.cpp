// The dunas carver: the whirlpool in the sand with its posts and mounds, the four floors of
// galleries, the cavern with its ribs and sand falls, the shafts between them and the treasure
// chamber, decided block by block from the datum B = the plan's reference height - 104.
#include <algorithm>
#include <array>
#include <cmath>

#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/dunas.h"
#include "colossal/shapes/shape_blocks.h"
#include "core/random.h"
#include "core/vector_math.h"

namespace {

constexpr std::int32_t kColumnEdge = 32;
constexpr float kLeftAlone = 108.0f;  // the footprint radius 110 less 2
constexpr float kWhirlU = -70.0f;     // the whirlpool's axis, local (-70, 0)
constexpr float kCavernFloor = -100.0f;
constexpr std::int32_t kFloorCount = static_cast<std::int32_t>(kDunasFloors.size());

struct Shaft {
    float u;
    std::int32_t upper;  // floor index; -1: the whirlpool's surface
    std::int32_t lower;  // floor index; -1: the cavern
};
// The shafts stand on the local line v = 0, so u alone places them. The list leads down from the
// surface through floors 0 to 3 and into the cavern.
constexpr std::array<Shaft, 5> kShafts = {{{-70, -1, 0}, {55, 0, 1}, {-50, 1, 2}, {45, 2, 3}, {-25, 3, -1}}};

struct Mound {
    float u, v;
    bool brick;
};
constexpr std::array<Mound, 3> kMounds = {{{-98, -14, false}, {-90, 18, true}, {-42, -20, false}}};

constexpr std::array<std::array<float, 2>, 5> kSandFalls = {{{-40, 10}, {2, -14}, {30, 18}, {58, -6}, {-12, 26}}};

float FloorHeight(std::int32_t l) { return kDunasFloors[static_cast<std::size_t>(l)].height; }

std::int32_t FloorOf(float v) { return static_cast<std::int32_t>(std::floor(v)); }

struct DunasCarve {
    const DungeonPlan* plan = nullptr;
    const ColossalTheme* theme = nullptr;
    // The datum as a structure height: world height y lies y - 64 - B above it.
    std::int32_t B = 0;
};

// What stays the same up one block column.
struct DunasColumn {
    float lx = 0.0f;
    float lz = 0.0f;
    std::int32_t ix = 0;
    std::int32_t iz = 0;
    bool heights = false;
    std::int32_t s = 0;  // the surface as a structure height
    float G = 0.0f;      // from the whirlpool's axis
    std::int32_t I = 0;  // the funnel's sand, a structure height
    std::int32_t postTop = -1;  // blocks of bone above I where a post stands, else -1
    bool underDune = false;
    float R = 0.0f;  // the cavern's ellipse value
    std::array<float, 4> galleryAxis{};    // the main gallery's wavering axis height, per floor
    std::array<float, 4> floorScatter{};   // the per-floor hash value of the 2 x 2 cell
    float ceiling = 0.0f;                  // the cavern's ceiling height above B
    bool onRib = false;
    float fallReach = 1.0e9f;  // to the nearest sand fall
    std::array<float, 5> shaftReach{};
    bool glyphMade = false;
    ColumnNoise glyph;
};

void MeasureColumn(DunasColumn& col, const std::int32_t* columnHeights, std::int32_t index)
{
    col.ix = FloorOf(col.lx);
    col.iz = FloorOf(col.lz);
    col.G = std::sqrt((col.lx - kWhirlU) * (col.lx - kWhirlU) + col.lz * col.lz);
    if (columnHeights != nullptr) {
        col.heights = true;
        col.s = columnHeights[index] - 64;
        const float c = std::clamp(1.0f - col.G / 22.0f, 0.0f, 1.0f);
        col.I = col.s - static_cast<std::int32_t>(std::round(16.0f * std::pow(c, 1.4f)));
        for (std::int32_t p = 0; p < 10; ++p) {
            const float angle = 2.0f * kPi * static_cast<float>(p) / 10.0f;
            const float du = col.lx - (kWhirlU + 26.0f * std::cos(angle));
            const float dv = col.lz - 26.0f * std::sin(angle);
            if (std::sqrt(du * du + dv * dv) < 1.08f)
                col.postTop = p % 2 == 0 ? 5 : 8;
        }
    }
    col.underDune = std::fabs(col.lx) < 104.0f && std::fabs(col.lz) < 50.0f;
    col.R = (col.lx / 75.0f) * (col.lx / 75.0f) + (col.lz / 45.0f) * (col.lz / 45.0f);
    for (std::int32_t l = 0; l < kFloorCount; ++l) {
        const std::size_t i = static_cast<std::size_t>(l);
        col.galleryAxis[i] = FloorHeight(l) + 3.5f + 1.8f * std::sin(col.lx / 13.0f + static_cast<float>(l));
        col.floorScatter[i] = HashUnit(FloorOf(col.lx / 2.0f), l, FloorOf(col.lz / 2.0f), 30u + static_cast<std::uint32_t>(l));
    }
    // Cavern returns at the same limit of R, so columns beyond it can leave the ceiling at 0. The
    // clamp keeps the root defined for R from 1 to 1.15. Before the noise the ceiling is at -66 in
    // the middle and -70 at the rim.
    if (col.R < 1.15f)
        col.ceiling = 3.0f * (ColossalNoise3D(col.lx, 0.0f, col.lz, 7.0f, 50) - 0.5f) +
                      4.0f * std::sqrt(std::clamp(1.0f - col.R, 0.0f, 1.0f)) - 70.0f;
    for (std::int32_t x = -60; x <= 60; x += 20)
        col.onRib = col.onRib || std::fabs(col.lx - static_cast<float>(x)) < 1.48f;
    for (const auto& fall : kSandFalls)
        col.fallReach = std::min(col.fallReach, std::sqrt((col.lx - fall[0]) * (col.lx - fall[0]) +
                                                          (col.lz - fall[1]) * (col.lz - fall[1])));
    for (std::size_t i = 0; i < kShafts.size(); ++i)
        col.shaftReach[i] = std::sqrt((col.lx - kShafts[i].u) * (col.lx - kShafts[i].u) + col.lz * col.lz);
}

// Lists the heights where DunasBlock may change something; a block outside them is not asked
// about. The dune span also serves the cavern, which ends near |lz| = 48.3 (45 * sqrt(1.15)), and
// the treasure chamber, which ends at lx = 102, both inside underDune's limits. A feature made
// wider or taller has to stay inside a span.
void CollectSpans(const DunasCarve& k, const DunasColumn& col, SpanList& spans)
{
    const float B = static_cast<float>(k.B);
    if (col.underDune)
        AddHeightSpan(spans, B - 106.0f, B + 32.0f);
    // World height is structure height plus 64; 63 and 65 are that offset moved one outward at
    // either end.
    if (col.heights && col.G < 34.0f)
        AddSpan(spans, col.I - 3 + 63, col.s + 10 + 65);
    // The shaft under the whirlpool rises past the dune span's top at B + 32, so it needs a span
    // of its own up to the surface. Its radius of 6 fits within the 7.
    if (col.heights && col.G < 7.0f)
        AddSpan(spans, FloorOf(B + 14.0f) + 63, col.s + 1 + 65);
}

// Work where the block gives way (air, water, plants): the sand is held up, rock stays rock.
void Fill(const DunasCarve& k, BlockId& p)
{
    if (IsReplaceableForCarving(p))
        p = k.theme->work;
}

// Later assignments win: the funnel's sand and air, then two layers of coralDark near the axis,
// then the posts, then the mounds.
void Whirlpool(const DunasCarve& k, const DunasColumn& col, std::int32_t h, BlockId& p)
{
    if (!col.heights || col.G >= 34.0f || h > col.s + 10)
        return;
    const ColossalTheme& theme = *k.theme;
    if (col.G < 22.0f) {
        if (h == col.I)
            p = theme.sand;
        else if (h > col.I && h <= col.s)
            p = blocks::kAir;
    }
    if (col.G < 6.0f && h > col.I - 2 && h <= col.I)
        p = theme.coralDark;
    if (col.postTop >= 0 && h >= col.I && h <= col.I + col.postTop)
        p = blocks::kBone;
    if (h <= col.I - 2)
        return;
    // Height is taken from the column's own I, so a mound follows the ground it lies on. The
    // half-axes are 6 along u, 3 along v and 2.6 upwards.
    const float up = (static_cast<float>(h) + 0.5f - static_cast<float>(col.I)) / 2.6f;
    for (const Mound& mound : kMounds) {
        const float du = (col.lx - mound.u) / 6.0f;
        const float dv = (col.lz - mound.v) / 3.0f;
        if (du * du + up * up + dv * dv < 1.0f)
            p = mound.brick ? theme.brick : theme.coral;
    }
}

// The gallery's wall is built first so that the crossings can cut through it. The hollow follows,
// and on the last floor the niches open from the gallery's side.
void Floor(const DunasCarve& k, DunasColumn& col, std::int32_t l, float hd, BlockId& p)
{
    const ColossalTheme& theme = *k.theme;
    const std::size_t li = static_cast<std::size_t>(l);
    const float t = FloorHeight(l);
    const float axis = hd - col.galleryAxis[li];
    // Distance from the wavering axis with v stretched by 1.1, which makes the hollow about 4.5
    // blocks wide to either side (5 / 1.1). The test hd > t cuts the tube off below, so the floor
    // stays flat while the roof waves.
    const float q = std::sqrt((1.1f * col.lz) * (1.1f * col.lz) + axis * axis);
    const float across = std::fabs(col.lx);
    const bool hollow = q < 5.0f && hd > t && across < 92.0f;
    const bool shell = q < 6.6f && hd > t - 1.6f && across < 93.0f;
    const float n = col.floorScatter[li];
    if (shell && !hollow) {
        p = theme.work;
        // Stripes three blocks long along u. For a negative odd stripe the remainder is -1, which
        // still gives brick: lx = -1 falls in stripe -1, lx = -4 in stripe -2, which is coral.
        if (l == 0 && std::fabs(q - 5.4f) < 0.9f && n > 0.55f)
            p = FloorOf(col.lx / 3.0f) % 2 == 0 ? theme.coral : theme.brick;
        if (l == 2) {
            // Made at the first wall block that needs it and kept in the column for the blocks
            // that follow, which is why col is not const here.
            if (!col.glyphMade) {
                col.glyph = ColumnNoise(col.lx, col.lz, 3.0f, 41);
                col.glyphMade = true;
            }
            if (col.glyph.At(hd) > 0.62f)
                p = theme.glyph;
        }
    }
    const std::array<float, 3> crossing = {static_cast<float>((30 * l) % 40 - 60), static_cast<float>(7 * l + 10),
                                           static_cast<float>(70 - 9 * l)};
    const float side = std::fabs(col.lz);
    // A later crossing's wall could close an earlier one's air if they stood within 4 + 5.6 = 9.6
    // blocks. The closest pair, at 31 and 43 on floor 3, is 12 apart; keep that gap when changing
    // the formulas above.
    for (const float x : crossing) {
        const float dy = hd - t - 3.5f;
        const float v = std::sqrt(dy * dy + (col.lx - x) * (col.lx - x));
        if (v < 4.0f && hd > t && side > 2.0f && side < 26.0f)
            p = blocks::kAir;
        else if (v < 5.6f && hd > t - 1.0f && side < 27.0f && !hollow)
            p = theme.work;
    }
    if (hollow) {
        p = blocks::kAir;
        if (l == 1) {  // the shell cemetery's floor is strewn
            // The hash is shared by a 2 x 2 cell, so the remains lie in small squares: bone above
            // 0.86, brick between 0.8 and 0.86.
            if (n > 0.86f && hd < t + 2.0f)
                p = blocks::kBone;
            else if (n > 0.8f && hd < t + 1.5f)
                p = theme.brick;
        }
    }
    if (l != kFloorCount - 1)
        return;
    // Nine niches, 20 blocks apart, with air within 4.5 of the centre and a wall out to 5.8 (33.64
    // is 5.8 squared), so neighbours do not meet. The wall goes through Fill and leaves solid
    // blocks as they are.
    for (std::int32_t x = -80; x <= 80; x += 20) {
        const float du = col.lx - static_cast<float>(x);
        const float dy = (hd - t - 3.0f) * 1.3f;
        const float e = du * du + dy * dy + (col.lz - 7.0f) * (col.lz - 7.0f);
        if (e >= 20.25f && e < 33.64f && !hollow) {
            Fill(k, p);
        } else if (e < 20.25f) {
            p = blocks::kAir;
            const float ey = (hd - t - 1.3f) * 1.2f;
            if (du * du + ey * ey + (col.lz - 7.5f) * (col.lz - 7.5f) < 5.76f)
                p = theme.skin;
        }
    }
}

// Outside the hollow only blocks that give way are filled, which closes gaps round the cavern and
// keeps the rock. The steps after that overwrite whatever is there, so the sand falls cover the
// ribs.
void Cavern(const DunasCarve& k, const DunasColumn& col, std::int32_t d, float hd, BlockId& p)
{
    if (col.R >= 1.15f || hd <= -103.0f || hd >= -65.0f)
        return;
    const ColossalTheme& theme = *k.theme;
    const bool hollow = col.R < 1.0f && hd > kCavernFloor && hd < col.ceiling;
    if (hollow)
        p = blocks::kAir;
    else
        Fill(k, p);
    if (col.R < 1.0f && hd > col.ceiling && hd < col.ceiling + 3.0f)
        p = theme.sand;
    if (d == -101 && col.R < 1.05f)
        p = theme.work;
    if (col.onRib && col.R < 1.08f) {
        // An arch over the cavern's long axis: its feet stand about 41 blocks to either side at
        // floor height, and its crown is 41.4 / 1.4 = 29.6 blocks up, near -70.4.
        const float arc = std::sqrt(((hd + 100.0f) * 1.4f) * ((hd + 100.0f) * 1.4f) + col.lz * col.lz);
        if (std::fabs(arc - 41.4f) < 1.58f)
            p = blocks::kBone;
    }
    if (hollow && col.fallReach < 2.08f)
        p = theme.sand;
    // The heap at a fall's foot is three blocks high at the centre, two at reach 2 and one at
    // reach 4.
    if (col.fallReach < 4.5f && hd > kCavernFloor && hd <= -97.5f - 0.5f * col.fallReach)
        p = theme.sand;
}

// Comes after Floor and Cavern because it breaks through the roofs and floors they have set. With
// no surface Y stays at -1000, so the first shaft gets its sand heap but no air and no wall.
void Shafts(const DunasCarve& k, const DunasColumn& col, std::int32_t d, float hd, BlockId& p)
{
    for (std::size_t i = 0; i < kShafts.size(); ++i) {
        const Shaft& shaft = kShafts[i];
        const float w = col.shaftReach[i];
        if (w >= 6.0f)
            continue;
        const float X = shaft.lower < 0 ? kCavernFloor : FloorHeight(shaft.lower);
        std::int32_t Y = -1000;  // without the surface the shaft from it has no upper end
        if (shaft.upper >= 0)
            Y = static_cast<std::int32_t>(FloorHeight(shaft.upper));
        else if (col.heights)
            Y = col.I - k.B + 1;
        // Laid as a full disc before the air is cut; what remains is a rim from 2.6 to 4.5 blocks
        // round the hole.
        if (shaft.upper >= 0 && d == Y - 1 && w < 4.5f)
            p = k.theme->coralDark;
        const float top = static_cast<float>(Y);
        // The wall starts three blocks higher than the shaft's air, which leaves the shaft's foot
        // open to the sides.
        if (w >= 2.6f && w < 3.8f && hd > X + 6.0f && hd < top - 1.0f)
            Fill(k, p);
        if (w < 2.6f && hd > X + 3.0f && hd < top)
            p = blocks::kAir;
        // The heap is three blocks high at the axis and reaches zero at w = 6, the distance at
        // which the loop skips a shaft.
        if (hd > X && hd <= X + 3.0f - 0.5f * w)
            p = k.theme->sand;
    }
}

// An ellipsoid centred on local (88, 0) at height -94, of radius 12 and half-height 10, with a
// flat floor at -100. A short corridor joins it to the cavern.
void TreasureChamber(const DunasCarve& k, const DunasColumn& col, std::int32_t d, float hd, BlockId& p)
{
    if (col.lx <= 70.0f || col.lx >= 102.0f || std::fabs(col.lz) >= 15.0f || hd <= -102.0f || hd >= -87.0f)
        return;
    const ColossalTheme& theme = *k.theme;
    const float du = col.lx - 88.0f;
    const float dy = (hd + 94.0f) * 1.2f;
    const float reach = std::sqrt(col.lz * col.lz + du * du + dy * dy);
    const bool hollow = reach < 12.0f && hd > kCavernFloor;
    const bool corridorCells = col.ix >= 74 && col.ix <= 79;
    const bool inside = corridorCells && col.iz >= -1 && col.iz <= 1 && d >= -100 && d <= -97;
    const bool corridor = corridorCells && col.iz >= -2 && col.iz <= 2 && d >= -101 && d <= -96;
    // The corridor's wall is held back where R is below 1, so it does not jut into the cavern. The
    // passage is cleared there all the same: at lx = 74.5 on the axis R is 0.987.
    if ((reach < 13.5f && !hollow && hd > -101.5f) || (corridor && !inside && col.R >= 1.0f))
        p = theme.work;
    if (hollow) {
        p = blocks::kAir;
        const float ring = std::sqrt(du * du + col.lz * col.lz) - 6.0f;
        const float rise = hd + 97.0f;
        // A ring of radius 6 and thickness 2.6 round the chests, with a gap on the side the
        // corridor comes from.
        if (ring * ring + rise * rise < 2.6f * 2.6f && !(col.lx < 88.0f && std::fabs(col.lz) < 2.5f)) {
            const float degrees = std::atan2(col.lz, du) * 180.0f / kPi;
            // Each 30 degrees hold 22 of coral and 8 of brick. floor keeps the remainder positive
            // for negative angles: -5 gives 25, so brick.
            p = degrees - 30.0f * std::floor(degrees / 30.0f) < 22.0f ? theme.coral : theme.brick;
        }
        if (d == -100 && col.iz == 0 && (col.ix == 86 || col.ix == 88 || col.ix == 90))
            p = blocks::kChest;
    }
    if (inside) {
        // Set last, so gate and bars replace both shell and hollow. A plan without a key room gets
        // an open passage in place of the gate.
        if (col.ix == 76)
            p = k.plan->keyRoom >= 0 ? blocks::kLockedGate : blocks::kAir;
        else if (col.ix == 78)
            p = blocks::kIronBars;
        else
            p = blocks::kAir;
    }
}

// Each step gets the block as the step before left it, so their order matters. A block that no
// step claims goes back as it was.
BlockId DunasBlock(const DunasCarve& k, DunasColumn& col, std::int32_t y, BlockId was)
{
    const std::int32_t h = y - 64;
    const std::int32_t d = h - k.B;
    // The block's centre, which keeps whole-number limits off the blocks' edges: d = -100 gives
    // -99.5, the first block above kCavernFloor.
    const float hd = static_cast<float>(d) + 0.5f;
    BlockId p = was;
    Whirlpool(k, col, h, p);
    if (col.underDune)
        for (std::int32_t l = 0; l < kFloorCount; ++l) {
            const float t = FloorHeight(l);
            // Wide enough for what Floor builds: the gallery's wall reaches up to t + 3.5 + 1.8 +
            // 6.6 = t + 11.9 and down to t - 1.6.
            if (hd >= t - 8.0f && hd <= t + 14.0f)
                Floor(k, col, l, hd, p);
        }
    Cavern(k, col, d, hd, p);
    Shafts(k, col, d, hd, p);
    TreasureChamber(k, col, d, hd, p);
    return p;
}

}  // namespace

void CarveDunas(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax,
                const std::int32_t* columnHeights)
{
    if (ShapeFieldsOf<DunasFields>(plan) == nullptr)
        return;
    if (!ClampCarveRange(plan, cx, cz, yMin, yMax))
        return;
    const ColossalPlan& frame = *plan.colossal;
    DunasCarve k;
    k.plan = &plan;
    k.theme = &frame.definition->blocks;
    // Must undo the planner's baseY = B + 104.
    k.B = frame.baseY - 104;
    for (std::int32_t z = 0; z < kColumnEdge; ++z) {
        for (std::int32_t x = 0; x < kColumnEdge; ++x) {
            const LocalPoint local = frame.WorldToLocal(static_cast<float>(kColumnEdge * cx + x) + 0.5f,
                                                        static_cast<float>(kColumnEdge * cz + z) + 0.5f);
            if (std::max(std::fabs(local.u), std::fabs(local.v)) > kLeftAlone)
                continue;
            DunasColumn col;
            col.lx = local.u;
            col.lz = local.v;
            MeasureColumn(col, columnHeights, z * kColumnEdge + x);
            SpanList spans;
            CollectSpans(k, col, spans);
            if (spans.count == 0)
                continue;
            // Near the whirlpool the spans can overlap, so they are merged before the blocks are
            // decided.
            MergeSpans(spans);
            CarveSpans(sections, x, z, spans, yMin, yMax,
                       [&](std::int32_t y, BlockId was) { return DunasBlock(k, col, y, was); });
        }
    }
    // Stamped after the carve, which would otherwise overwrite the props.
    StampPlanProps(generator, plan, cx, cz, sections, yMin, yMax);
}
