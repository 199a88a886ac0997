/*
 * Keeps one carriage on the road nearest the player and poses it on the ground. Each frame
 * UpdateCarriage may choose another road, asks the timetable for the scheduled point, passes it
 * through FollowRoad, spawns the vehicle if it is missing, and then has SetCarriagePose settle it
 * and its team. The resulting point and height go into CarriageState, which the teleport target,
 * the state word and the sounds read. Changing roads drops the vehicle and the obstacle record
 * together, since both belong to the old road.
 */
#include "session/play/gameplay/vehicles/road_carriage.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "core/diagnostic_probe.h"
#include "core/log.h"
#include "core/vector_math.h"
#include "models/draw/matrix_chain.h"
#include "session/play/gameplay/vehicles/carriage_encounters.h"
#include "session/play/gameplay/vehicles/carriage_timetable.h"
#include "session/play/commands/teleport_command.h"
#include "session/play/gameplay/vehicles/road_obstacles.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "world/world.h"
#include "world/world_coords.h"
#include "worldgen/road_network.h"
#include "worldgen/world_column_source.h"

namespace {

constexpr float kReplanSeconds = 5.0f;
constexpr float kReplanWalk = 48.0f;     // blocks the player walks before the roads are searched again
constexpr float kRoadReach = 160.0f;
constexpr float kFirstPlaceAbove = 8.0f;  // the first placing searches down from above the terrain
constexpr float kPlacedSearchAbove = 0.5f;
constexpr float kMaxPitch = 0.22f;
constexpr float kMaxRoll = 0.12f;
constexpr float kPoseEase = 7.0f;  // per second
constexpr int kGroundSearchDepth = 14;
constexpr int kLowestGround = kMinBlockY;
constexpr float kProbeSeconds = 5.0f;
constexpr float kTeleportSide = 4.0f;
constexpr float kTeleportLift = 2.0f;
constexpr float kSoundSeconds = 0.65f;
constexpr float kSoundReach = 55.0f;
constexpr std::size_t kDraughtAnimals = 2;
constexpr std::size_t kCoachmanFigure = 2;
constexpr std::size_t kGuardFigure = 3;

WorldGenerator* GeneratorOf(World& world)
{
    auto* source = dynamic_cast<WorldColumnSource*>(world.generator.get());
    return source != nullptr ? &source->Generator() : nullptr;
}

float Horizontal(float ax, float az, float bx, float bz) { return std::hypot(ax - bx, az - bz); }

// The nearest road within reach; equal distances go to the lower id.
RoadPathPtr NearestRoad(WorldGenerator& generator, const Vector3& player)
{
    RoadList roads;
    FindRoadsNear(generator, static_cast<std::int32_t>(std::floor(player.x)),
                  static_cast<std::int32_t>(std::floor(player.z)), roads);
    RoadPathPtr best;
    float bestDistance = kRoadReach;
    for (const RoadPathPtr& road : roads) {
        if (road == nullptr) continue;
        const float distance = road->DistanceTo(player.x, player.z);
        if (distance < bestDistance || (best != nullptr && distance == bestDistance && road->key < best->key)) {
            best = road;
            bestDistance = distance;
        }
    }
    return best;
}

// The obstacle record is reset as well, so its offset and speed don't carry over to the next road.
void ForgetRoad(CarriageState& state, VehicleSystem& vehicles)
{
    if (state.vehicleId != 0) RemoveVehicle(vehicles, state.vehicleId);
    state.vehicleId = 0;
    state.obstacles = RoadObstacles{};
    state.road = nullptr;
}

void Replan(CarriageState& state, float dt, World& world, VehicleSystem& vehicles, const Vector3& player,
            std::int32_t riddenVehicleId)
{
    state.replanTimer -= dt;
    // While the player rides, the road is kept, as a change would remove the vehicle under them.
    const bool riding = state.vehicleId != 0 && riddenVehicleId == state.vehicleId;
    if (riding || state.replanTimer > 0.0f ||
        Horizontal(player.x, player.z, state.searchX, state.searchZ) <= kReplanWalk)
        return;
    WorldGenerator* generator = GeneratorOf(world);
    // Leaves before the timer and search point are set, so a world without this generator doesn't
    // use up a search.
    if (generator == nullptr) return;
    state.replanTimer = kReplanSeconds;
    state.searchX = player.x;
    state.searchY = player.y;
    state.searchZ = player.z;
    RoadPathPtr nearest = NearestRoad(*generator, player);
    // The same road can come back as another object, so the keys are compared too. The carriage
    // then keeps its vehicle, and no road before and none now also ends here.
    if (nearest == state.road || (nearest != nullptr && state.road != nullptr && nearest->key == state.road->key))
        return;
    ForgetRoad(state, vehicles);
    // May store null: once no road is in reach the old carriage is gone and UpdateCarriage stops
    // early.
    state.road = std::move(nearest);
}

// The variable is read once per run. The road is dereferenced unchecked, so this may be called
// only while state.road is set.
void ReportCarriage(CarriageState& state, float dt, const Vector3& player)
{
    static const bool probe = IsProbeVariableSet("VELK_SONDA_DILIGENCIA");
    if (!probe) return;
    state.probeTimer -= dt;
    if (state.probeTimer > 0.0f) return;
    state.probeTimer = kProbeSeconds;
    const RoadPath& road = *state.road;
    const RoadPoint start = road.points.empty() ? RoadPoint{} : road.points.front();
    const RoadPoint end = road.points.empty() ? RoadPoint{} : road.points.back();
    const CarriagePoint& at = state.point;
    const Vector3 target = CarriageTeleportTarget(state);
    LogPrintf("SONDA diligencia: camino %llx de %.0f m, de (%.0f, %.0f) a (%.0f, %.0f); va en (%.1f, %.1f, %.1f), a "
              "%.0f m de la posta a, %s, %.1f del eje; el jugador a %.0f; para ir: /tp %.0f %.0f %.0f",
              static_cast<unsigned long long>(road.key), road.length, start.x, start.z, end.x, end.z, at.x,
              state.height, at.z, at.distance, CarriageStateWord(state), state.obstacles.offset,
              Horizontal(player.x, player.z, at.x, at.z), target.x, target.y, target.z);
}

void PlayRumble(CarriageState& state, float dt, const VehicleInstance& carriage, const Vector3& player,
                audio::SoundRequests* sounds)
{
    // Counts down even while the carriage is silent, so the first rumble comes at once when it
    // sets off or the player gets near.
    state.soundTimer -= dt;
    if (state.point.atPost || state.obstacles.speed <= kCarriageMovingSpeed ||
        Horizontal(player.x, player.z, state.point.x, state.point.z) > kSoundReach || state.soundTimer > 0.0f)
        return;
    state.soundTimer = kSoundSeconds;
    // Between 0.98 and just under 1.07: a remainder of 500 gives 1.025. The draw uses soundRandom
    // and so leaves the ambush's random state alone.
    const float pitch = 0.98f + static_cast<float>(NextCarriageDraw(state.soundRandom) % 1000u) / 1000.0f * 0.09f;
    audio::RequestSoundAt(sounds, audio::kSoundCarriageWheel, carriage.position, 0.75f, 1.0f, 3.0f, 45.0f,
                          carriage.velocity);
    audio::RequestSoundAt(sounds, audio::kSoundHorseTrot, carriage.position, 0.7f, pitch, 3.0f, 40.0f,
                          carriage.velocity);
}

// A local point of the carriage turned by its yaw and moved to (x, z).
Vector3 Turned(float x, float z, float yaw, float localX, float localZ)
{
    const float c = std::cos(yaw);
    const float s = std::sin(yaw);
    return Vector3(x + localX * c + localZ * s, 0.0f, z - localX * s + localZ * c);
}

}  // namespace

// A spot four blocks to the carriage's side and a little above its height. kShownHeightOffset is
// taken off because the result is printed as the arguments of a /tp line.
Vector3 CarriageTeleportTarget(const CarriageState& state)
{
    const CarriagePoint& at = state.point;
    return {at.x + std::cos(at.heading) * kTeleportSide, state.height + kTeleportLift - kShownHeightOffset,
            at.z - std::sin(at.heading) * kTeleportSide};
}

// Returns the top face of the first solid block below `start`. With start 70.5 the search begins
// under block 72 and goes from 71 down to 58; solid ground at 69 gives 70. The two blocks above
// `start` let the carriage climb steps.
float GroundHeightBelow(const World& world, float x, float z, float start, float fallback)
{
    const std::int32_t bx = static_cast<std::int32_t>(std::floor(x));
    const std::int32_t bz = static_cast<std::int32_t>(std::floor(z));
    const std::int32_t top = static_cast<std::int32_t>(std::floor(start)) + 2;
    // Solid already at the top means there is no open space to search down from, so the caller's
    // height is kept instead of jumping onto whatever is above.
    if (!IsGroundTransparent(world.GetBlock(bx, top, bz))) return fallback;
    for (std::int32_t y = top - 1; y >= top - kGroundSearchDepth; --y)
        if (!IsGroundTransparent(world.GetBlock(bx, y, bz))) return static_cast<float>(y + 1);
    // Only after the short search fails is the column itself questioned. If it isn't there, the
    // terrain sample stands in for its blocks; if it is, the search goes on to the lowest block,
    // as over a deep drop.
    if (!world.HasColumn(bx, bz)) {
        TerrainSample sample;
        return static_cast<float>(world.SampleColumn(bx, bz, sample).surfaceHeight + 1);
    }
    for (std::int32_t y = top - kGroundSearchDepth - 1; y >= kLowestGround; --y)
        if (!IsGroundTransparent(world.GetBlock(bx, y, bz))) return static_cast<float>(y + 1);
    return fallback;
}

void SetCarriagePose(VehicleSystem& vehicles, std::int32_t id, const World& world, float x, float z, float yaw,
                     float dt)
{
    VehicleInstance* carriage = FindVehicle(vehicles, id);
    if (carriage == nullptr || carriage->definition >= vehicles.definitions.size()) return;
    const VehicleDefinition& definition = vehicles.definitions[carriage->definition];
    float start = carriage->position.y + kPlacedSearchAbove;
    float fallback = carriage->position.y;
    // A new vehicle is spawned at height 0, so its own height says nothing about the ground. The
    // first search starts from the sampled surface instead, and later ones from the last height.
    if (!carriage->placed) {
        TerrainSample sample;
        start = static_cast<float>(
                    world.SampleColumn(static_cast<std::int32_t>(std::floor(x)), static_cast<std::int32_t>(std::floor(z)),
                                       sample)
                        .surfaceHeight) +
                kFirstPlaceAbove;
        fallback = start;
    }
    const float hl = definition.wheelHalfLength;
    const float hw = definition.wheelHalfWidth;
    auto ground = [&](float localX, float localZ) {
        const Vector3 at = Turned(x, z, yaw, localX, localZ);
        return GroundHeightBelow(world, at.x, at.z, start, fallback);
    };
    const float frontLeft = ground(-hw, hl);
    const float frontRight = ground(hw, hl);
    const float backLeft = ground(-hw, -hl);
    const float backRight = ground(hw, -hl);
    const float mean = (frontLeft + frontRight + backLeft + backRight) / 4.0f;
    // The sum is twice the mean rise from back to front, and the axles are 2 * hl apart, hence 4 *
    // hl. With hl = 2 and both front wheels one block up, atan(2 / 8) is about 0.245, which is
    // held to 0.22.
    const float pitch =
        std::clamp(std::atan2(frontLeft + frontRight - backLeft - backRight, 4.0f * hl), -kMaxPitch, kMaxPitch);
    const float roll =
        std::clamp(std::atan2(frontRight + backRight - frontLeft - backLeft, 4.0f * hw), -kMaxRoll, kMaxRoll);

    // The share of the remaining gap closed this frame: about 0.12 at 60 frames per second, and
    // all of it from a seventh of a second up. The first placing snaps straight to the ground.
    // Only height, pitch and roll are eased; x, z and yaw follow the road exactly.
    const float k = carriage->placed ? std::min(kPoseEase * dt, 1.0f) : 1.0f;
    const Vector3 before = carriage->position;
    carriage->position = Vector3(x, before.y + (mean - before.y) * k, z);
    carriage->pitch += (pitch - carriage->pitch) * k;
    carriage->roll += (roll - carriage->roll) * k;
    carriage->yaw = yaw;
    // The first placing is left out, since the jump from the spawn height would count as a huge
    // speed.
    if (carriage->placed && dt > 0.0f) {
        const Vector3 moved = carriage->position - before;
        carriage->velocity = moved * (1.0f / dt);
        // Distance along the heading divided by the radius is the angle rolled in radians;
        // sideways movement doesn't turn the wheels and backward movement unwinds them.
        carriage->wheelSpin += (moved.x * std::sin(yaw) + moved.z * std::cos(yaw)) / definition.wheelRadius;
        if (std::fabs(carriage->wheelSpin) > kStrokeWrap) carriage->wheelSpin = std::fmod(carriage->wheelSpin, kTwoPi);
    }
    // Remembered before the flag is set, because the team below needs to know as well.
    const bool firstPlacing = !carriage->placed;
    carriage->placed = true;
    carriage->animationTime += dt;

    const float teamStart = carriage->position.y + kPlacedSearchAbove;
    // Stops at two animals so that the slots after them stay free for the coachman and the guard.
    for (std::size_t i = 0; i < std::min(definition.teamAt.size(), kDraughtAnimals); ++i) {
        Vector3 spot = Turned(x, z, yaw, definition.teamAt[i].x, definition.teamAt[i].z);
        const float groundY = GroundHeightBelow(world, spot.x, spot.z, teamStart, carriage->position.y);
        const float lastY = carriage->teamSpots[i].y;
        // On the first placing there is no earlier height to ease from, so the animal goes
        // straight to its ground.
        spot.y = firstPlacing ? groundY : lastY + (groundY - lastY) * k;
        carriage->teamSpots[i] = spot;
    }
    // Built only now, after position, tilt and yaw are final, so that the two figures sit on the
    // carriage as it stands this frame.
    const Matrix4 transform = VehicleTransform(*carriage);
    if (!definition.teamDriver.empty())
        carriage->teamSpots[kCoachmanFigure] = matrix_chain::TransformPoint(definition.driverSeat, transform);
    if (!definition.teamGuard.empty())
        carriage->teamSpots[kGuardFigure] = matrix_chain::TransformPoint(definition.guardSeat, transform);
}

void UpdateCarriage(CarriageState& state, float dt, World& world, VehicleSystem& vehicles, const Vector3& player,
                    double worldSeconds, std::int32_t riddenVehicleId)
{
    Replan(state, dt, world, vehicles, player, riddenVehicleId);
    if (state.road == nullptr) return;
    const CarriagePoint scheduled = CarriageScheduleAt(*state.road, worldSeconds);
    const CarriagePoint actual = FollowRoad(state, dt, world, scheduled);
    if (FindVehicle(vehicles, state.vehicleId) == nullptr) {
        const int definition = FindVehicleDefinition(vehicles, "carriage");
        if (definition < 0) return;
        // The height of 0 is a placeholder that SetCarriagePose replaces on the first placing.
        state.vehicleId = SpawnVehicle(vehicles, static_cast<std::uint32_t>(definition),
                                       Vector3(actual.x, 0.0f, actual.z), actual.heading, nullptr);
        VehicleInstance* spawned = FindVehicle(vehicles, state.vehicleId);
        if (spawned == nullptr) return;
        spawned->scripted = true;
    }
    // Stored only once a vehicle exists; the early returns above leave the last point in place.
    state.point = actual;
    SetCarriagePose(vehicles, state.vehicleId, world, actual.x, actual.z, actual.heading, dt);
    const VehicleInstance& carriage = *FindVehicle(vehicles, state.vehicleId);
    // Copied after the pose is set, so that readers of the state get this frame's height;
    // ReportCarriage just below is one of them.
    state.height = carriage.position.y;
    ReportCarriage(state, dt, player);
    PlayRumble(state, dt, carriage, player, vehicles.sounds);
}

void RemoveCarriage(CarriageState& state, VehicleSystem& vehicles)
{
    ForgetRoad(state, vehicles);
}

bool IsCarriageAtPost(const CarriageState& state, std::int32_t vehicleId)
{
    // Without a carriage state.vehicleId is 0, and the first test keeps an id of 0 from matching
    // it.
    return vehicleId != 0 && vehicleId == state.vehicleId && state.point.atPost;
}

const char* CarriageStateWord(const CarriageState& state)
{
    if (IsCarriageAtPost(state, state.vehicleId)) return "parada en la posta";
    return state.obstacles.speed > kCarriageMovingSpeed ? "en marcha" : "detenida";
}
