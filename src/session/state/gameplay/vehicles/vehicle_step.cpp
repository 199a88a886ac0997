/*
 * Advances the boats near the player and the water particles through one frame. UpdateVehicles
 * cuts the frame into equal substeps; StepAll hands each eligible boat to StepBoat and then ages
 * the shared particle list, so a particle added during the boat pass already moves in the same
 * substep. Vehicles that are passed over keep their state, but particles go on ageing even when no
 * boat is near. HullBlocked is a separate query that samples the world around a hull without
 * changing anything.
 */
#include "session/state/gameplay/vehicles/vehicle_step.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "session/state/gameplay/vehicles/vehicle_boats.h"
#include "session/state/gameplay/vehicles/vehicle_spray.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace {

// Blocks a hull passes through: air, water and the soft plants and pebbles (not the placed
// flowers, rails or anything else).
constexpr std::array<BlockId, 13> kHullFreeBlocks = {
    blocks::kAir,          blocks::kWater,    blocks::kFlowerRed, blocks::kFlowerYellow, blocks::kTallGrass,
    blocks::kPebbles,      blocks::kMushroomRed, blocks::kMushroomBrown, blocks::kDryTallGrass,
    blocks::kDeadBush,     blocks::kLadder,   blocks::kKelp,      blocks::kSeaGrass};

// The fractions stay under 1, so a hull may lie close against a wall without counting as blocked.
constexpr std::array<float, 3> kProbeAcross = {-0.85f, 0.0f, 0.85f};
constexpr std::array<float, 3> kProbeAlong = {-0.92f, 0.0f, 0.92f};
constexpr float kProbeLift = 0.15f;  // over the waterline; a second probe one block higher

constexpr float kParticleDrag = 1.2f;
constexpr float kGravity = 9.8f;
constexpr float kUnderFoam = 0.3f;         // blocks under a drifting spray's water level
constexpr float kStrandedFoamSeconds = 0.4f;
constexpr float kLandedDustSeconds = 0.05f;
constexpr float kSprayFoamFactor = 0.3f;   // of the horizontal speed a falling drop keeps as foam
constexpr float kFoamSizeFactor = 1.3f;

// Rounds down also below zero: -0.5 belongs to block -1, where a plain cast would give 0.
std::int32_t Floor(float value) { return static_cast<std::int32_t>(std::floor(value)); }

bool HullFree(BlockId id)
{
    return std::find(kHullFreeBlocks.begin(), kHullFreeBlocks.end(), id) != kHullFreeBlocks.end();
}

// Distance is measured flat, so a boat far above or below the player still moves. A boat over a
// column the world does not have stays frozen. The world pointer must not be null, which
// UpdateVehicles checks first.
bool Skipped(const VehicleInstance& vehicle, const VehicleDefinition& definition, const VehicleStepInput& input)
{
    const float dx = vehicle.position.x - input.player.x;
    const float dz = vehicle.position.z - input.player.z;
    return dx * dx + dz * dz > input.activeRadius * input.activeRadius ||
           !input.world->HasColumn(Floor(vehicle.position.x), Floor(vehicle.position.z)) || definition.isAirship ||
           definition.isCarriage;
}

void StepAll(VehicleSystem& vehicles, const VehicleStepInput& input, float h)
{
    // Cleared in each substep, so after the frame it holds the count of the last substep and not a
    // sum.
    vehicles.pushedByCurrent = 0;
    const BoatSurroundings around{*input.world, input.water, input.time, input.waves, input.wind};
    for (VehicleInstance& vehicle : vehicles.instances) {
        if (vehicle.definition >= vehicles.definitions.size()) continue;
        const VehicleDefinition& definition = vehicles.definitions[vehicle.definition];
        // Carts run on their rails in the session's cart step.
        if (Skipped(vehicle, definition, input) || definition.isCart) continue;
        if (StepBoat(vehicles, vehicle, definition, around, h)) ++vehicles.pushedByCurrent;
    }
    UpdateVehicleParticles(vehicles, h, *input.world, input.time, input.waves);
}

}  // namespace

void UpdateVehicles(VehicleSystem& vehicles, const VehicleStepInput& input)
{
    // Written as a negated comparison so that a NaN frame time is turned away along with zero and
    // negative ones.
    if (!(input.dt > 0.0f) || input.world == nullptr) return;
    int steps = 1;
    float h = input.dt;
    if (input.dt > kVehicleStepSeconds) {
        // A frame of 0.12 s becomes three steps of 0.04 s. One of 0.28 s would need six, is held
        // to four of 0.05 s, and loses 0.08 s.
        steps = std::min(static_cast<int>(std::ceil(input.dt / kVehicleStepSeconds)), kMaxVehicleStepsPerFrame);
        h = std::min(kVehicleStepSeconds, input.dt / static_cast<float>(steps));
    }
    for (int i = 0; i < steps; ++i) StepAll(vehicles, input, h);
}

// Samples eight points around the hull's rim, skipping the centre, at two heights each. The lower
// probe sits 0.15 above the waterline, so ground below that height does not block. Pitch and roll
// play no part.
bool HullBlocked(const World& world, const VehicleDefinition& definition, const Vector3& position, float yaw)
{
    const float s = std::sin(yaw);
    const float c = std::cos(yaw);
    const float low = position.y + definition.waterline + kProbeLift;
    for (float fx : kProbeAcross)
        for (float fz : kProbeAlong) {
            if (fx == 0.0f && fz == 0.0f) continue;
            const float x = fx * definition.halfWidth;
            const float z = fz * definition.halfLength;
            const std::int32_t bx = Floor(position.x + x * c + z * s);
            const std::int32_t bz = Floor(position.z + z * c - x * s);
            for (float y : {low, low + 1.0f})
                if (!HullFree(world.GetBlock(bx, Floor(y), bz))) return true;
        }
    return false;
}

void UpdateVehicleParticles(VehicleSystem& vehicles, float h, const World& world, float time, bool waves)
{
    vehicles.particleTime = time;
    vehicles.waves = waves;
    // Exponential decay makes the drag independent of the step length: two steps of 0.05 s slow
    // foam as much as one of 0.1 s.
    const float drag = std::exp(-kParticleDrag * h);
    std::vector<VehicleParticle>& particles = vehicles.particles;
    for (std::size_t i = 0; i < particles.size();) {
        VehicleParticle& p = particles[i];
        p.life -= h;
        if (p.life <= 0.0f) {
            // The last particle takes the dead one's slot and the index stays put, so the moved
            // particle is still aged in this pass. The list's order is not kept.
            p = particles.back();
            particles.pop_back();
            continue;
        }
        ++i;
        if (p.landed != 0) {
            if (p.kind != 0) continue;
            p.position = p.position + p.velocity * h;
            p.velocity = p.velocity * drag;
            // Looks a little below the water level to find the water block itself. Foam that
            // drifts ashore stops and has at most 0.4 s left; repeating the minimum in later steps
            // does not extend it.
            if (!IsWaterBlock(world.GetBlock(Floor(p.position.x), Floor(p.waterLevel - kUnderFoam), Floor(p.position.z)))) {
                p.velocity = Vector3();
                p.life = std::min(p.life, kStrandedFoamSeconds);
            }
            continue;
        }
        p.velocity.y -= kGravity * h;
        p.position = p.position + p.velocity * h;
        const float surface =
            p.waterLevel + (p.kind == 0 && waves ? WaveHeight(p.position.x, p.position.z, time) : 0.0f);
        // A drop that is still rising does not land even below the surface, otherwise spray thrown
        // up inside a wave crest would turn to foam at once.
        if (p.position.y >= surface || p.velocity.y >= 0.0f) continue;
        p.position.y = surface;
        p.landed = 1;
        // Other kinds stop dead where they land. Kind 2 vanishes almost at once, the rest live out
        // their remaining time.
        if (p.kind != 0) {
            p.velocity = Vector3();
            if (p.kind == 2) p.life = std::min(p.life, kLandedDustSeconds);
            continue;
        }
        p.velocity = Vector3(p.velocity.x * kSprayFoamFactor, 0.0f, p.velocity.z * kSprayFoamFactor);
        // The foam starts a fresh life of 0.5 to 1 s, and maxLife is reset with it so that the two
        // agree again.
        p.life = p.maxLife = 0.5f + 0.5f * NextParticleRandom(vehicles);
        p.size *= kFoamSizeFactor;
    }
}
