/*
 * Plans and carves a valley with a gate, a broken colossus, climbing sky islands and a ring arena
 * over a sealed vault, and reports the wind at a point. PlanCielo places islands first, then the
 * links and rocks, and keeps them in CieloFields. CarveCielo reads these, measures each block
 * column once and sends the blocks in the collected height spans through CieloBlock, where later
 * rules overwrite earlier ones. CieloValleyFloor is shared by planner, carver and wind query, so
 * they agree on the ground. Heights are world y minus 64 unless a name or an added 64 shows world
 * y.
 */
#include "colossal/shapes/cielo.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/shape_blocks.h"
#include "core/random.h"
#include "core/vector_math.h"

namespace {

constexpr std::int32_t kColumnEdge = 32;
// Sizes of the per-column lists. The planner makes 12 islands, 54 rocks, 13 bridges and 3 lifts,
// so they all fit; the loops in FindNear stop at these limits, and entries beyond them would not
// be carved.
constexpr std::size_t kNearIslands = 12;
constexpr std::size_t kNearRocks = 54;
constexpr std::size_t kNearBridges = 16;
constexpr std::size_t kNearLifts = 3;
constexpr std::uint32_t kEyeWindSeedTerm = 0xC6247D59u;

// Keeps the low 16 bits, giving 0 to 1 with both ends possible. Callers here pass fixed seeds, so
// rocks, stones and pillars get the same values in each cielo.
float HashUnit16(std::int32_t x, std::int32_t y, std::int32_t z, std::uint32_t seed)
{
    return static_cast<float>(HashCoordinates(x, y, z, seed) & 0xFFFFu) / 65535.0f;
}

// The coordinate hash with a fixed term where the world seed's product would be: the eye's
// wind blocks look the same in every world.
float EyeWindUnit(std::int32_t x, std::int32_t y, std::int32_t z) { return SaltedHashUnit(x, y, z, kEyeWindSeedTerm); }

const CieloFields* FieldsOf(const DungeonPlan& plan) { return ShapeFieldsOf<CieloFields>(plan); }

struct IslandTarget {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float radius = 0.0f;
};

// Needs all 12 islands in climbing order. Link j leads from island j to j + 1, and the last one to
// the outer edge of the arena ring, 0.6 radians further round than island 11.
void PlanLinks(const ColossalDefinition& definition, CieloFields& fields)
{
    const float arenaY = static_cast<float>(definition.sky.arenaY);
    const float outer = static_cast<float>(definition.sky.arenaOuter);
    for (std::size_t j = 0; j < 12; ++j) {
        const SkyIsland& from = fields.islands[j];
        IslandTarget target;
        if (j < 11) {
            const SkyIsland& next = fields.islands[j + 1];
            target = {next.x, next.y, next.z, next.radius};
        } else {
            const float a = fields.islands[11].angle + 0.6f;
            target = {outer * std::cos(a), arenaY, outer * std::sin(a), 0.0f};
        }
        if (j == 3 || j == 7 || j == 11) {
            // A 24-block rise: a lift at the island's rim towards the target, then a bridge
            // from the lift's landing to the target.
            const float dx = target.x - from.x;
            const float dz = target.z - from.z;
            // At least 1, so that a target straight above the island does not divide by zero.
            const float length = std::max(std::sqrt(dx * dx + dz * dz), 1.0f);
            const float ux = dx / length;
            const float uz = dz / length;
            // The lift's foot is 3 blocks inside the rim, 12 from the centre of an island of
            // radius 15. The bridge starts 5 beyond it at the target's height and ends 4 inside
            // the target's rim; the ring target has radius 0, so its bridge runs to the point
            // itself.
            const float footX = from.x + ux * (from.radius - 3.0f);
            const float footZ = from.z + uz * (from.radius - 3.0f);
            fields.lifts.push_back({footX, from.y, footZ, target.y, ux, uz});
            const float back = std::max(target.radius - 4.0f, 0.0f);
            fields.bridges.push_back({footX + 5.0f * ux, target.y, footZ + 5.0f * uz, target.x - ux * back, target.y,
                                      target.z - uz * back});
        } else {
            // Runs from centre to centre. BridgeBlock is used only on air, so the stretch within
            // an island's body stays hidden and the deck meets the island's top.
            fields.bridges.push_back({from.x, from.y, from.z, target.x, target.y, target.z});
        }
    }
    const float legTop = static_cast<float>(definition.sky.legTop);
    // Joins the colossus to the first island: it starts beside the leg at v = -10, the one that
    // keeps its full height up to legTop.
    fields.bridges.push_back({-126.0f, legTop, -10.0f, fields.islands[0].x, fields.islands[0].y, fields.islands[0].z});
}

// Makes three rings of 18 rocks around the axis, 180 to 194 blocks out and with sizes from 5 to
// 13. The index and ring number alone feed the hash, so the pattern is the same in each cielo.
void PlanRocks(CieloFields& fields)
{
    constexpr std::array<std::array<float, 2>, 3> kRings = {{{90.0f, 0.0f}, {150.0f, 0.17f}, {215.0f, 0.09f}}};
    for (std::int32_t n = 0; n < 3; ++n) {
        const float base = kRings[static_cast<std::size_t>(n)][0];
        const float phase = kRings[static_cast<std::size_t>(n)][1];
        for (std::int32_t k = 0; k < 18; ++k) {
            const float b1 = HashUnit16(k, n, 0, 77);
            const float b2 = HashUnit16(k, n, 1, 78);
            // The phase is a share of a whole turn: the second ring is shifted by 0.17 turns,
            // about 61 degrees.
            const float alpha = kTwoPi * (static_cast<float>(k) + 18.0f * phase) / 18.0f;
            const float reach = 180.0f + 14.0f * b1;
            const float y = std::min(236.0f, base + 8.0f * std::sin(2.1f * static_cast<float>(k)) + 22.0f * (b1 - 0.5f));
            fields.rocks.push_back({reach * std::cos(alpha), y, reach * std::sin(alpha), 5.0f + 8.0f * b2});
        }
    }
}

// The room is the square around the island, drawn in by 1 block from the rim and 8 high from its
// top. Returns the index that AddColossalRoom gives, which PlanCielo keeps for the key room.
std::int32_t AddCieloIslandRoom(const ColossalPlan& frame, DungeonPlan& plan, const CieloFields& fields,
                                std::size_t index, std::uint8_t kind)
{
    const SkyIsland& island = fields.islands[index];
    const float r = island.radius;
    const std::int32_t low = static_cast<std::int32_t>(island.y);
    return AddColossalRoom(frame, plan, kind, static_cast<std::int32_t>(std::floor(island.x - r + 1.0f)),
                           static_cast<std::int32_t>(std::floor(island.z - r + 1.0f)),
                           static_cast<std::int32_t>(std::ceil(island.x + r - 1.0f)),
                           static_cast<std::int32_t>(std::ceil(island.z + r - 1.0f)), low, low + 8);
}

void AddCieloDoor(const ColossalPlan& frame, DungeonPlan& plan, std::int32_t u, std::int32_t vaultRoom)
{
    // World y of the vault's floor: the floor is arenaY - 30 and structure heights are 64 lower
    // than world y.
    AddColossalDoor(frame, plan, u, 0, frame.definition->sky.arenaY + 34, vaultRoom);
}

// The numbers every block of one carve call reads.
struct CieloCarve {
    // These pointers borrow from the plan being carved and are valid only for that call.
    const ColossalDefinition* definition = nullptr;
    const CieloFields* fields = nullptr;
    const ColossalPlan* frame = nullptr;
    float valley = 0.0f;
    float arenaY = 0.0f;
    float inner = 0.0f;
    float outer = 0.0f;
    float legTop = 0.0f;
    std::int32_t footprint = 0;
    // Ground heights at three fixed spots: f1 under the gate, f2 under the colossus's legs, f3 at
    // its head with 8 added. Each monument uses one level for its upper parts, so that those do
    // not follow the valley's bumps.
    float f1 = 0.0f;
    float f2 = 0.0f;
    float f3 = 0.0f;
    // The ring's pillars and the islands' standing stones: centre x, z and height.
    std::array<std::array<float, 3>, 12> pillars{};
    std::array<std::array<std::array<float, 3>, 5>, kNearIslands> stones{};
};

// Needs fields and outer to be set first. Places depend only on the plan and on indexes, so each
// carve call gets the same ones and a pillar that crosses a column border fits together.
void PlaceStonesAndPillars(CieloCarve& k)
{
    for (std::int32_t pillar = 0; pillar < 12; ++pillar) {
        const float a = kPi * static_cast<float>(pillar) / 6.0f + 0.13f;
        // Twelve pillars at 30-degree steps, 5 blocks inside the outer edge and 8 to 34 high.
        k.pillars[static_cast<std::size_t>(pillar)] = {(k.outer - 5.0f) * std::cos(a), (k.outer - 5.0f) * std::sin(a),
                                                      8.0f + 26.0f * HashUnit16(pillar, 5, 0, 83)};
    }
    const std::size_t islands = std::min(k.fields->islands.size(), kNearIslands);
    for (std::size_t i = 0; i < islands; ++i) {
        const SkyIsland& s = k.fields->islands[i];
        for (std::int32_t stone = 0; stone < 5; ++stone) {
            // Five stones at 72-degree steps, 0.7 of the radius out and 4 to 16 high. Adding the
            // island's angle and index turns each circle differently.
            const float a = kTwoPi * static_cast<float>(stone) / 5.0f + s.angle + static_cast<float>(i);
            k.stones[i][static_cast<std::size_t>(stone)] = {s.x + 0.7f * s.radius * std::cos(a),
                                                            s.z + 0.7f * s.radius * std::sin(a),
                                                            4.0f + 12.0f * HashUnit16(stone, static_cast<std::int32_t>(i), 0, 81)};
        }
    }
}

// Where a column stands against one bridge: the distance from its line, the deck height there
// and whether the rail has a piece there.
struct BridgeSpot {
    float reach = 0.0f;
    float deck = 0.0f;
    bool rail = false;
};

BridgeSpot MeasureBridge(const SkyBridge& s, float u, float v);

// What one block column of the carve knows before its blocks are visited.
struct CieloColumn {
    float u = 0.0f;
    float v = 0.0f;
    float r = 0.0f;
    float theta = 0.0f;
    std::int32_t iu = 0;
    std::int32_t iv = 0;
    std::int32_t worldX = 0;
    std::int32_t worldZ = 0;
    std::int32_t surface = 0;
    float ground = 0.0f;
    // World y of the top ground block, while ground is a structure height.
    std::int32_t groundY = 0;
    // 0 inside the valley, where the new ground replaces the terrain, rising to 1 where the
    // natural surface is kept.
    float blend = 0.0f;
    bool gate = false;
    bool colossus = false;
    // Over the colossus: the stair's distance from its newel and its turn there, and whether the
    // head's ball can reach this column at all.
    float colossusStair = 0.0f;
    float colossusTurn = 0.0f;
    bool colossusHead = false;
    bool vault = false;
    // These lists hold indexes into the plan's arrays. The measures below, such as islandReach,
    // stoneHeight and bridgeSpots, are stored by position in the list, not by the island's or
    // bridge's own number.
    std::array<std::uint8_t, kNearIslands> islands{};
    std::array<std::uint8_t, kNearRocks> rocks{};
    std::array<std::uint8_t, kNearBridges> bridges{};
    std::array<std::uint8_t, kNearLifts> lifts{};
    std::array<float, kNearIslands> islandReach{};
    std::array<bool, kNearIslands> islandRoots{};
    std::array<BridgeSpot, kNearBridges> bridgeSpots{};
    float ringSag = 0.0f;  // sin(pi s) of the ring's underside at this column
    float pillarHeight = -1.0f;  // of the ring pillar standing on this column; below 0 none
    std::array<float, kNearIslands> stoneHeight{};  // per near island, as the pillar's
    bool ringRoots = false;
    // The block noises of the rules up this column: q, the ring's underside, the rocks' glow.
    ColumnNoise q;
    ColumnNoise underside;
    ColumnNoise rockGlow;
    std::size_t islandCount = 0;
    std::size_t rockCount = 0;
    std::size_t bridgeCount = 0;
    std::size_t liftCount = 0;
};

void FindNear(const CieloCarve& k, CieloColumn& col)
{
    const CieloFields& f = *k.fields;
    for (std::size_t i = 0; i < std::min(f.islands.size(), kNearIslands); ++i) {
        const SkyIsland& s = f.islands[i];
        if (std::fabs(col.u - s.x) <= s.radius + 1.0f && std::fabs(col.v - s.z) <= s.radius + 1.0f)
            col.islands[col.islandCount++] = static_cast<std::uint8_t>(i);
    }
    for (std::size_t i = 0; i < std::min(f.rocks.size(), kNearRocks); ++i) {
        const FloatingRock& s = f.rocks[i];
        if (std::fabs(col.u - s.x) <= 1.3f * s.size && std::fabs(col.v - s.z) <= 1.3f * s.size)
            col.rocks[col.rockCount++] = static_cast<std::uint8_t>(i);
    }
    for (std::size_t i = 0; i < std::min(f.bridges.size(), kNearBridges); ++i) {
        const SkyBridge& s = f.bridges[i];
        if (col.u >= std::min(s.x0, s.x1) - 3.0f && col.u <= std::max(s.x0, s.x1) + 3.0f &&
            col.v >= std::min(s.z0, s.z1) - 3.0f && col.v <= std::max(s.z0, s.z1) + 3.0f)
            col.bridges[col.bridgeCount++] = static_cast<std::uint8_t>(i);
    }
    for (std::size_t i = 0; i < std::min(f.lifts.size(), kNearLifts); ++i) {
        const WindLift& s = f.lifts[i];
        if (std::fabs(col.u - s.x) <= 6.0f && std::fabs(col.v - s.z) <= 6.0f)
            col.lifts[col.liftCount++] = static_cast<std::uint8_t>(i);
    }
}

// The parts of the rules that depend on the column only.
void MeasureColumn(const CieloCarve& k, CieloColumn& col)
{
    const CieloFields& f = *k.fields;
    for (std::size_t n = 0; n < col.islandCount; ++n) {
        const std::size_t i = col.islands[n];
        const SkyIsland& s = f.islands[i];
        col.islandReach[n] = std::sqrt((col.u - s.x) * (col.u - s.x) + (col.v - s.z) * (col.v - s.z));
        // Sampled at height 0, so a column either carries roots or does not, and the roots hang as
        // unbroken strands.
        col.islandRoots[n] = col.islandReach[n] < 0.9f * s.radius &&
                             ColossalNoise3D(col.u, 0.0f, col.v, 2.0f, 71u + static_cast<std::uint32_t>(i)) > 0.72f;
        // The later of two overlapping stones decides, as the rule's order has it.
        col.stoneHeight[n] = -1.0f;
        for (const std::array<float, 3>& stone : k.stones[i])
            if (std::fabs(col.u - stone[0]) < 1.5f && std::fabs(col.v - stone[1]) < 1.5f)
                col.stoneHeight[n] = stone[2];
    }
    for (std::size_t n = 0; n < col.bridgeCount; ++n)
        col.bridgeSpots[n] = MeasureBridge(f.bridges[col.bridges[n]], col.u, col.v);
    if (col.r > k.inner && col.r < k.outer) {
        const float s = std::clamp((col.r - k.inner) / (k.outer - k.inner), 0.0f, 1.0f);
        // The sag is 0 at both edges of the ring and 1 halfway between, so the underside is
        // deepest in the middle.
        col.ringSag = std::sin(kPi * s);
        col.ringRoots = ColossalNoise3D(col.u, 0.0f, col.v, 2.0f, 64u) > 0.74f;
        for (const std::array<float, 3>& pillar : k.pillars) {
            const float px = pillar[0] - col.u;
            const float pz = pillar[1] - col.v;
            if (px * px + pz * pz < 2.8f * 2.8f)
                col.pillarHeight = pillar[2];
        }
    }
}

void CollectSpans(const CieloCarve& k, const CieloColumn& col, SpanList& spans)
{
    // Has to cover each height CieloBlock may change, since blocks outside the spans are not
    // visited. The island's lower bound, for example, is the deepest cone at 2.125 radii plus the
    // 9 blocks of roots with 1 to spare, and its upper bound clears a stone of height 16. A rule
    // that grows needs its span to grow too.
    const CieloFields& f = *k.fields;
    if (col.blend < 1.0f)
        AddSpan(spans, std::min(col.groundY, col.surface) - 3, std::max(col.groundY, col.surface + 40));
    for (std::size_t n = 0; n < col.islandCount; ++n) {
        const SkyIsland& s = f.islands[col.islands[n]];
        AddHeightSpan(spans, s.y - 2.125f * s.radius - 10.0f, s.y + 17.0f);
    }
    for (std::size_t n = 0; n < col.rockCount; ++n) {
        const FloatingRock& s = f.rocks[col.rocks[n]];
        AddHeightSpan(spans, s.y - 1.3f * s.size, s.y + 1.3f * s.size);
    }
    for (std::size_t n = 0; n < col.bridgeCount; ++n) {
        const SkyBridge& s = f.bridges[col.bridges[n]];
        AddHeightSpan(spans, std::min(s.y0, s.y1) - 5.0f, std::max(s.y0, s.y1) + 2.0f);
    }
    for (std::size_t n = 0; n < col.liftCount; ++n) {
        const WindLift& s = f.lifts[col.lifts[n]];
        AddHeightSpan(spans, s.y - 2.0f, s.top + 4.0f);
    }
    if (col.gate)
        AddHeightSpan(spans, col.ground - 3.0f, k.f1 + 71.0f);
    if (col.colossus)
        AddHeightSpan(spans, col.ground - 3.0f, std::max(k.f2 + 30.0f, k.legTop + 4.0f));
    if (col.r < 24.0f)
        AddHeightSpan(spans, col.ground, k.arenaY + 4.0f);
    if (col.r > k.inner && col.r < k.outer)
        // The ring's underside reaches 14 + 60 sag under the floor at most; over the floor only
        // the inner inlay and a pillar stand.
        AddHeightSpan(spans, k.arenaY - 14.0f - 60.0f * col.ringSag, k.arenaY + std::max(2.0f, col.pillarHeight));
    if (col.vault)
        AddHeightSpan(spans, k.arenaY - 34.0f, k.arenaY + 1.0f);
}

// The block noise q of the rules, worked out only when a rule reaches it.
class LazyNoise {
public:
    // Holds a reference to the column's noise, so it must not outlive the column. One object
    // serves one block: c is fixed, and rules that share it read the same value.
    LazyNoise(ColumnNoise& column, float c) : column_(column), c_(c) {}
    float operator()()
    {
        if (!known_) {
            value_ = column_.At(c_);
            known_ = true;
        }
        return value_;
    }

private:
    ColumnNoise& column_;
    float c_;
    bool known_ = false;
    float value_ = 0.0f;
};

void MeasureColossus(CieloColumn& col)
{
    // The newel is the middle of the leg at v = -10. The turn is a share of a full circle from 0
    // to 1, which lets ColossusBlock compare it with height directly.
    const float du = col.u + 132.0f;
    col.colossusStair = std::sqrt(du * du + (col.v + 10.0f) * (col.v + 10.0f));
    col.colossusTurn = (std::atan2(col.v + 10.0f, du) + kPi) / kTwoPi;
    // Adding the height's square can only lengthen the head's distance.
    const float hu = col.u + 112.0f;
    const float hv = col.v - 54.0f;
    col.colossusHead = std::sqrt(hu * hu + hv * hv) < 11.0f;
}

// The colossus lying inside the wind gate: its legs, plinth, stair, torso and head.
BlockId ColossusBlock(const CieloCarve& k, const CieloColumn& col, float c, LazyNoise& q, BlockId b)
{
    // The parts are written in order, legs, plinth, stair, torso, head, and the later one wins
    // where they meet.
    const ColossalTheme& t = k.definition->blocks;
    const float du = col.u + 132.0f;
    for (const float leg : {-10.0f, 10.0f}) {
        if (std::fabs(du) >= 5.5f || std::fabs(col.v - leg) >= 5.5f)
            continue;
        // The leg at -10 ends level at legTop, where the first bridge starts. The other is broken
        // off between 9 and 3 blocks lower, by the noise.
        const float top = leg < 0.0f ? k.legTop : k.legTop - 6.0f + 6.0f * (q() - 0.5f);
        if (col.ground - 3.0f < c && c <= top)
            b = c < k.f2 + 8.0f && std::fabs(du) > 4.0f ? t.marbleDark : t.marble;
    }
    if (std::fabs(du) < 9.0f && std::fabs(col.v) < 18.0f && col.ground - 3.0f < c && c <= k.f2 + 5.0f)
        b = t.marbleDark;
    const float e = col.colossusStair;
    // The inner radius of 7.8 just clears the corners of the square leg, which lie 5.5 times the
    // square root of 2, about 7.78, from the newel.
    if (e >= 7.8f && e < 11.0f && k.f2 + 5.0f < c && c <= k.legTop) {
        // One full turn per 22 blocks of height. At a given angle the treads are 2 blocks thick
        // and 22 apart, which leaves headroom, and at legTop the stair arrives where the turn is
        // 0.
        if (22.0f * Fraction((k.legTop - c) / 22.0f - col.colossusTurn) < 2.0f)
            b = t.path;
    }
    if (col.u > -178.0f && col.u < -128.0f && col.v > 26.0f && col.v < 46.0f && col.ground - 2.0f < c &&
        c <= col.ground + 12.0f + 3.0f * (q() - 0.5f))
        b = std::fabs(col.u + 150.0f) < 2.0f ? t.gold : t.marble;
    const float hu = col.u + 112.0f;
    const float hv = col.v - 54.0f;
    const float hc = c - k.f3;
    // The factor 1.3225 is 1.15 squared, so the head is 11 in radius sideways but only about 9.6
    // up and down. The gold band lies around 6 above its middle.
    if (col.colossusHead && std::sqrt(hu * hu + hv * hv + 1.3225f * hc * hc) < 11.0f)
        b = std::fabs(hc - 6.0f) < 1.6f ? t.gold : t.marble;
    return b;
}

// The island's body at a block inside its cone: grass, dirt, stone, and the paved top.
BlockId IslandTop(const CieloCarve& k, const SkyIsland& s, float e, float c)
{
    BlockId b = blocks::kStone;
    if (c > s.y - 1.0f)
        b = blocks::kGrass;
    else if (s.y - 3.0f < c)
        b = blocks::kDirt;
    // Only the top layer passes this test. With s.y = 100 the centre 99.5 may be paved, while 98.5
    // and 97.5 stay dirt and lower blocks stone. The gold edge overwrites the marble at 0.45 of
    // the radius.
    if (c > s.y - 1.5f) {
        if (e < 0.45f * s.radius)
            b = k.definition->blocks.marble;
        if (std::fabs(e - 0.45f * s.radius) < 1.0f)
            b = k.definition->blocks.gold;
    }
    return b;
}

BlockId StandingStones(const CieloCarve& k, std::size_t n, const CieloColumn& col, float c, BlockId b)
{
    const float top = k.fields->islands[col.islands[n]].y;
    const float height = col.stoneHeight[n];
    // A height of -1 means no stone on this column. Stones higher than 11 get a gold cap of 2
    // blocks.
    if (height > 0.0f && top < c && c <= top + height)
        b = height > 11.0f && c > top + height - 2.0f ? k.definition->blocks.gold : k.definition->blocks.marble;
    return b;
}

BlockId IslandBlock(const CieloCarve& k, const CieloColumn& col, std::size_t n, float c, LazyNoise& q, BlockId b)
{
    const ColossalTheme& t = k.definition->blocks;
    const std::size_t i = col.islands[n];
    const SkyIsland& s = k.fields->islands[i];
    const float e = col.islandReach[n];
    // Body and roots lie under the island's top, inside its rim; q only decides the cone's
    // depth between 1.275 and 2.125 times (R - e), so it is worked out only inside that band.
    if (c > s.y || e >= s.radius) {
        return StandingStones(k, n, col, c, b);
    }
    const float shallowest = s.y - 1.275f * (s.radius - e);
    // The depth is 0 when the block lies above the shallowest bound, because the first branch then
    // settles it without the noise. With radius 20 at e = 10 the bounds are 12.75 and 21.25 below
    // the top. The empty branch further on drops blocks too deep even for roots, again before the
    // noise is asked.
    const float depth = c > shallowest ? 0.0f : (s.radius - e) * 1.7f * (0.5f * q() + 0.75f);
    if (c > shallowest) {
        b = IslandTop(k, s, e, c);
    } else if (c < s.y - 2.125f * (s.radius - e) - 9.0f) {
    } else if (s.y - depth < c) {
        b = IslandTop(k, s, e, c);
    } else if (e < 0.9f * s.radius && s.y - depth - 9.0f * q() < c && col.islandRoots[n]) {
        // Roots hang up to 9 blocks below the cone, by the noise, and only on columns that
        // MeasureColumn marked.
        b = t.roots;
    }
    return StandingStones(k, n, col, c, b);
}

BridgeSpot MeasureBridge(const SkyBridge& s, float u, float v)
{
    const float ax = s.x1 - s.x0;
    const float az = s.z1 - s.z0;
    // At least 1, so a bridge whose ends share a column does not divide by zero.
    const float lengthSquared = std::max(ax * ax + az * az, 1.0f);
    // Clamped to the bridge's length: beyond an end the distance is taken to the end point, which
    // rounds the deck off.
    const float t = std::clamp(((u - s.x0) * ax + (v - s.z0) * az) / lengthSquared, 0.0f, 1.0f);
    const float px = s.x0 + t * ax - u;
    const float pz = s.z0 + t * az - v;
    BridgeSpot spot;
    spot.reach = std::sqrt(px * px + pz * pz);
    // The deck hangs 3 blocks lower halfway and meets both end heights exactly, because the sine
    // is 0 at t = 0 and t = 1.
    spot.deck = s.y0 + t * (s.y1 - s.y0) - 3.0f * std::sin(kPi * t);
    const float along = t * std::sqrt(lengthSquared);
    // Rail pieces fill the first 2.2 of each 4 blocks: at 9 along the remainder is 1 and there is
    // rail, at 11 it is 3 and there is a gap.
    spot.rail = along - 4.0f * std::floor(along / 4.0f) < 2.2f;
    return spot;
}

BlockId BridgeBlock(const CieloCarve& k, const BridgeSpot& spot, float c, BlockId b)
{
    // The range is exactly one block high and open at one end, so just one block centre falls into
    // it whatever fraction the sloping deck has; the walkway is one layer thick without holes.
    if (spot.reach < 1.7f && spot.deck - 1.0f < c && c <= spot.deck)
        return k.definition->blocks.marbleDark;
    if (std::fabs(spot.reach - 1.9f) < 0.6f && spot.deck < c && c <= spot.deck + 1.0f && spot.rail)
        return k.definition->blocks.gold;
    return b;
}

BlockId ArenaRingBlock(const CieloCarve& k, CieloColumn& col, float c, LazyNoise& q, BlockId b)
{
    const ColossalTheme& t = k.definition->blocks;
    const float A = k.arenaY;
    // The underside's bottom lies between 35 and 60 times the sag below the floor, by q.
    if (c <= A - 4.0f && c > A - 4.0f - 35.0f * col.ringSag) {
        b = col.underside.Over(c, 0.78f) ? t.grav : blocks::kStone;
    } else if (c <= A - 4.0f && c > A - 14.0f - 60.0f * col.ringSag) {
        // With a sag of 0.5 and q = 0.4 the bottom is 22.5 below A - 4. The branch above needs no
        // noise, as its blocks lie over even the highest possible bottom.
        const float bottom = A - 4.0f - 50.0f * col.ringSag * (0.5f * q() + 0.7f);
        if (bottom < c) {
            b = col.underside.Over(c, 0.78f) ? t.grav : blocks::kStone;
        } else if (bottom - 10.0f * q() < c && col.ringRoots) {
            // Roots reach up to 10 blocks below the underside, on columns where MeasureColumn
            // found the root noise high enough.
            b = t.roots;
        }
    }
    if (A - 4.0f < c && c <= A) {
        b = t.marble;
        if (c > A - 1.0f) {
            // The inlay is only in the floor's top layer: two circles at radii 36 and 56 and
            // straight lines through the centre. The loop stops at the first line that hits and is
            // skipped when a circle already did.
            bool inlay = std::fabs(col.r - 36.0f) < 1.0f || std::fabs(col.r - 56.0f) < 1.0f;
            for (int spoke = 0; spoke < 8 && !inlay; ++spoke) {
                const float a = kPi * static_cast<float>(spoke) / 4.0f;
                // The distance from the line through the centre at angle a, so the stripe keeps
                // its width of 2 blocks at any radius.
                inlay = std::fabs(col.v * std::cos(a) - col.u * std::sin(a)) < 1.0f;
            }
            if (inlay)
                b = t.gold;
        }
    }
    // A gold curb 2 blocks high around the hole in the middle.
    if (col.r < k.inner + 2.0f && A < c && c <= A + 2.0f)
        b = t.gold;
    const float height = col.pillarHeight;
    if (height > 0.0f && A < c && c <= A + height)
        b = height > 22.0f && c > A + height - 3.0f ? t.gold : t.marble;
    return b;
}

// The sealed vault under the ring floor, its shaft and its barred corridor.
BlockId VaultBlock(const CieloCarve& k, const DungeonPlan& plan, const CieloColumn& col, std::int32_t h, float c,
                   BlockId b)
{
    const std::int32_t A = static_cast<std::int32_t>(k.arenaY);
    if (h < A - 33 || h >= A)
        return b;
    // Starts as a solid block of dark marble up to A - 5, from which the room, shaft and corridor
    // are then cut. The ring floor from A - 4 up is opened by the shaft alone.
    const std::int32_t floorH = A - 30;
    const ColossalTheme& t = k.definition->blocks;
    if (h < A - 4)
        b = t.marbleDark;
    const float du = col.u - 46.0f;
    const float dc = 1.2f * (c - (k.arenaY - 22.0f));
    // A ball of radius 10 around (46, A - 22), flattened to about 8.3 in height and cut level at
    // the floor.
    if (du * du + col.v * col.v + dc * dc < 100.0f && h >= floorH) {
        b = blocks::kAir;
        if (std::fabs(du) < 1.0f && std::fabs(col.v) < 1.0f && k.arenaY - 24.0f < c && c <= k.arenaY - 18.0f)
            b = t.relic;
        // The chests need the ball to reach them at floor level. The one at 48 only just
        // qualifies: its centre (48.5, 3.5) gives 6.25 + 12.25 + 81 = 99.5, under the limit of
        // 100. Moving a chest outwards or lowering the floor would lose it.
        if (h == floorH && col.iv == 3 && (col.iu == 44 || col.iu == 46 || col.iu == 48))
            b = blocks::kChest;
    }
    // The shaft runs from the vault's floor up through the ring floor, so this rule has to follow
    // ArenaRingBlock.
    if (col.iu >= 59 && col.iu <= 61 && col.iv >= -1 && col.iv <= 1 && h >= floorH)
        b = blocks::kAir;
    if (col.iu >= 49 && col.iu <= 61 && col.iv >= -1 && col.iv <= 1 && h >= floorH && h < floorH + 4) {
        b = blocks::kAir;
        // The gate at 58 and the bars at 55 are the same places PlanCielo passes to AddCieloDoor.
        // Without a key room there is no gate here, only the bars.
        if (col.iu == 58 && plan.keyRoom >= 0)
            b = blocks::kLockedGate;
        if (col.iu == 55)
            b = blocks::kIronBars;
    }
    return b;
}

// Passes the block through the rules from ground to vault, each seeing the result of the ones
// before. Lifts follow bridges so that their shafts stay open, and the vault follows the ring so
// that its shaft can pierce the floor.
BlockId CieloBlock(const CieloCarve& k, const DungeonPlan& plan, CieloColumn& col, std::int32_t y, BlockId b)
{
    const ColossalTheme& t = k.definition->blocks;
    const std::int32_t h = y - 64;
    const float c = static_cast<float>(h) + 0.5f;
    const bool ring = col.r > k.inner && col.r < k.outer;
    LazyNoise q(col.q, c);

    // Reshapes the terrain to groundY by filling or cutting. With surface 110 and groundY 100, y
    // 100 is grass, 98 and 99 are dirt, and 101 to 150 become air; with the ground above the
    // surface, the gap is filled with stone.
    if (col.blend < 1.0f) {
        if (y == col.groundY)
            b = blocks::kGrass;
        else if (y >= col.groundY - 2 && y < col.groundY)
            b = blocks::kDirt;
        else if (y > col.surface && y < col.groundY - 2)
            b = blocks::kStone;
        else if (y > col.groundY && y <= std::max(col.groundY, col.surface + 40))
            b = blocks::kAir;
    }
    if (col.gate) {
        for (const float k20 : {-20.0f, 20.0f})
            if (std::fabs(col.u + 186.0f) < 4.0f && std::fabs(col.v - k20) < 4.0f && col.ground - 2.0f < c &&
                c <= k.f1 + 44.0f)
                b = t.marble;
        // The arch is a half circle standing on the two pillars, 20 to 26 from its centre, with
        // the outer 1.5 in gold.
        const float dc = c - (k.f1 + 44.0f);
        const float e = std::sqrt(dc * dc + col.v * col.v);
        if (std::fabs(col.u + 186.0f) < 3.5f && e > 20.0f && e < 26.0f && dc > 0.0f)
            b = e > 24.5f ? t.gold : t.marble;
    }
    if (col.colossus)
        b = ColossusBlock(k, col, c, q, b);
    for (std::size_t n = 0; n < col.rockCount; ++n) {
        const FloatingRock& s = k.fields->rocks[col.rocks[n]];
        const float du = col.u - s.x;
        const float dv = col.v - s.z;
        const float dc = c - s.y;
        // The factor 2.25 flattens the rock to two thirds of its width in height.
        const float e = std::sqrt(du * du + dv * dv + 2.25f * dc * dc);
        // A block within 0.75 sizes is solid and one beyond 1.25 is out, both without the noise:
        // for size 8 that is 6 and 10. Between them the noise decides and roughens the surface.
        if (e < 0.75f * s.size || (e < 1.25f * s.size && e < (0.5f * q() + 0.75f) * s.size))
            b = col.rockGlow.Over(c, 0.76f) ? t.grav : blocks::kStone;
    }
    if (col.r < 24.0f && col.ground < c && c < k.arenaY + 4.0f) {
        // The funnel is 9 wide in radius up to height 24 and then widens by 6 for each 100 blocks.
        const float wall = 9.0f + 0.06f * std::max(c - 24.0f, 0.0f);
        // Leaves a spiral band that covers 0.32 of a turn and winds once per 36 blocks; the hash
        // then keeps fewer than half of its blocks. It takes world coordinates, so neighbouring
        // carve calls fit together.
        if (std::fabs(col.r - wall) < 1.6f && Fraction(col.theta / kTwoPi + c / 36.0f) < 0.32f &&
            EyeWindUnit(col.worldX, y, col.worldZ) < 0.45f)
            b = t.wind;
    }
    for (std::size_t n = 0; n < col.islandCount; ++n)
        b = IslandBlock(k, col, n, c, q, b);
    // Stops once a bridge has filled the block, so where two bridges cross the first in the list
    // wins, and neither replaces island or monument blocks.
    for (std::size_t n = 0; n < col.bridgeCount && b == blocks::kAir; ++n)
        b = BridgeBlock(k, col.bridgeSpots[n], c, b);
    for (std::size_t n = 0; n < col.liftCount; ++n) {
        const WindLift& s = k.fields->lifts[col.lifts[n]];
        const float du = col.u - s.x;
        const float dv = col.v - s.z;
        const float e = std::sqrt(du * du + dv * dv);
        // A ring of grav lies at the lift's foot, then comes an air shaft up to 3 over the
        // landing, and around its upper end a marble landing 2 blocks thick. The shaft also clears
        // bridge or island blocks in its way.
        if (std::fabs(e - 3.0f) < 1.2f && s.y - 1.0f < c && c <= s.y)
            b = t.grav;
        else if (e < 3.2f && s.y < c && c <= s.top + 3.0f)
            b = blocks::kAir;
        else if (e >= 3.2f && e < 5.5f && s.top - 2.0f < c && c <= s.top)
            b = t.marble;
    }
    if (ring)
        b = ArenaRingBlock(k, col, c, q, b);
    if (col.vault)
        b = VaultBlock(k, plan, col, h, c, b);
    return b;
}

}  // namespace

// Gives a structure height, not world y. The base is 36, varied by 5 either way; over the last 50
// blocks before the valley's edge it climbs by up to 34, slowly at first, and around the axis it
// dips by 12. At 22 blocks from the axis the dip is about 4.4.
float CieloValleyFloor(const ColossalDefinition& definition, float u, float v)
{
    const float d = std::sqrt(u * u + v * v);
    const float valley = static_cast<float>(definition.sky.valley);
    const float s = std::clamp((d - (valley - 50.0f)) / 50.0f, 0.0f, 1.0f);
    return 36.0f + 10.0f * (ColossalNoise3D(u, 0.0f, v, 30.0f, 41u) - 0.5f) + 34.0f * s * s -
           12.0f * std::exp(-(d / 22.0f) * (d / 22.0f));
}

std::shared_ptr<const DungeonPlan> PlanCielo(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState)
{
    const ColossalPlanDraft draft = BeginColossalPlan(definition, regionX, regionZ, siteX, siteZ,
                                                      ColossalFacing(definition.priority, regionX, regionZ, rollState));
    const std::shared_ptr<ColossalPlan>& frame = draft.colossal;
    const std::shared_ptr<DungeonPlan>& plan = draft.plan;
    frame->baseY = generator.SampleColumn(siteX, siteZ).height;
    CieloFields& fields = frame->shapeFields.emplace<CieloFields>();

    float height = static_cast<float>(definition.sky.legTop);
    for (std::int32_t i = 0; i < 12; ++i) {
        const float fi = static_cast<float>(i);
        // The islands wind 2.2 turns in 12 steps, 66 degrees each, starting on the side of the
        // colossus at local -x.
        const float a = kTwoPi * 2.2f * fi / 12.0f + kPi;
        const float reach = 94.0f + 16.0f * std::sin(1.3f * fi);
        fields.islands.push_back({reach * std::cos(a), height, reach * std::sin(a), 15.0f + 2.5f * static_cast<float>(i % 3), a});
        // The large steps must fall on the same indexes at which PlanLinks places a lift. Counted
        // from legTop, islands 3 and 4 are at 18 and 42, and island 11 is at 102.
        height += i == 3 || i == 7 || i == 11 ? 24.0f : 6.0f;
    }
    PlanLinks(definition, fields);
    PlanRocks(fields);

    const ColumnCell entrance = frame->LocalToWorld(-170, 0);
    plan->entranceX = entrance.x;
    plan->entranceZ = entrance.z + 3;
    // Measured at the block centre of cell (-170, 0), with the height that the carver uses for its
    // ground there.
    plan->entranceY = static_cast<std::int32_t>(std::floor(CieloValleyFloor(definition, -169.5f, 0.5f) + 64.0f));
    fields.entranceY = plan->entranceY;

    plan->minX = siteX - definition.footprintRadius;
    plan->maxX = siteX + definition.footprintRadius;
    plan->minZ = siteZ - definition.footprintRadius;
    plan->maxZ = siteZ + definition.footprintRadius;
    plan->minY = 64;
    plan->maxY = 319;

    const std::int32_t A = definition.sky.arenaY;
    const std::int32_t outer = definition.sky.arenaOuter;
    for (const std::size_t island : {std::size_t{2}, std::size_t{5}, std::size_t{9}})
        AddCieloIslandRoom(*frame, *plan, fields, island, kRoomOrdinary);
    AddCieloIslandRoom(*frame, *plan, fields, 6, kRoomEntrance);
    // The index is kept because VaultBlock sets the gate only when a key room exists.
    plan->keyRoom = AddCieloIslandRoom(*frame, *plan, fields, 10, kRoomOrdinary);
    AddColossalRoom(*frame, *plan, kRoomBoss, -outer, -outer, outer, outer, A, A + 48);
    const std::int32_t vault = AddColossalRoom(*frame, *plan, kRoomTreasure, 37, -9, 53, 10, A - 30, A - 14);

    // The order counts, since the 0 pushed to bossDoors below is a fixed position: the door at 58,
    // where the gate stands, is added first.
    AddCieloDoor(*frame, *plan, 58, vault);
    AddCieloDoor(*frame, *plan, 55, vault);
    plan->bossDoors.push_back(0);

    AddColossalMenhirAt(*frame, *plan, -166.0f, 8.0f,
                        static_cast<std::int32_t>(std::floor(CieloValleyFloor(definition, -165.5f, 8.5f) + 64.0f)) + 1);
    const SkyIsland& six = fields.islands[6];
    AddColossalMenhirAt(*frame, *plan, six.x + 5.0f, six.z, static_cast<std::int32_t>(six.y) + 64);
    AddColossalMenhirAt(*frame, *plan, -46.0f, 0.0f, A + 64);

    plan->isColossal = 1;
    // Two opposite corners of the area that the carver marks as vault. Turning can swap which is
    // smaller, so each axis takes min and max again; heights are structure A - 34 to A as world y.
    const ColumnCell a = frame->LocalToWorld(35, -11);
    const ColumnCell b = frame->LocalToWorld(62, 11);
    plan->vaultBox = {std::min(a.x, b.x), A + 30, std::min(a.z, b.z), std::max(a.x, b.x), A + 64, std::max(a.z, b.z)};
    return plan;
}

void CarveCielo(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights)
{
    // The whole fortress stands above world y 0: the pass below it has no surface heights.
    if (columnHeights == nullptr)
        return;
    const CieloFields* fields = FieldsOf(plan);
    if (fields == nullptr)
        return;
    // May narrow yMin and yMax; when it finds nothing to carve, the props are skipped as well.
    if (!ClampCarveRange(plan, cx, cz, yMin, yMax))
        return;
    const std::int32_t x0 = kColumnEdge * cx;
    const std::int32_t z0 = kColumnEdge * cz;

    const ColossalPlan& frame = *plan.colossal;
    CieloCarve k;
    k.definition = frame.definition;
    k.fields = fields;
    k.frame = &frame;
    k.valley = static_cast<float>(k.definition->sky.valley);
    k.arenaY = static_cast<float>(k.definition->sky.arenaY);
    k.inner = static_cast<float>(k.definition->sky.arenaInner);
    k.outer = static_cast<float>(k.definition->sky.arenaOuter);
    k.legTop = static_cast<float>(k.definition->sky.legTop);
    k.footprint = k.definition->footprintRadius;
    k.f1 = CieloValleyFloor(*k.definition, -186.0f, 0.0f);
    k.f2 = CieloValleyFloor(*k.definition, -132.0f, 0.0f);
    k.f3 = CieloValleyFloor(*k.definition, -112.0f, 54.0f) + 8.0f;
    // Comes after the assignments above, because it reads fields and outer.
    PlaceStonesAndPillars(k);

    for (std::int32_t z = 0; z < kColumnEdge; ++z) {
        for (std::int32_t x = 0; x < kColumnEdge; ++x) {
            CieloColumn col;
            col.worldX = x0 + x;
            col.worldZ = z0 + z;
            const LocalColumn local = LocalColumnAt(frame, col.worldX, col.worldZ);
            col.u = local.u;
            col.v = local.v;
            col.r = local.r;
            if (col.r > static_cast<float>(k.footprint - 2))
                continue;
            col.theta = std::atan2(col.v, col.u);
            col.iu = static_cast<std::int32_t>(std::floor(col.u));
            col.iv = static_cast<std::int32_t>(std::floor(col.v));
            col.surface = columnHeights[z * kColumnEdge + x];
            // Blends over the 30 blocks outside the valley with a curve that is flat at both ends,
            // so the slope has no crease: 15 blocks out, s and the blend are both 0.5.
            const float s = std::clamp((col.r - k.valley) / 30.0f, 0.0f, 1.0f);
            col.blend = (3.0f - 2.0f * s) * s * s;
            col.ground = CieloValleyFloor(*k.definition, col.u, col.v) * (1.0f - col.blend) +
                         col.blend * static_cast<float>(col.surface - 64);
            col.groundY = static_cast<std::int32_t>(std::floor(col.ground + 64.0f));
            // The lists come first, then the measures taken from them; CollectSpans below needs
            // both.
            FindNear(k, col);
            MeasureColumn(k, col);
            col.q = ColumnNoise(col.u, col.v, 7.0f, 51u);
            col.underside = ColumnNoise(col.u, col.v, 4.0f, 63u);
            col.rockGlow = ColumnNoise(col.u, col.v, 3.0f, 61u);
            // These boxes decide which rules run at all, so they must enclose the monuments: the
            // arch reaches 26 to each side and the box 27.
            col.gate = std::fabs(col.u + 186.0f) < 4.5f && std::fabs(col.v) < 27.0f;
            col.colossus = col.u > -180.0f && col.u < -95.0f && col.v > -22.0f && col.v < 66.0f;
            if (col.colossus)
                MeasureColossus(col);
            col.vault = col.iu >= 35 && col.iu <= 62 && col.iv >= -11 && col.iv <= 11;

            SpanList spans;
            CollectSpans(k, col, spans);
            MergeSpans(spans);
            CarveSpans(sections, x, z, spans, yMin, yMax,
                       [&](std::int32_t y, BlockId was) { return CieloBlock(k, plan, col, y, was); });
        }
    }
    StampPlanProps(generator, plan, cx, cz, sections, yMin, yMax);
}

void CieloSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    out = {};
    if (FieldsOf(plan) == nullptr)
        return;
    const ColossalSky& sky = plan.colossal->definition->sky;
    const float L = static_cast<float>(sky.legTop);
    const float A = static_cast<float>(sky.arenaY);
    // The second range runs from the first island's height to the last one's, 102 higher. The last
    // is the height of the vault's dark marble body in VaultBlock.
    SectionSlotsOfHeights({{{20.0f, L}, {L, L + 102.0f}, {A - 60.0f, A + 48.0f}, {A - 33.0f, A - 4.0f}}}, out);
}

// The answer is cleared first, so each false return leaves an empty state. The lifts use the same
// 3.2 radius as the shafts that CieloBlock cuts, and the first lift that holds the point is the
// one reported.
bool CieloWindAt(const DungeonPlan& plan, const Vector3& point, SkyWindState& out)
{
    out = {};
    const CieloFields* fields = FieldsOf(plan);
    if (fields == nullptr || plan.colossal->definition->shape != kShapeCielo)
        return false;
    const ColossalDefinition& definition = *plan.colossal->definition;
    const LocalPoint local = plan.colossal->WorldToLocal(point.x, point.z);
    const float h = point.y - 64.0f;
    const float r = std::sqrt(local.u * local.u + local.v * local.v);
    // Up to the valley's radius the carver's blend is 0, so this floor is the carved ground
    // itself. A point may be up to 6 below it and still count as inside.
    if (r > static_cast<float>(definition.sky.valley) || h < CieloValleyFloor(definition, local.u, local.v) - 6.0f)
        return false;
    out.inside = 1;
    for (const WindLift& lift : fields->lifts) {
        const float du = local.u - lift.x;
        const float dv = local.v - lift.z;
        if (std::sqrt(du * du + dv * dv) < 3.2f && lift.y - 1.5f <= h && h <= lift.top + 3.0f) {
            out.lift = 1;
            // Turned into world y, as the caller's point is.
            out.liftTopY = lift.top + 64.0f;
            break;
        }
    }
    // The same radius and upper limit as the wind funnel in CieloBlock, without its lower limit at
    // the ground.
    out.nearEye = r < 24.0f && h < static_cast<float>(definition.sky.arenaY) + 4.0f ? 1 : 0;
    return true;
}
