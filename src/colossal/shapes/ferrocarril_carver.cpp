// The ferrocarril's carver: the king's shaft, the crown cavern and chamber, the road, portal,
// tunnel and great platform hall, the windows from the helix into the shaft, the station halls
// and, along the whole line, the tunnel, bed and rails.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "colossal/colossal_plan.h"
#include "colossal/shapes/ferrocarril.h"
#include "colossal/shapes/ferrocarril_geometry.h"
#include "colossal/shapes/shape_blocks.h"
#include "core/random.h"

namespace {

constexpr float kPi = kFerrocarrilPi;
constexpr float kTwoPi = 2.0f * kPi;
constexpr std::int32_t kColumnEdge = 32;
constexpr std::int32_t kTrackReach = 5;  // a track point reaches this many blocks round it
constexpr std::int32_t kNoChain = std::numeric_limits<std::int32_t>::max();
constexpr std::array<std::int32_t, 5> kBeamFloors = {26, -34, -94, -154, -214};

std::int32_t Mod(std::int32_t n, std::int32_t m)
{
    const std::int32_t r = n % m;
    return r < 0 ? r + m : r;
}

struct RailCarve {
    const ColossalTheme* theme = nullptr;
    const DungeonPlan* plan = nullptr;
    FerrocarrilStationList stations{};
    std::int32_t stationCount = 0;
    std::int32_t portalU = 0;
};

// A station whose hall reaches a block column, with the column's place in it.
struct ColumnStation {
    std::int32_t index = 0;
    float r = 0.0f;      // distance from the helix's ring, outwards positive
    float along = 0.0f;  // distance along the ring from the station
    float pillar = 1e9f;  // to the nearest of the hall's pillars
    bool keyMark = false;  // within 3 of the last station's siding end
};

// What one block column knows before its heights are visited.
struct RailColumn {
    float u = 0.0f;
    float v = 0.0f;
    float rho = 0.0f;
    float theta = 0.0f;
    std::int32_t iu = 0;
    std::int32_t iv = 0;
    std::int32_t worldX = 0;
    std::int32_t worldZ = 0;
    bool hasHeights = false;
    std::int32_t surface = 0;  // Hs: the surface as a structure height, when the heights are given
    bool rib = false;
    std::int32_t stationCount = 0;  // the stations whose halls reach the column
    std::array<ColumnStation, 3> stations{};
    bool approach = false;
    bool chamber = false;
    float cavernRadial = 0.0f;           // (rho / 90)^2 of the cavern's shell
    std::int32_t chainBottom = kNoChain;  // a chain hangs over heights chainBottom < h <= 84
    float pillarDistance = 1e9f;          // to the nearest of the cavern's ten pillars
    float daisDistance = 0.0f;
    float windowPhase = 0.0f;  // the helix's turn fraction over a rib column
    const std::vector<TrackPoint>* points = nullptr;  // the track points within reach
};

RailColumn MeasureColumn(const RailCarve& k, const ColossalPlan& frame, std::int32_t worldX, std::int32_t worldZ)
{
    RailColumn c;
    const LocalPoint local = frame.WorldToLocal(static_cast<float>(worldX) + 0.5f, static_cast<float>(worldZ) + 0.5f);
    c.u = local.u;
    c.v = local.v;
    c.rho = std::sqrt(c.u * c.u + c.v * c.v);
    c.theta = std::atan2(c.v, c.u);
    c.iu = static_cast<std::int32_t>(std::floor(c.u));
    c.iv = static_cast<std::int32_t>(std::floor(c.v));
    c.worldX = worldX;
    c.worldZ = worldZ;
    for (std::int32_t n = 0; n < 4; ++n)
        if (std::fabs(FerrocarrilWrap(c.theta - (static_cast<float>(n) * kPi / 2.0f + kPi / 4.0f))) * c.rho < 2.5f &&
            c.rho > 33.0f && c.rho < 57.0f)
            c.rib = true;
    // The three stations stand one above another at the same angle: every hall that reaches
    // the column is carved, each in its own heights.
    for (std::int32_t j = 0; j < k.stationCount; ++j) {
        const StationInfo& s = k.stations[static_cast<std::size_t>(j)];
        const float along = std::fabs(FerrocarrilWrap(c.theta - s.angle)) * kFerrocarrilHelixRadius;
        if (!(std::fabs(c.rho - kFerrocarrilHelixRadius) < 18.0f && along < 35.0f))
            continue;
        ColumnStation& station = c.stations[static_cast<std::size_t>(c.stationCount++)];
        station.index = j;
        station.r = c.rho - kFerrocarrilHelixRadius;
        station.along = along;
        for (std::int32_t n = 0; n < 5; ++n) {
            const float a = s.angle - 0.45f + 0.225f * static_cast<float>(n);
            for (const float R : {45.0f, 75.0f}) {
                const float du = c.u - R * std::cos(a);
                const float dv = c.v - R * std::sin(a);
                station.pillar = std::min(station.pillar, std::sqrt(du * du + dv * dv));
            }
        }
        station.keyMark = j == 2 && s.sidingEndX != kNoSidingEnd && std::abs(worldX - s.sidingEndX) <= 3 &&
                          std::abs(worldZ - s.sidingEndZ) <= 3;
    }
    const std::int32_t P = k.portalU;
    c.approach = c.iu >= P - 52 && c.iu < -37 && c.iv >= -36 && c.iv <= 36;
    c.chamber = c.iu >= 78 && c.iu <= 121 && c.iv >= -15 && c.iv <= 15;
    c.cavernRadial = (c.rho / 90.0f) * (c.rho / 90.0f);
    if (std::abs(c.iu) == 7 && std::abs(c.iv) == 7)
        c.chainBottom = static_cast<std::int32_t>(60.0f * HashUnit(c.iu, 0, c.iv, 3)) - 210;
    for (std::int32_t n = 0; n < 10; ++n) {
        const float a = kTwoPi * static_cast<float>(n) / 10.0f;
        const float du = c.u - 82.0f * std::cos(a);
        const float dv = c.v - 82.0f * std::sin(a);
        c.pillarDistance = std::min(c.pillarDistance, std::sqrt(du * du + dv * dv));
    }
    c.daisDistance = std::sqrt((c.u - 46.0f) * (c.u - 46.0f) + c.v * c.v);
    c.windowPhase = Fraction((c.theta - kPi) / kTwoPi);
    return c;
}

// The king's shaft down the mountain's axis: its wall, lit bands, chains, top platform and beams.
BlockId ShaftBlock(const ColossalTheme& t, const RailColumn& c, std::int32_t h, float cc, bool inside, BlockId b)
{
    if (c.rho < 34.0f)
        b = blocks::kAir;
    else if (!inside)
        b = t.brick;
    if (c.rho >= 34.0f && c.rho < 36.0f && Mod(h - 56, 40) < 3 && h < 56 && !inside)
        b = ColossalNoise3D(c.u, cc, c.v, 3.0f, 5) > 0.45f ? t.ember : t.iron;
    if (c.rho >= 34.0f)
        return b;
    if (c.chainBottom < h && h <= 84)
        b = t.chain;
    if (std::fabs(c.u) < 9.0f && std::fabs(c.v) < 9.0f && h >= 81 && h <= 84)
        b = t.iron;
    if (std::fabs(c.u) < 1.6f || std::fabs(c.v) < 1.6f)
        for (const std::int32_t o : kBeamFloors)
            if (h > o && h <= o + 2)
                b = t.trim;
    return b;
}

// The crown cavern: its shell, patterned floor, pillars, dais and forge.
BlockId CavernBlock(const ColossalTheme& t, const RailColumn& c, std::int32_t h, float A, bool inside, BlockId b)
{
    if (inside)
        b = blocks::kAir;
    else if (A < 1.06f && c.rho >= 34.0f)
        b = t.brick;
    if (c.rho < 90.0f && h >= -304 && h <= -301) {
        b = (static_cast<std::int32_t>(std::floor(c.rho / 8.0f)) & 1) != 0 ? t.work : t.marbleDark;
        if (std::fabs(c.rho - 40.0f) < 1.2f)
            b = t.gold;
    }
    if (!inside)
        return b;
    if (c.pillarDistance < 6.0f && h < -284)
        b = c.pillarDistance < 3.5f && h < -292 ? t.ember : t.iron;
    if ((c.daisDistance < 10.0f && h < -294) || (c.daisDistance < 12.0f && (h == -294 || h == -293)))
        b = t.iron;
    if (std::fabs(c.u - 70.0f) < 10.0f && std::fabs(c.v) < 12.0f && h < -270)
        b = t.iron;
    if (std::fabs(c.u - 66.0f) < 6.0f && std::fabs(c.v) < 8.0f && h >= -292 && h <= -271)
        b = blocks::kAir;
    if (std::fabs(c.u - 70.0f) < 11.0f && std::fabs(c.v) < 13.0f && h >= -270 && h <= -267 && Mod(c.iv, 3) != 0)
        b = t.gold;
    return b;
}

// The crown chamber with its treasure and the barred corridor from the cavern.
BlockId ChamberBlock(const RailCarve& k, const RailColumn& c, std::int32_t h, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    const bool interior = c.u > 92.0f && c.u < 118.0f && std::fabs(c.v) < 12.0f && h >= -300 && h <= -287;
    const bool corridorCells = c.iu >= 80 && c.iu <= 91;
    const bool corridor = corridorCells && c.iv >= -1 && c.iv <= 1 && h >= -300 && h <= -297;
    const bool corridorBox = corridorCells && c.iv >= -2 && c.iv <= 2 && h >= -301 && h <= -296;
    if (c.u > 90.0f && c.u < 120.0f && std::fabs(c.v) < 14.0f && h >= -302 && h <= -285 && !interior)
        b = t.brick;
    if (corridorBox && !corridor)
        b = t.brick;
    if (interior) {
        b = blocks::kAir;
        const float du = c.u - 108.0f;
        if (std::sqrt(du * du + c.v * c.v) < 2.5f && h < -297)
            b = t.gold;
        if (h == -300 && c.iv == 8 && (c.iu == 100 || c.iu == 102 || c.iu == 104))
            b = blocks::kChest;
    }
    if (corridor) {
        if (c.iu == 84)
            b = k.plan->keyRoom >= 0 ? blocks::kLockedGate : blocks::kAir;
        else if (c.iu == 88)
            b = blocks::kIronBars;
        else
            b = blocks::kAir;
    }
    return b;
}

BlockId GateTowerBlock(const ColossalTheme& t, const RailColumn& c, std::int32_t P, std::int32_t h, BlockId b)
{
    const float g = static_cast<float>(P - 4);
    for (const float cv : {-26.0f, 26.0f}) {
        const float du = std::fabs(c.u - g);
        const float dv = std::fabs(c.v - cv);
        if ((du < 9.0f && dv < 8.0f && h >= 54 && h <= 85) || (du < 6.0f && dv < 6.0f && h >= 86 && h <= 95) ||
            (std::fabs(c.u - (g - 6.0f)) < 3.0f && dv < 5.0f && h >= 74 && h <= 88))
            b = t.work;
        if (std::fabs(c.u - (g - 9.0f)) < 1.6f && std::fabs(c.v - cv - 9.0f * std::copysign(1.0f, cv)) < 1.6f &&
            h >= 54 && h <= 81)
            b = t.iron;
        if (du < 6.5f && dv < 6.5f && h >= 96 && h <= 99 && Mod(c.iu + c.iv, 3) != 0)
            b = t.gold;
    }
    return b;
}

// The road, cutting, gate towers, portal, entrance tunnel and great platform hall on the -u flank.
BlockId ApproachBlock(const RailCarve& k, const RailColumn& c, std::int32_t h, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    const std::int32_t P = k.portalU;
    const std::int32_t iu = c.iu;
    const std::int32_t aiv = std::abs(c.iv);
    const bool road = iu >= P - 22 && iu < P - 3 && aiv <= 17;
    const bool flanks = iu >= P - 13 && iu < P + 6 && aiv >= 17 && aiv <= 35;
    if ((road || flanks) && c.hasHeights && h > c.surface - 1 && h < 55)
        b = t.brick;
    if (road && h == 55)
        b = t.path;
    else if (road && h >= 56 && h <= 85)
        b = blocks::kAir;
    if (iu >= P - 50 && iu < P - 22 && aiv <= 7 && c.hasHeights && c.surface >= 55) {
        if (h == 55)
            b = t.path;
        else if (h >= 56 && h <= c.surface + 1)
            b = blocks::kAir;
    }
    b = GateTowerBlock(t, c, P, h, b);
    const bool tunnel = iu >= P + 2 && iu < -92 && aiv <= 9 && h >= 54 && h <= 72;
    if (iu >= P - 3 && iu <= P + 1 && aiv <= 12 && h >= 56 && h <= 80) {
        if (h >= 78)
            b = t.gold;
        else if (aiv == 12 || (aiv < 8 && h < 72))
            b = blocks::kAir;
        else
            b = t.trim;
    } else if (tunnel) {
        if (aiv <= 7 && h >= 56 && h <= 70)
            b = blocks::kAir;
        else if (aiv <= 7 && h == 55)
            b = t.path;
        else
            b = t.brick;
    }
    // The hall's outer wall stops where the tunnel comes in: a wall across the tunnel's mouth
    // would shut the portal off from the line.
    if (!tunnel && iu >= -94 && iu <= -39 && aiv <= 27 && h >= 53 && h <= 81) {
        if (iu < -92 || iu > -41 || aiv > 25)
            b = t.brick;
        else if (h == 55)
            b = t.path;
        else if (h < 56 || h > 79)
            b = t.brick;
        else if (h == 56 && aiv >= 11 && aiv <= 21)
            b = t.work;
        else if (h == 68 && aiv == 25 && Mod(iu, 8) == 0)
            b = t.glyph;
        else
            b = blocks::kAir;
    }
    return b;
}

// A station's hall, its lining, kerb, pillars and, at the last station, the iron mark over the
// siding's end.
BlockId StationBlock(const RailCarve& k, const ColumnStation& station, std::int32_t h, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    const StationInfo& s = k.stations[static_cast<std::size_t>(station.index)];
    const std::int32_t H = s.height;
    const float r = station.r;
    const bool hallZone = std::fabs(r) < 16.0f && station.along < 33.0f;
    if (hallZone && h >= H - 1 && h < H + 20)
        b = h == H - 1 ? t.path : blocks::kAir;
    else if (std::fabs(r) < 17.6f && station.along < 34.6f && h >= H - 2 && h <= H + 21 &&
             !IsReplaceableForCarving(b))
        b = t.brick;
    if (hallZone && h == H && (s.outward ? (r > -15.0f && r < -10.0f) : (r > 10.0f && r < 15.0f)))
        b = t.work;
    if (station.pillar < 1.6f && h >= H - 6 && h < H + 20)
        b = h == H + 12 ? t.glyph : t.brick;
    if (hallZone && station.keyMark && h >= H + 9 && h < H + 14)
        b = t.iron;
    return b;
}

// The line itself: the exact point gives the rail, switch, buffer stop or lamp; round the
// rails a clearance, a bed and a lining.
BlockId TrackBlock(const ColossalTheme& t, const RailColumn& c, std::int32_t Y, BlockId b)
{
    bool clearance = false;
    bool lining = false;
    bool bed = false;
    bool underRail = false;
    std::int32_t exact = -1;
    for (const TrackPoint& p : *c.points) {
        if (Y < p.y - 2 || Y > p.y + 8)
            continue;
        const std::int32_t a = std::max(std::abs(c.worldX - p.x), std::abs(c.worldZ - p.z));
        if (p.kind <= kTrackSiding) {
            if (a <= 3 && Y >= p.y && Y <= p.y + 7)
                clearance = true;
            if (a <= 4)
                lining = true;
            if (a <= 3 && Y == p.y - 1) {
                bed = true;
                underRail = underRail || a <= 1;
            }
        }
        if (a == 0 && Y == p.y)
            exact = p.kind;
    }
    switch (exact) {
    case kTrackRail:
    case kTrackSiding: return blocks::kRail;
    case kTrackStation: return blocks::kRailSwitch;
    case kTrackBufferStop: return t.trim;
    case kTrackLamp: return t.glyph;
    default: break;
    }
    if (clearance)
        return blocks::kAir;
    if (bed)
        return underRail ? t.wood : t.path;
    if (lining && !IsReplaceableForCarving(b))
        return t.brick;
    return b;
}

BlockId RailBlock(const RailCarve& k, const RailColumn& c, std::int32_t Y, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    const std::int32_t h = Y - 64;
    const float cc = static_cast<float>(h) + 0.5f;
    const float depth = (cc + 300.0f) / 62.0f;
    const float A = std::sqrt(depth * depth + c.cavernRadial);
    const bool inside = A < 1.0f && cc > -300.0f;
    if (c.rho < 37.0f && h >= -259 && h <= 86)
        b = ShaftBlock(t, c, h, cc, inside, b);
    if (A < 1.08f && cc > -306.0f)
        b = CavernBlock(t, c, h, A, inside, b);
    if (c.chamber)
        b = ChamberBlock(k, c, h, b);
    if (c.approach)
        b = ApproachBlock(k, c, h, b);
    if (c.rib)
        for (std::int32_t n = 0; n < 6; ++n) {
            const float H = 56.0f - 50.0f * (c.windowPhase + static_cast<float>(n));
            if (cc > H - 2.0f && cc < H + 7.0f)
                b = blocks::kAir;
        }
    for (std::int32_t j = 0; j < c.stationCount; ++j)
        b = StationBlock(k, c.stations[static_cast<std::size_t>(j)], h, b);
    if (!c.points->empty())
        b = TrackBlock(t, c, Y, b);
    return b;
}

void AddColumnSpans(const RailCarve& k, const RailColumn& c, SpanList& spans)
{
    for (const TrackPoint& p : *c.points) {
        if (spans.count >= 20)
            MergeSpans(spans);
        AddSpan(spans, p.y - 3, p.y + 10);
    }
    if (c.rho < 38.0f)
        AddSpan(spans, -199, 155);
    if (c.rib)
        AddSpan(spans, -189, 131);
    for (std::int32_t j = 0; j < c.stationCount; ++j) {
        const std::int32_t H = k.stations[static_cast<std::size_t>(c.stations[static_cast<std::size_t>(j)].index)].height;
        AddSpan(spans, H + 56, H + 87);
    }
    if (c.approach)
        AddSpan(spans, -1, 169);
    if (c.rho / 90.0f < 1.08f)
        AddSpan(spans, -243, -169);
    if (c.chamber)
        AddSpan(spans, -240, -218);
    MergeSpans(spans);
}

}  // namespace

void CarveFerrocarril(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                      const ColumnSections& sections, std::int32_t yMin, std::int32_t yMax,
                      const std::int32_t* columnHeights)
{
    const FerrocarrilFields* fields = ShapeFieldsOf<FerrocarrilFields>(plan);
    if (fields == nullptr || !ClampCarveRange(plan, cx, cz, yMin, yMax))
        return;
    const ColossalPlan& frame = *plan.colossal;
    RailCarve k;
    k.theme = &frame.definition->blocks;
    k.plan = &plan;
    k.portalU = fields->portalU;
    k.stationCount = FerrocarrilStations(plan, k.stations);

    const std::int32_t x0 = kColumnEdge * cx;
    const std::int32_t z0 = kColumnEdge * cz;
    // Per-thread scratch: the points near this chunk, then those near one block column.
    thread_local std::vector<TrackPoint> nearChunk;
    thread_local std::vector<TrackPoint> nearColumn;
    nearChunk.clear();
    for (const TrackPoint& p : fields->track)
        if (p.x >= x0 - kTrackReach && p.x < x0 + kColumnEdge + kTrackReach && p.z >= z0 - kTrackReach &&
            p.z < z0 + kColumnEdge + kTrackReach && p.y + 10 >= yMin && p.y - 3 < yMax)
            nearChunk.push_back(p);

    const float limit = static_cast<float>(kFerrocarrilFootprint - 2);
    for (std::int32_t z = 0; z < kColumnEdge; ++z) {
        for (std::int32_t x = 0; x < kColumnEdge; ++x) {
            const std::int32_t worldX = x0 + x;
            const std::int32_t worldZ = z0 + z;
            const LocalPoint local =
                frame.WorldToLocal(static_cast<float>(worldX) + 0.5f, static_cast<float>(worldZ) + 0.5f);
            if (std::sqrt(local.u * local.u + local.v * local.v) > limit)
                continue;
            nearColumn.clear();
            for (const TrackPoint& p : nearChunk)
                if (std::abs(p.x - worldX) <= kTrackReach && std::abs(p.z - worldZ) <= kTrackReach)
                    nearColumn.push_back(p);
            RailColumn c = MeasureColumn(k, frame, worldX, worldZ);
            c.points = &nearColumn;
            if (columnHeights != nullptr) {
                c.hasHeights = true;
                c.surface = columnHeights[static_cast<std::size_t>(z * kColumnEdge + x)] - 64;
            }
            SpanList spans;
            AddColumnSpans(k, c, spans);
            CarveSpans(sections, x, z, spans, yMin, yMax,
                       [&](std::int32_t y, BlockId was) { return RailBlock(k, c, y, was); });
        }
    }
    StampPlanProps(generator, plan, cx, cz, sections, yMin, yMax);
}
