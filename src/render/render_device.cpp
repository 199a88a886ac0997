/*
 * Supplies the default run draws for devices that cannot draw part of a mesh, which draw the whole
 * mesh once or nothing, and forces colour-filter settings into range.
 */
#include "render/render_device.h"

#include <algorithm>

std::uint8_t ClampColorFilterMode(std::uint8_t mode)
{
    // Modes 0 to 3 pass unchanged; 4 or 200 becomes 0, not the nearest mode.
    return mode < kColorFilterModeCount ? mode : 0;
}

float ClampColorFilterStrength(float strength)
{
    return std::clamp(strength, 0.0f, 1.0f);
}

namespace {

bool AnyIndex(const IndexRun* runs, std::uint32_t runCount)
{
    if (runs == nullptr) return false;
    for (std::uint32_t i = 0; i < runCount; ++i) {
        if (runs[i].count > 0) return true;
    }
    return false;
}

}  // namespace

void IRenderDevice::DrawChunkMeshRuns(const GpuMesh& mesh, const Vector3& position, float scale, const IndexRun* runs,
                                      std::uint32_t runCount, std::uint32_t /*surfacePaths*/)
{
    // Runs {0, 0} and {30, 6} draw the full mesh once, since one count is above zero; {0, 0} alone
    // draws nothing.
    if (AnyIndex(runs, runCount)) DrawChunkMesh(mesh, position, scale);
}

void IRenderDevice::DrawInstancedRuns(const GpuMesh& mesh, const MeshInstance* instances, std::uint32_t count,
                                      float sway, const IndexRun* runs, std::uint32_t runCount,
                                      std::uint32_t /*surfacePaths*/)
{
    if (AnyIndex(runs, runCount)) DrawInstanced(mesh, instances, count, sway);
}
