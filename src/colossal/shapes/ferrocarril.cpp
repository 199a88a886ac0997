/*
 * Lays out a railway as a list of track points and reads facts back out of that list. The planner
 * builds the line in local cells: a level lead-in, a helix of six turns and a straight descent to
 * the cavern floor. Heights and stations are settled before the cells are written as world points,
 * and rooms and a menhir are placed from the stations. The later queries depend on the order in
 * which LayTrack writes the points. Structure heights are world heights less 64.
 */
#include "colossal/shapes/ferrocarril.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/ferrocarril_geometry.h"
#include "colossal/shapes/shape_blocks.h"
#include "core/vector_math.h"

namespace {

constexpr std::int32_t kFootprint = kFerrocarrilFootprint;
constexpr std::int32_t kHallHeight = 56;       // structure height of the line in the great platform hall
constexpr std::int32_t kCavernFloor = -300;    // structure height the descent runs down to
constexpr std::int32_t kLeadInFirstU = -88;
// The lead-in's cells run from u = -88 to -61 at v = 0, and the helix carries on from the last of
// them.
constexpr std::int32_t kLeadInCount = 28;
constexpr float kHelixRadius = kFerrocarrilHelixRadius;
constexpr std::int32_t kHelixSteps = 18000;
constexpr float kHelixTurns = 6.0f;
constexpr float kFallPerTurn = 50.0f;
constexpr std::int32_t kMaxDescent = 72;
// The same fraction of a turn in each, so the stations stand above one another on the ring, two
// turns and about 100 blocks of fall apart.
constexpr std::array<float, 3> kStationTurns = {1.16f, 3.16f, 5.16f};
constexpr float kStationZone = 0.095f;  // half-width in turns of the level stretch round a station
constexpr std::int32_t kSidingLength = 9;
constexpr std::int32_t kLampEvery = 22;
constexpr std::int32_t kDoorWorldY = -236;
constexpr std::int32_t kEntranceWorldY = 119;

constexpr std::array<const char*, 3> kStationNames = {"Estación de los Talleres", "Estación de la Fundición",
                                                      "Estación del Arsenal"};

const FerrocarrilFields* FieldsOf(const DungeonPlan& plan) { return ShapeFieldsOf<FerrocarrilFields>(plan); }

// One cell of the line while it is laid out: local cell, turn of the helix and rail height.
struct LinePoint {
    std::int32_t u = 0;
    std::int32_t v = 0;
    float t = 0.0f;
    std::int32_t height = kHallHeight;  // structure height
};

// How far the cell's centre lies from the ring; the lower score wins the corner.
float RingScore(std::int32_t u, std::int32_t v)
{
    const float a = static_cast<float>(u) + 0.5f;
    const float b = static_cast<float>(v) + 0.5f;
    return std::fabs(std::sqrt(a * a + b * b) - kHelixRadius);
}

// The helix as an edge-connected path of cells: where a step changes both coordinates, the
// corner cell nearer the ring comes first.
void AddHelix(std::vector<LinePoint>& line)
{
    // 3000 steps a turn make a step much shorter than a block, so the path cannot jump over a
    // cell. Steps that stay in the same cell are dropped.
    for (std::int32_t k = 0; k <= kHelixSteps; ++k) {
        const float t = kHelixTurns * static_cast<float>(k) / static_cast<float>(kHelixSteps);
        const float a = kPi + kTwoPi * t;
        const std::int32_t u = static_cast<std::int32_t>(std::floor(kHelixRadius * std::cos(a)));
        const std::int32_t v = static_cast<std::int32_t>(std::floor(kHelixRadius * std::sin(a)));
        // Refers into the vector, which push_back may move, so it is not read again after the
        // first push.
        const LinePoint& previous = line.back();
        if (u == previous.u && v == previous.v)
            continue;
        if (u != previous.u && v != previous.v) {
            const std::int32_t pu = previous.u;
            const std::int32_t pv = previous.v;
            if (RingScore(pu, v) < RingScore(u, pv))
                line.push_back({pu, v, t});
            else
                line.push_back({u, pv, t});
        }
        // Follows the corner cell, if there was one, so neighbours in the list differ by one in a
        // single coordinate. The straight-piece test and the siding directions build on that.
        line.push_back({u, v, t});
    }
}

bool NearStationTurn(float t)
{
    return std::any_of(kStationTurns.begin(), kStationTurns.end(),
                       [t](float turn) { return std::fabs(t - turn) < kStationZone; });
}

// Point i continues the previous step unchanged (both neighbours exist).
bool OnStraightPiece(const std::vector<LinePoint>& line, std::size_t i)
{
    const LinePoint& a = line[i - 1];
    const LinePoint& b = line[i];
    const LinePoint& c = line[i + 1];
    return b.u - a.u == c.u - b.u && b.v - a.v == c.v - b.v;
}

// The helix falls one block at a time, only on straight pieces and never below its target, and
// stays level round the three stations.
void SetHelixHeights(std::vector<LinePoint>& line)
{
    std::int32_t running = kHallHeight;
    for (std::size_t i = kLeadInCount; i < line.size(); ++i) {
        // At t = 0.02 the target is 55 and the first fall becomes possible. A station's level
        // stretch of 0.19 turns leaves the line about 9.5 blocks behind, which it makes up by
        // falling at the straight points that follow.
        const float target = static_cast<float>(kHallHeight) - kFallPerTurn * line[i].t;
        // The bound on i + 1 has to come before OnStraightPiece, which reads both neighbours.
        // Asking for a full block of lead keeps the line from passing under its target.
        if (i >= kLeadInCount + 2 && i + 1 < line.size() && OnStraightPiece(line, i) && !NearStationTurn(line[i].t) &&
            static_cast<float>(running) - target >= 1.0f)
            --running;
        line[i].height = running;
    }
}

// The station of each target turn: the level straight point nearest to it, the first on a tie.
std::array<std::size_t, 3> ChooseStations(const std::vector<LinePoint>& line, std::size_t helixEnd)
{
    std::array<std::size_t, 3> chosen{};
    for (std::size_t j = 0; j < kStationTurns.size(); ++j) {
        float best = 1e9f;
        // helixEnd keeps the final descent out, whose cells are straight too but not level.
        for (std::size_t m = kLeadInCount + 2; m + 1 < helixEnd; ++m) {
            if (!OnStraightPiece(line, m) || !NearStationTurn(line[m].t))
                continue;
            const float distance = std::fabs(line[m].t - kStationTurns[j]);
            if (distance < best) {
                best = distance;
                chosen[j] = m;
            }
        }
    }
    return chosen;
}

struct PlanningFrame {
    const ColossalPlan& frame;
    FerrocarrilFields& fields;
};

void AddFerrocarrilTrackPoint(const PlanningFrame& p, std::int32_t u, std::int32_t v, std::int32_t height,
                              std::int32_t kind)
{
    // The one place where the line's local cells and structure heights become world coordinates.
    const ColumnCell cell = p.frame.LocalToWorld(u, v);
    p.fields.track.push_back({cell.x, height + 64, cell.z, kind});
}

// The siding leaves a station sideways, away from the axis on the helix.
std::array<std::int32_t, 2> SidingDirection(const LinePoint& previous, const LinePoint& station)
{
    // Relies on the helix's sense of travel: it leaves the -u side towards smaller v, then runs to
    // larger u, larger v and back to smaller u. A line heading for smaller v is thus on the -u
    // side, and outward is -u; the other cases follow round the ring.
    if (previous.v > station.v)
        return {-1, 0};
    if (previous.u > station.u)
        return {0, 1};
    if (previous.v < station.v)
        return {1, 0};
    return {0, -1};
}

// Four blocks towards the axis in the maximum norm.
std::int32_t LampInset(float scale, std::int32_t w)
{
    return static_cast<std::int32_t>(std::lround(scale * (static_cast<float>(w) + 0.5f)));
}

void AddLamp(const PlanningFrame& p, const LinePoint& point)
{
    const float a = std::fabs(static_cast<float>(point.u) + 0.5f);
    const float b = std::fabs(static_cast<float>(point.v) + 0.5f);
    const float reach = std::max(a, b);
    // Scaled so that the larger coordinate moves by 4. From cell (-60, 20) the centre is (-59.5,
    // 20.5), the scale 0.067 and the shifts -4 and 1, which puts the lamp at (-56, 19), five
    // blocks above the rail.
    const float scale = reach > 0.0f ? 4.0f / reach : 0.0f;
    AddFerrocarrilTrackPoint(p, point.u - LampInset(scale, point.u), point.v - LampInset(scale, point.v),
                             point.height + 5, kTrackLamp);
}

// Lays the whole line out and writes it into the track list; returns the three station points.
std::array<LinePoint, 3> LayTrack(const PlanningFrame& p)
{
    std::vector<LinePoint> line;
    line.reserve(3200);
    for (std::int32_t n = 0; n < kLeadInCount; ++n)
        line.push_back({kLeadInFirstU + n, 0, 0.0f});
    AddHelix(line);
    // Needs the finished helix, since a point's neighbours on both sides decide whether it may
    // fall. The descent is added later and brings its own heights.
    SetHelixHeights(line);
    const std::size_t helixEnd = line.size();
    // A copy, because the pushes below may move the vector's points.
    const LinePoint end = line.back();
    // One block down for each cell along -v. From a height of -244 it takes 56 cells to reach
    // -300; kMaxDescent bounds the run.
    for (std::int32_t n = 1; n <= kMaxDescent && end.height - n >= kCavernFloor; ++n)
        line.push_back({end.u, end.v - n, kHelixTurns, end.height - n});

    const std::array<std::size_t, 3> stations = ChooseStations(line, helixEnd);
    // Room beyond the line for 27 siding points, the lamps at one in 22 helix cells, and the two
    // end stops.
    p.fields.track.reserve(line.size() + 160);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const LinePoint& point = line[i];
        const bool station = std::find(stations.begin(), stations.end(), i) != stations.end();
        AddFerrocarrilTrackPoint(p, point.u, point.v, point.height, station ? kTrackStation : kTrackRail);
        // The siding goes into the list straight after its station: FerrocarrilStations looks for
        // it in the next entry and for its buffer stop in the ninth. Nothing, not even a lamp, may
        // be written in between.
        if (station) {
            const std::array<std::int32_t, 2> side = SidingDirection(line[i - 1], point);
            for (std::int32_t s = 1; s <= kSidingLength; ++s)
                AddFerrocarrilTrackPoint(p, point.u + s * side[0], point.v + s * side[1], point.height,
                                         s < kSidingLength ? kTrackSiding : kTrackBufferStop);
        }
        // Counted from the helix's start with half a spacing first: points 11, 33, 55 and so on.
        if (i >= kLeadInCount && i < helixEnd && (i - kLeadInCount) % kLampEvery == kLampEvery / 2)
            AddLamp(p, point);
    }
    AddFerrocarrilTrackPoint(p, kLeadInFirstU - 1, 0, kHallHeight, kTrackBufferStop);
    // One cell past the descent's last: from a height of -244 that cell lies 56 along -v and the
    // stop 57. This agrees with the loop above as long as the drop fits in kMaxDescent.
    AddFerrocarrilTrackPoint(p, end.u, end.v - end.height + kCavernFloor - 1, kCavernFloor, kTrackBufferStop);
    return {line[stations[0]], line[stations[1]], line[stations[2]]};
}

// The first u along -u from the peak where the flank comes down to structure height 68.
std::int32_t FindPortal(WorldGenerator& generator, const ColossalPlan& frame)
{
    // Sampled heights are world heights, hence the 64. If the flank stays above 68 all the way,
    // the search ends on its outermost cell.
    for (std::int32_t u = -100; u >= 40 - kFootprint; --u) {
        const ColumnCell cell = frame.LocalToWorld(u, 0);
        if (generator.SampleColumn(cell.x, cell.z).height - 64 <= 68)
            return u;
    }
    return 40 - kFootprint;
}

void FillSectionHints(ColossalPlan& frame)
{
    for (std::size_t i = 0; i < frame.sectionReach.size(); ++i) {
        const std::int32_t o = -512 + 32 * static_cast<std::int32_t>(i);
        std::int32_t reach = 0;
        // Slot bottoms are structure heights. The two ranges overlap, and max keeps the wider
        // reach there: the slot at -256 belongs to both and stays at 96.
        if (o + 32 > -306 && o < -234)
            reach = 96;
        if (o + 32 > -262 && o < 92)
            reach = std::max(reach, 70);
        frame.sectionReach[i] = static_cast<std::int16_t>(reach);
        if (o + 32 > -262 && o < 90)
            frame.sectionMask |= 1u << i;
    }
    frame.sectionMaskReach = 38;
}

// A door of the corridor to the crown chamber, on the cavern floor.
void AddFerrocarrilDoor(const ColossalPlan& frame, DungeonPlan& plan, std::int32_t u, std::int32_t chamberRoom)
{
    AddColossalDoor(frame, plan, u, 0, kDoorWorldY, chamberRoom);
}

}  // namespace

std::shared_ptr<const DungeonPlan> PlanFerrocarril(WorldGenerator& generator, const ColossalDefinition& definition,
                                                   std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                                   std::int32_t siteZ, std::int32_t peakHeight, std::uint32_t rollState)
{
    const ColossalPlanDraft draft = BeginColossalPlan(definition, regionX, regionZ, siteX, siteZ,
                                                      ColossalFacing(definition.priority, regionX, regionZ, rollState));
    ColossalPlan& frame = *draft.colossal;
    DungeonPlan& plan = *draft.plan;
    frame.baseY = peakHeight;
    FerrocarrilFields& fields = frame.shapeFields.emplace<FerrocarrilFields>();
    // Comes before the entrance and the first menhir, which both stand 12 blocks beyond the
    // portal.
    fields.portalU = FindPortal(generator, frame);
    FillSectionHints(frame);

    const PlanningFrame planning{frame, fields};
    const std::array<LinePoint, 3> stations = LayTrack(planning);

    const ColumnCell entrance = frame.LocalToWorld(fields.portalU - 12, 0);
    plan.entranceX = entrance.x;
    plan.entranceZ = entrance.z + 3;
    plan.entranceY = kEntranceWorldY;
    plan.minX = siteX - kFootprint;
    plan.maxX = siteX + kFootprint;
    plan.minZ = siteZ - kFootprint;
    plan.maxZ = siteZ + kFootprint;
    plan.minY = -244;
    plan.maxY = 184;

    // Rooms take structure heights, but doors and menhirs take world heights: the cavern floor is
    // -300 here and -236 for a door.
    AddColossalRoom(frame, plan, kRoomEntrance, -92, -26, -40, 26, kHallHeight, 80);
    constexpr std::array<std::uint8_t, 3> kStationKinds = {kRoomOrdinary, kRoomEntrance, kRoomOrdinary};
    for (std::size_t j = 0; j < stations.size(); ++j) {
        const LinePoint& s = stations[j];
        const std::int32_t room = AddColossalRoom(frame, plan, kStationKinds[j], s.u - 24, s.v - 24, s.u + 25,
                                                  s.v + 25, s.height, s.height + 20);
        // The third station, the lowest on the line, holds the key room.
        if (j == 2)
            plan.keyRoom = room;
    }
    AddColossalRoom(frame, plan, kRoomBoss, -90, -90, 91, 91, kCavernFloor, -260);
    const std::int32_t chamber = AddColossalRoom(frame, plan, kRoomTreasure, 92, -12, 118, 12, kCavernFloor, -286);

    AddFerrocarrilDoor(frame, plan, 84, chamber);
    AddFerrocarrilDoor(frame, plan, 88, chamber);
    plan.bossDoors.push_back(0);

    AddColossalMenhir(frame, plan, fields.portalU - 12, 0, plan.entranceY + 1);
    AddColossalMenhir(frame, plan, -84, -20, 120);
    // In the second station's hall, nine blocks nearer the axis than the station.
    const LinePoint& middle = stations[1];
    const float su = static_cast<float>(middle.u);
    const float sv = static_cast<float>(middle.v);
    // The floor of 1 keeps the division below defined for a station at the axis. The menhir then
    // lands 51 blocks from the axis in the station's direction.
    const float d = std::max(std::sqrt(su * su + sv * sv), 1.0f);
    AddColossalMenhirAt(frame, plan, 51.0f * su / d, 51.0f * sv / d, middle.height + 64);
    AddColossalMenhir(frame, plan, -40, 40, kDoorWorldY);

    plan.isColossal = 1;
    const ColumnCell a = frame.LocalToWorld(78, -15);
    const ColumnCell b = frame.LocalToWorld(121, 15);
    // Facing can turn or swap the axes, so either corner may hold the smaller x or z. The heights
    // are world heights; the box takes in both doors and the chamber.
    plan.vaultBox = {std::min(a.x, b.x), -239, std::min(a.z, b.z), std::max(a.x, b.x), -219, std::max(a.z, b.z)};
    return draft.plan;
}

// Fills the entries from the front in track order, from the highest station down, and returns how
// many are valid. Without a matching siding or buffer stop the fields for it are left as the
// caller passed them.
std::int32_t FerrocarrilStations(const DungeonPlan& plan, FerrocarrilStationList& out)
{
    const FerrocarrilFields* fields = FieldsOf(plan);
    if (fields == nullptr)
        return 0;
    const ColossalPlan& frame = *plan.colossal;
    const std::vector<TrackPoint>& track = fields->track;
    const auto localAt = [&frame](const TrackPoint& p) {
        // Half a block is added to measure from the cell's centre, which is the point that angle
        // and radius refer to.
        return frame.WorldToLocal(static_cast<float>(p.x) + 0.5f, static_cast<float>(p.z) + 0.5f);
    };
    std::int32_t found = 0;
    for (std::size_t i = 0; i < track.size() && found < 3; ++i) {
        if (track[i].kind != kTrackStation)
            continue;
        StationInfo& s = out[static_cast<std::size_t>(found++)];
        const LocalPoint p = localAt(track[i]);
        s.u = p.u;
        s.v = p.v;
        s.angle = std::atan2(p.v, p.u);
        s.radius = std::sqrt(p.u * p.u + p.v * p.v);
        s.height = track[i].y - 64;
        if (i + 1 < track.size() && track[i + 1].kind == kTrackSiding) {
            const LocalPoint next = localAt(track[i + 1]);
            // True when the siding's first cell lies farther from the axis than the station.
            s.outward = std::sqrt(next.u * next.u + next.v * next.v) > s.radius;
        }
        // Siding points fill the entries i + 1 to i + 8, with the buffer stop at i + 9.
        const std::size_t end = i + static_cast<std::size_t>(kSidingLength);
        if (end < track.size() && track[end].kind == kTrackBufferStop) {
            s.sidingEndX = track[end].x;
            s.sidingEndZ = track[end].z;
        }
    }
    return found;
}

bool FerrocarrilCartSpot(const DungeonPlan& plan, Vector3& position, float& heading)
{
    const FerrocarrilFields* fields = FieldsOf(plan);
    // The size test covers the fixed index 2 below; the fields are tested before anything is read
    // through plan.colossal.
    if (fields == nullptr || plan.colossal->definition->shape != kShapeFerrocarril || fields->track.size() < 3)
        return false;
    // The third point lies inside the great platform hall, clear of the buffer stop.
    const TrackPoint& p = fields->track[2];
    position = {static_cast<float>(p.x) + 0.5f, static_cast<float>(p.y) + 0.2f, static_cast<float>(p.z) + 0.5f};
    constexpr std::array<std::array<float, 2>, 4> kForward = {{{1.0f, 0.0f}, {0.0f, 1.0f}, {-1.0f, 0.0f}, {0.0f, -1.0f}}};
    // The mask keeps the index within the four directions.
    const std::array<float, 2>& forward = kForward[plan.colossal->facing & 3];
    // x comes before z, so a heading of 0 looks along +z; facing 0 looks along +x and gives a
    // quarter turn.
    heading = std::atan2(forward[0], forward[1]);
    return true;
}

// The first match wins, so narrow places come before the wide ones that contain them. The crown
// chamber is tested ahead of the forge, because between u = 78 and 92 a low point can satisfy
// both.
const char* FerrocarrilRoomName(const DungeonPlan& plan, float x, float y, float z)
{
    if (FieldsOf(plan) == nullptr)
        return "";
    const LocalPoint p = plan.colossal->WorldToLocal(x, z);
    const float u = p.u;
    const float v = p.v;
    const float rho = std::sqrt(u * u + v * v);
    const float theta = std::atan2(v, u);
    const float h = y - 64.0f;
    if (u >= 78.0f && std::fabs(v) < 15.0f && h < -280.0f)
        return "La Cámara de la Corona";
    if (h < -236.0f && rho < 92.0f)
        return "La Forja del Trono";
    if (rho < 34.0f)
        return "El Pozo del Rey";
    if (h > 52.0f && u < -92.0f)
        return "La Puerta del Rey";
    if (h > 52.0f && u < -40.0f && std::fabs(v) < 26.0f)
        return "El Gran Andén";
    FerrocarrilStationList stations{};
    const std::int32_t count = FerrocarrilStations(plan, stations);
    for (std::int32_t i = 0; i < count; ++i) {
        const StationInfo& s = stations[static_cast<std::size_t>(i)];
        // Distance along the ring in blocks. The difference is wrapped because angles jump at half
        // a turn: 3.1 and -3.1 are close neighbours, though their plain difference is 6.2.
        const float along = std::fabs(FerrocarrilWrap(theta - s.angle)) * kHelixRadius;
        const float height = static_cast<float>(s.height);
        // The height window tells the stations apart, as they lie at nearly the same angle.
        if (std::fabs(rho - kHelixRadius) < 17.0f && along < 34.0f && h > height - 2.0f && h < height + 20.0f)
            return kStationNames[static_cast<std::size_t>(i)];
    }
    return h < -240.0f ? "El Descenso Final" : "La Espiral";
}

void FerrocarrilSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    out = {};
    if (FieldsOf(plan) == nullptr)
        return;
    // Fixed structure heights for the platform hall, the helix, the cavern and the crown chamber;
    // they do not move with baseY, since the line's top and the cavern floor are constants.
    SectionSlotsOfHeights({{{52.0f, 100.0f}, {-250.0f, 66.0f}, {-304.0f, -238.0f}, {-302.0f, -284.0f}}}, out);
}
