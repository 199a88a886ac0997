#include "models/draw/furniture_drawing.h"

#include <algorithm>
#include <cmath>

#include "models/draw/placed_model_drawing.h"
#include "models/assets/model_assets.h"
#include "render/render_device.h"

namespace {

constexpr float kArrowVoxelSize = 0.045f;
constexpr float kArrowPointDepthVoxels = 14.0f;  // where along +z the arrow's position lies
constexpr float kArrowMinSpeed = 0.0001f;

}  // namespace

void DrawFurnitureModel(ModelAssets& assets, IRenderDevice* device, std::uint16_t item, std::int32_t x,
                        std::int32_t y, std::int32_t z, std::uint8_t facing, float light)
{
    const auto found = assets.furnitureModels.find(item);
    const std::uint16_t model = found != assets.furnitureModels.end() ? found->second : kNoModel;
    if (device == nullptr || model >= assets.library.records.size()) return;
    const Vector3 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y), static_cast<float>(z) + 0.5f};
    const Matrix4 matrix = MultiplyMatrix4(TranslationMatrix4({-8.0f, 0.0f, -8.0f}), PlacedModelMatrix(centre, facing & 3));
    if (light >= 0.0f) {
        device->SetModelLight(light, 1.0f);
    } else {
        const ModelLightEntry cell = SampleModelLight(assets, x, y, z);
        device->SetModelLight(cell.blockLight, cell.skyLight);
    }
    assets.library.Draw(device, model, false, matrix);
    device->SetModelLight(0.0f, 1.0f);
}

void DrawArrows(const ModelAssets& assets, IRenderDevice* device, std::span<const ArrowRecord> arrows)
{
    if (device == nullptr || assets.arrowModel >= assets.library.records.size()) return;
    const VoxelModel& shape = assets.library.records[assets.arrowModel].model;
    const Vector3 toPoint{-static_cast<float>(shape.sizeX) / 2.0f, -static_cast<float>(shape.sizeY) / 2.0f,
                          -kArrowPointDepthVoxels};
    const Matrix4 local = MultiplyMatrix4(TranslationMatrix4(toPoint), ScaleMatrix4(kArrowVoxelSize));
    for (const ArrowRecord& arrow : arrows) {
        const Vector3& v = arrow.velocity;
        const float speed = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        if (speed < kArrowMinSpeed) continue;
        const Vector3 d{v.x / speed, v.y / speed, v.z / speed};
        const float pitch = std::asin(std::clamp(d.y, -1.0f, 1.0f));
        const float yaw = std::atan2(d.x, d.z);
        Matrix4 matrix = MultiplyMatrix4(local, MakeRotationX(-pitch));
        matrix = MultiplyMatrix4(matrix, RotationYMatrix4(yaw));
        matrix = MultiplyMatrix4(matrix, TranslationMatrix4(arrow.position));
        assets.library.Draw(device, assets.arrowModel, false, matrix);
    }
}
