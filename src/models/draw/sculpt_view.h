// The forge's view of a weapon being sculpted: an orbit camera round the weapon shown above
// the station at a tenth of a block per voxel, the voxel under the pointer, adding and taking
// off cuts, and the dotted box of where cuts may go with the pulsing box of the next one.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/vector_math.h"
#include "models/draw/sculpt_cuts.h"
#include "render/mesh_data.h"
#include "render/render_device.h"

struct ModelLibrary;
struct SculptCache;

struct SculptView {
    bool active = false;
    std::uint16_t model = 0xFFFF;  // the weapon's base model in the library
    std::vector<SculptCut> cuts;
    std::int32_t budget = 8;
    Vector3 target;        // the world point the weapon is centred on and the camera orbits
    float baseYaw = 0.0f;  // the weapon's turn about the vertical
    float yawOffset = 0.6f;
    float pitch = 0.35f;
    float distance = 3.2f;
    bool hoverValid = false;
    std::array<std::int32_t, 3> hoverCell{};
    std::array<std::int32_t, 3> hoverNormal{};
    float clock = 0.0f;
    GpuMesh dotMesh;
    GpuMesh previewMesh;
    std::vector<MeshInstance> dotInstances;
    std::vector<MeshInstance> previewInstances;

    // Opens the view; the camera's turn, pitch and distance stay as the last opening left them.
    void Start(std::uint16_t modelId, const std::vector<SculptCut>& cutList, std::int32_t cutBudget,
               const Vector3& point, float yaw);
    void Orbit(float yawChange, float pitchChange, float distanceChange);
    void UpdateHover(const ModelLibrary& library, const Vector3& rayOrigin, const Vector3& rayDirection);
    // A cut of the material (1..8) on the face under the pointer; true when one was added.
    bool AddCut(const ModelLibrary& library, std::uint8_t material);
    // Takes the pointed cut off; its material, or 0 when none was removed.
    std::uint8_t RemoveCut(const ModelLibrary& library);
};

inline constexpr float kSculptPitchMin = -1.2f;
inline constexpr float kSculptPitchMax = 1.3f;
inline constexpr float kSculptDistanceMin = 1.4f;
inline constexpr float kSculptDistanceMax = 7.0f;

Vector3 SculptCameraEye(const SculptView& view);
float SculptCameraYaw(const SculptView& view);
float SculptCameraPitch(const SculptView& view);
// Model voxels to world: centred on the model, a tenth of a block each, turned by baseYaw,
// placed at target.
Matrix4 SculptModelMatrix(const SculptView& view, const VoxelModel& base);
// The first filled cell the ray meets, with the face it enters by; false when the ray starts
// inside a filled cell, meets none within 400 cells, or the view is closed.
bool PickSculptCell(const SculptView& view, const ModelLibrary& library, const Vector3& rayOrigin,
                    const Vector3& rayDirection, std::array<std::int32_t, 3>& cell, std::array<std::int32_t, 3>& normal);
void DrawSculptView(SculptView& view, IRenderDevice* device, ModelLibrary& library, SculptCache& cache);
// Frees the two box meshes.
void ReleaseSculptView(SculptView& view, IRenderDevice* device);
