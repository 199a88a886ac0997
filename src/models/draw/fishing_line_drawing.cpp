/*
 * Strings small copies of the line model between two points and hangs the bobber at the far end.
 * The distance sets both the number of copies and the depth of the sag. Line and bobber are placed
 * by their own matrices and do not depend on each other.
 */
#include "models/draw/fishing_line_drawing.h"

#include <algorithm>
#include <cmath>

#include "models/assets/model_assets.h"
#include "render/render_device.h"

namespace {

constexpr float kLineCopiesPerBlock = 12.0f;
constexpr int kLineMinSegments = 4;
constexpr int kLineMaxSegments = 400;
constexpr float kLineSagPerBlock = 0.08f;
constexpr float kLineMaxSag = 1.5f;
constexpr float kLineCopySize = 0.02f;      // blocks
constexpr float kBobberVoxelSize = 1.0f / 32.0f;
constexpr float kBobberSinkVoxels = 2.5f;  // below the bobber's point, half under the surface

// The model's unit cell centred on the point, shrunk to kLineCopySize.
Matrix4 LineCopyMatrix(const Vector3& point)
{
    Matrix4 m;
    m.m[0] = kLineCopySize;
    m.m[5] = kLineCopySize;
    m.m[10] = kLineCopySize;
    m.m[12] = point.x - 0.5f * kLineCopySize;
    m.m[13] = point.y - 0.5f * kLineCopySize;
    m.m[14] = point.z - 0.5f * kLineCopySize;
    m.m[15] = 1.0f;
    return m;
}

}  // namespace

void DrawFishingLine(const ModelAssets& assets, IRenderDevice* device, const Vector3& rodTip, const Vector3& bobber,
                     float dip)
{
    if (device == nullptr) return;
    const ModelLibrary& library = assets.library;
    const Vector3 d{bobber.x - rodTip.x, bobber.y - rodTip.y, bobber.z - rodTip.z};
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Ten blocks give 120 segments and 121 copies. The lower clamp also keeps the division by
    // segments below valid; past about 33 blocks the upper one holds and the gaps widen.
    const int segments = std::clamp(static_cast<int>(length * kLineCopiesPerBlock), kLineMinSegments, kLineMaxSegments);
    // A parabola whose lowest point, midway, hangs min(0.08 L, 1.5) below the straight line.
    const float sag = std::min(kLineSagPerBlock * length, kLineMaxSag) * 4.0f;
    if (assets.fishingLineModel < library.records.size()) {
        for (int i = 0; i <= segments; ++i) {
            // t (1 - t) peaks at 0.25, hence the factor 4 in sag: for 10 blocks, 3.2 * 0.25 = 0.8
            // below the middle, and 0 at both ends.
            const float t = static_cast<float>(i) / static_cast<float>(segments);
            const Vector3 point{rodTip.x + d.x * t, rodTip.y + d.y * t - sag * t * (1.0f - t), rodTip.z + d.z * t};
            library.Draw(device, assets.fishingLineModel, false, LineCopyMatrix(point));
        }
    }
    if (assets.bobberModel < library.records.size()) {
        const VoxelModel& shape = library.records[assets.bobberModel].model;
        // Still in voxels, so it must come before the scaling: 2.5 voxels become about 0.08
        // blocks.
        const Vector3 offset{-static_cast<float>(shape.sizeX) / 2.0f, -kBobberSinkVoxels,
                             -static_cast<float>(shape.sizeZ) / 2.0f};
        Matrix4 matrix = MultiplyMatrix4(TranslationMatrix4(offset), ScaleMatrix4(kBobberVoxelSize));
        matrix = MultiplyMatrix4(matrix, TranslationMatrix4({bobber.x, bobber.y - dip, bobber.z}));
        library.Draw(device, assets.bobberModel, false, matrix);
    }
}
