// The furniture, fence gate, crop and other built-in item models, made at start-up right after
// the model assets load.
#pragma once

#include <string>
#include <vector>

#include "models/assets/model_use.h"

namespace game {
struct CropBook;
struct FurnitureCatalog;
}  // namespace game
struct ModelAssets;

// One model per furniture item (its piece's model in its material's colours) with its icon
// unless models are never drawn, and the fence gate's item and open model. Right after
// LoadModelAssets.
void BuildFurnitureModels(ModelAssets& assets, const game::FurnitureCatalog& furniture,
                          std::vector<std::string>& problems, ModelUse use = ModelUse::kDrawn);
// The crop phase models and the models drawing uses by member: fishing, glider, rails and the
// merchant's stall. After BuildFurnitureModels.
void RegisterBuiltinItemModels(ModelAssets& assets, const game::CropBook& farming, std::vector<std::string>& problems);
