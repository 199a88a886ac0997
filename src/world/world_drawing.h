#pragma once

// The drawing side of one world, a record the frame keeps beside the World: the sections'
// device meshes, the visibility search and draw list, the prop meshes, and the passes that
// draw the world from the camera or from a light.

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "render/mesh_data.h"
#include "render/render_device.h"
#include "world/chunk_section.h"
#include "world/occlusion_depth.h"
#include "world/section_face_order.h"
#include "world/section_gpu_meshes.h"
#include "world/section_meshes.h"
#include "world/placed_model_record.h"

// One section chosen for drawing this frame.
struct DrawEntry {
    SectionSlot* slot = nullptr;              // its props and placed-model records
    const SectionGpuMeshes* gpu = nullptr;    // its device meshes
    std::int32_t cx = 0;
    std::int32_t sy = 0;
    std::int32_t cz = 0;
    float distanceSquared = 0.0f;  // camera to the section's centre
    std::uint8_t drawProps = 0;
    std::uint8_t useDistanceMesh = 0;
    std::uint8_t useQuarterMesh = 0;
};

// The faces of one surface kind of a section mesh that may face the camera, held until the
// frame's section draws are put in order; no runs means the whole mesh.
struct SectionFaceDraw {
    const GpuMesh* mesh = nullptr;
    Vector3 position;
    float scale = 1.0f;
    std::uint32_t surfacePaths = 0;
    std::uint32_t runCount = 0;
    FacingRuns runs{};
};

// Instances of one prop kind that show the same faces to the camera, with the index runs of those faces.
struct PropFacingGroup {
    FacingRuns runs{};
    std::uint32_t runCount = 0;
    std::vector<MeshInstance> instances;
};

struct World;

// What one drawing of the world leaves and reuses: the sections' device meshes, the frame
// stamp of the visibility search, the sections drawn and the model blocks listed near the
// camera, the prop model meshes with the plant settings, and the scratch of one instanced draw.
struct WorldDrawing {
    SectionGpuMeshStore sectionMeshes;
    // Leaves out the sections no open path from the camera reaches, and, on a device that
    // tells its scene's sample grid, those wholly behind the opaque blocks of nearer ones.
    std::uint8_t occlusionCulling = 1;
    OcclusionDepth occlusion;  // the depth picture those are judged on, kept for its storage
    std::int32_t frameCounter = 0;  // never 0 once drawn: 0 marks a column never visited
    std::vector<DrawEntry> drawList;
    std::uint32_t drawnSections = 0;
    std::vector<PlacedModelRecord> placedModels;  // near the camera this frame, for model drawing
    std::array<GpuMesh, kPropKindCount> propMeshes{};
    std::array<SectionFaceOrder, kPropKindCount> propFaceOrders{};  // how each prop mesh's faces were uploaded
    std::array<OccluderBox, kPropKindCount> propExtents{};  // the cells each prop mesh's corners span, in its units
    std::uint8_t propMeshesBuilt = 0;
    std::uint8_t widePlantRange = 0;
    float plantDistance = 1.0f;
    float plantDensity = 1.0f;
    // Where the fog ends, in blocks from the camera: a section wholly beyond it would show the
    // fog colour alone, so it is not drawn. The frame sets it from its lighting.
    float sightDistance = std::numeric_limits<float>::infinity();
    // Builds the mesh of a prop model kind 0..17; the model layer above provides it.
    std::function<MeshData(int kind)> buildPropModel;
    std::vector<MeshInstance> propBatch;  // scratch of one instanced draw
    std::vector<PropFacingGroup> propGroups;  // scratch: the batch split by the faces it shows
    std::vector<SectionFaceDraw> sectionDraws;  // scratch: the frame's section draws
    std::vector<std::uint32_t> sectionDrawKinds;  // scratch: their surface kinds
};

// Draws the visible sections of the world front to back, then the props; nothing without a device.
void DrawWorld(WorldDrawing& drawing, World& world, IRenderDevice* device, const Matrix4& viewProjection,
               const Vector3& cameraPosition);
// Draws what may cast a shadow in a light's map: every section and prop inside the light's
// view, with the faces turned towards `towardsLight` (the direction to a light as far as
// the sun); the level of detail and the plants follow the camera as in DrawWorld.
void DrawShadowCasters(WorldDrawing& drawing, World& world, IRenderDevice* device, const Matrix4& lightViewProjection,
                       const Vector3& cameraPosition, const Vector3& towardsLight);
