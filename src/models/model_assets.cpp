#include "models/model_assets.h"

void LoadModelAssets(ModelAssets&, const std::string&, const game::ItemRegistry&, std::vector<std::string>&) {}

void BuildFurnitureModels(ModelAssets&, const game::FurnitureCatalog&, std::vector<std::string>&) {}

void RegisterBuiltinItemModels(ModelAssets&, const game::CropBook&, std::vector<std::string>&) {}

void CreateModelGpuResources(ModelAssets&, IRenderDevice&) {}

void ReleaseModelGpuResources(ModelAssets&, IRenderDevice&) {}
