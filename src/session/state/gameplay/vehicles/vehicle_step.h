// The vehicles' physics step: once a frame every vehicle near the player moves (boats here,
// carts in the session's rail step, the balloon and the carriage by their scripts), and the
// spray and foam the boats throw up age. Main thread only.
#pragma once

#include "core/vector_math.h"
#include "session/state/gameplay/vehicles/vehicle_waves.h"

struct VehicleDefinition;
struct VehicleSystem;
struct WaterSimulation;
struct World;

inline constexpr float kVehicleStepSeconds = 0.05f;
inline constexpr int kMaxVehicleStepsPerFrame = 4;
inline constexpr float kVehicleActiveRadius = 96.0f;  // blocks around the player

// What one frame's step reads besides the vehicles.
struct VehicleStepInput {
    float dt = 0.0f;                          // the frame's simulation time
    const World* world = nullptr;
    const WaterSimulation* water = nullptr;   // the currents; none gives still water
    float time = 0.0f;                        // the clock modulo 3600 s, for the waves
    bool waves = false;                       // the water surfaces are animated
    Vector3 wind;                             // x and z are read
    Vector3 player;
    float activeRadius = kVehicleActiveRadius;
};

// Splits the frame into steps of at most 0.05 s, four at most (the rest is dropped).
void UpdateVehicles(VehicleSystem& vehicles, const VehicleStepInput& input);

// The hull at this position and heading would overlap a block it cannot pass.
bool HullBlocked(const World& world, const VehicleDefinition& definition, const Vector3& position, float yaw);
// Ages, moves and lands the particles by one step; dead ones are swapped out.
void UpdateVehicleParticles(VehicleSystem& vehicles, float step, const World& world, float time, bool waves);
