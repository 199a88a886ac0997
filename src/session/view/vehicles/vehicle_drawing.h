// How the vehicles look: every vehicle near the viewer part by part with its oars, wheels,
// sails and drills turned from its state, a cargo cart's heap of goods, and the spray, foam,
// chips and dust as one instanced draw per kind. Main thread only.
#pragma once

#include <string_view>

#include "core/vector_math.h"

class IRenderDevice;
struct ModelLibrary;
struct VehicleInstance;
struct VehicleSystem;
struct World;

inline constexpr float kVehicleShadowDistance = 80.0f;  // blocks
inline constexpr float kVehicleDrawDistance = 160.0f;   // blocks

// The three particle meshes (spray, foam and chips, dust), each one block; nothing without a device.
void CreateVehicleParticleMeshes(VehicleSystem& vehicles, IRenderDevice* device);
// Gives the particle meshes back to the device.
void ReleaseVehicleParticleMeshes(VehicleSystem& vehicles, IRenderDevice* device);
// The turn a part of this name makes from the instance's stroke, wheel spin, rudder and sail.
Matrix4 VehiclePartAnimation(std::string_view partName, const VehicleInstance& instance);
// The cargo heap level a fill shows, -1 for the empty box.
int CargoHeapLevel(float cargoFill);
// Every vehicle within the distance (horizontally) of the viewer. The shadow pass sets no
// light, makes no tinted models and draws no particles; the main pass draws the particles
// within the distance last.
void DrawVehicles(VehicleSystem& vehicles, IRenderDevice* device, const ModelLibrary& library, World* world,
                  const Vector3& viewer, float distance, bool shadowPass);
