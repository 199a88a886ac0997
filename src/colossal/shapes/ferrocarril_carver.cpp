// The ferrocarril's carver: the king's shaft, the crown cavern and chamber, the road, portal,
// tunnel and great platform hall, the windows from the helix into the shaft, the station halls
// and, along the whole line, the tunnel, bed and rails.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "colossal/colossal_plan.h"
#include "colossal/shapes/column_runs.h"
#include "colossal/shapes/ferrocarril.h"
#include "colossal/shapes/ferrocarril_geometry.h"
#include "colossal/shapes/shape_blocks.h"
#include "core/random.h"
#include "core/vector_math.h"

namespace {

constexpr std::int32_t kColumnEdge = 32;
constexpr std::int32_t kTrackReach = 5;  // a track point reaches this many blocks round it
constexpr std::int32_t kNoChain = std::numeric_limits<std::int32_t>::max();
constexpr std::array<std::int32_t, 5> kBeamFloors = {26, -34, -94, -154, -214};

struct PillarCentre {
    float u = 0.0f;
    float v = 0.0f;
};

struct RailCarve {
    std::array<PillarCentre, 10> cavernPillars{};  // the crown cavern's ring of ten
    std::array<std::array<PillarCentre, 10>, 3> stationPillars{};  // five angles by radii 45 and 75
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
    bool platform = false;     // under the shaft's top platform
    bool beam = false;         // under one of the shaft's cross beams
    // Structure heights airFrom..airTo that every rule leaves as air, but those of the platform
    // and the beams: cleared as runs, not block by block. Empty when airFrom > airTo.
    std::int32_t airFrom = 1;
    std::int32_t airTo = 0;
    bool cavernRun = false;  // the run is the plain cavern's, which no track point may cross
    // The heights where a rule of the approach can act here; none when low > high.
    std::int32_t approachLow = 1;
    std::int32_t approachHigh = 0;
    std::span<const TrackPoint> points;  // the track points within reach, by height
};

// Where on the approach rules can act: the union of the heights of the road, embankment and
// cutting, the gate towers, the portal, the tunnel and the hall that reach the column.
void MeasureApproach(std::int32_t P, RailColumn& c)
{
    const std::int32_t iu = c.iu;
    const std::int32_t aiv = std::abs(c.iv);
    const auto add = [&c](std::int32_t low, std::int32_t high) {
        c.approachLow = std::min(c.approachLow, low);
        c.approachHigh = std::max(c.approachHigh, high);
    };
    c.approachLow = std::numeric_limits<std::int32_t>::max();
    c.approachHigh = std::numeric_limits<std::int32_t>::min();
    const bool road = iu >= P - 22 && iu < P - 3 && aiv <= 17;
    const bool flanks = iu >= P - 13 && iu < P + 6 && aiv >= 17 && aiv <= 35;
    if ((road || flanks) && c.hasHeights)
        add(c.surface, 54);
    if (road)
        add(55, 85);
    if (iu >= P - 50 && iu < P - 22 && aiv <= 7 && c.hasHeights && c.surface >= 55)
        add(55, c.surface + 1);
    const float g = static_cast<float>(P - 4);
    if (std::fabs(c.u - g) < 11.0f && std::fabs(std::fabs(c.v) - 26.0f) < 11.0f)
        add(54, 99);
    if (iu >= P - 3 && iu <= P + 1 && aiv <= 12)
        add(56, 80);
    if (iu >= P + 2 && iu < -92 && aiv <= 9)
        add(54, 72);
    if (iu >= -94 && iu <= -39 && aiv <= 27)
        add(53, 81);
}

RailColumn MeasureColumn(const RailCarve& k, const ColossalPlan& frame, std::int32_t worldX, std::int32_t worldZ,
                         const std::int32_t* surface)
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
    if (surface != nullptr) {
        c.hasHeights = true;
        c.surface = *surface - 64;
    }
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
        for (const PillarCentre& pillar : k.stationPillars[static_cast<std::size_t>(j)]) {
            const float du = c.u - pillar.u;
            const float dv = c.v - pillar.v;
            station.pillar = std::min(station.pillar, std::sqrt(du * du + dv * dv));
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
    for (const PillarCentre& pillar : k.cavernPillars) {
        const float du = c.u - pillar.u;
        const float dv = c.v - pillar.v;
        c.pillarDistance = std::min(c.pillarDistance, std::sqrt(du * du + dv * dv));
    }
    c.daisDistance = std::sqrt((c.u - 46.0f) * (c.u - 46.0f) + c.v * c.v);
    c.windowPhase = Fraction((c.theta - kPi) / kTwoPi);
    c.platform = std::fabs(c.u) < 9.0f && std::fabs(c.v) < 9.0f;
    c.beam = std::fabs(c.u) < 1.6f || std::fabs(c.v) < 1.6f;
    if (c.approach)
        MeasureApproach(P, c);
    return c;
}

// The king's shaft down the mountain's axis: its wall, lit bands, chains, top platform and beams.
BlockId ShaftBlock(const ColossalTheme& t, const RailColumn& c, std::int32_t h, float cc, bool inside, BlockId b)
{
    if (c.rho < 34.0f)
        b = blocks::kAir;
    else if (!inside)
        b = t.brick;
    if (c.rho >= 34.0f && c.rho < 36.0f && FloorMod(h - 56, 40) < 3 && h < 56 && !inside)
        b = ColossalNoise3D(c.u, cc, c.v, 3.0f, 5) > 0.45f ? t.ember : t.iron;
    if (c.rho >= 34.0f)
        return b;
    if (c.chainBottom < h && h <= 84)
        b = t.chain;
    if (c.platform && h >= 81 && h <= 84)
        b = t.iron;
    if (c.beam)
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
    if (std::fabs(c.u - 70.0f) < 11.0f && std::fabs(c.v) < 13.0f && h >= -270 && h <= -267 && FloorMod(c.iv, 3) != 0)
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
        if (du < 6.5f && dv < 6.5f && h >= 96 && h <= 99 && FloorMod(c.iu + c.iv, 3) != 0)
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
        else if (h == 68 && aiv == 25 && FloorMod(iu, 8) == 0)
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
    if (h < H - 6 || h > H + 21)  // every part of a station lies within these heights
        return b;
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

// What the line does at one height of a block column, painted from the column's points.
struct TrackCell {
    std::uint8_t clearance = 0;
    std::uint8_t lining = 0;
    std::uint8_t bed = 0;
    std::uint8_t underRail = 0;
    std::int32_t exact = -1;  // the kind of the point standing exactly here; the last one wins
};

// The column's points painted over world heights `base` upwards: the clearance (square
// distance 3, the rail's height to 7 above), the lining (distance 4, 2 below to 8 above) and
// the bed (distance 3, just below; under the rail at distance 1) of rails, switches and
// sidings, and every kind's exact block.
void PaintTrack(const RailColumn& c, std::vector<TrackCell>& cells, std::int32_t& base)
{
    cells.clear();
    const std::span<const TrackPoint> points = c.points;
    if (points.empty())
        return;
    // Sorted by height: the lowest point sets the base, the highest the top.
    base = points.front().y - 2;
    cells.resize(static_cast<std::size_t>(points.back().y + 8 - base + 1));
    const auto at = [&cells, base](std::int32_t y) -> TrackCell& { return cells[static_cast<std::size_t>(y - base)]; };
    for (const TrackPoint& p : points) {
        const std::int32_t a = std::max(std::abs(c.worldX - p.x), std::abs(c.worldZ - p.z));
        if (p.kind <= kTrackSiding) {
            if (a <= 3)
                for (std::int32_t y = p.y; y <= p.y + 7; ++y)
                    at(y).clearance = 1;
            if (a <= 4)
                for (std::int32_t y = p.y - 2; y <= p.y + 8; ++y)
                    at(y).lining = 1;
            if (a <= 3) {
                at(p.y - 1).bed = 1;
                if (a <= 1)
                    at(p.y - 1).underRail = 1;
            }
        }
        if (a == 0)
            at(p.y).exact = p.kind;
    }
}

// The line itself: the exact point gives the rail, switch, buffer stop or lamp; round the
// rails a clearance, a bed and a lining.
BlockId TrackBlock(const ColossalTheme& t, const TrackCell& cell, BlockId b)
{
    switch (cell.exact) {
    case kTrackRail:
    case kTrackSiding: return blocks::kRail;
    case kTrackStation: return blocks::kRailSwitch;
    case kTrackBufferStop: return t.trim;
    case kTrackLamp: return t.glyph;
    default: break;
    }
    if (cell.clearance != 0)
        return blocks::kAir;
    if (cell.bed != 0)
        return cell.underRail != 0 ? t.wood : t.path;
    if (cell.lining != 0 && !IsReplaceableForCarving(b))
        return t.brick;
    return b;
}

BlockId RailBlock(const RailCarve& k, const RailColumn& c, std::int32_t Y, const TrackCell* track, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    const std::int32_t h = Y - 64;
    const float cc = static_cast<float>(h) + 0.5f;
    // Above -234 the cavern value is over 1.08 whatever the column: no rule reads it there.
    float A = 2.0f;
    bool inside = false;
    if (h <= -233) {
        const float depth = (cc + 300.0f) / 62.0f;
        A = std::sqrt(depth * depth + c.cavernRadial);
        inside = A < 1.0f && cc > -300.0f;
    }
    if (c.rho < 37.0f && h >= -259 && h <= 86)
        b = ShaftBlock(t, c, h, cc, inside, b);
    if (A < 1.08f && cc > -306.0f)
        b = CavernBlock(t, c, h, A, inside, b);
    if (c.chamber && h >= -302 && h <= -285)
        b = ChamberBlock(k, c, h, b);
    if (c.approach && h >= c.approachLow && h <= c.approachHigh)
        b = ApproachBlock(k, c, h, b);
    if (c.rib)
        for (std::int32_t n = 0; n < 6; ++n) {
            const float H = 56.0f - 50.0f * (c.windowPhase + static_cast<float>(n));
            if (cc > H - 2.0f && cc < H + 7.0f)
                b = blocks::kAir;
        }
    for (std::int32_t j = 0; j < c.stationCount; ++j)
        b = StationBlock(k, c.stations[static_cast<std::size_t>(j)], h, b);
    if (track != nullptr)
        b = TrackBlock(t, *track, b);
    return b;
}

// Adds [low, high] (world heights) when it is not empty, joining the list first when it is
// nearly full, so no span is ever dropped.
void AddJoinedSpan(SpanList& spans, std::int32_t low, std::int32_t high)
{
    if (spans.count >= 20)
        MergeSpans(spans);
    AddSpan(spans, low, high);
}

// [low, high] within the rule's own span [specLow, specHigh]: a rule is only ever visited
// where its full span would visit it.
void AddClippedSpan(SpanList& spans, std::int32_t low, std::int32_t high, std::int32_t specLow, std::int32_t specHigh)
{
    AddJoinedSpan(spans, std::max(low, specLow), std::min(high, specHigh));
}

// The world heights to visit but the track points'. Each rule's span is cut down to the heights
// where that rule can act (the rib's to its six windows, the approach's to its parts over the
// column), so the blocks written are those of the full spans.
void AddColumnSpans(const RailCarve& k, const RailColumn& c, SpanList& spans)
{
    if (c.rho < 38.0f)
        AddJoinedSpan(spans, -199, 155);
    if (c.rib)
        for (std::int32_t n = 0; n < 6; ++n) {
            const float H = 56.0f - 50.0f * (c.windowPhase + static_cast<float>(n));
            AddClippedSpan(spans, static_cast<std::int32_t>(std::floor(H)) + 61, static_cast<std::int32_t>(std::ceil(H)) + 71,
                           -189, 131);
        }
    for (std::int32_t j = 0; j < c.stationCount; ++j) {
        const std::int32_t H = k.stations[static_cast<std::size_t>(c.stations[static_cast<std::size_t>(j)].index)].height;
        AddJoinedSpan(spans, H + 56, H + 87);
    }
    if (c.approach && c.approachLow <= c.approachHigh)
        AddClippedSpan(spans, c.approachLow + 64, c.approachHigh + 64, -1, 169);
    if (c.rho / 90.0f < 1.08f)
        AddJoinedSpan(spans, -243, -169);
    if (c.chamber)
        AddJoinedSpan(spans, -240, -218);
    MergeSpans(spans);
}

bool IsBeamHeight(std::int32_t h)
{
    return std::any_of(kBeamFloors.begin(), kBeamFloors.end(), [h](std::int32_t o) { return h > o && h <= o + 2; });
}

// Structure heights that come out as air whatever the block was: the shaft's core above the
// cavern, and the cavern's inside where no pillar, dais, forge, chamber or window is (nor a
// track point: the caller drops a cavern run where one reaches the column).
void MeasureAirRun(RailColumn& c)
{
    if (c.rho < 33.0f && c.chainBottom == kNoChain) {
        c.airFrom = -300;
        c.airTo = 86;
        return;
    }
    const bool plainCavern = c.rho >= 37.0f && !c.rib && c.stationCount == 0 && !c.chamber && c.pillarDistance >= 6.0f &&
                             c.daisDistance >= 12.0f && !(std::fabs(c.u - 70.0f) < 11.0f && std::fabs(c.v) < 13.0f);
    if (!plainCavern)
        return;
    std::int32_t top = -301;
    for (std::int32_t h = -300; h <= -233; ++h) {
        const float depth = (static_cast<float>(h) + 0.5f + 300.0f) / 62.0f;
        if (!(std::sqrt(depth * depth + c.cavernRadial) < 1.0f))
            break;
        top = h;
    }
    c.airFrom = -300;
    c.airTo = top;
    c.cavernRun = true;
}

bool InAirRun(const RailColumn& c, std::int32_t h)
{
    return h >= c.airFrom && h <= c.airTo && !(c.platform && h >= 81 && h <= 84) && !(c.beam && IsBeamHeight(h));
}

// A block column measured once for every call of the below-zero pass: outside the footprint,
// or what it knows before its track points are added.
struct MeasuredRailColumn {
    bool inside = false;
    RailColumn column;
    SpanList spans;  // merged, all but the track points' heights
};

// Every height of the merged spans within yMin..yMax - 1, bottom up: air runs at once, the
// rest block by block through the rules.
void CarveColumn(const RailCarve& k, const RailColumn& c, const ColumnSectionPointers& sections, std::int32_t x,
                 std::int32_t z, const SpanList& spans, std::int32_t yMin, std::int32_t yMax)
{
    thread_local std::vector<TrackCell> track;
    std::int32_t trackBase = 0;
    PaintTrack(c, track, trackBase);
    const auto trackAt = [&](std::int32_t y) -> const TrackCell* {
        const std::int32_t i = y - trackBase;
        return i >= 0 && i < static_cast<std::int32_t>(track.size()) ? &track[static_cast<std::size_t>(i)] : nullptr;
    };
    for (std::int32_t n = 0; n < spans.count; ++n) {
        const Span span = spans.spans[static_cast<std::size_t>(n)];
        const std::int32_t top = std::min(span.end, yMax - 1);
        for (std::int32_t y = std::max(span.start, yMin); y <= top;) {
            if (InAirRun(c, y - 64)) {
                std::int32_t end = y;
                while (end < top && InAirRun(c, end + 1 - 64))
                    ++end;
                ClearColumnRun(sections, x, z, y, end);
                y = end + 1;
                continue;
            }
            const BlockId was = CarvedBlockAt(sections, x, y, z);
            const BlockId now = RailBlock(k, c, y, trackAt(y), was);
            if (now != was)
                SetCarvedBlock(sections, x, y, z, now);
            ++y;
        }
    }
}

}  // namespace

void CarveFerrocarril(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                      const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax,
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
    for (std::size_t n = 0; n < k.cavernPillars.size(); ++n) {
        const float a = kTwoPi * static_cast<float>(n) / 10.0f;
        k.cavernPillars[n] = {82.0f * std::cos(a), 82.0f * std::sin(a)};
    }
    for (std::int32_t j = 0; j < k.stationCount; ++j)
        for (std::int32_t n = 0; n < 5; ++n) {
            const float a = k.stations[static_cast<std::size_t>(j)].angle - 0.45f + 0.225f * static_cast<float>(n);
            for (std::size_t i = 0; i < 2; ++i) {
                const float R = i == 0 ? 45.0f : 75.0f;
                k.stationPillars[static_cast<std::size_t>(j)][static_cast<std::size_t>(2 * n) + i] = {R * std::cos(a),
                                                                                                     R * std::sin(a)};
            }
        }

    const std::int32_t x0 = kColumnEdge * cx;
    const std::int32_t z0 = kColumnEdge * cz;
    // Per-thread scratch: the points near this chunk, then, in one flat list, those near each
    // block column (column i's from start[i] to start[i + 1]).
    thread_local std::vector<TrackPoint> nearChunk;
    thread_local std::vector<TrackPoint> nearColumns;
    thread_local std::vector<std::int32_t> start;
    nearChunk.clear();
    for (const TrackPoint& p : fields->track)
        if (p.x >= x0 - kTrackReach && p.x < x0 + kColumnEdge + kTrackReach && p.z >= z0 - kTrackReach &&
            p.z < z0 + kColumnEdge + kTrackReach && p.y + 10 >= yMin && p.y - 3 < yMax)
            nearChunk.push_back(p);
    // By height, track order kept among equal heights (the last exact point wins): each column's
    // list comes out sorted too.
    std::stable_sort(nearChunk.begin(), nearChunk.end(),
                     [](const TrackPoint& a, const TrackPoint& b) { return a.y < b.y; });
    const auto forColumnsOf = [&](const TrackPoint& p, auto&& visit) {
        const std::int32_t xFrom = std::max(p.x - kTrackReach - x0, 0);
        const std::int32_t xTo = std::min(p.x + kTrackReach - x0, kColumnEdge - 1);
        const std::int32_t zFrom = std::max(p.z - kTrackReach - z0, 0);
        const std::int32_t zTo = std::min(p.z + kTrackReach - z0, kColumnEdge - 1);
        for (std::int32_t z = zFrom; z <= zTo; ++z)
            for (std::int32_t x = xFrom; x <= xTo; ++x)
                visit(static_cast<std::size_t>(z * kColumnEdge + x));
    };
    start.assign(kColumnEdge * kColumnEdge + 1, 0);
    for (const TrackPoint& p : nearChunk)
        forColumnsOf(p, [&](std::size_t i) { ++start[i + 1]; });
    for (std::size_t i = 1; i < start.size(); ++i)
        start[i] += start[i - 1];
    nearColumns.resize(static_cast<std::size_t>(start.back()));
    {
        thread_local std::vector<std::int32_t> fill;
        fill.assign(start.begin(), start.end() - 1);
        for (const TrackPoint& p : nearChunk)
            forColumnsOf(p, [&](std::size_t i) { nearColumns[static_cast<std::size_t>(fill[i]++)] = p; });
    }

    const float limit = static_cast<float>(kFerrocarrilFootprint - 2);
    // The block columns are measured on the first of the below-zero pass's calls (one per
    // section) and read by the others; only the track points near them change with the section.
    bool fresh = false;
    ColumnRecords<MeasuredRailColumn>& measured =
        ThreadColumnRecords<MeasuredRailColumn>(generator, plan, cx, cz, columnHeights != nullptr, fresh);
    for (std::int32_t z = 0; z < kColumnEdge; ++z) {
        for (std::int32_t x = 0; x < kColumnEdge; ++x) {
            const std::size_t column = static_cast<std::size_t>(z * kColumnEdge + x);
            MeasuredRailColumn& record = measured.records[column];
            if (fresh) {
                const std::int32_t worldX = x0 + x;
                const std::int32_t worldZ = z0 + z;
                const LocalPoint local =
                    frame.WorldToLocal(static_cast<float>(worldX) + 0.5f, static_cast<float>(worldZ) + 0.5f);
                record.inside = std::sqrt(local.u * local.u + local.v * local.v) <= limit;
                if (record.inside) {
                    record.column = MeasureColumn(k, frame, worldX, worldZ,
                                                  columnHeights != nullptr ? columnHeights + column : nullptr);
                    MeasureAirRun(record.column);
                    record.spans = {};
                    AddColumnSpans(k, record.column, record.spans);
                }
            }
            if (!record.inside)
                continue;
            const std::span<const TrackPoint> points(nearColumns.data() + start[column],
                                                     static_cast<std::size_t>(start[column + 1] - start[column]));
            if (points.empty()) {
                if (SpansReach(record.spans, yMin, yMax))
                    CarveColumn(k, record.column, sections, x, z, record.spans, yMin, yMax);
                continue;
            }
            RailColumn c = record.column;
            c.points = points;
            if (c.cavernRun) {
                c.airFrom = 1;
                c.airTo = 0;
            }
            SpanList spans = record.spans;
            for (const TrackPoint& p : points)
                AddJoinedSpan(spans, p.y - 3, p.y + 10);
            MergeSpans(spans);
            CarveColumn(k, c, sections, x, z, spans, yMin, yMax);
        }
    }
    StampPlanProps(generator, plan, cx, cz, sections, yMin, yMax);
}
