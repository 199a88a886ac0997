/*
 * Plans and carves a terraced pit, and answers room-name, section and magnet queries about it.
 * PlanCantera fixes the rim height m and stores it in CanteraFields; the carver and the queries
 * derive their heights from it or from baseY. CarveCantera works out one CanteraColumn per block
 * column, gathers the height spans its features may touch, and passes each block in them to
 * CanteraBlock, where later features overwrite earlier ones. Structure heights are world y minus
 * 64, and local coordinates are measured from the pit's axis, so the facing matters only when
 * converting to or from world axes.
 */
#include "colossal/shapes/cantera.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/shape_blocks.h"
#include "core/vector_math.h"

namespace {

constexpr std::int32_t kColumnEdge = 32;
constexpr std::int32_t kMostRods = 24;
constexpr std::int32_t kMostRodCells = 64;

// Bench b's outer radius; bench 0 is at the rim, each next one 10 lower.
constexpr std::array<float, 8> kBenchRadius = {74.0f, 68.5f, 63.0f, 57.5f, 52.0f, 46.5f, 41.0f, 35.5f};

// The passage's direction round the pit: 340 degrees.
constexpr float kPassageAngle = 5.934119f;

struct Rock {
    float x, height, z, r;
};
// Heights count from the rim m. CanteraColumn::rocks has room for exactly these nine indexes, so a
// longer table needs a longer array there. Where two rocks overlap, the later entry decides the
// block.
constexpr std::array<Rock, 9> kRocks = {{{-30.0f, 18.0f, 18.0f, 5.0f},
                                         {20.0f, 24.0f, -30.0f, 4.0f},
                                         {8.0f, 10.0f, 6.0f, 3.5f},
                                         {36.0f, 32.0f, 20.0f, 6.0f},
                                         {-18.0f, 38.0f, -26.0f, 4.5f},
                                         {-44.0f, 26.0f, 4.0f, 3.0f},
                                         {44.0f, 12.0f, -2.0f, 3.2f},
                                         {0.0f, 46.0f, 0.0f, 5.5f},
                                         {-6.0f, 6.0f, 30.0f, 3.0f}}};

const CanteraFields* FieldsOf(const DungeonPlan& plan) { return ShapeFieldsOf<CanteraFields>(plan); }

// Mixes the rod's multiplied index with a salt, so that one rod draws several unrelated values.
// Both ends are possible: low bits of 0xFFFF give exactly 1.0, which callers that turn the result
// into an index must allow for.
float RodUnit(std::uint32_t c, std::uint32_t salt)
{
    std::uint32_t h = c ^ salt;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    return static_cast<float>((h ^ (h >> 15)) & 0xFFFFu) / 65535.0f;
}

float DegreesRound(float lx, float lz)
{
    // atan2 gives -180 to 180, so the negative half is lifted by a full turn: local (0, -1) gives
    // -90 and then 270.
    const float a = std::atan2(lz, lx) * 180.0f / kPi;
    return a < 0.0f ? a + 360.0f : a;
}

// Along and across the magnetised passage.
struct PassageAxes {
    float along = 0.0f;
    float across = 0.0f;
};
// Turns the local point back by the passage's angle. The point 50 blocks out at 340 degrees, about
// (47.0, -17.1), becomes along 50, across 0; a positive across lies on the side of the lodestone
// wall.
PassageAxes PassageOf(float lx, float lz)
{
    const float c = std::cos(kPassageAngle);
    const float s = std::sin(kPassageAngle);
    return {c * lx + s * lz, c * lz - s * lx};
}

// One cell of a rod inside the column: its height and its block.
struct RodCell {
    std::int32_t h = 0;
    BlockId block = 0;
};

// What one block column of the quarry knows before its heights are visited.
struct CanteraColumn {
    float lx = 0.0f;
    float lz = 0.0f;
    // The whole-block cell of lx and lz, taken with floor so that negative coordinates do not
    // round towards the axis. Rods, corridor and chests compare cells, while the round shapes use
    // lx and lz.
    std::int32_t fx = 0;
    std::int32_t fz = 0;
    float f = 0.0f;
    float angle = 0.0f;
    // False when the carve call got no surface heights. The field s then stays 0 and means
    // nothing, so each use of it is guarded by this flag.
    bool heights = false;
    std::int32_t s = 0;  // the surface's structure height
    PassageAxes passage;
    bool passageColumn = false;
    bool treasure = false;
    bool entrance = false;
    std::array<RodCell, kMostRodCells> rods{};
    std::int32_t rodCount = 0;
    // The floating rocks whose reach covers the column, and the heights they span.
    std::array<std::uint8_t, 9> rocks{};
    std::int32_t rockCount = 0;
    float rocksLow = 0.0f;
    float rocksHigh = 0.0f;
};

struct CanteraCarve {
    const ColossalTheme* theme = nullptr;
    float m = 0.0f;
    float P = 0.0f;
    bool keyRoom = false;
    std::array<QuarryBlock, kQuarryBlockCount> rods{};  // worked out once per column
};

// The rods near the column, at most 24 in order of k; the first rod cell at a height wins,
// as the first write of an iron block makes the cell no longer air.
void ListRods(const CanteraCarve& k, CanteraColumn& c)
{
    std::int32_t listed = 0;
    for (std::int32_t n = 0; n < kQuarryBlockCount && listed < kMostRods; ++n) {
        const QuarryBlock& rod = k.rods[static_cast<std::size_t>(n)];
        // A quick test around the rod's middle. No direction component exceeds 1, so a rod extends
        // at most half its length from there, and a point in this column is within half a block of
        // its centre: for length 7 that is 4.0, inside the reach of 5.2. No cell is lost by
        // skipping the others.
        const float reach = 0.6f * rod.length + 1.0f;
        if (std::fabs(c.lx - (rod.x + 0.5f * rod.length * rod.dx)) >= reach ||
            std::fabs(c.lz - (rod.z + 0.5f * rod.length * rod.dz)) >= reach)
            continue;
        ++listed;
        // Half-block steps are finer than a block, so the rod has no gaps. An upright rod yields
        // two samples for a height, and CanteraBlock takes the first. Samples beyond kMostRodCells
        // are dropped.
        for (float t = 0.0f; t < rod.length; t += 0.5f) {
            if (static_cast<std::int32_t>(std::floor(rod.x + t * rod.dx)) != c.fx ||
                static_cast<std::int32_t>(std::floor(rod.z + t * rod.dz)) != c.fz || c.rodCount >= kMostRodCells)
                continue;
            // The last 1.4 blocks are the wooden tip: with length 5, samples up to t = 3.5 are
            // iron, and 4.0 and 4.5 are dark wood.
            c.rods[static_cast<std::size_t>(c.rodCount++)] = {
                static_cast<std::int32_t>(std::floor(rod.y + t * rod.dy)),
                t < rod.length - 1.4f ? k.theme->iron : k.theme->woodDark};
        }
    }
}

// A rock's block needs q below 1.3 at most: the rocks whose horizontal part stays below it.
void ListRocks(const CanteraCarve& k, CanteraColumn& c)
{
    for (std::size_t n = 0; n < kRocks.size(); ++n) {
        const Rock& rock = kRocks[n];
        const float ax = (c.lx - rock.x) / rock.r;
        const float az = (c.lz - rock.z) / rock.r;
        if (ax * ax + az * az >= 1.3f)
            continue;
        // The factor 1.15 is just above the square root of 1.3, about 1.140, so the span holds
        // each height the rock test can accept. A rock of radius 5 at height 18 spans m + 13.975
        // to m + 22.025.
        const float low = k.m + rock.height - 0.7f * rock.r * 1.15f;
        const float high = k.m + rock.height + 0.7f * rock.r * 1.15f;
        // The first rock sets both bounds outright, because the initial 0 is a real height and
        // would distort min and max.
        c.rocksLow = c.rockCount == 0 ? low : std::min(c.rocksLow, low);
        c.rocksHigh = c.rockCount == 0 ? high : std::max(c.rocksHigh, high);
        c.rocks[static_cast<std::size_t>(c.rockCount++)] = static_cast<std::uint8_t>(n);
    }
}

BlockId Fill(const ColossalTheme& t, BlockId b) { return IsReplaceableForCarving(b) ? t.work : b; }

// The pit test of a column asked bottom up: the answer for the level above is kept for the
// next level, which asks it again.
struct PitColumnTest {
    // Starts at a level no block has, so the first question is computed. The cache records neither
    // the pit nor the column, which is why CarveCantera makes a new one for each column.
    std::int32_t known = -2147483647;  // the level `open` answers for
    bool open = false;

    bool At(const CanteraCarve& k, const CanteraColumn& c, std::int32_t h)
    {
        if (h != known) {
            known = h;
            open = InQuarryPit(k.m, c.f, c.angle, static_cast<float>(h) + 0.5f);
        }
        return open;
    }
};

// The benches, the rim's path and the marble veins in the pit's walls.
BlockId PitBlock(const CanteraCarve& k, const CanteraColumn& c, std::int32_t h, float hc, ColumnNoise& noise,
                 PitColumnTest& pit, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    if (pit.At(k, c, h))
        return blocks::kAir;
    // Filling comes before the path and marble rules, so that natural caves and other replaceable
    // blocks in the deeper walls turn solid first and the later rules can still replace the
    // result.
    if (hc < k.m - 15.0f)
        b = Fill(t, b);
    // A solid block becomes path when the level above it is pit air. The second case serves
    // columns whose natural surface lies lower than a ramp: the level above counts as ramp, but
    // nothing is built over the surface, so the surface block is the one walked on. The bound P -
    // 1 lets in the floor layer, whose centre is P - 0.5.
    if (hc > k.P - 1.0f && (pit.At(k, c, h + 1) || (c.heights && h == c.s && c.f < 74.0f)))
        return t.path;
    if (hc < k.P - 1.0f)
        b = Fill(t, b);
    if (hc < k.m - 2.0f && noise.At(hc) > 0.7f)
        b = t.marble;
    return b;
}

// The magnetised passage: its sloping sides, its floor and the lodestone wall on one side.
BlockId PassageBlock(const CanteraCarve& k, const CanteraColumn& c, float hc, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    const float Y = k.m - 40.0f;
    const float along = c.passage.along;
    const float across = c.passage.across;
    const bool length = along > 44.0f && along < 57.5f;
    // Inside the hollow, the strips more than 4 from the middle line keep a slope that climbs
    // outwards: at along 50 it reaches Y - 7.5, at along 57 it reaches Y - 0.5. The rest is air.
    if (std::fabs(across) < 6.0f && length && hc > Y - 12.0f && hc <= Y + 1.0f)
        b = std::fabs(across) > 4.0f && hc <= Y - (57.5f - along) ? t.work : blocks::kAir;
    if (std::fabs(across) < 6.5f && length && hc > Y - 14.0f && hc <= Y - 12.0f)
        b = t.work;
    // The wall stands on the positive across side, the same side QuarryMagnetPull pulls towards;
    // moving one means moving the other.
    if (across > 6.2f && across < 8.0f && along > 46.0f && along < 57.5f && hc > Y - 12.0f && hc < Y - 0.5f)
        b = t.glyph;
    return b;
}

// La Veta Madre: the egg-shaped chamber, its relic core, pillars and chests, and the barred
// corridor from the pit floor.
BlockId TreasureBlock(const CanteraCarve& k, const CanteraColumn& c, std::int32_t h, float hc, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    const float P = k.P;
    const float X = (c.lx - 58.0f) * (c.lx - 58.0f);
    const float Y = hc - P - 2.0f;
    // An ellipsoid centred at (58, P + 2, 0), 10 blocks in radius sideways and 6 upwards. Below 1
    // is the hollow, cut flat at P; from there to 1.45 is the shell, about 2 blocks thick at the
    // sides.
    const float e = (X + c.lz * c.lz) / 100.0f + Y * Y / 36.0f;
    const bool hollow = e < 1.0f && hc > P;
    const std::int32_t F = static_cast<std::int32_t>(std::floor(P));
    const bool run = c.fx >= 33 && c.fx <= 51;
    const bool inside = run && c.fz >= -1 && c.fz <= 1 && h >= F && h < F + 4;
    // The corridor's walls, floor and roof are one block around the 3 by 4 passage. The limit at
    // 35.5 is the lowest bench's radius, which keeps this casing from standing out into the open
    // pit.
    const bool corridor = run && c.fz >= -2 && c.fz <= 2 && h >= F - 1 && h <= F + 4 && c.f >= 35.5f;
    if ((e < 1.45f && !hollow && hc > P - 2.0f) || (corridor && !inside))
        b = t.work;
    if (hollow) {
        b = Y * Y + X + c.lz * c.lz < 4.84f ? t.relic : blocks::kAir;
        // Six pillars stand 6 blocks from the middle at 60-degree steps, with tops at P + 3, P + 4
        // and P + 5 in turn. They are written after the relic and the air, inside the hollow only.
        for (std::int32_t n = 0; n < 6; ++n) {
            const float a = static_cast<float>(n) * kPi / 3.0f;
            if (std::fabs(c.lx - (58.0f + 6.0f * std::cos(a))) < 1.4f && std::fabs(c.lz - 6.0f * std::sin(a)) < 1.4f &&
                hc < P + 3.0f + static_cast<float>(n % 3))
                b = t.glyph;
        }
        if (h == F && c.fz == -7 && (c.fx == 56 || c.fx == 58 || c.fx == 60))
            b = blocks::kChest;
    }
    // Comes last so that the corridor cuts through the chamber's shell. The 40 and 44 are also
    // what PlanCantera gives AddGateAndBarsDoors, so both calls must change together.
    if (inside)
        b = GateCorridorBlock(c.fx, 40, 44, k.keyRoom);
    return b;
}

// The head frame over the rim: two posts, the beams, the chain into the pit and the hut.
BlockId EntranceBlock(const CanteraCarve& k, const CanteraColumn& c, std::int32_t h, float hc, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    const float Y = k.m + 1.0f;
    const float lx = c.lx;
    const float lz = c.lz;
    const float post = std::fabs(lx + 76.0f);
    if (post < 1.1f && (std::fabs(lz - 3.0f) < 1.1f || std::fabs(lz + 3.0f) < 1.1f) && hc > Y - 2.0f && hc < Y + 16.0f)
        b = t.wood;
    if (hc > Y + 15.0f && hc < Y + 17.0f &&
        ((std::fabs(lz) < 4.0f && post < 1.6f) || (std::fabs(lz) < 1.6f && lx > -78.0f && lx < -66.0f)))
        b = t.wood;
    // The chain hangs in air or above the surface, so it does not replace bench walls or solid
    // ground on its way down to Y - 20.
    if (std::fabs(lz) < 0.6f && std::fabs(lx + 67.0f) < 0.6f && hc > Y - 20.0f && hc < Y + 15.0f &&
        (b == blocks::kAir || h > c.s))
        b = t.chain;
    const float side = std::fabs(lz - 10.0f);
    if (lx > -94.0f && lx < -84.0f && side < 5.0f) {
        // The floor is the rim's own height; the doorway stands on it.
        const float level = static_cast<float>(h);
        // Fills from the surface up to the rim where the ground is lower, giving the hut a level
        // base. Above it the roof slopes from Y + 7 at the ridge to Y + 4 at the eaves. The inside
        // and the doorway are then cut from this solid body, so the order matters.
        if (h >= c.s && level <= Y - 1.0f)
            b = t.work;
        else if (level > Y - 1.0f && hc < Y + 7.0f - 0.6f * side)
            b = t.wood;
        if (lx > -93.0f && lx < -85.0f && side < 4.0f && level > Y - 1.0f && hc < Y + 4.0f)
            b = blocks::kAir;
        if (std::fabs(lz - 6.0f) < 1.0f && std::fabs(lx + 89.0f) < 1.2f && level > Y - 1.0f && hc < Y + 3.0f)
            b = blocks::kAir;
    }
    return b;
}

// Applies the features in order of increasing priority to one block: pit, passage, the mound on
// the floor, rods, treasure chamber, rocks and head frame. Each step gets the block left by the
// one before, so swapping two steps changes which wins where they meet.
BlockId CanteraBlock(const CanteraCarve& k, const CanteraColumn& c, ColumnNoise& noise, PitColumnTest& pit,
                     std::int32_t y, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    const std::int32_t h = y - 64;
    const float hc = static_cast<float>(h) + 0.5f;
    const float m = k.m;
    const float P = k.P;
    // With known heights the pit rule stops at the surface, so whatever stands above natural
    // ground is left alone; without them it runs over the whole span.
    if (c.f < 76.0f && hc > P - 3.0f && (!c.heights || h <= c.s))
        b = PitBlock(k, c, h, hc, noise, pit, b);
    if (c.passageColumn && hc > m - 54.0f && hc < m - 38.0f)
        b = PassageBlock(k, c, hc, b);
    // The mound falls from 3 blocks high at the axis to nothing at radius 12: at f = 4 it ends at
    // P + 2.
    if (c.f < 12.0f && hc > P && hc <= P + 3.0f - 0.25f * c.f)
        b = noise.At(hc) > 0.6f ? t.glyph : t.marble;
    if (b == blocks::kAir || b == t.path) {
        for (std::int32_t n = 0; n < c.rodCount; ++n) {
            if (c.rods[static_cast<std::size_t>(n)].h == h) {
                b = c.rods[static_cast<std::size_t>(n)].block;
                break;
            }
        }
    }
    if (c.treasure && hc > P - 12.0f && hc < P + 9.0f)
        b = TreasureBlock(k, c, h, hc, b);
    if (hc > m && hc > c.rocksLow && hc < c.rocksHigh) {
        const float grain = noise.At(hc);
        for (std::int32_t n = 0; n < c.rockCount; ++n) {
            const Rock& rock = kRocks[c.rocks[static_cast<std::size_t>(n)]];
            const float ax = (c.lx - rock.x) / rock.r;
            const float ay = (hc - m - rock.height) / (0.7f * rock.r);
            const float az = (c.lz - rock.z) / rock.r;
            const float q = ax * ax + ay * ay + az * az;
            // The grain moves the edge between 0.7 and 1.3, giving a rough outline; the core below
            // 0.35 is glyph whatever the grain.
            if (q < 1.0f + 0.6f * (grain - 0.5f))
                b = q < 0.35f ? t.glyph : t.marble;
        }
    }
    if (c.entrance && c.heights && hc > std::min(m, static_cast<float>(c.s)) - 1.0f)
        b = EntranceBlock(k, c, h, hc, b);
    return b;
}

// floor() as an integer without the library call it costs on the baseline instruction set; the
// same value for every float this shape meets.
std::int32_t FloorInt(float v)
{
    // The conversion cuts towards zero, so -0.5 gives 0 and is then corrected to -1, while -3.0
    // stays -3. The value must fit in 32 bits.
    const std::int32_t t = static_cast<std::int32_t>(v);
    return static_cast<float>(t) > v ? t - 1 : t;
}

}  // namespace

bool InQuarryPit(float m, float r, float angle, float hc)
{
    if (hc <= m - 80.0f)
        return false;
    // With m = 10 and hc = -14.5 the depth is 24.5, which is bench 2 with radius 63. Heights over
    // the rim clamp to bench 0, so the answer has no upper limit; the caller has to stop at the
    // surface.
    const std::int32_t b = std::clamp(FloorInt((m - hc) / 10.0f), 0, 7);
    const float radius = kBenchRadius[static_cast<std::size_t>(b)];
    if (r >= radius)
        return false;
    if (b == 7)
        return true;
    // Each bench's ramp descends across 46 degrees of its outer 7 blocks, a turn further each bench.
    float e = angle - (130.0f * static_cast<float>(b) + 223.0f) + 180.0f;
    // Wraps the angle so that e ends as the signed distance from the ramp's middle. For bench 2
    // the middle is 483, that is 123 degrees; an angle of 130 gives -173, then 187, then 7.
    e -= 360.0f * static_cast<float>(FloorInt(e / 360.0f));
    e -= 180.0f;
    if (std::fabs(e) < 23.0f && r >= radius - 7.0f) {
        const float t = std::clamp((e + 23.0f) / 46.0f, 0.0f, 1.0f);
        // The ramp's surface drops from the bench's top at e = -23 to its bottom at e = 23; at e =
        // 7 it is about 6.5 down.
        return hc > m - 10.0f * static_cast<float>(b) - 10.0f * t;
    }
    return true;
}

// Depends on k alone apart from the base height, so the rods have the same layout in each cantera,
// and neighbouring carve calls agree on a rod that crosses their border. The direction is not
// normalised: floor rods rise one block per unit of length.
QuarryBlock QuarryBlockAt(float m, std::int32_t k)
{
    const std::uint32_t c = static_cast<std::uint32_t>(k) * 0x8DA6B343u;
    QuarryBlock rod;
    rod.length = 3.0f + 4.0f * RodUnit(c, 0x1C5C3FCBu);
    const float theta = 2.0f * kPi * RodUnit(c, 0x74667708u);
    const float cs = std::cos(theta);
    const float sn = std::sin(theta);
    if (k < 70) {
        const float d = 14.0f + 21.0f * RodUnit(c, 0xAC704F49u);
        rod.x = d * cs;
        rod.y = m - 80.0f;
        rod.z = d * sn;
        rod.dx = -0.35f * cs;
        rod.dy = 1.0f;
        rod.dz = -0.35f * sn;
        return rod;
    }
    // Truncation gives 0, -1 or -2, even for a draw of exactly 1, so 5 - j is bench 5, 6 or 7 and
    // stays inside the radius table. A draw of 0.5 gives -1.49, hence bench 6 with radius 41 and a
    // base 62 to 68 below the rim. These rods start at the bench's wall and point to the axis.
    const std::int32_t j = static_cast<std::int32_t>(std::trunc(-2.99f * RodUnit(c, 0x2432E78Au)));
    const float d = kBenchRadius[static_cast<std::size_t>(5 - j)];
    rod.x = d * cs;
    rod.y = m - static_cast<float>(5 - j) * 10.0f - 2.0f - 6.0f * RodUnit(c, 0xCC28AE4Du);
    rod.z = d * sn;
    rod.dx = -cs;
    rod.dy = RodUnit(c, 0x941F560Cu) - 0.5f;
    rod.dz = -sn;
    return rod;
}

std::shared_ptr<const DungeonPlan> PlanCantera(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState)
{
    const ColossalPlanDraft draft = BeginColossalPlan(definition, regionX, regionZ, siteX, siteZ,
                                                      ColossalFacing(definition.priority, regionX, regionZ, rollState));
    ColossalPlan& frame = *draft.colossal;
    DungeonPlan& plan = *draft.plan;
    frame.baseY = generator.SampleColumn(siteX, siteZ).height;
    // The rim is the top face of the surface block: baseY 100 has structure height 36, so m is 37
    // and the floor P is -43.
    const std::int32_t m = frame.baseY - 63;
    const std::int32_t P = m - 80;
    frame.shapeFields.emplace<CanteraFields>().rim = m;
    // Slot i covers structure heights -512 + 32i to -480 + 32i, and those that meet P - 12 to m +
    // 2 get the reach. With m = 37, i from 14 to 17 pass.
    for (std::int32_t i = 0; i < kColumnSlotCount; ++i)
        if (-480 + 32 * i > P - 12 && -512 + 32 * i < m + 2)
            frame.sectionReach[static_cast<std::size_t>(i)] = 90;

    const ColumnCell entrance = frame.LocalToWorld(-84, -6);
    plan.entranceX = entrance.x;
    // The offset of 3 runs along world z whatever the facing, while the height is sampled at the
    // cell without it.
    plan.entranceZ = entrance.z + 3;
    plan.entranceY = generator.SampleColumn(entrance.x, entrance.z).height;
    const std::int32_t r = definition.footprintRadius;
    plan.minX = siteX - r;
    plan.maxX = siteX + r;
    plan.minZ = siteZ - r;
    plan.maxZ = siteZ + r;
    // World y of P - 12, the lowest height carved for the treasure chamber; the top is m + 60, a
    // little over the highest rock span at m + 56.
    plan.minY = P + 52;
    plan.maxY = m + 124;

    plan.keyRoom = AddColossalRoom(frame, plan, kRoomOrdinary, 50, -12, 60, 16, m - 40, m - 30);
    AddColossalRoom(frame, plan, kRoomBoss, -35, -35, 36, 36, P, P + 22);
    const std::int32_t vein = AddColossalRoom(frame, plan, kRoomTreasure, 48, -10, 69, 11, P, P + 8);

    AddGateAndBarsDoors(frame, plan, 40, 44, P + 64, vein);

    // Rooms above are given structure heights, but these calls and the door call take world y,
    // hence the added 64. The second stone is 40 below the rim at radius 54.75, on bench 3's ledge
    // between radii 52 and 57.5; the third is on the pit floor.
    AddColossalMenhirAt(frame, plan, -84.0f, -6.0f, plan.entranceY + 1);
    AddColossalMenhirAt(frame, plan, 54.75f * std::cos(6.14356f), 54.75f * std::sin(6.14356f), m + 24);
    AddColossalMenhirAt(frame, plan, 25.0f * std::cos(3.49066f), 25.0f * std::sin(3.49066f), P + 64);

    plan.isColossal = 1;
    const DungeonRoom& box = plan.rooms[static_cast<std::size_t>(vein)];
    plan.vaultBox = {box.minX, box.minY, box.minZ, box.maxX, box.maxY, box.maxZ};
    return draft.plan;
}

void CarveCantera(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                  const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax,
                  const std::int32_t* columnHeights)
{
    const CanteraFields* fields = FieldsOf(plan);
    if (fields == nullptr || !ClampCarveRange(plan, cx, cz, yMin, yMax))
        return;
    const ColossalPlan& frame = *plan.colossal;
    CanteraCarve k;
    k.theme = &frame.definition->blocks;
    k.m = static_cast<float>(fields->rim);
    k.P = k.m - 80.0f;
    k.keyRoom = plan.keyRoom >= 0;
    for (std::int32_t n = 0; n < kQuarryBlockCount; ++n)
        k.rods[static_cast<std::size_t>(n)] = QuarryBlockAt(k.m, n);
    const float edge = static_cast<float>(frame.definition->footprintRadius - 2);

    const std::int32_t x0 = kColumnEdge * cx;
    const std::int32_t z0 = kColumnEdge * cz;
    for (std::int32_t z = 0; z < kColumnEdge; ++z) {
        for (std::int32_t x = 0; x < kColumnEdge; ++x) {
            const LocalPoint local =
                frame.WorldToLocal(static_cast<float>(x0 + x) + 0.5f, static_cast<float>(z0 + z) + 0.5f);
            // Leaves the outer 2 blocks of the footprint untouched.
            if (std::max(std::fabs(local.u), std::fabs(local.v)) > edge)
                continue;
            CanteraColumn c;
            c.lx = local.u;
            c.lz = local.v;
            c.fx = static_cast<std::int32_t>(std::floor(c.lx));
            c.fz = static_cast<std::int32_t>(std::floor(c.lz));
            c.f = std::sqrt(c.lx * c.lx + c.lz * c.lz);
            c.angle = DegreesRound(c.lx, c.lz);
            c.heights = columnHeights != nullptr;
            if (c.heights)
                c.s = columnHeights[z * kColumnEdge + x] - 64;
            c.passage = PassageOf(c.lx, c.lz);
            c.passageColumn = c.passage.along > 43.0f && c.passage.along < 58.5f && std::fabs(c.passage.across) < 8.5f;
            c.treasure = c.lx > 30.0f && c.lx < 70.0f && std::fabs(c.lz) < 13.0f;
            c.entrance = c.lx > -95.0f && c.lx < -65.0f && std::fabs(c.lz) < 16.0f;
            // Rod bases lie at radii from 14 to 46.5 and point inwards, so columns well outside
            // that range skip the search.
            if (c.f > 12.0f && c.f < 53.0f)
                ListRods(k, c);
            ListRocks(k, c);

            SpanList spans;
            // CanteraBlock is asked only about heights inside these spans, so a feature that grows
            // past its span is cut off there; change both together. Spans may overlap, as the
            // pit's and the chamber's do, and are merged before carving.
            if (c.f < 77.0f)
                AddHeightSpan(spans, k.P - 4.0f, (c.heights ? std::max(static_cast<float>(c.s), k.m) : k.m) + 2.0f);
            if (c.treasure)
                AddHeightSpan(spans, k.P - 12.0f, k.P + 9.0f);
            // Over the rim only the floating rocks are carved: the heights of those over this column.
            if (c.f < 60.0f && c.rockCount > 0)
                AddHeightSpan(spans, std::max(k.m + 1.0f, c.rocksLow), std::min(k.m + 56.0f, c.rocksHigh));
            if (c.entrance && c.heights)
                AddHeightSpan(spans, std::min(k.m, static_cast<float>(c.s)) - 1.0f, k.m + 18.0f);
            MergeSpans(spans);
            ColumnNoise noise(c.lx, c.lz, 7.0f, 3u);
            PitColumnTest pit;
            CarveSpans(sections, x, z, spans, yMin, yMax,
                       [&](std::int32_t y, BlockId was) { return CanteraBlock(k, c, noise, pit, y, was); });
        }
    }
    StampPlanProps(generator, plan, cx, cz, sections, yMin, yMax);
}

const char* CanteraRoomName(const DungeonPlan& plan, float x, float y, float z)
{
    const CanteraFields* fields = FieldsOf(plan);
    if (fields == nullptr)
        return "";
    const LocalPoint p = plan.colossal->WorldToLocal(x, z);
    const float lx = p.u;
    const float lz = p.v;
    const float f = std::sqrt(lx * lx + lz * lz);
    const float h = y - 64.0f;
    const float m = static_cast<float>(fields->rim);
    // The deep rooms are tested first, from the chamber inwards, since the looser tests would also
    // accept their points. A deep point that matches none falls through and may still be named as
    // a bench.
    if (h < m - 70.0f) {
        if (lx > 51.5f && std::fabs(lz) < 12.0f)
            return "La Veta Madre";
        if (lx > 32.0f && std::fabs(lz) < 3.0f)
            return "El pasillo de las rejas";
        if (f < 35.5f)
            return "El Fondo";
    }
    const PassageAxes passage = PassageOf(lx, lz);
    if (passage.along > 44.0f && passage.along < 57.5f && std::fabs(passage.across) < 8.0f && h > m - 54.0f &&
        h < m - 30.0f)
        return "El Paso Imantado";
    return f < 74.0f && h < m + 1.0f ? "Los Bancos" : "El Borde";
}

void CanteraSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    out = {};
    const CanteraFields* fields = FieldsOf(plan);
    if (fields == nullptr)
        return;
    const float m = static_cast<float>(fields->rim);
    // The ranges overlap on purpose of their rooms: the third is P - 2 to P + 22, up to the boss
    // room's top, and the fourth P - 10 to P + 8, up to the treasure room's top.
    SectionSlotsOfHeights({{{m - 2.0f, m + 50.0f}, {m - 54.0f, m}, {m - 82.0f, m - 58.0f}, {m - 90.0f, m - 72.0f}}}, out);
}

bool QuarryMagnetPull(const DungeonPlan& plan, const Vector3& point, PullVector& out)
{
    out = {};
    if (FieldsOf(plan) == nullptr)
        return false;
    const ColossalPlan& frame = *plan.colossal;
    constexpr float kTheta = 5.93411922f;  // 340 degrees
    const float s = std::sin(kTheta);
    const float c = std::cos(kTheta);
    const LocalPoint p = frame.WorldToLocal(point.x, point.z);
    const float a = c * p.u + s * p.v;
    const float b = c * p.v - s * p.u;
    if (a < 44.0f || a > 58.5f || b < -9.0f || b > 6.0f)
        return false;
    const float h = point.y - 64.0f;
    // The same level as Y in PassageBlock, since baseY - 103 is m - 40. The box tested is a little
    // larger than the hollow in height and on the side away from the wall.
    const float h0 = static_cast<float>(frame.baseY - 103);
    if (h < h0 - 13.0f || h > h0 + 6.0f)
        return false;
    // The local unit vector (-s, c), turned to world axes: towards the lodestone wall.
    switch (frame.facing & 3) {
    case 0: out = {-s, 0.0f, c}; break;
    case 1: out = {-c, 0.0f, -s}; break;
    case 2: out = {s, 0.0f, -c}; break;
    default: out = {c, 0.0f, s}; break;
    }
    out.x *= 8.0f;
    out.z *= 8.0f;
    return true;
}
