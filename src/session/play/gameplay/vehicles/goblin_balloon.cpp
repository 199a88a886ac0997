/*
 * Plans a route between two stations near the player and moves one vehicle along it by world time.
 * UpdateBalloon drives it each frame: ReplanWhenAway may swap the route, PointOfCycle turns the
 * time into a point on one of two legs, and that point is written to the BalloonState and to the
 * vehicle instance. A route id of 0 means there is no route, and nothing is then placed. The
 * position is never accumulated from frame to frame; only the timers, the animation and the
 * measured velocity depend on dt.
 */
#include "session/play/gameplay/vehicles/goblin_balloon.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "world/settlement_buildings.h"
#include "world/world.h"
#include "world/world_coords.h"
#include "worldgen/city_plans.h"
#include "worldgen/structure_definitions.h"
#include "worldgen/world_column_source.h"

namespace {

constexpr float kReplanSeconds = 10.0f;
constexpr float kReplanWalk = 150.0f;       // blocks from the last search before stations are sought again
constexpr float kFirstStationReach = 900.0f;
constexpr float kSecondStationReach = 2200.0f;
constexpr float kLeastStationGap = 250.0f;
constexpr float kWellDockOffset = 30.0f;  // a well's dock lies this far out along the route
constexpr float kCruiseClearance = 20.0f;
constexpr float kLeastCruise = 140.0f;
constexpr float kAboveDockA = 10.0f;
constexpr int kLeastTerrainSamples = 64;
constexpr int kSampleSpacing = 8;  // blocks of route per terrain sample beyond the least count
// The cruise cap of a world whose building limit ends at y 319, and of one that ends at 191.
constexpr float kCruiseCap = kMaxBlockY >= 319 ? 310.0f : 175.0f;
constexpr std::int64_t kRouteHashX = 73856093;
constexpr std::int64_t kRouteHashZ = 19349663;
constexpr float kFlyingStroke = 14.0f;
constexpr float kDockedStroke = 1.5f;
constexpr float kSoundReach = 90.0f;
constexpr float kSoundSeconds = 0.85f;
constexpr float kSoundReference = 6.0f;
constexpr float kPropellerMaxDistance = 85.0f;
constexpr float kBurnerMaxDistance = 75.0f;
constexpr float kBurnerReference = 5.0f;
constexpr char kWellId[] = "well";

struct Station {
    Vector3 position;
    bool isWell = false;
};

float HorizontalDistance(const Vector3& a, const Vector3& b) { return std::hypot(b.x - a.x, b.z - a.z); }

std::int32_t Floor(float v) { return static_cast<std::int32_t>(std::floor(v)); }

// Asks for a terrain sample of the column rather than looking through its blocks.
float SurfaceAt(const World& world, float x, float z)
{
    TerrainSample sample;
    return static_cast<float>(world.SampleColumn(Floor(x), Floor(z), sample).surfaceHeight);
}

// Null when the world's columns come from another kind of source; the caller then does without
// city landings.
WorldGenerator* CityGenerator(const World& world)
{
    auto* source = dynamic_cast<WorldColumnSource*>(world.generator.get());
    return source != nullptr ? &source->Generator() : nullptr;
}

// Adds the wells and city landings within a true circle of `radius`. It appends to both `out` and
// the balloon's cityLandings without clearing either, so PlanBalloonRoute empties the record
// before its two searches.
void StationsNear(BalloonState& balloon, const World& world, const Vector3& centre, float radius,
                  std::vector<Station>& out)
{
    const std::int32_t x = Floor(centre.x);
    const std::int32_t z = Floor(centre.z);
    const auto reach = static_cast<std::int32_t>(radius);
    std::vector<StructurePlacement> sites;
    world.FindVillagesNear(x, z, reach, sites);
    for (const StructurePlacement& site : sites) {
        // Of all the structures found only wells serve as stations, and those whose key has its
        // top bit set are passed over.
        if (site.definition == nullptr || site.definition->id != kWellId || static_cast<std::int64_t>(site.key) < 0)
            continue;
        const Vector3 well(static_cast<float>(site.x0) + static_cast<float>(site.width) * 0.5f,
                           static_cast<float>(site.y),
                           static_cast<float>(site.z0) + static_cast<float>(site.depth) * 0.5f);
        if (HorizontalDistance(centre, well) <= radius) out.push_back(Station{well, true});
    }
    if (WorldGenerator* generator = CityGenerator(world)) {
        std::vector<CityPlanPtr> cities;
        FindCitiesNear(*generator, x, z, reach, cities);
        for (const CityPlanPtr& city : cities) {
            // A city tower's top is where balloons land.
            if (city == nullptr || city->hasTower == 0) continue;
            const Vector3 landing(static_cast<float>(city->towerTop.x) + 0.5f, static_cast<float>(city->towerTop.y),
                                  static_cast<float>(city->towerTop.z) + 0.5f);
            if (HorizontalDistance(centre, landing) > radius) continue;
            out.push_back(Station{landing, false});
            balloon.cityLandings.push_back(landing);
        }
    }
}

// The first of the nearest stations to `from` whose distance lies in [least, most].
const Station* NearestStation(const std::vector<Station>& stations, const Vector3& from, float least, float most)
{
    const Station* best = nullptr;
    float bestDistance = 0.0f;
    for (const Station& station : stations) {
        const float d = HorizontalDistance(from, station.position);
        if (d < least || d > most) continue;
        if (best == nullptr || d < bestDistance) {
            best = &station;
            bestDistance = d;
        }
    }
    return best;
}

// A city station is its own dock. A well's dock is moved towards the other station, so it depends
// on the pair: the same well has another dock on another route.
Vector3 DockOf(const World& world, const Station& station, const Station& other)
{
    if (!station.isWell) return station.position;
    const float d = HorizontalDistance(station.position, other.position);
    // Two stations at the same place give no direction; the dock then stays at the well instead of
    // dividing by zero.
    const float ux = d > 0.0f ? (other.position.x - station.position.x) / d : 0.0f;
    const float uz = d > 0.0f ? (other.position.z - station.position.z) / d : 0.0f;
    const float x = station.position.x + ux * kWellDockOffset;
    const float z = station.position.z + uz * kWellDockOffset;
    // Takes the higher of the ground at the dock and the well itself, so a dock over a dip doesn't
    // sink below the well's level.
    return Vector3(x, std::max(SurfaceAt(world, x, z), station.position.y) + 1.0f, z);
}

float CruiseHeightBetween(const World& world, const Vector3& a, const Vector3& b)
{
    float highest = std::max(a.y, b.y);
    const float distance = HorizontalDistance(a, b);
    // One more than the number of gaps, so both docks are sampled too. A route of 250 blocks gets
    // the least count, 65 samples about 4 blocks apart; one of 1,600 gets 201, 8 blocks apart.
    // Peaks between samples are not seen, and the clearance has to absorb them.
    const int samples = std::max(kLeastTerrainSamples, static_cast<int>(distance / kSampleSpacing)) + 1;
    for (int i = 0; i < samples; ++i) {
        const float f = samples > 1 ? static_cast<float>(i) / static_cast<float>(samples - 1) : 0.0f;
        highest = std::max(highest, SurfaceAt(world, a.x + (b.x - a.x) * f, a.z + (b.z - a.z) * f));
    }
    // Land up to 120 high gives the least cruise of 140; land at 130 gives 150.
    const float base = std::max(highest + kCruiseClearance, kLeastCruise);
    return base > kCruiseCap ? kCruiseCap : std::max(base, a.y + kAboveDockA);
}

// Exclusive-or doesn't mind the order, so a pair of stations has one id whichever of them is
// nearer the player. Walking from one end to the other therefore doesn't count as a new route.
std::uint64_t RouteId(const Vector3& a, const Vector3& b)
{
    const auto ax = static_cast<std::int64_t>(std::floor(a.x));
    const auto az = static_cast<std::int64_t>(std::floor(a.z));
    const auto bx = static_cast<std::int64_t>(std::floor(b.x));
    const auto bz = static_cast<std::int64_t>(std::floor(b.z));
    return static_cast<std::uint64_t>((ax * kRouteHashX) ^ (bx * kRouteHashX) ^ (az * kRouteHashZ) ^
                                      (bz * kRouteHashZ));
}

// Zero is a fixed point of these shifts, so the state must start non-zero.
std::uint32_t NextRandom(std::uint32_t& state)
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

void ReplanWhenAway(BalloonState& balloon, float dt, const World& world, VehicleSystem& vehicles,
                    const Vector3& player, std::int32_t riddenVehicle)
{
    balloon.replanTimer -= dt;
    // The route is never changed under a passenger, however far the flight carries them from the
    // last search point. The timer goes on running, so a search can follow soon after they leave.
    const bool passenger = riddenVehicle != 0 && riddenVehicle == balloon.vehicleId;
    // A player who stays within 150 blocks of the last search triggers no new one, even if that
    // search found nothing.
    const bool away = !balloon.searched || HorizontalDistance(balloon.searchPoint, player) > kReplanWalk;
    if (passenger || balloon.replanTimer > 0.0f || !away) return;
    balloon.replanTimer = kReplanSeconds;
    balloon.searched = true;
    balloon.searchPoint = player;
    const BalloonRoute route = PlanBalloonRoute(balloon, world, player);
    if (route.found && route.routeId != balloon.routeId) {
        // Must come before the new route is stored, since it sets routeId back to 0. A search that
        // finds the same id skips all this and the balloon flies on undisturbed.
        RemoveBalloon(balloon, vehicles);
        balloon.legStart = route.dockA;
        balloon.legEnd = route.dockB;
        balloon.cruiseHeight = route.cruiseHeight;
        balloon.routeId = route.routeId;
    } else if (!route.found && balloon.routeId != 0) {
        RemoveBalloon(balloon, vehicles);
    }
}

// One cycle is the way out and the way back, each starting with its wait. With both docks at 70, a
// cruise height of 140 and 800 blocks between them, a leg lasts 45 + 20 + 50 + 20 = 135 seconds
// and the cycle 270. World time 200 is then 65 seconds into the way back, just at the top of its
// climb.
BalloonPoint PointOfCycle(const BalloonState& balloon, double worldSeconds)
{
    const BalloonLeg out = MakeBalloonLeg(balloon.legStart, balloon.legEnd, balloon.cruiseHeight);
    const BalloonLeg back = MakeBalloonLeg(balloon.legEnd, balloon.legStart, balloon.cruiseHeight);
    const double cycle = static_cast<double>(out.Duration()) + static_cast<double>(back.Duration());
    // Written as a negation so that a cycle that is not a number also ends here rather than in
    // fmod.
    if (!(cycle > 0.0)) return LegPoint(out, 0.0f, 0);
    double t = std::fmod(worldSeconds, cycle);
    if (t < 0.0) t += cycle;
    if (t < out.Duration()) return LegPoint(out, static_cast<float>(t), 0);
    return LegPoint(back, static_cast<float>(t - out.Duration()), 1);
}

void SoundTheBalloon(BalloonState& balloon, float dt, VehicleSystem& vehicles, const VehicleInstance& instance,
                     const Vector3& player)
{
    const Vector3 d = instance.position - player;
    // Tested before the timer is touched, so the timer stands still while the player is out of
    // earshot.
    if (std::sqrt(Dot(d, d)) > kSoundReach) return;
    balloon.soundTimer -= dt;
    if (balloon.soundTimer > 0.0f) return;
    audio::RequestSoundAt(vehicles.sounds, audio::kSoundAirshipPropeller, instance.position,
                          balloon.flying ? 0.85f : 0.55f, balloon.flying ? 1.05f : 0.85f, kSoundReference,
                          kPropellerMaxDistance, instance.velocity);
    // While docked the first test fails and no draw is taken from the random state that belongs to
    // the vehicle system.
    if (balloon.flying && NextRandom(vehicles.random) % 4 == 0)
        audio::RequestSoundAt(vehicles.sounds, audio::kSoundAirshipBurner, instance.position, 0.75f, 1.0f,
                              kBurnerReference, kBurnerMaxDistance, instance.velocity);
    balloon.soundTimer = kSoundSeconds;
}

}  // namespace

BalloonLeg MakeBalloonLeg(const Vector3& start, const Vector3& end, float cruiseHeight)
{
    BalloonLeg leg;
    leg.start = start;
    leg.end = end;
    leg.cruiseHeight = cruiseHeight;
    leg.distance = HorizontalDistance(start, end);
    // A dock at or above the cruise height gives no climb rather than a negative time, which would
    // shift the later phases.
    leg.climbTime = std::max(0.0f, cruiseHeight - start.y) / kBalloonClimbSpeed;
    leg.cruiseTime = leg.distance / kBalloonCruiseSpeed;
    leg.descentTime = std::max(0.0f, cruiseHeight - end.y) / kBalloonClimbSpeed;
    return leg;
}

BalloonPoint LegPoint(const BalloonLeg& leg, float t, int legNumber)
{
    BalloonPoint point;
    point.leg = legNumber;
    // The yaw is that of the whole leg, so the balloon already faces its destination while it
    // waits.
    point.yaw = std::atan2(leg.end.x - leg.start.x, leg.end.z - leg.start.z);
    if (t < kBalloonWaitSeconds) {
        point.docked = true;
        point.position = leg.start;
        return point;
    }
    point.flying = true;
    const float u = t - kBalloonWaitSeconds;
    if (u < leg.climbTime) {
        point.position = Vector3(leg.start.x, leg.start.y + kBalloonClimbSpeed * u, leg.start.z);
    } else if (u - leg.climbTime < leg.cruiseTime) {
        // In a leg of 800 blocks with a 20-second climb, t = 75 gives u = 30: ten seconds of
        // cruise, 160 blocks, a fifth of the way.
        const float along = kBalloonCruiseSpeed * (u - leg.climbTime);
        const float f = leg.distance > 0.0f ? along / leg.distance : 0.0f;
        point.position = Vector3(leg.start.x + (leg.end.x - leg.start.x) * f, leg.cruiseHeight,
                                 leg.start.z + (leg.end.z - leg.start.z) * f);
    } else {
        const float sunk = kBalloonClimbSpeed * (u - leg.climbTime - leg.cruiseTime);
        // Held at the dock's height, so a time past the end of the leg or a rounding error doesn't
        // sink it further.
        point.position = Vector3(leg.end.x, std::max(leg.end.y, leg.cruiseHeight - sunk), leg.end.z);
    }
    return point;
}

// Searches twice: around the player for the first station, then around that station for its
// partner. The least gap also keeps the first station, at distance 0 from itself, from being its
// own partner. When either is missing, `found` stays false, but the landings seen so far remain in
// the record.
BalloonRoute PlanBalloonRoute(BalloonState& balloon, const World& world, const Vector3& player)
{
    BalloonRoute route;
    balloon.cityLandings.clear();
    std::vector<Station> near;
    StationsNear(balloon, world, player, kFirstStationReach, near);
    const Station* first = NearestStation(near, player, 0.0f, kFirstStationReach);
    if (first == nullptr) return route;
    // Copied out, so the choice no longer hangs on a pointer into the vector.
    const Station a = *first;
    std::vector<Station> around;
    StationsNear(balloon, world, a.position, kSecondStationReach, around);
    const Station* second = NearestStation(around, a.position, kLeastStationGap, kSecondStationReach);
    if (second == nullptr) return route;
    const Station b = *second;
    Vector3 dockA = DockOf(world, a, b);
    Vector3 dockB = DockOf(world, b, a);
    route.routeId = RouteId(a.position, b.position);
    // Puts the docks in an order that doesn't depend on which station was nearer the player.
    // Without it two players at opposite ends would see the way out start from different docks at
    // the same world time.
    if (dockB.x < dockA.x || (dockB.x == dockA.x && dockB.z < dockA.z)) std::swap(dockA, dockB);
    route.found = true;
    route.dockA = dockA;
    route.dockB = dockB;
    route.cruiseHeight = CruiseHeightBetween(world, dockA, dockB);
    return route;
}

void UpdateBalloon(BalloonState& balloon, float dt, const World& world, VehicleSystem& vehicles,
                   const Vector3& player, double worldSeconds, std::int32_t riddenVehicle)
{
    ReplanWhenAway(balloon, dt, world, vehicles, player, riddenVehicle);
    if (balloon.routeId == 0) return;
    const BalloonPoint point = PointOfCycle(balloon, worldSeconds);
    balloon.position = point.position;
    balloon.yaw = point.yaw;
    balloon.docked = point.docked;
    balloon.flying = point.flying;
    balloon.secondLeg = point.leg == 1;
    // Looked up by id every frame; if the vehicle has gone, a new one is spawned at the point the
    // time gives, and the flight goes on from there.
    VehicleInstance* instance = balloon.vehicleId != 0 ? FindVehicle(vehicles, balloon.vehicleId) : nullptr;
    if (instance == nullptr) {
        const int definition = FindVehicleDefinition(vehicles, kBalloonDefinition);
        if (definition < 0) return;
        balloon.vehicleId =
            SpawnVehicle(vehicles, static_cast<std::uint32_t>(definition), point.position, point.yaw, nullptr);
        balloon.placed = false;
        instance = FindVehicle(vehicles, balloon.vehicleId);
        if (instance == nullptr) return;
        instance->scripted = true;
    }
    // The velocity is measured from the move about to be made, so it must be worked out before the
    // position is overwritten. The first frame of a new instance has no earlier place to measure
    // from and is left out, and a dt of 0 would divide by zero.
    if (dt > 0.0f && balloon.placed) instance->velocity = (point.position - instance->position) * (1.0f / dt);
    instance->position = point.position;
    instance->yaw = point.yaw;
    balloon.placed = true;
    instance->stroke = std::fmod(instance->stroke + (point.flying ? kFlyingStroke : kDockedStroke) * dt, kStrokeWrap);
    instance->animationTime += dt;
    // Pitch and roll sway at different rates, so the rocking doesn't fall into a plain repeating
    // tilt.
    instance->pitch = 0.025f * std::sin(0.7f * instance->animationTime);
    instance->roll = 0.035f * std::sin(0.53f * instance->animationTime + 1.0f);
    SoundTheBalloon(balloon, dt, vehicles, *instance, player);
}

// Works with no vehicle as well. The last search point and timer are kept, so taking the balloon
// away doesn't by itself bring on a new search.
void RemoveBalloon(BalloonState& balloon, VehicleSystem& vehicles)
{
    if (balloon.vehicleId != 0) RemoveVehicle(vehicles, balloon.vehicleId);
    balloon.vehicleId = 0;
    balloon.routeId = 0;
    balloon.placed = false;
}
