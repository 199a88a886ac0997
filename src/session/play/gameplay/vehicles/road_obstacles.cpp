/*
 * Keeps a table with one entry per metre of the carriage's road and uses it to turn the scheduled
 * point into the one where the carriage really stands. A scan fills in the ground levels first and
 * then the lanes measured against them. From the lanes come a smooth sideways offset round
 * obstacles and, where the road is closed, a limit on the distance along it. FollowRoad scans,
 * limits the distance, finds the offset and smooths the pose, in that order. The table, last
 * distance and pose stay in CarriageState between calls, and state.road must be set.
 */
#include "session/play/gameplay/vehicles/road_obstacles.h"

#include <algorithm>
#include <cmath>

#include "core/log.h"
#include "models/pose/motion_math.h"
#include "session/play/gameplay/vehicles/carriage_timetable.h"
#include "world/physics_probe.h"
#include "world/world.h"

namespace {

constexpr int kRoadLevelAbove = 20;  // the road level is searched from here above the terrain surface
constexpr int kRoadLevelBelow = 12;
constexpr int kNeighbourMetres = 4;  // the reference level looks this far along the road
constexpr float kReferenceRise = 0.75f;
constexpr int kSamplesAcross = 5;
constexpr float kCentreLaneWidth = 0.75f;
constexpr float kSideLaneWidth = 1.2f;
constexpr int kScanAbove = 2;
constexpr int kScanBelow = 3;
constexpr float kScanSeconds = 0.25f;
// An offset at metre a depends on lanes from about a-24 to a+25, since wanted lanes themselves
// look 10 m around. This reach keeps them all fresh.
constexpr int kScanAround = 26;
constexpr std::size_t kCursorMetres = 4;
constexpr std::size_t kFirstStopMetre = 14;
constexpr float kStopBefore = 7.0f;
constexpr float kEaseMetres = 3.0f;
constexpr int kWantedBefore = 14;  // wanted offsets are worked out for a-14 .. a+15
constexpr int kWantedCount = 30;
constexpr int kLaneLookAround = 10;
constexpr int kEnvelopeBefore = 5;  // the envelope covers a-5 .. a+6
constexpr int kEnvelopeCount = 12;
constexpr int kEnvelopeReach = 8;
constexpr float kEnvelopeFade = 0.5f;
constexpr int kAverageWidth = 5;
constexpr int kBlockedCost = 300;
constexpr float kSideChord = 3.0f;
constexpr float kJumpDistance = 40.0f;
constexpr float kSmoothSpeed = 14.0f;
constexpr float kTurnSpeed = 3.0f;
constexpr float kSwerveReport = 0.5f;
constexpr int kProbeReach = 16;
constexpr float kProbeAhead = 8.0f;

bool IsWaterLike(BlockId id) { return id == blocks::kWater || id == blocks::kKelp || id == blocks::kSeaGrass; }

int Floor(float v) { return static_cast<int>(std::floor(v)); }

std::size_t LastMetre(const CarriageState& state) { return state.obstacles.metres.size() - 1; }

// A length of 250.6 gives 251 entries, metres 0 to 250, and a zero length still gives one, so
// LastMetre does not underflow. Clearing smoothSet makes the next pose land on its target at once
// instead of gliding over from the old road.
void RebuildTable(CarriageState& state, float distance)
{
    RoadObstacles& table = state.obstacles;
    const float length = std::max(state.road->length, 0.0f);
    table.roadKey = state.road->key;
    table.metres.assign(static_cast<std::size_t>(std::floor(length)) + 1, RoadMetre{});
    table.cursor = 0;
    table.swerveReported = false;
    table.stopReported = false;
    table.stopped = false;
    table.smoothSet = false;
    table.lastDistance = distance;
}

// The level lies on top of the first block from above that is not ground-transparent, so a block
// at y = 66 gives 67. With no column, or nothing solid in the range, the terrain surface stands.
void MeasureRoadLevel(RoadMetre& metre, const World& world, const RoadPoint& at)
{
    const int x = Floor(at.x);
    const int z = Floor(at.z);
    if (!metre.surfaceCached) {
        TerrainSample sample;
        metre.terrainSurface = world.SampleColumn(x, z, sample).surfaceHeight;
        metre.surfaceCached = true;
    }
    metre.roadLevel = metre.terrainSurface;
    const auto found = world.blocks.columns.find(ColumnKey(ColumnOf(x), ColumnOf(z)));
    if (found == world.blocks.columns.end()) return;
    for (int y = metre.terrainSurface + kRoadLevelAbove; y >= metre.terrainSurface - kRoadLevelBelow; --y) {
        if (!IsGroundTransparent(BlockInColumn(found->second, x, y, z))) {
            metre.roadLevel = y + 1;
            return;
        }
    }
}

struct PointLevel {
    std::uint8_t level = 0;
    bool playerBlock = false;
};

// How blocked one column is against the reference level: water over the ground, a hole,
// a player's block of any height, or a natural rise of two blocks and more.
PointLevel LevelOfColumn(const World& world, int x, int z, int reference)
{
    // One column lookup for the whole short scan.
    const auto found = world.blocks.columns.find(ColumnKey(ColumnOf(x), ColumnOf(z)));
    if (found == world.blocks.columns.end()) return {0, false};
    const ChunkColumn& column = found->second;
    bool wet = false;
    for (int y = reference + kScanAbove; y >= reference - kScanBelow; --y) {
        const BlockId id = BlockInColumn(column, x, y, z);
        // Water is noted before the transparency test, because a block that passes that test is
        // skipped without a trace and the ground below would count as dry.
        if (IsWaterLike(id)) {
            wet = true;
            continue;
        }
        if (IsGroundTransparent(id)) continue;
        if (wet) return {kLaneBlocked, false};
        // With reference 67, a top block at 66 is level road and one at 64 a dip of two; both are
        // free.
        if (y < reference) return {0, false};
        BlockId edited = 0;
        // A player's block counts by its height: with reference 67, a top block at 67 gives level
        // 1 and one at 68 level 2, capped at kLaneBlocked. A natural one counts only from 69, the
        // top of the scan, and then blocks fully.
        if (world.FindEditedBlock(x, y, z, edited))
            return {static_cast<std::uint8_t>(std::min(y - reference + 1, static_cast<int>(kLaneBlocked))), true};
        return {static_cast<std::uint8_t>(y >= reference + kScanAbove ? kLaneBlocked : 0), false};
    }
    return {kLaneBlocked, false};  // a hole in a loaded column
}

// Takes the lowest road level within 4 m, each raised by 0.75 per metre of gap, so a bump is
// measured against the road around it and not against itself. A wall three high on a road at 67
// has level 70, but the metre beside it gives 67.75 and the reference is 67. Metre i has to be
// loaded, so that there is at least one level to round.
int ReferenceLevel(const std::vector<RoadMetre>& metres, std::size_t i)
{
    float lowest = 1e30f;
    const std::size_t from = i >= kNeighbourMetres ? i - kNeighbourMetres : 0;
    const std::size_t to = std::min(i + kNeighbourMetres, metres.size() - 1);
    for (std::size_t n = from; n <= to; ++n) {
        if (!metres[n].loaded) continue;
        const float gap = static_cast<float>(n > i ? n - i : i - n);
        lowest = std::min(lowest, static_cast<float>(metres[n].roadLevel) + kReferenceRise * gap);
    }
    return Floor(lowest + 0.01f);
}

// Samples five points across each lane and keeps the highest level. They run from -width to +width
// about the lane's axis, so the centre lane reaches 0.75 to each side and a side lane 1.2. The
// road levels around i must already be measured.
void MeasureLanes(RoadMetre& metre, const std::vector<RoadMetre>& metres, std::size_t i, const World& world,
                  const RoadPath& road)
{
    const int reference = ReferenceLevel(metres, i);
    const RoadPoint at = road.PointAt(static_cast<float>(i));
    const RoadPoint side = RoadSideDirection(road, static_cast<float>(i));
    std::uint8_t worst = 0;
    for (int k = 0; k < kRoadLanes; ++k) {
        const bool centre = k == kCentreLane;
        const float width = centre ? kCentreLaneWidth : kSideLaneWidth;
        std::uint8_t level = 0;
        for (int j = -(kSamplesAcross / 2); j <= kSamplesAcross / 2; ++j) {
            const float across = static_cast<float>(k - kCentreLane) + width * 0.5f * static_cast<float>(j);
            const int x = Floor(at.x + side.x * across);
            const int z = Floor(at.z + side.z * across);
            const PointLevel point = LevelOfColumn(world, x, z, reference);
            level = std::max(level, point.level);
            // The centre lane is sampled to its end even when blocked, since the log names its
            // worst cell and a player's block in it decides whether the road can close. A side
            // lane may stop at its first blocked point.
            if (centre) {
                if (point.level > 0 && point.playerBlock) metre.playerBlock = true;
                if (point.level > worst) {
                    worst = point.level;
                    metre.worstX = x;
                    metre.worstZ = z;
                }
            } else if (level >= kLaneBlocked) {
                break;
            }
        }
        metre.lanes[k] = level;
    }
    // Natural obstacles alone never close the road, even across its whole width; a player's block
    // must stand in the centre lane too. Without one the carriage goes on, along the axis if no
    // lane is passable.
    metre.closed = metre.playerBlock &&
                   std::all_of(metre.lanes.begin(), metre.lanes.end(), [](std::uint8_t l) { return l >= kLaneBlocked; });
}

// The lane a metre's neighbourhood wants: the freest, nearest the axis, the positive side first.
int WantedOffset(const std::vector<RoadMetre>& metres, int m)
{
    int bestCost = kBlockedCost;
    int bestLane = kCentreLane;
    for (int k = 0; k < kRoadLanes; ++k) {
        int level = 0;
        for (int n = m - kLaneLookAround; n <= m + kLaneLookAround && level < kLaneBlocked; ++n) {
            if (n < 0 || n >= static_cast<int>(metres.size()) || !metres[n].loaded) continue;
            level = std::max(level, static_cast<int>(metres[n].lanes[k]));
        }
        // The level outweighs the distance from the axis. With the centre at level 1 (cost 100)
        // and the lanes two out on both sides free, the positive one costs 4 and the negative one
        // 5, so +2 wins. At level 3 the cost reaches 300 and the lane is never chosen.
        const int cost = 2 * (std::abs(k - kCentreLane) + 50 * level) + (k < kCentreLane ? 1 : 0);
        if (cost < bestCost) {
            bestCost = cost;
            bestLane = k;
        }
    }
    return bestCost >= kBlockedCost ? 0 : bestLane - kCentreLane;
}

// Five-metre moving average: out[j] is the mean of in[j .. j+4].
template <std::size_t N, std::size_t M>
void Average(const std::array<float, N>& in, std::array<float, M>& out)
{
    static_assert(N == M + kAverageWidth - 1);
    for (std::size_t j = 0; j < M; ++j) {
        float sum = 0.0f;
        for (int w = 0; w < kAverageWidth; ++w) sum += in[j + w];
        out[j] = sum / kAverageWidth;
    }
}

// Gaps up to 0.6 m, or 10 * dt if that is larger, are taken whole; wider ones close at 14 m/s, and
// beyond 40 m the pose jumps. With dt = 0.05 a gap of 2 m shrinks by 0.7 m. The heading follows
// the same pattern at 3 radians per second.
void Smooth(RoadObstacles& table, float dt, float targetX, float targetZ, float targetHeading)
{
    if (!table.smoothSet) {
        table.smoothX = targetX;
        table.smoothZ = targetZ;
        table.smoothHeading = targetHeading;
        table.smoothSet = true;
        table.speed = 0.0f;
        return;
    }
    const float oldX = table.smoothX;
    const float oldZ = table.smoothZ;
    const float gap = std::hypot(targetX - oldX, targetZ - oldZ);
    if (gap <= std::max(10.0f * dt, 0.6f) || gap > kJumpDistance) {
        table.smoothX = targetX;
        table.smoothZ = targetZ;
    } else {
        const float k = std::min(kSmoothSpeed * dt / gap, 1.0f);
        table.smoothX += (targetX - oldX) * k;
        table.smoothZ += (targetZ - oldZ) * k;
    }
    const float turn = WrapAngle(targetHeading - table.smoothHeading);
    if (std::fabs(turn) <= std::max(kTurnSpeed * dt, 0.35f) || gap > kJumpDistance)
        table.smoothHeading = targetHeading;
    else
        table.smoothHeading = WrapAngle(table.smoothHeading + std::copysign(kTurnSpeed * dt, turn));
    // The speed comes from what the smoothed pose really covered, not from the timetable, so a
    // carriage held at a wall comes to read as standing.
    table.speed = dt > 0.0f ? std::hypot(table.smoothX - oldX, table.smoothZ - oldZ) / dt : 0.0f;
}

// The most blocked centre lane among the loaded metres near a distance.
const RoadMetre* WorstMetreNear(const RoadObstacles& table, float distance)
{
    const RoadMetre* worst = nullptr;
    const int a = Floor(distance);
    for (int n = std::max(a - kProbeReach, 0); n <= a + kProbeReach && n < static_cast<int>(table.metres.size()); ++n) {
        const RoadMetre& metre = table.metres[n];
        if (metre.loaded && (worst == nullptr || metre.lanes[kCentreLane] > worst->lanes[kCentreLane])) worst = &metre;
    }
    return worst;
}

// Logs each swerve and each stop once: a flag latches when its message goes out and is released
// when the offset is back within 0.5 or the carriage is no longer held.
void ReportProbe(CarriageState& state, const CarriagePoint& actual, const RoadMetre* closedMetre)
{
    if (!IsPhysicsProbeOn()) return;
    RoadObstacles& table = state.obstacles;
    const RoadPath& road = *state.road;
    if (std::fabs(table.offset) > kSwerveReport && !table.swerveReported) {
        table.swerveReported = true;
        const RoadMetre* worst = WorstMetreNear(table, actual.distance);
        LogPrintf("SONDA física: la diligencia se desvía %.1f bloques (hasta %.0f) por bloques en (%d, %d); camino "
                  "%llx, a %.0f de %.0f m",
                  table.offset, LateralOffsetAt(state, actual.distance + kProbeAhead).offset,
                  worst != nullptr ? worst->worstX : 0, worst != nullptr ? worst->worstZ : 0,
                  static_cast<unsigned long long>(road.key), actual.distance, road.length);
    } else if (std::fabs(table.offset) <= kSwerveReport) {
        table.swerveReported = false;
    }
    if (table.stopped && !table.stopReported && closedMetre != nullptr) {
        table.stopReported = true;
        LogPrintf("SONDA física: la diligencia se detiene en (%.0f, %.0f), a %.0f m de la posta a: camino cerrado de "
                  "lado a lado por bloques en (%d, %d)",
                  actual.x, actual.z, actual.distance, closedMetre->worstX, closedMetre->worstZ);
    } else if (!table.stopped && table.stopReported) {
        table.stopReported = false;
        LogPrintf("SONDA física: la diligencia sigue (ya no está cerrado, o el horario la trae de vuelta)");
    }
}

// The open stretch of road the carriage is on: a wall closed ahead of it stops it 7 m short,
// and one closed behind it (raised after it went by) holds it 7 m beyond, so it never jumps
// back through a wall to the near side.
struct RoadStretch {
    float from = -kFarAway;
    float to = kFarAway;
    const RoadMetre* behindWall = nullptr;
    const RoadMetre* aheadWall = nullptr;
};

// Splits the road at `here`, where the carriage last was, because the scheduled distance may
// already lie beyond a wall. With here = 50 and walls at 30 and 80 the stretch runs from 37 to 73.
// The wall behind is overwritten until the first one ahead ends the loop, so the nearest on each
// side counts.
RoadStretch StretchAround(const RoadObstacles& table, const RoadPath& road, float here)
{
    RoadStretch stretch;
    for (std::size_t i = kFirstStopMetre; i < table.metres.size() && static_cast<float>(i) <= road.length - kStopBefore;
         ++i) {
        if (!table.metres[i].closed) continue;
        const float wall = static_cast<float>(i);
        if (wall > here) {
            stretch.to = std::max(wall - kStopBefore, kPostFromEnd);
            stretch.aheadWall = &table.metres[i];
            break;
        }
        stretch.from = std::min(wall + kStopBefore, road.length - kPostFromEnd);
        stretch.behindWall = &table.metres[i];
    }
    // Close walls can cross the limits: walls at 30 and 40 with the carriage at 35 give from = 37
    // and to = 33. Both then become 33, as std::clamp needs from to be no greater than to.
    stretch.from = std::min(stretch.from, stretch.to);
    return stretch;
}

// The scheduled distance kept within the stretch, easing into either end over its last 3 m.
float KeepToStretch(const RoadStretch& stretch, const RoadPath& road, float e)
{
    // The curve meets e at to - 3 and nears the limit without passing it. With to = 73 and a full
    // ease of 3 m, e = 70 gives 70, e = 73 about 71.9 and e = 100 practically 73.
    const float easeAhead = std::min(stretch.to - kPostFromEnd, kEaseMetres);
    if (easeAhead > 0.01f && e > stretch.to - easeAhead)
        return stretch.to - std::exp(-(e - (stretch.to - easeAhead)) / easeAhead) * easeAhead;
    const float easeBehind = std::min(road.length - kPostFromEnd - stretch.from, kEaseMetres);
    if (easeBehind > 0.01f && e < stretch.from + easeBehind)
        return stretch.from + std::exp(-((stretch.from + easeBehind) - e) / easeBehind) * easeBehind;
    return std::clamp(e, stretch.from, stretch.to);
}

}  // namespace

bool IsGroundTransparent(BlockId id)
{
    return IsPassableBlock(id) || IsLeavesBlock(id) || id == blocks::kFlowerBlue || id == blocks::kFlowerWhite ||
           id == blocks::kFlowerPink || id == blocks::kGiantFern;
}

// A chord from 3 m before to 3 m after the point lets the side turn gradually in bends. Positive
// offsets lie along the result: a road heading toward +z has its side at +x.
RoadPoint RoadSideDirection(const RoadPath& road, float distance)
{
    const RoadPoint before = road.PointAt(distance - kSideChord);
    const RoadPoint after = road.PointAt(distance + kSideChord);
    float dx = after.x - before.x;
    float dz = after.z - before.z;
    float chord = std::hypot(dx, dz);
    if (chord < 0.001f) {
        float heading = 0.0f;
        road.PointAt(distance, &heading);
        dx = std::sin(heading);
        dz = std::cos(heading);
        chord = 1.0f;
    }
    return {dz / chord, -dx / chord};
}

// Needs two passes, because measuring a lane reads road levels up to 4 m away; the first pass
// therefore runs 4 m beyond both ends of [a, b].
void ScanRoadMetres(CarriageState& state, const World& world, int a, int b)
{
    std::vector<RoadMetre>& metres = state.obstacles.metres;
    if (state.road == nullptr || metres.empty()) return;
    const RoadPath& road = *state.road;
    const int last = static_cast<int>(metres.size()) - 1;
    b = std::min(b, last);
    a = std::max(a, 0);
    if (b < a) return;
    for (int n = a < 5 ? 0 : a - kNeighbourMetres; n <= std::min(b + kNeighbourMetres, last); ++n) {
        const RoadPoint at = road.PointAt(static_cast<float>(n));
        RoadMetre& metre = metres[n];
        metre.loaded = world.HasColumn(Floor(at.x), Floor(at.z));
        if (metre.loaded) MeasureRoadLevel(metre, world, at);
    }
    for (int i = a; i <= b; ++i) {
        RoadMetre& metre = metres[i];
        // Old findings are cleared first, so a metre whose column is not loaded reads as free and
        // closes nothing. Metres too near either end to be measured stay free as well.
        metre.lanes.fill(0);
        metre.playerBlock = false;
        metre.closed = false;
        if (metre.loaded && i >= kNeighbourMetres && static_cast<float>(i) <= road.length - kNeighbourMetres)
            MeasureLanes(metre, metres, static_cast<std::size_t>(i), world, road);
    }
}

LateralOffset LateralOffsetAt(const CarriageState& state, float distance)
{
    const std::vector<RoadMetre>& metres = state.obstacles.metres;
    const int a = Floor(distance);
    std::array<int, kWantedCount> wanted{};
    bool any = false;
    for (int i = 0; i < kWantedCount; ++i) {
        wanted[i] = WantedOffset(metres, a - kWantedBefore + i);
        any = any || wanted[i] != 0;
    }
    if (!any) return {};

    std::array<float, kEnvelopeCount> envelope{};
    for (int e = 0; e < kEnvelopeCount; ++e) {
        const int metre = a - kEnvelopeBefore + e;
        float most = 0.0f;
        float least = 0.0f;
        for (int i = 0; i < kWantedCount; ++i) {
            const int gap = std::abs(a - kWantedBefore + i - metre);
            if (gap > kEnvelopeReach) continue;
            const float fade = kEnvelopeFade * static_cast<float>(gap);
            // A lane of +2 wanted at one metre still pulls by 1 two metres away and by nothing
            // from four metres on. The two sides are kept apart and then added, so opposite pulls
            // weaken each other.
            if (wanted[i] < 0) least = std::min(least, static_cast<float>(wanted[i]) + fade);
            if (wanted[i] > 0) most = std::max(most, static_cast<float>(wanted[i]) - fade);
        }
        envelope[e] = least + most;
    }
    std::array<float, kEnvelopeCount - kAverageWidth + 1> once{};   // a-3 .. a+4
    std::array<float, kEnvelopeCount - 2 * (kAverageWidth - 1)> v{};  // a-1 .. a+2
    Average(envelope, once);
    Average(once, v);
    // v[1] belongs to metre a and v[2] to a+1. Blending the central differences of both keeps the
    // slope from stepping at a metre's edge: v = 0, 1, 2, 2 with f = 0.5 gives offset 1.5 and
    // slope 0.75.
    const float f = distance - static_cast<float>(a);
    const float s0 = (v[2] - v[0]) / 2.0f;
    const float s1 = (v[3] - v[1]) / 2.0f;
    return {v[1] + (v[2] - v[1]) * f, s0 + (s1 - s0) * f};
}

CarriagePoint FollowRoad(CarriageState& state, float dt, const World& world, const CarriagePoint& scheduled)
{
    RoadObstacles& table = state.obstacles;
    const RoadPath& road = *state.road;
    if (table.roadKey != road.key || table.metres.empty()) RebuildTable(state, scheduled.distance);

    // The metres around the carriage are scanned every quarter second, and four more per call walk
    // the whole road in turn, since StretchAround reads the entire table. A 400 m road takes 101
    // calls.
    table.scanTimer -= dt;
    if (table.scanTimer <= 0.0f) {
        table.scanTimer = kScanSeconds;
        ScanRoadMetres(state, world, static_cast<int>(table.lastDistance - kScanAround),
                       static_cast<int>(table.lastDistance + kScanAround));
    }
    ScanRoadMetres(state, world, static_cast<int>(table.cursor), static_cast<int>(table.cursor + kCursorMetres - 1));
    table.cursor += kCursorMetres;
    if (table.cursor > LastMetre(state)) table.cursor = 0;

    // lastDistance still holds the previous call's value here. Replacing it with the scheduled
    // distance first would put the carriage on the far side of a wall it is waiting at.
    const RoadStretch stretch = StretchAround(table, road, table.lastDistance);
    const float e = scheduled.distance;
    const float distance = KeepToStretch(stretch, road, e);
    // This is set as soon as the carriage leaves the schedule, so also while it is still easing
    // toward the limit.
    table.stopped = std::fabs(distance - e) > 0.001f;
    const RoadMetre* closedMetre = distance < e ? stretch.aheadWall : stretch.behindWall;

    const LateralOffset lateral = LateralOffsetAt(state, distance);
    table.offset = lateral.offset;
    float roadHeading = 0.0f;
    float scheduledRoadHeading = 0.0f;
    const RoadPoint at = road.PointAt(distance, &roadHeading);
    road.PointAt(e, &scheduledRoadHeading);
    const RoadPoint side = RoadSideDirection(road, distance);
    // The schedule's turn against the road is carried over to the actual place, so a carriage
    // facing half a turn from the road's heading still does so when held at a wall. The slope adds
    // the swerve's own angle, about 0.46 radians at 0.5 m per metre.
    const float heading =
        WrapAngle(roadHeading + WrapAngle(scheduled.heading - scheduledRoadHeading) + std::atan(lateral.slope));
    Smooth(table, dt, at.x + side.x * lateral.offset, at.z + side.z * lateral.offset, heading);
    table.lastDistance = distance;

    CarriagePoint actual;
    actual.x = table.smoothX;
    actual.z = table.smoothZ;
    actual.heading = table.smoothHeading;
    actual.distance = distance;
    actual.atPost = scheduled.atPost && !table.stopped;
    actual.atPostB = scheduled.atPostB && actual.atPost;
    ReportProbe(state, actual, closedMetre);
    return actual;
}
