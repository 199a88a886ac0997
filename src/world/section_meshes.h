#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/hash.h"
#include "world/block_store.h"
#include "world/chunk_job_pool.h"
#include "world/column_streaming.h"
#include "world/section_face_order.h"
#include "world/world_coords.h"

// The section meshes of a world as its blocks see them: finished mesh jobs waiting for their
// upload, what the drawing side must release or upload first, the totals of the last meshes,
// and the distances at which the half- and quarter-resolution meshes are built and drawn.
// Meshing itself needs no device: a mesh job gives mesh data, and only the drawing side
// (world/section_gpu_meshes.h) puts it on the device.
struct SectionMeshStore {
    std::deque<std::unique_ptr<MeshJob>> pendingUploads;
    // Meshed at once by an urgent column install, their results already in their slots:
    // uploaded as they are by the next streaming step, before anything else.
    std::vector<std::unique_ptr<MeshJob>> meshedNow;
    // Sections reset and columns unloaded since the drawing side last looked: their device
    // meshes go before any new upload.
    SectionKeyList droppedSections;
    std::vector<std::uint64_t> droppedColumns;
    std::uint32_t totalVertices = 0;
    std::uint32_t totalTriangles = 0;
    std::int32_t halfMeshDistance = 0;  // columns; 0 switches the distance meshes off
    std::int32_t quarterMeshDistance = 0;
    // False for a world nobody looks at (the dedicated server): no section is ever meshed,
    // so its edits, new columns and light changes cost no mesh work.
    bool drawn = true;
};

// An unloaded column's device meshes are noted for release (nothing in a world nobody draws).
void DropColumnMeshes(SectionMeshStore& store, std::uint64_t key);

// Slot s of the column at key loses its block-side record and gets a fresh mesh ticket; its
// device meshes are noted for release.
void ResetSlot(SectionMeshStore& store, ColumnStreaming& streaming, std::uint64_t key, ChunkColumn& column, int s);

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
