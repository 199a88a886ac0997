#pragma once

#include "world/block_store.h"
#include "world/chunk_job_pool.h"
#include "world/section_meshes.h"
#include "world/world_light.h"

// Fills a mesh job with what meshing slot s of `column` reads: the section and the ones
// above and below, the liquid borders, the block light box (when an emitter reaches it)
// and the sky light box, and which distance meshes to build. The ticket is the caller's.
void PrepareMeshJob(MeshJob& job, BlockStore& store, const WorldLight& light, const SectionMeshStore& meshes,
                    ChunkColumn& column, int s);
