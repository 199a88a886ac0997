#pragma once

#include <cstdint>
#include <vector>

#include "render/inert_render_device.h"
#include "support/instanced_draws.h"

// A device that keeps every instanced draw and counts meshes. A created mesh's handle is its
// vertex count, so a test's mesher can make the handle tell which block it was built for.
class InstancedDrawRecorder final : public InertRenderDevice {
public:
    std::vector<InstancedDraw> draws;
    int meshesCreated = 0;
    int meshesDestroyed = 0;

    void DrawInstanced(const GpuMesh& mesh, const MeshInstance* instances, std::uint32_t count, float sway) override
    {
        draws.push_back(CopyInstancedDraw(mesh, instances, count, sway));
    }
    GpuMesh CreateMesh(const MeshData& data) override
    {
        ++meshesCreated;
        GpuMesh mesh;
        mesh.vertexBuffer = data.vertices.size();
        mesh.indexCount = static_cast<std::uint32_t>(data.indices.size());
        return mesh;
    }
    void DestroyMesh(GpuMesh& mesh) override
    {
        ++meshesDestroyed;
        mesh = GpuMesh{};
    }
};
