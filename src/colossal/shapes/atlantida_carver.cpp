/*
 * Turns a planned city into blocks, one 32 by 32 chunk column at a time. CarveAtlantida takes the
 * stage and its water level, gets a CityColumn record for each block column, and runs the rule of
 * the column's zone on every height that may hold structure; the plain water and air above are
 * filled in runs. Inside the wall a Cell passes through a chain of rules in which later ones
 * overwrite earlier ones, and the last turns open cells into water or air. Rules compare c, the
 * structure height of a block's centre (world y - 64 + 0.5), while h is the whole number below it.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "colossal/colossal_plan.h"
#include "colossal/shapes/atlantida.h"
#include "colossal/shapes/atlantida_geometry.h"
#include "colossal/shapes/shape_blocks.h"
#include "core/random.h"
#include "world/colossal_stages.h"

using namespace atlantida;

namespace {

constexpr std::int32_t kColumnEdge = 32;
constexpr std::int32_t kSpanTopY = 97;
constexpr float kRimSpanTop = -76.0f;
constexpr float kHouseRingWidth = 11.0f;
// About 0.06 radian beyond the axis, some 10 blocks at radius 170, so the ramp starts where the
// causeway's half width of 10 ends.
constexpr float kWallRampStart = 3.201593f;  // just past the -u axis, by the causeway

// Higher than any world height carved here, so a column that keeps it is asked block by block all
// the way up.
constexpr std::int32_t kNoPlainPart = 1 << 20;

enum class Zone : std::uint8_t { kInner, kRim, kOuter };

// Everything about one block column that does not change with its height.
struct CityColumn {
    float u = 0.0f;
    float v = 0.0f;
    float rho = 0.0f;
    float theta = 0.0f;
    std::int32_t iu = 0;
    std::int32_t iv = 0;
    std::int32_t wx = 0;
    std::int32_t wz = 0;
    Zone zone = Zone::kOuter;
    float seaBed = 0.0f;
    float floor = 0.0f;
    std::int32_t terrace = -1;
    std::int32_t ramp = -1;
    float rampArc = 0.0f;
    // Set from the bearing alone, whatever the radius, so houses and parapets stay clear of each
    // gate's bearing on all the terraces.
    bool gate = false;
    bool avenue = false;
    bool house = false;
    float houseFloor = 0.0f;
    float houseHeight = 0.0f;
    float houseRoll = 0.0f;
    float houseArc = 0.0f;  // f: where along its arc the column lies
    float paving = 0.0f;
    float entrance = 0.0f;
    float shaft = 0.0f;
    std::array<bool, 3> pillar{};
    // Blocks along the wall ramp from its top; negative means the column is not on it.
    float wallRampArc = -1.0f;
    bool rimTower = false;
    bool carved = false;  // false beyond the footprint's edge
    SpanList spans;
    // From this world height up the column holds nothing but the sea (or, inside the wall, the
    // water standing at the stage's level) and air: no rule need be asked there.
    std::int32_t plainFromY = kNoPlainPart;
};

struct CityCarve {
    const WorldGenerator* generator = nullptr;
    const ColossalTheme* theme = nullptr;
    std::int32_t stage = 0;
    float level = 0.0f;
    bool keyRoom = false;
};

// The house of the column, if any: rings 11 blocks wide round the axis, each cut into arcs
// about 13 long, a hashed share of which carry a house.
void SetHouse(CityColumn& k)
{
    if (k.terrace < 0 || k.rho <= 58.0f || k.avenue) return;
    const Terrace& t = kTerraces[static_cast<std::size_t>(k.terrace)];
    if (k.rho >= t.outer - 4.0f || k.rho < t.inner + 2.0f) return;
    const auto ring = static_cast<std::int32_t>(std::floor(k.rho / kHouseRingWidth));
    // Arcs in the ring, measured at its middle radius: at rho 103 the ring is 9, its middle 104.5,
    // and 656 / 13 gives 50 arcs.
    const float count = std::max(std::floor(kTwoPi * (kHouseRingWidth * static_cast<float>(ring) + 5.5f) / 13.0f), 1.0f);
    const float p = count * (k.theta + kPi) / kTwoPi;
    const float j = std::floor(p);
    const float f = p - j;
    const float q =
        static_cast<float>(HashCoordinates(ring, static_cast<std::int32_t>(j), 0, 21) & 0xFFFFu) / 65535.0f;
    const float across = k.rho - kHouseRingWidth * static_cast<float>(ring);
    // One roll decides presence, height and roof, so a house is 10 to 16 high and the gold roofs,
    // above 0.85, fall on those of 14 or more. The limits on across and f leave lanes between
    // neighbouring houses.
    if (q > 0.42f && across > 2.0f && across < 9.0f && f > 0.18f && f < 0.82f && !k.gate) {
        k.house = true;
        k.houseFloor = t.floor;
        k.houseHeight = 6.0f + std::trunc(10.0f * q);
        k.houseRoll = q;
        k.houseArc = f;
    }
}

void SetInnerColumn(CityColumn& k)
{
    k.floor = AtlantidaTerraceFloor(k.rho);
    k.terrace = TerraceAt(k.rho);
    for (std::size_t i = 0; i < kTerraces.size(); ++i) {
        const Terrace& t = kTerraces[i];
        const float arc = Wrap(k.theta - GateRadians(t)) * t.inner;
        // The ramp hugs the foot of the terrace's inner edge and is as long as the drop to the
        // next floor, which makes it fall one block for each block of arc.
        if (k.rho >= t.inner - 5.0f && k.rho < t.inner && arc >= 0.0f && arc < t.floor - NextFloor(i)) {
            k.ramp = static_cast<std::int32_t>(i);
            k.rampArc = arc;
        }
        if (arc > -3.0f && arc < 6.0f) k.gate = true;
    }
    k.avenue = k.u < 0.0f && std::fabs(k.v) < 12.0f;
    SetHouse(k);
    k.paving = ColossalNoise3D(k.u, 0.0f, k.v, 7.0f, 9);
    if (!k.avenue) {
        for (std::size_t i = 0; i < kTerraces.size(); ++i) {
            const float inner = kTerraces[i].inner;
            // Rounding the count down to a whole number makes the spacing close round the circle:
            // an inner radius of 92 gives 578 / 9, so 64 pillars.
            const float step = kTwoPi / std::floor(kTwoPi * inner / 9.0f);
            const float a = std::round(k.theta / step) * step;
            const float du = k.u - (inner + 3.0f) * std::cos(a);
            const float dv = k.v - (inner + 3.0f) * std::sin(a);
            k.pillar[i] = std::sqrt(du * du + dv * dv) < 1.6f;
        }
    }
    if (k.rho >= 170.0f) {
        const float s = Wrap(k.theta - kWallRampStart) * kWallInner;
        if (s >= 0.0f && s < 48.0f) k.wallRampArc = s;
    }
}

// The highest structure height any rule of the column reaches: above it the column is plain.
void SetPlainPart(CityColumn& k)
{
    if (k.zone == Zone::kRim) return;
    float top = k.floor;
    if (k.zone == Zone::kInner) {
        if (k.u > -164.0f && k.u < -63.0f && std::fabs(k.v) < 11.0f) return;  // the pump towers
        if (k.rho < 56.0f) top = std::max(top, -114.0f);                     // the dome, its seals and the core
        if (!k.gate)
            for (const Terrace& t : kTerraces)
                if (k.rho >= t.inner && k.rho < t.inner + 1.5f) top = std::max(top, t.floor + 3.0f);  // the parapets
        for (std::size_t i = 0; i < kTerraces.size(); ++i)
            if (k.pillar[i]) top = std::max(top, kTerraces[i].floor + 12.0f);
        if (k.house) top = std::max(top, k.houseFloor + k.houseHeight + 2.0f);
        if (k.ramp >= 0) top = std::max(top, kTerraces[static_cast<std::size_t>(k.ramp)].floor);
        if (k.wallRampArc >= 0.0f) top = std::max(top, 7.0f);
    }
    if (k.entrance < 10.0f) top = std::max(top, 30.0f);
    if (k.rho >= 174.0f && k.rho < 188.0f && std::fabs(k.v) < 10.0f && k.u < 0.0f) top = std::max(top, 8.0f);
    // One block of margin over the tallest rule: a top of -40 gives world 25, whose centre is
    // -38.5.
    k.plainFromY = static_cast<std::int32_t>(std::floor(top)) + 1 + 64;
}

CityColumn ColumnAt(const ColossalPlan& frame, std::int32_t wx, std::int32_t wz, const std::int32_t* surface)
{
    CityColumn k;
    const LocalColumn local = LocalColumnAt(frame, wx, wz);
    k.u = local.u;
    k.v = local.v;
    k.rho = local.r;
    k.wx = wx;
    k.wz = wz;
    k.theta = std::atan2(k.v, k.u);
    k.iu = static_cast<std::int32_t>(std::floor(k.u));
    k.iv = static_cast<std::int32_t>(std::floor(k.v));
    k.zone = k.rho < kWallInner ? Zone::kInner : k.rho < kWallOuter ? Zone::kRim : Zone::kOuter;
    // A made-up bed around -60, which sinks by 1.2 for each block beyond radius 200.
    float s = (ColossalNoise3D(k.u, 0.0f, k.v, 30.0f, 5) - 0.5f) * 14.0f - 60.0f - 1.2f * std::max(k.rho - 200.0f, 0.0f);
    if (surface != nullptr) {
        // Eases from the made-up bed at radius 188 to the real ground at 208; at 198 each counts
        // half. Without surface heights the made-up bed is used throughout.
        const float t = std::clamp((k.rho - 188.0f) / 20.0f, 0.0f, 1.0f);
        const float m = t * t * (3.0f - 2.0f * t);
        // Taking off 63 rather than 64 gives the top face of the surface block: for surface 30 the
        // bed is -33, so y 30 (centre -33.5) is bed and y 31 (centre -32.5) is above it.
        s = m * static_cast<float>(*surface - 63) + (1.0f - m) * s;
    }
    k.seaBed = s;
    k.floor = s;
    if (k.zone == Zone::kInner) SetInnerColumn(k);
    if (k.zone == Zone::kRim) {
        // Nearest multiple of 15 degrees, so 24 towers stand evenly on the wall's middle line at
        // radius 181.
        const float step = kPi / 12.0f;
        const float a = std::round(k.theta / step) * step;
        const float du = k.u - 181.0f * std::cos(a);
        const float dv = k.v - 181.0f * std::sin(a);
        k.rimTower = std::sqrt(du * du + dv * dv) < 5.0f;
    }
    k.entrance = std::sqrt((k.u + 181.0f) * (k.u + 181.0f) + k.v * k.v);
    k.shaft = ShaftDistance(k.u, k.v);
    const float top = k.zone == Zone::kRim ? kRimSpanTop : k.floor;
    // Starts a block below the 16 that Ground may fill: a floor of -40 gives world 7, height -57.
    // On the rim this start is the only lower limit to the rock laid under the coral.
    AddSpan(k.spans, static_cast<std::int32_t>(std::floor(top - 16.0f)) + 63, kSpanTopY);
    // World -127 to -45 is height -191 to -109, which takes in the undercroft and the dome. The
    // merge that follows keeps heights shared with the first span from being carved twice.
    if (k.zone == Zone::kInner && k.rho < 50.0f) AddSpan(k.spans, -127, -45);
    MergeSpans(k.spans);
    // Has to come after zone, floor, entrance and the inner features are set, as it reads them
    // all.
    SetPlainPart(k);
    k.carved = true;
    return k;
}

BlockId OuterBlock(const CityCarve& g, const CityColumn& k, std::int32_t y, float c, BlockId was)
{
    const float s = k.seaBed;
    if (c <= s) {
        if (c > s - 2.0f) return g.theme->sand;
        // Only replaceable blocks become rock, which backs the sand with solid ground and leaves
        // other terrain as it was.
        if (c > s - 12.0f && IsReplaceableForCarving(was)) return DeepRockBlock(*g.generator, k.wx, y, k.wz);
        return was;
    }
    if (c < 0.0f) return blocks::kWater;
    return c < 30.0f ? blocks::kAir : was;
}

BlockId RimBlock(const CityCarve& g, const CityColumn& k, ColumnNoise& noise, std::int32_t y, float c, BlockId was)
{
    const ColossalTheme& t = *g.theme;
    BlockId b = was;
    const float n = noise.At(c);
    // The crest waves with the noise about height 6, half a block for each sixth of noise; above
    // it comes air rather than sea.
    const float top = (n - 0.5f) * 3.0f + 6.0f;
    if (c > kRimSpanTop && c <= top)
        b = n > 0.62f ? t.coralDark : t.coral;
    else if (c <= kRimSpanTop)
        b = IsReplaceableForCarving(was) ? DeepRockBlock(*g.generator, k.wx, y, k.wz) : was;
    else if (c < 30.0f)
        b = blocks::kAir;
    if (c > 4.0f && c <= 8.0f && std::fabs(k.rho - 181.0f) < 4.0f) b = t.marble;
    if (k.rimTower && c > 2.0f && c <= 16.0f) b = t.marbleDark;
    return b;
}

// While open is set, b is not final: CoreAndSeals replaces it with water or air. Solid clears the
// flag, so a rule that builds into open space should go through it.
struct Cell {
    BlockId b;
    bool open;
};

void Solid(Cell& cell, BlockId id)
{
    cell.b = id;
    cell.open = false;
}

void Ground(const CityCarve& g, const CityColumn& k, std::int32_t y, float c, Cell& cell)
{
    const float f = k.floor;
    if (c > f) {
        cell.open = true;
        return;
    }
    // Two layers of paving at most, then dark marble to 5 below the floor, then rock only where
    // the old block may be replaced; deeper cells keep what was there.
    if (c > f - 1.5f)
        cell.b = k.paving > 0.66f ? g.theme->marble : g.theme->path;
    else if (c > f - 5.0f)
        cell.b = g.theme->marbleDark;
    else if (c > f - 16.0f && IsReplaceableForCarving(cell.b))
        cell.b = DeepRockBlock(*g.generator, k.wx, y, k.wz);
}

void Furniture(const CityCarve& g, const CityColumn& k, std::int32_t h, float c, Cell& cell)
{
    const ColossalTheme& t = *g.theme;
    if (!k.gate) {
        const float r = k.rho;
        if ((r >= 132.0f && r < 133.5f && c > -40.0f && c <= -37.0f) ||
            (r >= 92.0f && r < 93.5f && c > -80.0f && c <= -77.0f) ||
            (r >= 56.0f && r < 57.5f && c > -120.0f && c <= -117.0f))
            Solid(cell, t.marble);
    }
    for (std::size_t i = 0; i < kTerraces.size(); ++i)
        if (k.pillar[i] && c > kTerraces[i].floor && c <= kTerraces[i].floor + 12.0f) Solid(cell, t.marble);
    if (k.house) {
        const float w = k.houseFloor;
        const float top = w + k.houseHeight;
        if (c > w && c <= top) {
            // Every fourth level, from the third block above the floor: with a floor of -40,
            // heights -38, -34 and so on. The slot depends only on the arc and height, so it runs
            // through the house from front to back, and the rest of the mass is solid.
            const bool window = FloorMod(h - static_cast<std::int32_t>(w), 4) == 2 && std::fabs(k.houseArc - 0.5f) < 0.12f;
            if (window)
                cell.open = true;
            else
                Solid(cell, t.marble);
        } else if (c > top && c <= top + 2.0f) {
            Solid(cell, k.houseRoll > 0.85f ? t.gold : t.roof);
        }
    }
    if (k.ramp >= 0 && c > k.floor &&
        kTerraces[static_cast<std::size_t>(k.ramp)].floor - 1.0f - std::floor(k.rampArc) > c)
        Solid(cell, t.marble);
    // Falls from centre 6.5, one step below the causeway's deck, to -40.5 at the end of its 48
    // blocks.
    if (k.wallRampArc >= 0.0f && c > k.floor && 7.0f - std::floor(k.wallRampArc) > c) Solid(cell, t.marble);
}

void PumpTowers(const CityCarve& g, const CityColumn& k, std::int32_t h, float c, Cell& cell)
{
    const ColossalTheme& t = *g.theme;
    for (std::size_t i = 0; i < kPumpTowers.size(); ++i) {
        const PumpTower& tower = kPumpTowers[i];
        const float du = k.u - tower.u;
        const float d = std::sqrt(du * du + k.v * k.v);
        if (d >= 11.0f) continue;
        const bool body = c > tower.base && c <= tower.landing;
        if (d < 7.0f && body) {
            Solid(cell, FloorMod(h - static_cast<std::int32_t>(tower.base), 8) == 0 ? t.glyph : t.gold);
        } else if (d >= 7.0f && d < 9.5f && body) {
            // A spiral stair that drops 16 blocks in one turn. Scaling the fraction by 16 and
            // keeping values under 1 leaves one solid block in every 16 of a column, and columns
            // further round get theirs at another height.
            const float turn = (tower.landing - c) * 0.0625f - (std::atan2(k.v, du) + kPi) / kTwoPi;
            if (Fraction(turn) * 16.0f < 1.0f) Solid(cell, t.marble);
        }
        if (d < 10.0f && static_cast<float>(h) == tower.landing) Solid(cell, t.gold);
        const auto index = static_cast<std::int32_t>(i);
        // Pump i is shown lit from stage i + 1 on, so at stage 1 only disc 0 has the sun block.
        if (IsAtlantidaPumpDisc(index, k.u, k.v, c) && c > tower.landing) Solid(cell, g.stage > index ? t.sun : t.gold);
    }
}

void SunDome(const CityCarve& g, const CityColumn& k, float c, Cell& cell)
{
    const ColossalTheme& t = *g.theme;
    const float r = k.rho;
    const float e = DomeDistance(c, r);
    // The shell is left out within 8 blocks of the axis, where the cell keeps what the earlier
    // rules gave it.
    if (e >= 46.0f && e < 49.0f && c > -160.0f && r > 8.0f)
        Solid(cell, c > -120.0f ? t.gold : t.marble);
    else if (e < 46.0f && c > -160.0f)
        cell.open = true;
    if (r < 52.0f && c > -164.0f && c <= -160.0f)
        Solid(cell, std::fabs(r - 20.0f) < 1.2f ? t.gold : r < 4.0f ? t.sun : t.marble);
    if (r >= 52.0f && r < 54.0f && c > -176.0f && c <= -174.0f) Solid(cell, t.marbleDark);
}

void Undercroft(const CityCarve& g, const CityColumn& k, std::int32_t h, Cell& cell)
{
    if (h < -188 || h > -161) return;
    // These shells are laid solid right across; CoreAndSeals then opens the chamber, corridor and
    // shaft through them, so it has to run afterwards.
    const bool chamberWall = k.rho >= 14.0f && k.rho < 16.0f && h >= -187 && h <= -165;
    const bool corridorShell = k.iu >= 13 && k.iu <= 36 && k.iv >= -2 && k.iv <= 2 && h >= -187 && h <= -182;
    const bool shaftWall = k.shaft >= 4.0f && k.shaft < 5.5f && h >= -187 && h <= -162;
    if (chamberWall || corridorShell || shaftWall) Solid(cell, g.theme->marbleDark);
}

// The tide chamber, corridor and shaft (open whatever the stage), the seals, the moat, and the
// water standing at the stage's level in everything left open.
void CoreAndSeals(const CityCarve& g, const CityColumn& k, std::int32_t h, float c, Cell& cell)
{
    const ColossalTheme& t = *g.theme;
    if (h >= kCoreLowest && h <= kCoreHighest && IsAtlantidaOpenCore(k.u, k.v, k.rho, k.iu, k.iv, h)) {
        // Core cells start as air and leave by the return below, so neither the seals nor the
        // water level reach them, even when the city above is flooded.
        cell = {blocks::kAir, false};
        if (k.iu >= 13 && k.iu <= 36 && k.iv >= -1 && k.iv <= 1 && h < -182) {
            cell.b = GateCorridorBlock(k.iu, 22, 26, g.keyRoom);
        } else if (k.rho < 14.0f) {
            if (k.rho < 4.0f && h < -182)
                cell.b = t.sun;
            else if (h == -186 && k.iv == 6 && (k.iu == -2 || k.iu == 0 || k.iu == 2))
                cell.b = blocks::kChest;
            else if (h == -186 && std::fabs(k.rho - 9.0f) < 1.0f)
                cell.b = t.gold;
        } else if (h <= -163) {
            if (k.shaft < 1.5f) {
                cell.b = t.marbleDark;
            } else {
                // The same spiral as on the pump towers but with 18 blocks to a turn, counted down
                // from the dome hall's floor at -160 and turning round the shaft's axis at u 40.
                const float turn = (-160.0f - c) / 18.0f - (std::atan2(k.v, k.u - 40.0f) + kPi) / kTwoPi;
                if (Fraction(turn) * 18.0f < 1.0f) cell.b = t.path;
            }
        }
        return;
    }
    if (k.rho < kSealReach && h >= kSealLowest && h <= kSealHighest &&
        IsAtlantidaSealSpot(k.u, k.v, k.rho, k.theta, c, h)) {
        // The seals are solid until stage 3. After that their cells are open and go on to the
        // water test below like any other open cell.
        if (g.stage < 3)
            Solid(cell, t.seal);
        else
            cell.open = true;
    }
    // The moat is filled whatever the stage, over anything laid there before, so the falling level
    // does not drain it.
    if (k.rho >= 52.0f && k.rho < 56.0f && c > -174.0f && c <= -160.0f)
        cell.b = blocks::kWater;
    else if (cell.open)
        cell.b = g.level >= c ? blocks::kWater : blocks::kAir;
}

BlockId InnerBlock(const CityCarve& g, const CityColumn& k, ColumnNoise& weathering, std::int32_t y, float c,
                   BlockId was)
{
    const std::int32_t h = y - 64;
    Cell cell{was, false};
    // The order matters: ground first, then what stands on it, then the dome and undercroft, and
    // the core last, since it cuts through them and settles open cells.
    Ground(g, k, y, c, cell);
    Furniture(g, k, h, c, cell);
    // The same box as in SetPlainPart, wide enough for the towers' radius of 11; the two have to
    // change together.
    if (k.u > -164.0f && k.u < -63.0f && std::fabs(k.v) < 11.0f) PumpTowers(g, k, h, c, cell);
    if (k.rho < 54.0f) SunDome(g, k, c, cell);
    if (k.rho < 50.0f) Undercroft(g, k, h, cell);
    CoreAndSeals(g, k, h, c, cell);
    const ColossalTheme& t = *g.theme;
    // Weathering looks at the finished block id, so it touches these three materials whichever
    // rule placed them, and only below the sea surface at height 0.
    if (c < 0.0f && (cell.b == t.marble || cell.b == t.marbleDark || cell.b == t.path) && weathering.At(c) > 0.7f)
        cell.b = t.verdin;
    return cell.b;
}

// The entrance tower and the causeway, over whatever zone the column is in.
BlockId EntranceBlock(const CityCarve& g, const CityColumn& k, float c, BlockId b)
{
    const ColossalTheme& t = *g.theme;
    // Wall first, then the gold cap over the whole disc, then the hollow of radius 6 from the deck
    // at 8 up to the cap at 26. Running after the zone rules lets the tower and causeway replace
    // the coral wall.
    if (k.entrance < 10.0f) {
        if (c > 6.0f && c <= 28.0f && k.entrance > 6.0f) b = t.marble;
        if (c > 26.0f && c <= 30.0f) b = t.gold;
        if (k.entrance < 6.0f && c > 8.0f && c <= 26.0f) b = blocks::kAir;
    }
    if (k.rho >= 174.0f && k.rho < 188.0f && std::fabs(k.v) < 10.0f && k.u < 0.0f && c > 6.0f && c <= 8.0f)
        b = t.marble;
    return b;
}

// Sets world heights bottom..top of one block column to `id`, section by section, as writing it
// block by block where it differs would.
void FillRun(const ColumnSectionPointers& sections, std::int32_t x, std::int32_t z, std::int32_t bottom, std::int32_t top,
             BlockId id)
{
    bottom = std::max(bottom, kCarveLowestY);
    top = std::min(top, kCarveTopY - 1);
    // Within a section x steps by 1, y by 32 and z by 1024, so going up one block adds 32 to the
    // index.
    const std::size_t base = static_cast<std::size_t>(x + 1024 * z);
    for (std::int32_t y = bottom; y <= top;) {
        // Top of the section holding y, below zero too: -100 gives -97. Sections that are null are
        // passed over whole.
        const std::int32_t sectionTop = std::min(top, (y | 31));
        if (ChunkSection* section = sections[static_cast<std::size_t>((y >> 5) + 14)]; section != nullptr) {
            bool changed = false;
            for (std::int32_t at = y; at <= sectionTop; ++at) {
                BlockId& cell = section->blocks[base + static_cast<std::size_t>(32 * (at & 31))];
                if (cell == id) continue;
                // Keeps the section's count right: air to water adds one, water to air takes one
                // away, and a change between two other blocks adds nothing.
                section->nonAirCount += (id != blocks::kAir ? 1 : 0) - (cell != blocks::kAir ? 1 : 0);
                cell = id;
                changed = true;
            }
            if (changed) section->dirty = 1;
        }
        y = sectionTop + 1;
    }
}

// The plain part of a column between world heights bottom and top: inside the wall the stage's
// water and the air over it; outside, the sea up to its surface and the air up to 30 above.
void CarvePlainPart(const CityCarve& g, const CityColumn& k, const ColumnSectionPointers& sections, std::int32_t x,
                    std::int32_t z, std::int32_t bottom, std::int32_t top)
{
    if (k.zone == Zone::kInner) {
        // Matches the test level >= c in CoreAndSeals, so no seam shows where the runs take over:
        // a level of -40 gives world 23, height -41.
        const std::int32_t waterTop = static_cast<std::int32_t>(std::floor(g.level - 0.5f)) + 64;
        FillRun(sections, x, z, bottom, std::min(top, waterTop), blocks::kWater);
        FillRun(sections, x, z, std::max(bottom, waterTop + 1), top, blocks::kAir);
        return;
    }
    FillRun(sections, x, z, bottom, std::min(top, 63), blocks::kWater);
    // World 93 has its centre at 29.5, the last one below the limit of 30 in OuterBlock; higher
    // blocks stay untouched.
    FillRun(sections, x, z, std::max(bottom, 64), std::min(top, 93), blocks::kAir);
}

}  // namespace

void CarveAtlantida(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                    const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax,
                    const std::int32_t* columnHeights)
{
    if (plan.colossal == nullptr || plan.colossal->definition == nullptr || !ClampCarveRange(plan, cx, cz, yMin, yMax))
        return;
    const ColossalPlan& frame = *plan.colossal;
    CityCarve g;
    g.generator = &generator;
    g.theme = &frame.definition->blocks;
    // Stages above 3 count as 3, the one at which the seals open.
    g.stage = std::min(FindColossalStage(generator.colossalStages.get(), plan.siteKey), 3);
    g.level = AtlantidaWaterLevel(g.stage);
    g.keyRoom = plan.keyRoom >= 0;
    const auto edge = static_cast<float>(frame.definition->footprintRadius - 2);

    // The deep pass calls once per section: the columns are worked out on the first call only.
    bool fresh = false;
    // The call says whether heights were passed because the sea bed, and so the whole record,
    // comes out differently with and without them.
    ColumnRecords<CityColumn>& held =
        ThreadColumnRecords<CityColumn>(generator, plan, cx, cz, columnHeights != nullptr, fresh);
    for (std::int32_t z = 0; z < kColumnEdge; ++z) {
        for (std::int32_t x = 0; x < kColumnEdge; ++x) {
            const std::int32_t index = z * kColumnEdge + x;
            CityColumn& k = held.records[static_cast<std::size_t>(index)];
            if (fresh) {
                const std::int32_t wx = kColumnEdge * cx + x;
                const std::int32_t wz = kColumnEdge * cz + z;
                // The record may still hold another column's values, and a column beyond the edge
                // skips ColumnAt, so without this reset it would keep an old carved flag and
                // spans.
                k = {};
                if (LocalColumnAt(frame, wx, wz).r > edge) continue;
                k = ColumnAt(frame, wx, wz, columnHeights != nullptr ? &columnHeights[index] : nullptr);
            }
            if (!k.carved || !SpansReach(k.spans, yMin, yMax)) continue;
            // Rim columns use broad noise for the crest and colour of the coral, inner ones fine
            // noise for weathering.
            ColumnNoise noise = k.zone == Zone::kRim ? ColumnNoise(k.u, k.v, 9.0f, 13) : ColumnNoise(k.u, k.v, 3.0f, 41);
            const auto rule = [&](std::int32_t y, BlockId was) {
                const float c = static_cast<float>(y - 64) + 0.5f;
                BlockId b = was;
                switch (k.zone) {
                case Zone::kOuter: b = OuterBlock(g, k, y, c, was); break;
                case Zone::kRim: b = RimBlock(g, k, noise, y, c, was); break;
                case Zone::kInner: b = InnerBlock(g, k, noise, y, c, was); break;
                }
                return EntranceBlock(g, k, c, b);
            };
            for (std::int32_t n = 0; n < k.spans.count; ++n) {
                const Span span = k.spans.spans[static_cast<std::size_t>(n)];
                const std::int32_t bottom = std::max(span.start, yMin);
                // yMax itself is not carved, while a span's end is, hence the - 1 on one side
                // only.
                const std::int32_t top = std::min(span.end, yMax - 1);
                for (std::int32_t y = bottom; y <= std::min(top, k.plainFromY - 1); ++y) {
                    const BlockId was = CarvedBlockAt(sections, x, y, z);
                    const BlockId now = rule(y, was);
                    // Writing only real changes leaves blocks that already match alone, which
                    // matters when the city is carved again at a new stage.
                    if (now != was) SetCarvedBlock(sections, x, y, z, now);
                }
                if (top >= k.plainFromY) CarvePlainPart(g, k, sections, x, z, std::max(bottom, k.plainFromY), top);
            }
        }
    }
    // Props come after the blocks, as the loop above would otherwise overwrite what they place.
    StampPlanProps(generator, plan, cx, cz, sections, yMin, yMax);
}
