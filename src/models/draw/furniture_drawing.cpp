/*
 * Draws one furniture model on a block cell, resolving its model id first and then light and
 * matrix.
 */
#include "models/draw/furniture_drawing.h"

#include <algorithm>
#include <cmath>

#include "models/draw/placed_model_drawing.h"
#include "models/assets/model_assets.h"
#include "render/render_device.h"

void DrawFurnitureModel(ModelAssets& assets, IRenderDevice* device, std::uint16_t item, std::int32_t x,
                        std::int32_t y, std::int32_t z, std::uint8_t facing, float light)
{
    const auto found = assets.furnitureModels.find(item);
    const std::uint16_t model = found != assets.furnitureModels.end() ? found->second : kNoModel;
    // Tested before the light is set, so a failed lookup leaves the device as it was.
    if (device == nullptr || model >= assets.library.records.size()) return;
    const Vector3 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y), static_cast<float>(z) + 0.5f};
    // The shift is in voxels and acts first, so the turn goes about the model's middle; a facing
    // of 5 counts as 1.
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

