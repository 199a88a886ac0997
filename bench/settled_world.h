#pragma once

#include <chrono>

#include "render/render_device.h"
#include "world/world.h"

// Calls UpdateStreaming as fast as it returns until the world settles; false past the limit.
inline bool StreamUntilSettled(World& world, const Vector3& position, IRenderDevice& device,
                               std::chrono::seconds limit = std::chrono::seconds(120))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    world.UpdateStreaming(position, &device, 1);
    while (!world.IsStreamingSettled()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        world.UpdateStreaming(position, &device, 1);
    }
    return true;
}
