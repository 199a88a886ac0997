// One physics step of a boat: it floats on the corners' water, rocks, takes its driver's
// throttle and steering under oars, paddle, sail or steam, is carried by currents, slides
// along walls and throws up spray.
#pragma once

#include "core/vector_math.h"

struct VehicleDefinition;
struct VehicleInstance;
struct VehicleSystem;
struct WaterSimulation;
struct World;

struct BoatSurroundings {
    const World& world;
    const WaterSimulation* water = nullptr;
    float time = 0.0f;
    bool waves = false;
    Vector3 wind;
};

// Advances the boat by `step` seconds; true when a current pushed it.
bool StepBoat(VehicleSystem& vehicles, VehicleInstance& boat, const VehicleDefinition& definition,
              const BoatSurroundings& around, float step);
