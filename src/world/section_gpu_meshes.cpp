/*
 * Keeps the device meshes in step with the world's sections: a finished job's three detail levels
 * replace what a section slot held, and dropped sections or columns give theirs back. Each release
 * path ends in one helper that destroys the three handles and resets the record; without a device
 * it just resets the record. Drops are matched by key and slot alone, so they must be handled
 * before new uploads or they would take a newer mesh with them.
 */
#include "world/section_gpu_meshes.h"

#include <algorithm>

namespace {

GpuMesh CreateOrEmpty(IRenderDevice& device, const MeshData& data)
{
    // When either list is empty the device is not asked for a mesh, and the record holds a default
    // GpuMesh.
    if (data.vertices.empty() || data.indices.empty()) return GpuMesh{};
    return device.CreateMesh(data);
}

void Release(SectionGpuMeshes& meshes, IRenderDevice* device)
{
    if (device != nullptr) {
        device->DestroyMesh(meshes.mesh);
        device->DestroyMesh(meshes.meshHalf);
        device->DestroyMesh(meshes.meshQuarter);
    }
    meshes = SectionGpuMeshes{};
}

// The box the corners of a mesh span, in its own units; all zero for an empty mesh.
OccluderBox CornerBounds(const MeshData& data)
{
    if (data.vertices.empty()) return {};
    // Corners are 6-bit values, so 63 and 0 are the starting points that any corner can only
    // tighten.
    std::array<std::uint32_t, 3> low{63, 63, 63};
    std::array<std::uint32_t, 3> high{0, 0, 0};
    for (const ChunkVertex& vertex : data.vertices) {
        for (int axis = 0; axis < 3; ++axis) {
            // Each axis takes six bits, axis 0 lowest: packed 20512 is 32 + (5 << 12), which gives
            // 32, 0 and 5.
            const std::uint32_t at = (vertex.packed >> (6 * axis)) & 63u;
            low[axis] = std::min(low[axis], at);
            high[axis] = std::max(high[axis], at);
        }
    }
    OccluderBox bounds;
    for (int axis = 0; axis < 3; ++axis) {
        bounds.low[axis] = static_cast<std::uint8_t>(low[axis]);
        bounds.high[axis] = static_cast<std::uint8_t>(high[axis]);
    }
    return bounds;
}

}  // namespace

void UploadSectionMeshes(SectionGpuMeshStore& store, std::uint64_t key, int slot, const MeshJob& job,
                         IRenderDevice& device)
{
    // The first upload into a column creates its whole entry here, so DestroyMesh below is also
    // called with default meshes that were never uploaded.
    SectionGpuMeshes& meshes = store.columns[key][static_cast<std::size_t>(slot)];
    device.DestroyMesh(meshes.mesh);
    meshes.mesh = CreateOrEmpty(device, job.mesh);
    meshes.order = job.order;
    meshes.bounds = CornerBounds(job.mesh);
    meshes.occluders = job.mesh.occluders;
    device.DestroyMesh(meshes.meshHalf);
    meshes.meshHalf = CreateOrEmpty(device, job.meshHalf);
    meshes.orderHalf = job.orderHalf;
    device.DestroyMesh(meshes.meshQuarter);
    meshes.meshQuarter = CreateOrEmpty(device, job.meshQuarter);
    meshes.orderQuarter = job.orderQuarter;
}

void ReleaseSectionMeshes(SectionGpuMeshStore& store, std::uint64_t key, int slot, IRenderDevice* device)
{
    auto found = store.columns.find(key);
    if (found == store.columns.end()) return;
    Release(found->second[static_cast<std::size_t>(slot)], device);
}

void ReleaseColumnMeshes(SectionGpuMeshStore& store, std::uint64_t key, IRenderDevice* device)
{
    auto found = store.columns.find(key);
    if (found == store.columns.end()) return;
    for (SectionGpuMeshes& meshes : found->second) Release(meshes, device);
    store.columns.erase(found);
}

void ReleaseAllSectionMeshes(SectionGpuMeshStore& store, IRenderDevice* device)
{
    for (auto& entry : store.columns) {
        for (SectionGpuMeshes& meshes : entry.second) Release(meshes, device);
    }
    store.columns.clear();
}

void ReleaseDroppedMeshes(SectionGpuMeshStore& store, SectionMeshStore& dropped, IRenderDevice* device)
{
    // Columns go first; a section listed for a column erased here is then not found and is
    // skipped.
    for (std::uint64_t key : dropped.droppedColumns) ReleaseColumnMeshes(store, key, device);
    for (const auto& [key, slot] : dropped.droppedSections) ReleaseSectionMeshes(store, key, slot, device);
    dropped.droppedColumns.clear();
    dropped.droppedSections.clear();
}
