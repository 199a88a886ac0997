/*
 * Plans roads lazily, one cell at a time: it gathers the village wells and city gates around the
 * cell, lets each node near it pick up to two links, traces each picked link over sampled terrain
 * and keeps the roads whose box comes near the cell. RoadsOfCell is the way in, also for
 * FindRoadsNear and IsNearRoad; its planner reaches TraceRoad through RoadBetween. Finished cells
 * and roads sit in two caches on the generator, which are matched to the current inputs before
 * each lookup. Neighbouring cells plan shared nodes independently, so a node's links must come out
 * the same whichever cell asks.
 */
#include "worldgen/road_network.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "content/world_gen_settings.h"
#include "worldgen/cell_hash.h"
#include "worldgen/city_plans.h"
#include "worldgen/feature_builders.h"
#include "worldgen/noise.h"
#include "worldgen/plan_inputs.h"
#include "worldgen/plan_samples.h"
#include "worldgen/shared_plans.h"
#include "worldgen/structure_cells.h"

namespace {

constexpr std::uint64_t kGateKeyBit = 0x4000000000000000ull;
constexpr std::uint64_t kGateOwnerMix = 0xC17C17C17ull;
constexpr std::uint64_t kRoadKeyMultiplier = 0x9E3779B97F4A7C15ull;
// Puts the gate block just outside the square that TraceRoad refuses around a city centre. With a
// smaller offset than kCityClearance, the first point of a gate's road would lie inside that
// square.
constexpr std::int32_t kGateOffset = 53;
constexpr float kStubLength = 16.0f;
// The least cosine between a gate's direction and the line to the other node: 0.3 allows about 72
// degrees to either side.
constexpr float kLeaveDot = 0.3f;
constexpr float kShortestRoad = 8.0f;
constexpr std::int32_t kCityClearance = 53;  // a road keeps 52 blocks from a city centre
constexpr float kMaxWaterCrossing = 40.0f;
// Between two neighbouring land points a change of 6 blocks passes and one of 7 refuses the road.
constexpr std::int32_t kMaxStep = 6;
// This is kLinkReach plus the 900-block link distance, so the possible partners of a source node
// are collected too. With less, a cell could miss a near neighbour and pick other links than the
// next cell does.
constexpr std::int32_t kNodeReach = 1844;
// How far outside the cell a node may lie and still be a source: the 900-block link distance plus
// 44, room for the 12-block cell margin, a 16-block stub and 16 blocks of sway.
constexpr std::int32_t kLinkReach = 944;
constexpr double kLinkDistanceSq = 810000.0;  // 900 blocks
constexpr float kSecondLinkDistance = 675.0f;
// The cosine of 60 degrees: a second link must point at least that far away from the first.
constexpr float kSecondLinkDot = 0.5f;
constexpr std::size_t kLinkCandidates = 6;
// A cell also lists roads whose box passes up to 12 blocks outside it, because IsNearRoad looks
// only in the point's own cell and a road can run just across the border.
constexpr std::int32_t kCellMargin = 12;
constexpr std::int32_t kNearRoadReach = 160;
// A road strays from the box of its ends by its stubs (16) and its sway (at most 16 times the
// noise); this is twice that, to spare.
constexpr double kRoadBoxWidening = 64.0;

bool HasDirection(const RoadNode& n) { return n.direction.x != 0.0f || n.direction.z != 0.0f; }

float Length(float x, float z) { return std::sqrt(x * x + z * z); }

// Whether a node with a direction lets the road leave towards `to`.
bool LeavesTowards(const RoadNode& from, const RoadNode& to)
{
    if (!HasDirection(from)) return true;
    const float dx = to.position.x - from.position.x;
    const float dz = to.position.z - from.position.z;
    // Multiplying by the length avoids a division, and two nodes at one spot give 0 > 0, a
    // refusal. With direction (0, 1) and an offset of (400, 100), the length is about 412 and 100
    // > 123.7 fails.
    return from.direction.x * dx + from.direction.z * dz > kLeaveDot * Length(dx, dz);
}

bool InRectangle(const RoadPoint& p, std::int32_t x0, std::int32_t z0, std::int32_t x1, std::int32_t z1)
{
    return p.x >= static_cast<float>(x0) && p.x <= static_cast<float>(x1) && p.z >= static_cast<float>(z0) &&
           p.z <= static_cast<float>(z1);
}

std::int32_t ClampToInt(double v)
{
    // The clamp comes before the cast because converting a double outside the int32 range is
    // undefined.
    return static_cast<std::int32_t>(std::clamp(v, -2147483648.0, 2147483647.0));
}

bool BoxesMeet(const RoadPath& road, std::int64_t x0, std::int64_t z0, std::int64_t x1, std::int64_t z1)
{
    // Boxes that only touch count as meeting. The bounds are 64-bit so that a cell corner plus its
    // margins cannot overflow.
    return road.maxX >= x0 && road.minX <= x1 && road.maxZ >= z0 && road.minZ <= z1;
}

// Both road caches hold plans of one set of inputs: when they change, both are emptied.
void MatchRoadCachesToInputs(WorldGenerator& generator)
{
    const std::uint64_t before = generator.roadCacheInputs;
    MatchPlanCacheToInputs(generator, generator.roadCellCache, generator.roadCacheInputs);
    // Only the cell cache is passed to MatchPlanCacheToInputs, so a changed inputs value is the
    // sign that the path cache is stale as well.
    if (generator.roadCacheInputs != before) generator.roadPathCache.clear();
}

void AddDistinct(RoadList& list, const RoadPathPtr& road)
{
    // The same road turns up more than once: both of its ends may pick it, and neighbouring cells
    // both list it. The key tells them apart even if the objects differ.
    for (const RoadPathPtr& have : list) {
        if (have->key == road->key) return;
    }
    list.push_back(road);
}

// A node of the search. A village well's spot is known from its cell's hashes; whether the
// well stands there takes the village's layout, made only once a road could start or end there.
struct NodeSlot {
    enum class Presence : std::uint8_t { kUnknown, kPresent, kAbsent };
    RoadNode node;
    // The structure cell of a well, from which IsPresent looks the village up. Gates leave it at
    // 0, since they are never in doubt.
    std::int32_t cellX = 0;
    std::int32_t cellZ = 0;
    Presence presence = Presence::kPresent;
};

RoadNode WellNode(const StructurePlacement& well)
{
    RoadNode node;
    node.position = {static_cast<float>(well.x0) + static_cast<float>(well.width) * 0.5f,
                     static_cast<float>(well.z0) + static_cast<float>(well.depth) * 0.5f};
    node.key = CellKey(well.x0, well.z0);
    // A well owns only itself, so it may link with any other well, while its direction stays (0,
    // 0) and lets roads leave any way.
    node.owner = node.key;
    return node;
}

// The nodes that may lie inside the closed rectangle [x0, x1] x [z0, z1]: village wells by
// cell, then the two gates of each city. A well whose village is not laid out yet is asked
// for (IsPresent) only when a link needs it.
void CollectRoadNodes(WorldGenerator& generator, std::int32_t x0, std::int32_t z0, std::int32_t x1, std::int32_t z1,
                      std::vector<NodeSlot>& out)
{
    for (std::int32_t cz = FloorDiv(z0, kStructureCellBlocks); cz <= FloorDiv(z1, kStructureCellBlocks); ++cz) {
        for (std::int32_t cx = FloorDiv(x0, kStructureCellBlocks); cx <= FloorDiv(x1, kStructureCellBlocks); ++cx) {
            NodeSlot slot;
            slot.cellX = cx;
            slot.cellZ = cz;
            StructurePlacement spot;
            const WellSpot answer = VillageWellSpotOfCell(generator, cx, cz, spot);
            if (answer == WellSpot::kNone) continue;
            // Only the spot is known here, so the slot is marked kUnknown and the layout is put
            // off until IsPresent needs it. The other branch asks for the well at once and keeps
            // the default kPresent.
            if (answer == WellSpot::kThereIfLaidOut) {
                slot.node = WellNode(spot);
                slot.presence = NodeSlot::Presence::kUnknown;
            } else {
                const std::optional<StructurePlacement> well = VillageWellOfCell(generator, cx, cz);
                if (!well) continue;
                slot.node = WellNode(*well);
            }
            if (InRectangle(slot.node.position, x0, z0, x1, z1)) out.push_back(slot);
        }
    }
    // The difference is taken in 64 bits because the two clamped ends can lie further apart than
    // an int32 holds.
    const std::int64_t halfX = (static_cast<std::int64_t>(x1) - x0) / 2;
    const std::int64_t halfZ = (static_cast<std::int64_t>(z1) - z0) / 2;
    std::vector<CityPlanPtr> cities;
    FindCitiesNear(generator, static_cast<std::int32_t>(x0 + halfX), static_cast<std::int32_t>(z0 + halfZ),
                   static_cast<std::int32_t>(std::max(halfX, halfZ)), cities);
    // The city search uses the longer half side as its reach, so it can bring in cities beyond the
    // rectangle; each gate is therefore tested on its own.
    for (const CityPlanPtr& city : cities) {
        for (const std::int32_t g : {-1, 1}) {
            const std::int32_t gateZ = WrapAdd(city->z, kGateOffset * g);
            NodeSlot slot;
            slot.node.position = {static_cast<float>(city->x) + 0.5f, static_cast<float>(gateZ) + 0.5f};
            // The direction points away from the city along z, so the stub of a road first leads
            // straight out of the gate.
            slot.node.direction = {0.0f, static_cast<float>(g)};
            slot.node.key = CellKey(city->x, gateZ) ^ kGateKeyBit;
            // Both gates get the same owner, which keeps a city from being linked to itself.
            slot.node.owner = city->key ^ kGateOwnerMix;
            if (InRectangle(slot.node.position, x0, z0, x1, z1)) out.push_back(slot);
        }
    }
}

bool IsPresent(WorldGenerator& generator, NodeSlot& slot)
{
    if (slot.presence == NodeSlot::Presence::kUnknown) {
        const bool laidOut = VillageWellOfCell(generator, slot.cellX, slot.cellZ).has_value();
        // The answer is stored in the slot, so later sources in the same planning run do not ask
        // for the same village again.
        slot.presence = laidOut ? NodeSlot::Presence::kPresent : NodeSlot::Presence::kAbsent;
    }
    return slot.presence == NodeSlot::Presence::kPresent;
}

}  // namespace

// Relies on lengths having one entry per point and never decreasing. With no points, the result is
// the origin and heading is left untouched.
RoadPoint RoadPath::PointAt(float distance, float* heading) const
{
    if (points.empty()) return {};
    if (points.size() == 1) {
        if (heading != nullptr) *heading = 0.0f;
        return points.front();
    }
    distance = std::clamp(distance, 0.0f, length);
    // Finds the first point further along than the distance, which is the end of the wanted
    // segment. With lengths 0, 8, 16 and distance 10, k is 2 and t is (10 - 8) / 8 = 0.25.
    const std::size_t k = static_cast<std::size_t>(std::upper_bound(lengths.begin(), lengths.end(), distance) -
                                                   lengths.begin());
    // At the very end of the road upper_bound runs past the last point, so the index is pulled
    // back to the last segment.
    const std::size_t s = std::clamp<std::size_t>(k, 1, points.size() - 1);
    const float span = lengths[s] - lengths[s - 1];
    const float t = span > 0.0001f ? (distance - lengths[s - 1]) / span : 0.0f;
    const RoadPoint& p = points[s - 1];
    const float dx = points[s].x - p.x;
    const float dz = points[s].z - p.z;
    if (heading != nullptr) *heading = std::atan2(dx, dz);
    return {p.x + t * dx, p.z + t * dz};
}

float RoadPath::DistanceTo(float x, float z) const
{
    // A road without a segment counts as extremely far away, so callers that compare with a width
    // see it as not near.
    if (points.size() < 2) return 1e15f;
    float best = 1e30f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const RoadPoint& a = points[i - 1];
        const float dx = points[i].x - a.x;
        const float dz = points[i].z - a.z;
        const float lengthSq = dx * dx + dz * dz;
        float t = 0.0f;
        // A segment of almost no length is treated as its first point, which avoids dividing by
        // zero.
        if (std::sqrt(lengthSq) >= 0.001f) {
            t = std::clamp(((x - a.x) * dx + (z - a.z) * dz) / lengthSq, 0.0f, 1.0f);
        }
        const float ex = a.x + t * dx - x;
        const float ez = a.z + t * dz - z;
        best = std::min(best, ex * ex + ez * ez);
    }
    // Squares are compared in the loop, so a single root at the end is enough.
    return std::sqrt(best);
}

std::uint64_t RoadKey(const RoadNode& a, const RoadNode& b)
{
    const RoadNode& low = a.key <= b.key ? a : b;
    const RoadNode& high = a.key <= b.key ? b : a;
    // Multiplying only the lower key, modulo 2^64, gives the two ends different parts in the mix,
    // and sorting them first makes the result independent of the argument order.
    return low.key * kRoadKeyMultiplier ^ high.key;
}

// Lays out the whole polyline first, then walks it once to fill the lengths and test the ground.
// The ground is tested at the points only, not between them, and any failed test drops the road by
// returning null.
RoadPathPtr TraceRoad(WorldGenerator& generator, const RoadNode& first, const RoadNode& second)
{
    // The ends are put in key order so that both callers get the same points in the same order;
    // the cached road would otherwise depend on who asked first.
    const RoadNode& a = first.key <= second.key ? first : second;
    const RoadNode& b = first.key <= second.key ? second : first;
    if (!LeavesTowards(a, b) || !LeavesTowards(b, a)) return nullptr;

    // A gate's road runs 16 blocks straight out before it may bend. A well has direction (0, 0),
    // so its stub end is the well itself.
    const RoadPoint sa{a.position.x + kStubLength * a.direction.x, a.position.z + kStubLength * a.direction.z};
    const RoadPoint sb{b.position.x + kStubLength * b.direction.x, b.position.z + kStubLength * b.direction.z};
    const float ex = sb.x - sa.x;
    const float ez = sb.z - sa.z;
    const float w = Length(ex, ez);
    // This also keeps w away from zero for the divisions below.
    if (w < kShortestRoad) return nullptr;

    auto road = std::make_shared<RoadPath>();
    road->key = RoadKey(a, b);
    std::vector<RoadPoint>& points = road->points;
    points.push_back(a.position);
    // Without a direction sa equals the node's position, and adding it would make a segment of
    // zero length.
    if (HasDirection(a)) points.push_back(sa);
    // Gives one step per 8 blocks, rounded up: w = 100 makes 13 steps of about 7.7 blocks. There
    // are at least 2 steps, so even the shortest road has a middle point.
    std::int32_t n = static_cast<std::int32_t>(std::ceil(w * 0.125f));
    if (n < 3) n = 2;
    // The low 12 bits of the key choose where in the noise this road reads, so roads of equal
    // length can sway differently while each one can be traced again exactly.
    const float c = static_cast<float>(road->key & 0xFFFu) * 0.731f;
    // (px, pz) is the unit vector at right angles to the straight line between the stub ends; the
    // sway moves points along it.
    const float px = -ez / w;
    const float pz = ex / w;
    // The sway grows with the road, 8 blocks for w = 100, and stops growing at 16 from w = 200 on.
    const float sway = std::min(w * 0.08f, 16.0f);
    for (std::int32_t i = 1; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        // The sine is 0 at both ends and 1 in the middle, so the curve joins the stubs without a
        // jump.
        const float j = SimplexNoise2D(generator, t * w / 110.0f + c, c * 0.37f + 11.0f) *
                        std::sin(t * std::numbers::pi_v<float>) * sway;
        points.push_back({sa.x + t * ex + j * px, sa.z + t * ez + j * pz});
    }
    points.push_back(sb);
    if (HasDirection(b)) points.push_back(b.position);

    float minX = points.front().x, maxX = minX, minZ = points.front().z, maxZ = minZ;
    for (const RoadPoint& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
    }
    std::vector<CityPlanPtr> cities;
    // Half the longer side of the box, with 8 blocks added below, makes a square search around the
    // middle of the road.
    const float half = std::max(maxX - minX, maxZ - minZ) * 0.5f;
    FindCitiesNear(generator, ClampToInt((static_cast<double>(minX) + maxX) * 0.5),
                   ClampToInt((static_cast<double>(minZ) + maxZ) * 0.5), ClampToInt(8.0 + std::floor(half)), cities);

    road->lengths.reserve(points.size());
    float along = 0.0f;
    float water = 0.0f;
    bool previousLand = false;
    std::int32_t previousHeight = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        float segment = 0.0f;
        if (i > 0) segment = Length(points[i].x - points[i - 1].x, points[i].z - points[i - 1].z);
        along += segment;
        road->lengths.push_back(along);
        const std::int32_t x = ClampToInt(std::floor(static_cast<double>(points[i].x)));
        const std::int32_t z = ClampToInt(std::floor(static_cast<double>(points[i].z)));
        // Any point within 52 blocks of a city centre on both axes refuses the road.
        for (const CityPlanPtr& city : cities) {
            if (std::abs(static_cast<std::int64_t>(x) - city->x) < kCityClearance &&
                std::abs(static_cast<std::int64_t>(z) - city->z) < kCityClearance) {
                return nullptr;
            }
        }
        const PlannedColumn sample = PlannedSample(generator, x, z);
        if (sample.voidness > 0.05f || sample.lava > 0.05f) return nullptr;
        // Water adds up over consecutive wet points and starts again at 0 on land. With segments
        // of exactly 8 blocks, five wet points give 40 and pass, and a sixth gives 48 and refuses
        // the road.
        if (sample.height <= kSeaLevel || sample.water > 0.5f) {
            water += segment;
            if (water > kMaxWaterCrossing) return nullptr;
            // The height step is compared only between two land points in a row, so the two banks
            // of a crossing may differ by more than kMaxStep.
            previousLand = false;
            continue;
        }
        if (previousLand && std::abs(sample.height - previousHeight) > kMaxStep) return nullptr;
        previousLand = true;
        previousHeight = sample.height;
        water = 0.0f;
    }
    road->length = along;
    // The box is rounded outwards, so it still holds every point after the change to whole blocks.
    road->minX = ClampToInt(std::floor(static_cast<double>(minX)));
    road->minZ = ClampToInt(std::floor(static_cast<double>(minZ)));
    road->maxX = ClampToInt(std::ceil(static_cast<double>(maxX)));
    road->maxZ = ClampToInt(std::ceil(static_cast<double>(maxZ)));
    return road;
}

RoadPathPtr RoadBetween(WorldGenerator& generator, const RoadNode& a, const RoadNode& b)
{
    MatchRoadCachesToInputs(generator);
    const std::uint64_t key = RoadKey(a, b);
    // The stored pointer may be null: refusals are cached too, so a hopeless pair is not traced
    // again.
    if (auto found = generator.roadPathCache.find(key); found != generator.roadPathCache.end()) {
        return found->second;
    }
    RoadPathPtr road = SharedPlanOr(generator, &SharedPlans::roadPaths, key, [&] { return TraceRoad(generator, a, b); });
    // Room is made before the new entry goes in, so the entry just added is not the one dropped.
    MakeRoomInPlanCache(generator.roadPathCache, kRoadPathCacheLimit);
    generator.roadPathCache.emplace(key, road);
    return road;
}

namespace {

// Whether a road between `a` and `b` could come near the road cell at (x0, z0): a road keeps
// inside the box of its two ends widened by its stubs and its sway.
bool RoadMayMeetCell(const RoadNode& a, const RoadNode& b, std::int64_t x0, std::int64_t z0)
{
    // For the cell at x0 = 0 the reach is from -76 to 332: 12 blocks of margin and 64 of widening
    // on both sides. A needless yes costs only a trace, but a wrong no would lose a road.
    const double reachX0 = static_cast<double>(x0 - kCellMargin) - kRoadBoxWidening;
    const double reachX1 = static_cast<double>(x0 + kRoadCellBlocks + kCellMargin) + kRoadBoxWidening;
    const double reachZ0 = static_cast<double>(z0 - kCellMargin) - kRoadBoxWidening;
    const double reachZ1 = static_cast<double>(z0 + kRoadCellBlocks + kCellMargin) + kRoadBoxWidening;
    const double ax = a.position.x;
    const double az = a.position.z;
    const double bx = b.position.x;
    const double bz = b.position.z;
    return std::min(ax, bx) <= reachX1 && std::max(ax, bx) >= reachX0 && std::min(az, bz) <= reachZ1 &&
           std::max(az, bz) >= reachZ0;
}

// Whether a road from `node` to one of the nodes it may link with could come near the cell.
// A node none of whose links could adds no road to the cell, so whether it or they stand need
// not be known (which takes their villages' layouts).
bool MayLinkAcross(const RoadNode& node, const std::vector<NodeSlot>& slots, std::int64_t x0, std::int64_t z0)
{
    for (const NodeSlot& other : slots) {
        if (other.node.owner == node.owner) continue;
        const double dx = static_cast<double>(other.node.position.x) - node.position.x;
        const double dz = static_cast<double>(other.node.position.z) - node.position.z;
        // This must stay the same limit as in the candidate search of PlanRoadsOfCell; a smaller
        // one here would drop sources that do have links.
        if (!(dx * dx + dz * dz < kLinkDistanceSq)) continue;
        if (RoadMayMeetCell(node, other.node, x0, z0)) return true;
    }
    return false;
}

// The roads that pass through the cell, traced between the present nodes in reach of it.
std::shared_ptr<const RoadList> PlanRoadsOfCell(WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ)
{
    auto list = std::make_shared<RoadList>();
    if (generator.Settings().roads && !GetStructureDefinitions(generator).empty()) {
        // Cell corners are 64-bit because adding the reaches near the edge of the int32 range
        // would overflow.
        const std::int64_t x0 = static_cast<std::int64_t>(cellX) * kRoadCellBlocks;
        const std::int64_t z0 = static_cast<std::int64_t>(cellZ) * kRoadCellBlocks;
        // A village joins the search only once a road could start or end at its well: its
        // layout is made for the nodes in reach of the cell and the nearest candidates.
        std::vector<NodeSlot> slots;
        CollectRoadNodes(generator, ClampToInt(static_cast<double>(x0 - kNodeReach)),
                         ClampToInt(static_cast<double>(z0 - kNodeReach)),
                         ClampToInt(static_cast<double>(x0 + kRoadCellBlocks + kNodeReach)),
                         ClampToInt(static_cast<double>(z0 + kRoadCellBlocks + kNodeReach)), slots);
        struct Candidate {
            double distanceSq = 0.0;
            // Points into slots, so what IsPresent learns is kept for later sources. The vector
            // must not grow while candidates are in use.
            NodeSlot* slot = nullptr;
        };
        std::vector<Candidate> candidates;
        for (NodeSlot& source : slots) {
            const RoadNode& node = source.node;
            // The tests run from cheap to dear: position, then possible links, and only then
            // IsPresent, which may lay out a village.
            if (node.position.x < static_cast<float>(x0 - kLinkReach) ||
                node.position.x > static_cast<float>(x0 + kRoadCellBlocks + kLinkReach) ||
                node.position.z < static_cast<float>(z0 - kLinkReach) ||
                node.position.z > static_cast<float>(z0 + kRoadCellBlocks + kLinkReach) ||
                !MayLinkAcross(node, slots, x0, z0) || !IsPresent(generator, source)) {
                continue;
            }
            candidates.clear();
            for (NodeSlot& other : slots) {
                if (other.node.owner == node.owner) continue;
                const double dx = static_cast<double>(other.node.position.x) - node.position.x;
                const double dz = static_cast<double>(other.node.position.z) - node.position.z;
                const double d2 = dx * dx + dz * dz;
                if (d2 < kLinkDistanceSq) {
                    candidates.push_back({d2, &other});
                }
            }
            std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& l, const Candidate& r) {
                // Equal distances are settled by key, so the choice does not hang on the order in
                // which this cell collected the nodes.
                if (l.distanceSq != r.distanceSq) return l.distanceSq < r.distanceSq;
                return l.slot->node.key < r.slot->node.key;
            });
            // Past the last candidate whose road could come near the cell, no link adds a road
            // to it: those candidates are neither laid out nor traced.
            std::size_t reaching = candidates.size();
            while (reaching > 0 && !RoadMayMeetCell(node, candidates[reaching - 1].slot->node, x0, z0)) --reaching;
            bool haveFirst = false;
            float firstX = 0.0f;
            float firstZ = 0.0f;
            // The nearest present nodes, at most kLinkCandidates of them.
            std::size_t taken = 0;
            // Nearer candidates are tried even when their own road misses the cell, because they
            // may take one of the node's two links and so decide whether a later one gets a road.
            for (std::size_t c = 0; c < reaching; ++c) {
                const Candidate& candidate = candidates[c];
                if (taken == kLinkCandidates) break;
                // Absent wells do not use up one of the six places, but present ones that are
                // refused or passed over do.
                if (!IsPresent(generator, *candidate.slot)) continue;
                ++taken;
                const RoadNode& other = candidate.slot->node;
                const float dx = other.position.x - node.position.x;
                const float dz = other.position.z - node.position.z;
                const float d = Length(dx, dz);
                if (haveFirst) {
                    // Candidates are sorted by distance, so the rest are too far for a second link
                    // as well.
                    if (d > kSecondLinkDistance) break;
                    // With a first link towards (1, 0), an offset of (300, 400) gives 300 / 500 =
                    // 0.6 and is passed over, while (200, 400) gives about 0.45 and may be linked.
                    if (d > 0.0f && (dx * firstX + dz * firstZ) / d > kSecondLinkDot) continue;
                }
                RoadPathPtr road = RoadBetween(generator, node, other);
                // A refused road does not count as a link, so the next nearest node gets its
                // chance.
                if (road == nullptr) continue;
                if (BoxesMeet(*road, x0 - kCellMargin, z0 - kCellMargin, x0 + kRoadCellBlocks + kCellMargin,
                              z0 + kRoadCellBlocks + kCellMargin)) {
                    AddDistinct(*list, road);
                }
                // A road already stood when this one was found, so this is the second link and the
                // node is done.
                if (haveFirst) break;
                haveFirst = true;
                firstX = d > 0.0f ? dx / d : 0.0f;
                firstZ = d > 0.0f ? dz / d : 0.0f;
            }
        }
    }
    return list;
}

}  // namespace

std::shared_ptr<const RoadList> RoadsOfCell(WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ)
{
    // Must come before the lookup, or a cell planned from older inputs could be returned.
    MatchRoadCachesToInputs(generator);

    const std::uint64_t cellKey = CellKey(cellX, cellZ);
    if (auto found = generator.roadCellCache.find(cellKey); found != generator.roadCellCache.end()) {
        return found->second;
    }
    MakeRoomInPlanCache(generator.roadCellCache, kRoadCellCacheLimit);
    MakeRoomInPlanCache(generator.roadPathCache, kRoadPathCacheLimit);
    std::shared_ptr<const RoadList> result = SharedPlanOr(generator, &SharedPlans::roadCells, cellKey,
                                                          [&] { return PlanRoadsOfCell(generator, cellX, cellZ); });
    // An empty list is stored like any other, so a cell without roads is planned once while its
    // entry lasts.
    generator.roadCellCache.emplace(cellKey, result);
    return result;
}

void FindRoadsNear(WorldGenerator& generator, std::int32_t x, std::int32_t z, RoadList& out)
{
    const std::int64_t x0 = static_cast<std::int64_t>(x) - kNearRoadReach;
    const std::int64_t x1 = static_cast<std::int64_t>(x) + kNearRoadReach;
    const std::int64_t z0 = static_cast<std::int64_t>(z) - kNearRoadReach;
    const std::int64_t z1 = static_cast<std::int64_t>(z) + kNearRoadReach;
    // Rounds down, so negative coordinates fall in the right cell. Around x = 100 the square runs
    // from -60 to 260 and touches cells -1, 0 and 1.
    const auto cell = [](std::int64_t v) { return static_cast<std::int32_t>(FloorDiv64(v, kRoadCellBlocks)); };
    for (std::int32_t cz = cell(z0); cz <= cell(z1); ++cz) {
        for (std::int32_t cx = cell(x0); cx <= cell(x1); ++cx) {
            for (const RoadPathPtr& road : *RoadsOfCell(generator, cx, cz)) {
                // Duplicates are checked against everything in the list, including roads the
                // caller had put there before.
                if (BoxesMeet(*road, x0, z0, x1, z1)) AddDistinct(out, road);
            }
        }
    }
}

bool IsNearRoad(WorldGenerator& generator, std::int32_t x, std::int32_t z, float width)
{
    // The width is rounded up to whole blocks for the box test, 2.5 to 3, and limited first so
    // that a huge value still fits the cast.
    const std::int64_t d = static_cast<std::int64_t>(std::clamp(std::ceil(static_cast<double>(width)), 0.0, 1e9));
    for (const RoadPathPtr& road :
         *RoadsOfCell(generator, FloorDiv(x, kRoadCellBlocks), FloorDiv(z, kRoadCellBlocks))) {
        // The widened box rules out distant roads before the costlier walk over their segments.
        if (static_cast<std::int64_t>(x) >= road->minX - d && x <= road->maxX + d && z >= road->minZ - d &&
            z <= road->maxZ + d &&
            road->DistanceTo(static_cast<float>(x) + 0.5f, static_cast<float>(z) + 0.5f) <= width) {
            return true;
        }
    }
    return false;
}
