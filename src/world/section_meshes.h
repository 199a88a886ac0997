#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "world/chunk_job_pool.h"

// The section meshes of a world on the device side: finished mesh jobs waiting for
// their upload, the totals of the uploaded meshes, and the distances at which the
// half- and quarter-resolution meshes are built and drawn.
struct SectionMeshStore {
    std::deque<std::unique_ptr<MeshJob>> pendingUploads;
    std::uint32_t totalVertices = 0;
    std::uint32_t totalTriangles = 0;
    std::int32_t halfMeshDistance = 0;  // columns; 0 switches the distance meshes off
    std::int32_t quarterMeshDistance = 0;
};
