#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/hash.h"
#include "render/render_device.h"
#include "world/block_store.h"
#include "world/chunk_job_pool.h"
#include "world/column_streaming.h"
#include "world/section_face_order.h"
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

// The section meshes of a world on the device: the meshes of each column that has had
// one uploaded (keyed as the block store's columns), finished mesh jobs waiting for their
// upload, the totals of the last meshes, and the distances at which the half- and
// quarter-resolution meshes are built and drawn. Meshing itself needs no device: a mesh
// job gives mesh data, and only the upload here reaches the device.
struct SectionMeshStore {
    std::unordered_map<std::uint64_t, ColumnGpuMeshes, Fnv1aKeyHash> columns;
    std::deque<std::unique_ptr<MeshJob>> pendingUploads;
    std::uint32_t totalVertices = 0;
    std::uint32_t totalTriangles = 0;
    std::int32_t halfMeshDistance = 0;  // columns; 0 switches the distance meshes off
    std::int32_t quarterMeshDistance = 0;
    // False for a world nobody looks at (the dedicated server): no section is ever meshed,
    // so its edits, new columns and light changes cost no mesh work.
    bool drawn = true;
};

// Replaces the three meshes of a section with those of a finished job.
void UploadSectionMeshes(SectionMeshStore& store, std::uint64_t key, int slot, const MeshJob& job,
                         IRenderDevice& device);
// Forgets the meshes of one section, releasing them through the device when there is one.
void DropSectionMeshes(SectionMeshStore& store, std::uint64_t key, int slot, IRenderDevice* device);
// Forgets the meshes of a whole column, or of every column, the same way.
void DropColumnMeshes(SectionMeshStore& store, std::uint64_t key, IRenderDevice* device);
void DropAllSectionMeshes(SectionMeshStore& store, IRenderDevice* device);

// Slot s of the column at key loses its meshes (through the device when there is one)
// and its block-side record, and gets a fresh mesh ticket.
void ResetSlot(SectionMeshStore& store, ColumnStreaming& streaming, std::uint64_t key, ChunkColumn& column, int s,
               IRenderDevice* device);

// What a finished mesh job leaves in its section's slot, with or without a device: the
// face visibility and the mesh totals.
void ApplyMeshResult(SectionSlot& slot, const MeshJob& job);
// The vertex and triangle totals over every loaded section's last mesh.
void RecountMeshTotals(SectionMeshStore& store, const BlockStore& blocks);

// Finished mesh jobs with the slots they are for, in the order they were asked for;
// meshing fills it without a device, the upload hands it to the device.
struct SectionMeshBatch {
    std::vector<std::unique_ptr<MeshJob>> jobs;
    std::vector<SectionSlot*> slots;
};
