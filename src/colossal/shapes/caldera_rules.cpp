/*
 * Works out which block stands at each height of a block column of the caldera. CalderaCarveOf
 * gathers what a whole carve reads, MeasureColumn then fills in what stays constant up a column,
 * and CalderaBlock runs the rules for one height. Each rule takes the block left by the rules
 * before it and hands back that block or a replacement, so where two overlap the later one wins
 * and their order is part of the shape. Heights are relative to world height 64 and are tested at
 * the block's centre. MeasureColumn also records which rule groups reach the column and how high,
 * which lets CalderaBlock skip rules that cannot act. The tube, floor and magma functions outside
 * the unnamed namespace share the rules' own comparisons with code that settles whole runs at
 * once.
 */
#include "colossal/shapes/caldera_rules.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "colossal/shapes/caldera_fields.h"
#include "core/random.h"
#include "core/vector_math.h"
#include "world/colossal_stages.h"

namespace caldera {
namespace {

// Both low bits of the stage mask have to be set: a mask of 1 or 2 leaves the plug closed, while 3
// or 7 opens it.
constexpr std::uint32_t kBothSeals = 3;

float Hash01(std::int32_t x, std::int32_t y, std::int32_t z, std::uint32_t seed) { return HashUnit(x, y, z, seed); }

float DistanceToSegment(float pu, float pv, float au, float av, float bu, float bv)
{
    const float du = bu - au;
    const float dv = bv - av;
    const float length2 = du * du + dv * dv;
    // The projection is clamped to the segment's ends, so points past an end measure to that end.
    // A segment of no length would divide by zero and is treated as the point a.
    const float t = length2 > 0.0f ? std::clamp(((pu - au) * du + (pv - av) * dv) / length2, 0.0f, 1.0f) : 0.0f;
    const float eu = pu - (au + t * du);
    const float ev = pv - (av + t * dv);
    return std::sqrt(eu * eu + ev * ev);
}

// A spiral's angle round its axis as a fraction of a turn, 0..1.
float TurnRound(float du, float dv) { return (std::atan2(dv, du) + kPi) / kTwoPi; }

// The per-block noise q9, made when a rule first needs its value and shared by the rest; a rule
// that only compares it asks its cell's bounds first.
struct BlockNoise {
    CalderaColumn* col;
    // The height is fixed for the life of the object, as the cached value belongs to it; every
    // block needs its own BlockNoise.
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
    bool Over(float threshold) { return made ? value > threshold : col->q9.Over(c, threshold); }
    // Once the value is made the bounds close onto it, so RiftSideAt then settles on one of its
    // two early returns.
    ColumnNoise::Bounds Around() { return made ? ColumnNoise::Bounds{value, value} : col->q9.Around(c); }
};

// Where a block of the rift's side lies against the rift's edge w = 13 + 6 (q9 - 0.5), which
// the noise moves within 10..16: inside it, or within the three blocks past it. The noise's
// value is made only where the bounds of its cell leave the answer open.
struct RiftSide {
    bool within = false;
    bool band = false;
};

// For noise bounds 0.4..0.6 the edge lies within 12.4..13.6. A side of 12 is inside and 14 is in
// the band (under 15.4) whatever the noise, and 17 is past it (over 16.6). Sides of 13 or 16
// depend on the exact edge and make the value.
RiftSide RiftSideAt(float side, BlockNoise& q)
{
    const auto edgeOf = [](float n) { return 13.0f + 6.0f * (n - 0.5f); };
    const ColumnNoise::Bounds bounds = q.Around();
    const float low = edgeOf(bounds.low);
    const float high = edgeOf(bounds.high);
    if (side < low)
        return {true, false};
    // Past the greatest possible edge, the band is certain if even the least edge's band holds the
    // side, and ruled out if even the greatest edge's band ends before it.
    if (side >= high && (side < low + 3.0f || side >= high + 3.0f))
        return {false, side < low + 3.0f};
    const float w = edgeOf(q.Q9());
    return {side < w, side >= w && side < w + 3.0f};
}

// The cone's ground: its stone, its top and the sky it clears.
BlockId ConeGround(const CalderaCarve& k, const CalderaColumn& col, float c, BlockNoise& q, BlockId b)
{
    if (!col.heights || col.t <= 0.0f)
        return b;
    const ColossalTheme& t = *k.theme;
    // H is the column's height entry less 63, so an entry of 80 gives H = 17 and the lowest block
    // replaced is h = 16, world height 80: the entry's own block.
    if (c > col.H - 1.0f && c <= col.T) {
        if (c > col.T - 3.0f)
            return col.T < 70.0f ? blocks::kGrass : t.sand;
        // Asked only under the three-block skin, so the skin costs no noise.
        return q.Over(kDarkStoneOver) ? t.marbleDark : t.work;
    }
    return c > col.T && c <= 200.0f ? blocks::kAir : b;
}

// The cone's ground and, in the rift's reach, the rift cut through it.
BlockId GroundAndRift(const CalderaCarve& k, CalderaColumn& col, float c, BlockNoise& q, BlockId b)
{
    if (!col.reach.rift)
        return ConeGround(k, col, c, q, b);
    const ColossalTheme& t = *k.theme;
    const float side = std::fabs(col.v);
    if (c > 20.0f && side < 10.0f && c <= col.T + 1.0f)
        return blocks::kAir;  // the rift's middle, whatever the ground below it held
    b = ConeGround(k, col, c, q, b);
    // Without surface heights T keeps its default of -64. The test against T + 1 then opens no air
    // above 20, while the band's stone is still laid at any height.
    const bool inside = !col.heights || c <= col.T;
    if (c > 20.0f) {
        // Well inside the edge's least reach the noise cannot matter.
        const RiftSide edge = side < 10.0f ? RiftSide{true, false} : RiftSideAt(side, q);
        if (edge.within && c <= col.T + 1.0f) {
            b = blocks::kAir;
        } else if (edge.band && inside && col.rift.Over(c, 0.6f)) {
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
    // Islands are listed by rising index, so where two overlap the one with the higher index has
    // the last word.
    for (std::int32_t n = 0; n < col.islandCount; ++n) {
        const std::size_t i = col.islands[static_cast<std::size_t>(n)];
        const Island& island = kIslands[i];
        const float d = col.islandReach[i];
        if (d < island.radius && c <= island.top) {
            // The body thickens inwards from its rim, giving a hanging cone. With radius 10 and d
            // = 5 the depth is 7, and the noise puts the underside 4.9 to 9.1 below the top.
            const float depth = 1.4f * (island.radius - d);
            // The first comparison uses the greatest factor the noise can give, 0.6 + 0.7 = 1.3,
            // so blocks below any possible underside do not make the noise value.
            if (c > island.top - depth * 1.3f && c > island.top - depth * (0.6f * q.Q9() + 0.7f)) {
                if (c > island.top - 1.5f)
                    b = t.work;
                else
                    b = ColossalNoise3D(col.u, c, col.v, 3.0f, 31 + static_cast<std::uint32_t>(i)) > 0.72f ? t.grav
                                                                                                            : t.roof;
            } else if (d < 0.8f * island.radius && c > island.top - depth - 3.0f && c <= island.top - depth &&
                       Hash01(col.wx, y, col.wz, 7 + static_cast<std::uint32_t>(i)) > 0.6f) {
                // Glyphs fall in the three blocks below the plain depth. Where the noise has
                // thickened the body past that depth, the body's branch has already taken the
                // block.
                b = t.glyph;
            }
        }
        const float ds = col.stairReach[i];
        if (ds < 4.5f && c > stairs[i].base && c <= island.top) {
            // A central post with a tread winding round it, one block high and 12 blocks to a
            // turn. At a turn of 0.25 the treads lie 3.5 and 15.5 below the island's top; between
            // them the block is left as it was.
            if (ds < 1.5f)
                b = t.work;
            else if (Fraction((island.top - c) / 12.0f - col.stairTurn[i]) * 12.0f < 1.0f)
                b = t.path;
        }
        // For a whole-numbered top this height's centre is top - 0.5, the same layer as the
        // island's uppermost blocks, so the walkway meets the island level.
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
    // The trench runs first: its last three blocks lie within the antechamber's shell, which fills
    // no open cells and so does not wall it up.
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
    // The passage follows the antechamber because it has to cut through the shell's wall. East of
    // u = -76 its floor ramps up one block per block: at u = -70.5 path fills up to 15.5 and air
    // lies above, up to 22.
    if (u > -95.0f && u < -66.0f && side < 3.0f && c > 10.0f && c <= 22.0f)
        b = u > -76.0f && c <= u + 86.0f ? t.path : blocks::kAir;
    // The vent is centred 34 from the tube's axis at u = -150, right on the tube's ring, and so
    // drops from the passage height into the tube's first turn.
    if (std::fabs(u + 116.0f) < 4.0f && side < 4.0f && c > 1.0f && c <= 12.0f)
        b = blocks::kAir;
    // Opens the antechamber's western wall, so it too must come after the shell.
    if (u > -120.0f && u < -95.0f && side < 3.0f && c > 10.0f && c <= 16.0f)
        b = blocks::kAir;
    return b;
}

// The helical lava tube and the magma chamber at its foot.
BlockId DepthsBlock(const CalderaCarve& k, const CalderaColumn& col, std::int32_t y, float c, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    const float dV = col.dV;
    const TubeCut tube = TubeAt(col, c);
    if (tube.near) {
        if (tube.fromAxisRing < 9.0f) {
            // The tube's round section is cut flat 4.95 below its axis; what lies lower within the
            // radius of 9 becomes floor. TubeAirAt and TubeFloorAt repeat these limits and must
            // change with them.
            b = tube.overAxis >= -4.95f ? blocks::kAir : TubeFloorBlock(k, col);
        } else if (tube.fromAxisRing < 10.8f && !IsReplaceableForCarving(b)) {
            // The lining replaces solid blocks only, so it does not close openings that earlier
            // rules made into the tube, such as the vent.
            b = t.trim;
        }
    }
    if (dV < 33.0f && c > -362.0f && c < -290.0f) {
        // Heights are stretched by 1.3, so the chamber reaches 30 sideways but only about 23 up
        // and down from -325. Coming after the tube, it overrides the tube's blocks where they
        // meet.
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
            // Replaceable cells in the two-unit shell are filled with deep rock, so the chamber's
            // outer wall is closed rather than open to what lay beside it.
            b = DeepRockBlock(*k.generator, col.wx, y, col.wz);
        }
    }
    return b;
}

// The heart shaft down from the passage, and the tunnel from its foot to the hall with the plug.
BlockId ShaftBlock(const CalderaCarve& k, const CalderaColumn& col, std::int32_t h, float c, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    // The shaft's top at 10 is the height the passages' air starts above, so the stair comes out
    // at their floor. Its treads drop 14 blocks a turn: at a shaftTurn of 0.5 one lies 7.5 below
    // the top.
    if (col.dH < 5.5f && c > -100.0f && c <= 10.0f) {
        if (col.dH < 4.0f) {
            if (col.dH < 1.5f)
                b = t.marbleDark;
            else
                b = Fraction((10.0f - c) / 14.0f - col.shaftTurn) * 14.0f < 1.0f ? t.path : blocks::kAir;
        } else if (IsReplaceableForCarving(b)) {
            // Unlike the tube's lining, this wall fills open cells and keeps whatever rock is
            // already there.
            b = t.marbleDark;
        }
    }
    // The tunnel comes after the shaft so that its bore breaks through the shaft's wall: it begins
    // 3 from the shaft's axis, inside the stair's radius of 4.
    if (col.iu >= -81 && col.iu <= -41 && col.iv >= -2 && col.iv <= 2 && h >= -101 && h <= -96) {
        // The bore is three wide and four high, and the closed plug fills three blocks of its
        // length. Past u = -48 only the floor is laid round it, so no side walls or roof are added
        // toward the hall.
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
    // The height limits mean something only once a rock has been recorded, hence the count is
    // tested first.
    if (col.rockCount == 0 || c < col.rocksLow || c > col.rocksHigh)
        return b;
    for (std::int32_t n = 0; n < col.rockCount; ++n) {
        const Rock& rock = col.rocks[static_cast<std::size_t>(n)];
        // Heights count 1.4 times, so a rock of radius 7 reaches 5 up and down from its centre.
        const float dy = 1.4f * (c - rock.h);
        if (std::sqrt(col.rockReach2[static_cast<std::size_t>(n)] + dy * dy) < rock.radius)
            b = q.Over(0.6f) ? k.theme->grav : k.theme->roof;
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
    // A floorNoise of zero or more doubles as the mark of a floor column; MeasureColumn leaves it
    // at -1 elsewhere.
    if (col.floorNoise >= 0.0f && c > -104.0f && c <= -100.0f)
        b = HallFloorBlock(k, col);
    // The pit follows the hall's shell so that its air opens the shell beneath the sphere.
    if (col.rho < 66.0f && u > 6.0f && c > -173.0f && c <= -100.0f) {
        if (c > -170.0f)
            b = blocks::kAir;
        else if (c > -171.0f)
            b = PitFloorBlock(k, col);
        else
            b = t.roof;
    }
    if (std::fabs(u) <= 6.0f && col.rho < 70.0f && c > -140.0f && c <= -100.0f)
        b = h == -101 ? t.path : t.marbleDark;
    // The walkway replaces just the top layer of the floor laid above, and so must come after it.
    if (u > -48.0f && u < -6.0f && std::fabs(col.v) < 2.0f && h == -101)
        b = t.path;
    // The rocks come last because the hall's and pit's air would otherwise erase them.
    return RocksBlock(k, col, c, q, b);
}

// The gated corridor from the hall and the heart chamber, the final chamber, at its end.
BlockId HeartBlock(const CalderaCarve& k, const CalderaColumn& col, std::int32_t h, float dS, BlockId b)
{
    if (!col.reach.heart || h < kHeartLowH || h > kHeartHighH)
        return b;
    const ColossalTheme& t = *k.theme;
    const std::int32_t iu = col.iu;
    const std::int32_t iv = col.iv;
    const bool along = iv >= 44 && iv <= 72;
    const bool bore = along && iu >= -1 && iu <= 1 && h >= -100 && h <= -97;
    const bool shell = along && iu >= -2 && iu <= 2 && h >= -101 && h <= -96;
    const bool chamber = col.dC < 12.0f && h >= -100 && h <= -89;
    // Corridor walls are built only outside the hall's air (dS of 75 or more), so they do not jut
    // into the hall; the bore is still written there.
    if (shell && !bore && dS >= 75.0f) {
        b = t.work;
    } else if (col.dC < 14.0f && !chamber && h >= -101) {
        b = t.work;
    } else if (chamber) {
        b = blocks::kAir;
        // The relic stands three blocks high, h = -100 to -98, and is placed after the air that
        // would remove it.
        if (col.dC < 1.5f && h < -97)
            b = t.relic;
        if (h == -100 && iv == 92 && (iu == -2 || iu == 0 || iu == 2))
            b = blocks::kChest;
    }
    // Written last, since the bore has to pass through the chamber's wall at its far end.
    if (bore)
        b = GateCorridorBlock(iv, kGateV, kBarsV, k.keyRoom);
    return b;
}

}  // namespace

CalderaCarve CalderaCarveOf(const WorldGenerator& generator, const DungeonPlan& plan, const CalderaFields& fields)
{
    CalderaCarve k;
    // The carve keeps pointers to the generator and to the theme inside the plan's definition, so
    // both must outlive it.
    k.generator = &generator;
    k.stairs = &Stairs();
    k.rocks = &Rocks();
    k.theme = &plan.colossal->definition->blocks;
    const auto mask = static_cast<std::uint32_t>(FindColossalStage(generator.colossalStages.get(), plan.siteKey));
    k.plugOpen = (mask & kBothSeals) == kBothSeals;
    k.keyRoom = plan.keyRoom >= 0;
    k.trenchHeight = fields.trenchHeight;
    return k;
}

TubeCut TubeAt(const CalderaColumn& col, float c)
{
    TubeCut cut;
    if (col.dV >= 46.0f || c >= 5.0f || c <= -330.0f)  // the tube band (-342, 7) narrowed to where it carves
        return cut;
    // Picks the turn of the helix nearest to c. Turns are 64 apart and the tube with its lining
    // reaches 10.8, so no other turn can matter. With tubeTurn 0.25 and c = -70, j rounds to 1 and
    // the axis lies at -75: c is 5 over it.
    const float j = std::round((5.0f - c) / 64.0f - col.tubeTurn);
    const float yp = 5.0f - 64.0f * (j + col.tubeTurn);
    // The helix ends here: lower turns do not exist, and near stays false so that callers carve
    // nothing.
    if (yp < -331.0f)
        return cut;
    cut.near = true;
    cut.overAxis = c - yp;
    cut.fromAxisRing = std::sqrt((c - yp) * (c - yp) + (col.dV - 34.0f) * (col.dV - 34.0f));
    return cut;
}

// On the ring, 5 over the axis is air, while 5.5 under it is within the radius but below the flat
// cut, and so floor.
bool TubeAirAt(const CalderaColumn& col, float c)
{
    const TubeCut tube = TubeAt(col, c);
    return tube.near && tube.fromAxisRing < 9.0f && tube.overAxis >= -4.95f;
}

bool TubeFloorAt(const CalderaColumn& col, float c)
{
    const TubeCut tube = TubeAt(col, c);
    return tube.near && tube.fromAxisRing < 9.0f && tube.overAxis < -4.95f;
}

BlockId TubeFloorBlock(const CalderaCarve& k, const CalderaColumn& col)
{
    return col.dV - 34.0f < 1.0f ? k.theme->path : k.theme->ember;  // a walkway inside, lava outside
}

BlockId HallFloorBlock(const CalderaCarve& k, const CalderaColumn& col)
{
    return col.floorNoise > 0.68f ? k.theme->work : k.theme->ember;
}

BlockId PitFloorBlock(const CalderaCarve& k, const CalderaColumn& col)
{
    // The height passed to the hash is fixed at 0, so the choice depends on the column alone and
    // can be given for a run without its height.
    return Hash01(col.iu, 0, col.iv, 9) > 0.8f ? k.theme->glyph : k.theme->roof;
}

bool MagmaAirAt(const CalderaColumn& col, float c)
{
    if (col.dV >= 33.0f || c <= -362.0f || c >= -290.0f)
        return false;
    // Air inside the chamber over the ring, the causeway and the island, but for the sun stone
    // over the island's middle.
    const float e = std::sqrt((1.3f * (c + 325.0f)) * (1.3f * (c + 325.0f)) + col.dV * col.dV);
    return e < 30.0f && c > -335.0f && !(col.dV < 2.5f && c <= -323.0f);
}

// The column must arrive with its defaults apart from the caller's five fields: islandCount,
// rockCount, plainAbove and reach.approach build on the values they hold, so a measured column
// cannot be measured again.
void MeasureColumn(const CalderaCarve& k, CalderaColumn& col, const std::int32_t* columnHeights, std::int32_t index)
{
    const float u = col.u;
    const float v = col.v;
    // Rounded down rather than toward zero, so u = -0.5 gives -1 and the blocks either side of the
    // axis stay distinct.
    col.iu = static_cast<std::int32_t>(std::floor(u));
    col.iv = static_cast<std::int32_t>(std::floor(v));
    col.dV = std::sqrt((u + 150.0f) * (u + 150.0f) + v * v);
    col.dH = std::sqrt((u + 84.0f) * (u + 84.0f) + v * v);
    col.dC = std::sqrt(u * u + (v - 84.0f) * (v - 84.0f));
    // The cone's weight is 1 up to 170 from the axis and fades to 0 at 200; at 185 it is 0.5.
    col.t = std::clamp((200.0f - col.rho) / 30.0f, 0.0f, 1.0f);
    if (columnHeights != nullptr) {
        col.heights = true;
        col.H = static_cast<float>(columnHeights[index] - 63);
        const float kk = std::clamp(1.0f - col.rho / 175.0f, 0.0f, 1.0f);
        // The noise is held to 0.3 of its strength near the axis and reaches full strength 60 out.
        const float s = std::clamp(col.rho / 60.0f, 0.3f, 1.0f);
        const float n = 14.0f * (ColossalNoise3D(u, 0.0f, v, 22.0f, 3) - 0.5f);
        // Lowers the cone inside 42 to form a crater. Leaving the noise aside, the cone is about
        // 146 high at 42 out and about 131 at the axis.
        const float rim = col.rho < 42.0f ? 1.4f * (42.0f - col.rho) : 0.0f;
        const float cone = 38.0f + 152.0f * std::pow(kk, 1.25f) + n * s - rim;
        // Blends the natural ground into the cone without ever lowering it: H = 17, a cone of 57
        // and t = 0.5 give T = 37, while a cone below the ground leaves T at H.
        col.T = std::max(col.H, col.H + (cone - col.H) * col.t);
    }
    if (col.dV < 46.0f) {
        const float theta = std::atan2(v, u + 150.0f);
        // Wraps the angle into a fraction of a turn starting from the +u side, whereas TurnRound
        // starts from -u. TubeAt relies on this origin for the helix's phase.
        col.tubeTurn = (theta - kTwoPi * std::floor(theta / kTwoPi)) / kTwoPi;
    }
    if (col.dH < 4.0f)
        col.shaftTurn = TurnRound(u + 84.0f, v);
    // The floor runs evenly from the outer ground at u = -205 to 10 at u = -109: with a
    // trenchHeight of 30 it is at 20 halfway, u = -157.
    col.trenchFloor = k.trenchHeight + (10.0f - k.trenchHeight) * std::clamp((u + 205.0f) / 96.0f, 0.0f, 1.0f);
    const float side = std::fabs(v);
    col.reach.rift = std::fabs(u) < 70.0f && side < 19.0f;
    // The approach's parts: the trench, the antechamber, the passage to the hall, the vent and
    // the passage to the trench, with the heights they reach up to.
    const std::array<std::pair<bool, float>, 5> approachParts = {{
        {u > -206.0f && u < -108.0f && side < 4.0f, col.trenchFloor + 8.0f},
        {std::fabs(u + 95.0f) < 16.0f && side < 16.0f, 28.0f},
        {u > -95.0f && u < -66.0f && side < 3.0f, 22.0f},
        {std::fabs(u + 116.0f) < 4.0f && side < 4.0f, 12.0f},
        {u > -120.0f && u < -95.0f && side < 3.0f, 16.0f},
    }};
    // plainAbove must be no lower than the top of any rule after the rift, as CalderaBlock skips
    // those rules above it. A rule made taller needs its top raised here as well.
    for (const auto& [reaches, top] : approachParts) {
        col.reach.approach = col.reach.approach || reaches;
        if (reaches)
            col.plainAbove = std::max(col.plainAbove, top);
    }
    // The vent starts above 1 and the trench's path one block under its floor; the lower of the
    // two bounds the whole approach.
    col.approachFloor = std::min(1.0f, col.trenchFloor - 1.0f);
    // The tube's trim reaches 10.8 from the ring its axis draws at 34; the chamber lies within 33.
    col.reach.depths = col.dV < 33.0f || (col.dV < 46.0f && std::fabs(col.dV - 34.0f) < 11.0f);
    col.reach.shaft = col.dH < 5.5f || (col.iu >= -81 && col.iu <= -41 && col.iv >= -2 && col.iv <= 2);
    col.reach.hall = col.rho < 79.0f;
    col.reach.heart = std::fabs(u) < 16.0f && v > 40.0f && v < 100.0f;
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
            // These reaches match the limits IslandsBlock tests. A narrower test here would drop
            // islands that still have blocks in the column.
            if (col.islandReach[i] < island.radius || col.stairReach[i] < 4.5f || col.walkReach[i] < 1.6f)
                col.islands[static_cast<std::size_t>(col.islandCount++)] = static_cast<std::uint8_t>(i);
        }
    }
    // The hall tops out below its shell's top (under 39), the approach's parts as above, the
    // shaft at 10, the depths below 7, the heart chamber at -88, the islands, stairs
    // and walkways at their tops, the obelisk at 189.
    if (col.reach.hall)
        col.plainAbove = std::max(col.plainAbove, std::min(39.0f, -39.0f + std::sqrt(std::max(0.0f, 78.0f * 78.0f - col.rho * col.rho))));
    if (col.reach.shaft)
        col.plainAbove = std::max(col.plainAbove, 10.0f);
    if (col.reach.depths)
        col.plainAbove = std::max(col.plainAbove, 7.0f);
    if (col.reach.heart)
        col.plainAbove = std::max(col.plainAbove, static_cast<float>(kHeartHighH) + 1.0f);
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
                // The first rock sets the range outright, since the default of 0 is no real bound;
                // later rocks widen it.
                col.rocksLow = col.rockCount == 0 ? low : std::min(col.rocksLow, low);
                col.rocksHigh = col.rockCount == 0 ? high : std::max(col.rocksHigh, high);
                col.rocks[static_cast<std::size_t>(col.rockCount)] = rocks[i];
                // The count rises only with this second write, so a rock and its reach share one
                // index.
                col.rockReach2[static_cast<std::size_t>(col.rockCount++)] = r2;
            }
        }
    }
    if (col.rho < 70.0f && u < -6.0f)
        col.floorNoise = ColossalNoise3D(u, 0.0f, v, 6.0f, 41);
    // AddConeGroundRuns splits the column at multiples of kStoneNoiseCell and takes one pair of
    // bounds per cell, so this noise must be built with the same cell size.
    col.q9 = ColumnNoise(u, v, kStoneNoiseCell, 13);
    col.rift = ColumnNoise(u, v, 4.0f, 17);
    col.riftEmber = ColumnNoise(u, v, 4.0f, 19);
    col.hallShell = ColumnNoise(u, v, 4.0f, 21);
}

// The margins here are as wide as the rules' own reaches or wider, for instance 47 against 46 for
// the tube and 8 against 5.5 for the shaft. CollectSpans adds the deep heights only where this
// holds, so a rule that grows sideways must stay within it.
bool IsDeepColumn(const CalderaColumn& col)
{
    const float u = col.u;
    const float v = col.v;
    return col.rho < 79.0f || col.dV < 47.0f || (std::fabs(u) < 16.0f && v > 40.0f && v < 100.0f) ||
           (std::fabs(u + 84.0f) < 8.0f && std::fabs(v) < 8.0f) || (u > -82.0f && u < -40.0f && std::fabs(v) < 4.0f);
}

BlockId CalderaBlock(const CalderaCarve& k, CalderaColumn& col, std::int32_t y, BlockId was)
{
    const std::int32_t h = y - 64;
    // The block's centre, so comparisons with whole-numbered limits do not land on a tie: world
    // height 64 gives c = 0.5.
    const float c = static_cast<float>(h) + 0.5f;
    BlockNoise q{&col, c};
    if (c > col.plainAbove)
        return GroundAndRift(k, col, c, q, was);
    if (col.rho < 79.0f && c > -100.0f && c < 39.0f) {
        // Inside the hall's sphere every rule before the hall gives way to its air; only the
        // rocks over the pit and the heart chamber's corridor come after it.
        const float dS = std::sqrt((c + 40.0f) * (c + 40.0f) + col.rho * col.rho);
        // The block there before is not read at all: the hall's air would replace it, so the rocks
        // start from air and the heart's rule follows, as on the full path below.
        if (dS < 75.0f)
            return HeartBlock(k, col, h, dS, RocksBlock(k, col, c, q, blocks::kAir));
    }
    BlockId b = GroundAndRift(k, col, c, q, was);
    b = IslandsBlock(k, col, y, h, c, q, b);
    // Skipping by height saves the approach's tests in the deep part of the column, where none of
    // its parts lie.
    if (col.reach.approach && c > col.approachFloor)
        b = ApproachBlock(k, col, c, b);
    if (c < 7.0f && col.reach.depths)
        b = DepthsBlock(k, col, y, c, b);
    if (col.reach.shaft)
        b = ShaftBlock(k, col, h, c, b);
    if (!col.reach.hall && !col.reach.heart)
        return b;  // beyond the hall and the heart chamber alike
    const float dS = std::sqrt((c + 40.0f) * (c + 40.0f) + col.rho * col.rho);
    b = HallBlock(k, col, h, c, dS, q, b);
    // The heart's rule has to follow the hall's, whose air and shell would otherwise overwrite the
    // corridor's gate and walls.
    return HeartBlock(k, col, h, dS, b);
}

}  // namespace caldera
