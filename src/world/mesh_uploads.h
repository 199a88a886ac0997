#pragma once

// The drawing side of the world's sections: meshing them for the device and uploading the
// results, for the sections the block edits touched, the streaming's mesh requests and the
// relight queue. The world's block methods never reach the device; these do.

#include <cstdint>

#include "world/block_edit_types.h"
#include "world/chunk_job_pool.h"
#include "world/chunk_section.h"
#include "world/section_meshes.h"

class IRenderDevice;
struct World;

// The full edits' sections are meshed and uploaded now (the chunk workers help), the batched
// writes' sections go to the workers, and after a light switch every loaded section is meshed
// again; the lists empty and the mesh totals follow. Without a device nothing is meshed.
void MeshEditedSections(World& world, IRenderDevice* device);

// The streaming's mesh requests nearest first, meshed here without workers or handed to them
// within their in-flight limit, until the budget runs out; true when any was meshed here.
bool DispatchMeshRequests(World& world, IRenderDevice* device, std::int32_t cx, std::int32_t cz, double budgetMs);
// The workers' finished meshes within the streaming mode's upload time; stale ones are dropped.
bool UploadFinishedMeshes(World& world, IRenderDevice* device);
// A finished job's meshes onto the device (when there is one) and its results into the slot.
void UploadMesh(World& world, SectionSlot& slot, MeshJob& job, IRenderDevice* device);
// Hands a batch that World::MeshSections filled to the device and the slots.
void UploadMeshBatch(World& world, SectionMeshBatch& batch, IRenderDevice* device);
// Meshes and uploads a list of sections, a chunk at a time; nothing without a device.
void RemeshList(World& world, const SectionKeyList& list, IRenderDevice* device);
void MeshSectionNow(World& world, ChunkColumn& column, int slot, IRenderDevice* device);
void RemeshAll(World& world, IRenderDevice* device);
// Re-meshes the sections light changes queued, front first, within the budget.
bool ProcessRelightQueue(World& world, IRenderDevice* device, double budgetMs);
