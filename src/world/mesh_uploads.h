#pragma once

// The drawing side of the world's sections: meshing them for the device and uploading the
// results, for the sections the block edits touched, the streaming's mesh requests, the
// relight queue and the chunk jobs' results. The world's block methods never reach the
// device; these do, into the WorldDrawing record the frame keeps beside the World.

#include <cstdint>

#include "core/vector_math.h"
#include "world/block_edit_types.h"
#include "world/chunk_job_pool.h"
#include "world/chunk_section.h"
#include "world/section_meshes.h"

class IRenderDevice;
struct World;
struct WorldDrawing;

// Streaming, once per frame: the world's block side (World::UpdateStreaming), then the
// sections it let go leave the device and its meshes arrive, within the frame's budgets.
// Nothing without a device.
void UpdateWorldStreaming(World& world, WorldDrawing& drawing, const Vector3& position, IRenderDevice* device,
                          std::int32_t nearRadius);

// The full edits' sections are meshed and uploaded now (the chunk workers help), the batched
// writes' sections go to the workers, and after a light switch every loaded section is meshed
// again; the lists empty and the mesh totals follow. Without a device nothing is meshed.
void MeshEditedSections(World& world, WorldDrawing& drawing, IRenderDevice* device);

// The streaming's mesh requests nearest first, meshed here without workers or handed to them
// within their in-flight limit, until the budget runs out; true when any was meshed here.
bool DispatchMeshRequests(World& world, WorldDrawing& drawing, IRenderDevice* device, std::int32_t cx,
                          std::int32_t cz, double budgetMs);
// The workers' finished meshes within the streaming mode's upload time; stale ones are dropped.
bool UploadFinishedMeshes(World& world, WorldDrawing& drawing, IRenderDevice* device);
// A finished job's meshes onto the device (when there is one) and its results into the slot.
void UploadMesh(World& world, WorldDrawing& drawing, SectionSlot& slot, MeshJob& job, IRenderDevice* device);
// Hands a batch that World::MeshSections filled to the device and the slots.
void UploadMeshBatch(World& world, WorldDrawing& drawing, SectionMeshBatch& batch, IRenderDevice* device);
// Meshes and uploads a list of sections, a chunk at a time; nothing without a device.
void RemeshList(World& world, WorldDrawing& drawing, const SectionKeyList& list, IRenderDevice* device);
void MeshSectionNow(World& world, WorldDrawing& drawing, ChunkColumn& column, int slot, IRenderDevice* device);
void RemeshAll(World& world, WorldDrawing& drawing, IRenderDevice* device);
// Re-meshes the sections light changes queued, front first, within the budget.
bool ProcessRelightQueue(World& world, WorldDrawing& drawing, IRenderDevice* device, double budgetMs);

// A device change: every section mesh is forgotten and the prop meshes released, through
// the device when there is one; the columns and their blocks stay.
void ReleaseDeviceMeshes(World& world, WorldDrawing& drawing, IRenderDevice* device);
// End of a session: the device meshes go through the device, then every column and pending
// mesh result (World::UnloadAllColumns).
void UnloadAllColumns(World& world, WorldDrawing& drawing, IRenderDevice* device);
