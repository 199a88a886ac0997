#pragma once

// The device meshes of a world's sections, keyed as the block store's columns: their upload
// from finished mesh jobs and their release, with the sections and columns whose blocks the
// world let go since the last frame.

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/hash.h"
#include "render/render_device.h"
#include "world/chunk_job_pool.h"
#include "world/section_face_order.h"
#include "world/section_meshes.h"
#include "world/world_coords.h"

// The device meshes of one section: full detail and the two distance meshes, each with the
// order its faces were uploaded in, and what the drawing judges hidden faces by: the box the
// full-detail mesh's corners span and its opaque boxes, in the section's block units.
struct SectionGpuMeshes {
    GpuMesh mesh;         // full detail
    GpuMesh meshHalf;     // half-resolution distance mesh
    GpuMesh meshQuarter;  // quarter-resolution distance mesh
    SectionFaceOrder order;
    SectionFaceOrder orderHalf;
    SectionFaceOrder orderQuarter;
    OccluderBox bounds;
    std::vector<OccluderBox> occluders;
};

using ColumnGpuMeshes = std::array<SectionGpuMeshes, kColumnSlotCount>;

// The meshes of each column that has had one uploaded.
struct SectionGpuMeshStore {
    std::unordered_map<std::uint64_t, ColumnGpuMeshes, Fnv1aKeyHash> columns;
};

// Replaces the three meshes of a section with those of a finished job.
void UploadSectionMeshes(SectionGpuMeshStore& store, std::uint64_t key, int slot, const MeshJob& job,
                         IRenderDevice& device);
// Forgets the meshes of one section, releasing them through the device when there is one.
void ReleaseSectionMeshes(SectionGpuMeshStore& store, std::uint64_t key, int slot, IRenderDevice* device);
// Forgets the meshes of a whole column, or of every column, the same way.
void ReleaseColumnMeshes(SectionGpuMeshStore& store, std::uint64_t key, IRenderDevice* device);
void ReleaseAllSectionMeshes(SectionGpuMeshStore& store, IRenderDevice* device);
// The sections and columns the world dropped (SectionMeshStore's lists, emptied here) lose
// their device meshes; done before any upload, so a mesh made after the drop stays.
void ReleaseDroppedMeshes(SectionGpuMeshStore& store, SectionMeshStore& dropped, IRenderDevice* device);
