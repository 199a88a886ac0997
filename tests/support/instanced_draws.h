#pragma once

#include <cstdint>
#include <vector>

#include "render/render_device.h"

// One instanced draw as a recording test device keeps it: the mesh handle, a copy of the
// instances and the sway.
struct InstancedDraw {
    std::uint64_t mesh = 0;
    std::vector<MeshInstance> instances;
    float sway = 0.0f;
};

inline InstancedDraw CopyInstancedDraw(const GpuMesh& mesh, const MeshInstance* instances, std::uint32_t count,
                                       float sway)
{
    return {mesh.vertexBuffer, std::vector<MeshInstance>(instances, instances + count), sway};
}
