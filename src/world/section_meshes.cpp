/*
 * Block-side bookkeeping of the section meshes: resets and unloads queue their keys for the
 * drawing side, finished jobs leave their results in the slots, and the totals are summed from
 * those slots.
 */
#include "world/section_meshes.h"

#include <algorithm>

void DropColumnMeshes(SectionMeshStore& store, std::uint64_t key)
{
    if (store.drawn) store.droppedColumns.push_back(key);
}

void ResetSlot(SectionMeshStore& store, ColumnStreaming& streaming, std::uint64_t key, ChunkColumn& column, int s)
{
    if (store.drawn) store.droppedSections.emplace_back(key, s);
    ClearSlot(streaming, column.slots[static_cast<std::size_t>(s)]);
}

void ApplyMeshResult(SectionSlot& slot, const MeshJob& job)
{
    slot.faceVisibility = job.mesh.visibility;
    slot.hasMesh = 1;
    slot.vertexCount = static_cast<std::uint32_t>(job.mesh.vertices.size());
    // Three indices make one triangle, so 36 indices count as 12.
    slot.triangleCount = static_cast<std::uint32_t>(job.mesh.indices.size() / 3);
}

void RecountMeshTotals(SectionMeshStore& store, const BlockStore& blocks)
{
    // Counted from zero each time, so columns no longer in the block store drop out of the totals.
    std::uint32_t vertices = 0;
    std::uint32_t triangles = 0;
    for (const auto& entry : blocks.columns) {
        for (const SectionSlot& slot : entry.second.slots) {
            vertices += slot.vertexCount;
            triangles += slot.triangleCount;
        }
    }
    store.totalVertices = vertices;
    store.totalTriangles = triangles;
}
