#include "models/model_assets.h"

void LoadModelAssets(ModelAssets&, const std::string&, const game::ItemRegistry&, std::vector<std::string>&) {}

void BuildFurnitureModels(ModelAssets&, const FurnitureCatalogue&, std::vector<std::string>&) {}

void RegisterBuiltinItemModels(ModelAssets&, const FarmingDefinitions&, std::vector<std::string>&) {}

void CreateModelGpuResources(ModelAssets&, IRenderDevice&) {}

void ReleaseModelGpuResources(ModelAssets&, IRenderDevice&) {}
