// The water a boat throws up: its wake, bow spray and stern foam, and the splashes of its
// oars, paddle or paddle wheel, drawn from the vehicle set's own random stream.
#pragma once

struct VehicleDefinition;
struct VehicleInstance;
struct VehicleSystem;

// One uniform value in 0..1 from the set's xorshift state.
float NextParticleRandom(VehicleSystem& vehicles);

// What the boat step hands the spray for one step.
struct BoatWater {
    float forwardSpeed = 0.0f;  // along the heading, blocks per second
    float effort = 0.0f;        // how hard the driver rows or steers, 0..1
    float level = 0.0f;         // still-water height at the boat
};

// Adds this step's spray of a floating boat; nothing is made while the list is full.
void ThrowBoatSpray(VehicleSystem& vehicles, VehicleInstance& boat, const VehicleDefinition& definition,
                    const BoatWater& water, float step);
