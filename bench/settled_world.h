#pragma once

#include <chrono>

#include "render/render_device.h"
#include "world/mesh_uploads.h"
#include "world/world.h"
#include "world/world_drawing.h"

// Calls UpdateStreaming as fast as it returns until the world settles; false past the limit.
inline bool StreamUntilSettled(World& world, WorldDrawing& drawing, const Vector3& position, IRenderDevice& device,
                               std::chrono::seconds limit = std::chrono::seconds(120))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    UpdateWorldStreaming(world, drawing, position, &device, 1);
    while (!world.IsStreamingSettled()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        UpdateWorldStreaming(world, drawing, position, &device, 1);
    }
    return true;
}
