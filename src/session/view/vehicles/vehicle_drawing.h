// How the vehicles look: every vehicle near the viewer part by part with its oars, wheels,
// sails and drills turned from its state, a cargo cart's heap of goods, and the spray, foam,
// chips and dust as one instanced draw per kind. Main thread only.
#pragma once

#include <string_view>
#include <vector>

#include "core/vector_math.h"

namespace game {
struct CreatureSpecies;
}
class IRenderDevice;
struct ModelLibrary;
struct VehicleInstance;
struct VehicleSystem;
struct World;

inline constexpr float kVehicleShadowDistance = 80.0f;  // blocks
inline constexpr float kVehicleDrawDistance = 160.0f;   // blocks
inline constexpr std::size_t kTeamAnimals = 2;          // figures 0 and 1
inline constexpr int kCoachmanFigure = 2;
inline constexpr int kGuardFigure = 3;

// What a carriage's figure is drawn with: the species list, the carriage whose pose blocks and
// team spots it uses, and the posing time step.
struct TeamFigureView {
    const std::vector<game::CreatureSpecies>& species;
    const ModelLibrary& library;
    IRenderDevice* device = nullptr;
    VehicleInstance& carriage;
    float step = 0.0f;  // seconds
};

// The three particle meshes (spray, foam and chips, dust), each one block; nothing without a device.
void CreateVehicleParticleMeshes(VehicleSystem& vehicles, IRenderDevice* device);
// Gives the particle meshes back to the device.
void ReleaseVehicleParticleMeshes(VehicleSystem& vehicles, IRenderDevice* device);
// The turn a part of this name makes from the instance's stroke, wheel spin, rudder and sail.
Matrix4 VehiclePartAnimation(std::string_view partName, const VehicleInstance& instance);
// One figure of the carriage's team (0 and 1 draught animals, 2 coachman, 3 guard, who holds
// his species' weapon) posed and drawn at its team spot; an unknown species draws nothing.
void DrawTeamFigure(const TeamFigureView& view, std::string_view speciesId, int figure, bool sits, float scale);
// The cargo heap level a fill shows, -1 for the empty box.
int CargoHeapLevel(float cargoFill);
// Every vehicle within the distance (horizontally) of the viewer. The shadow pass sets no
// light, makes no tinted models and draws no particles; the main pass draws the particles
// within the distance last.
void DrawVehicles(VehicleSystem& vehicles, IRenderDevice* device, const ModelLibrary& library, World* world,
                  const Vector3& viewer, float distance, bool shadowPass);
