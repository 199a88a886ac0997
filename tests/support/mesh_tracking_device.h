#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "render/inert_render_device.h"

// A device without a window that draws nothing but hands out a distinct handle for
// every mesh and keeps the set of meshes alive, so tests can see leaks and stale uploads.
class MeshTrackingDevice : public InertRenderDevice {
public:
    std::unordered_set<std::uint64_t> liveMeshes;
    std::uint64_t created = 0;
    std::uint64_t destroyed = 0;

    GpuMesh CreateMesh(const MeshData& data) override
    {
        GpuMesh mesh;
        if (data.vertices.empty() || data.indices.empty()) return mesh;
        mesh.vertexBuffer = ++nextHandle_;
        mesh.indexBuffer = mesh.vertexBuffer;
        mesh.indexCount = static_cast<std::uint32_t>(data.indices.size());
        liveMeshes.insert(mesh.vertexBuffer);
        ++created;
        return mesh;
    }
    void DestroyMesh(GpuMesh& mesh) override
    {
        if (mesh.vertexBuffer != 0 && liveMeshes.erase(mesh.vertexBuffer) != 0) ++destroyed;
        mesh = GpuMesh{};
    }

private:
    std::uint64_t nextHandle_ = 0;
};
