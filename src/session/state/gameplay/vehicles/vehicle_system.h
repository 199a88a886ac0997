// The session's one record of vehicles: the definitions, the live instances, the particles
// boats and drills throw up and what drawing them needs. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/vector_math.h"
#include "models/pose/pose_state.h"
#include "render/render_device.h"
#include "session/state/gameplay/vehicles/rail_track.h"
#include "session/state/gameplay/vehicles/vehicle_definition.h"

namespace audio {
struct SoundRequests;
}  // namespace audio
namespace game {
struct CreatureSpecies;
}
struct ModelLibrary;
struct World;

inline constexpr std::size_t kMaxVehicleParticles = 3000;
inline constexpr std::size_t kMaxVehicleRequests = 64;
inline constexpr std::uint32_t kVehicleParticleSeed = 0x6D2B79F5u;
inline constexpr float kStrokeWrap = 3141.5928f;
inline constexpr float kBoardingDistance = 2.5f;  // blocks, how near a vehicle one can board
inline constexpr ColorRgba8 kDefaultCargoColour = MakeColorRgba8(132, 130, 124, 255);

// Team figures of a carriage.
inline constexpr int kTeamFigures = 4;  // draught animal 1 and 2, coachman, guard

struct VehicleParticle {
    Vector3 position;
    Vector3 velocity;
    float life = 0.0f;
    float maxLife = 0.0f;
    float size = 0.0f;
    float waterLevel = 0.0f;
    std::uint8_t landed = 0;
    std::uint8_t kind = 0;  // 0 spray, 1 foam or chips, 2 dust
};

// A drill cart asks the session to clear up to two cells and lay a rail.
struct RailRequest {
    std::int32_t vehicleId = 0;
    std::array<Vector3i, 2> clear{};
    std::uint8_t clearCount = 0;
    Vector3i railTile;
};

// One four-float entry of a particle instance list: corner x, y, z and a negative size word
// (below -64 drawn glowing), as the instanced draw reads it.
using ParticleInstance = MeshInstance;

struct VehicleInstance {
    std::int32_t id = 0;
    std::uint32_t definition = 0;
    Vector3 position;
    Vector3 velocity;
    float yaw = 0.0f;
    float pitch = 0.0f;  // positive raises the front
    float roll = 0.0f;   // positive raises the +x side
    float turnRate = 0.0f;
    float pitchRate = 0.0f;
    float rollRate = 0.0f;
    float throttle = 0.0f;
    float steer = 0.0f;
    bool duck = false;
    float stroke = 0.0f;
    float sailAngle = 0.0f;
    float rudderAngle = 0.0f;
    bool afloat = false;
    bool grounded = false;
    float sprayAccumulator = 0.0f;
    float splashAccumulator = 0.0f;
    std::int32_t onRail = 0;
    RailTile railTile{};
    std::uint8_t railEntry = 2;
    std::uint8_t railExit = 0;
    TrackShape railShape;
    float railT = 0.5f;
    float railSpeed = 0.0f;
    bool railBackward = false;
    float wheelSpin = 0.0f;
    float cargoFill = 0.0f;
    ColorRgba8 cargoColour = kDefaultCargoColour;
    float drillTimer = 0.0f;
    bool drilling = false;
    std::int32_t leader = 0;
    float followGap = 0.0f;
    float duckFactor = 0.0f;
    bool scripted = false;
    bool railHold = false;
    float maxFallSpeed = 0.0f;
    std::array<Vector3, kTeamFigures> teamSpots{};
    std::array<PoseState, kTeamFigures> teamPoses{};
    float animationTime = 0.0f;
    float soundTimer = 0.0f;
    bool placed = false;  // a scripted vehicle set on the ground at least once
};

struct VehicleSystem {
    std::vector<VehicleParticle> particles;
    double particleTime = 0.0;
    bool waves = false;
    std::uint32_t random = kVehicleParticleSeed;
    std::array<GpuMesh, 3> particleMeshes{};
    std::array<std::uint32_t, 3> particleIndexCounts{};
    std::array<std::vector<ParticleInstance>, 3> particleInstances;
    std::uint32_t pushedByCurrent = 0;  // vehicles a current carried in the last step (the physics probe line)
    std::vector<RailRequest> railRequests;
    std::vector<std::int32_t> strikeRequests;
    ModelLibrary* library = nullptr;
    const std::vector<game::CreatureSpecies>* species = nullptr;  // the team figures' kinds; none: no figures
    audio::SoundRequests* sounds = nullptr;                       // the balloon's and the carriage's; none: silent
    std::uint16_t minecartBoxModel = kNoVehicleModel;
    std::array<std::uint16_t, kCargoHeapLevels> cargoHeapModels{kNoVehicleModel, kNoVehicleModel, kNoVehicleModel,
                                                                 kNoVehicleModel};
    std::map<std::uint32_t, std::uint16_t> tintedCargoModels;  // key: level << 24 | colour
    std::vector<VehicleDefinition> definitions;
    std::vector<VehicleInstance> instances;
    std::int32_t nextId = 1;

    // The model id of a cargo heap of level 0..3 tinted with a 24-bit colour (0xRRGGBB),
    // made and uploaded on first use; the plain heap without a library or a device.
    std::uint16_t GetCargoModel(int level, std::uint32_t colour, IRenderDevice* device);
};

// Index of the first definition with exactly this id; -1 when none.
int FindVehicleDefinition(const VehicleSystem& vehicles, const std::string& id);
// Creates an instance; a cart must stand on a rail of the world. The new id, or 0 when
// nothing was created (the counter then stays).
std::int32_t SpawnVehicle(VehicleSystem& vehicles, std::uint32_t definition, const Vector3& position, float yaw,
                          const World* world);
void RemoveVehicle(VehicleSystem& vehicles, std::int32_t id);
VehicleInstance* FindVehicle(VehicleSystem& vehicles, std::int32_t id);
const VehicleInstance* FindVehicle(const VehicleSystem& vehicles, std::int32_t id);
// Shows a cart's load: how full (used slots / 27) and in which colour.
void SetVehicleCargo(VehicleSystem& vehicles, std::int32_t id, float fill, const ColorRgba8& colour);
void SetDriveInput(VehicleSystem& vehicles, std::int32_t id, float throttle, float steer, bool duck);
// The nearest instance whose box lies within maxDistance of the point; 0 when none.
std::int32_t FindVehicleNear(const VehicleSystem& vehicles, const Vector3& point, float maxDistance);
// Position, then yaw, then -pitch about x, then roll about z.
Matrix4 VehicleTransform(const VehicleInstance& instance);

struct SeatPlace {
    bool found = false;
    Vector3 position;
    float yaw = 0.0f;
};
// A cart's seats drop with the rider's duck.
SeatPlace SeatPosition(const VehicleSystem& vehicles, std::int32_t id, std::size_t seat);
// Puts an existing cart on the rail under it; false when there is none.
bool AttachToRail(VehicleSystem& vehicles, std::int32_t id, const World& world);
