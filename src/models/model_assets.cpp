#include "models/model_assets.h"

#include "core/file_read.h"

std::string ModelsFolderOf(const std::string& dataFolder)
{
    return dataFolder.empty() ? std::string() : JoinPath(dataFolder, "models");
}

void LoadModelAssets(ModelAssets& assets, const std::string& dataFolder, const game::ItemRegistry&,
                     std::vector<std::string>&)
{
    assets.library.modelsFolder = ModelsFolderOf(dataFolder);
}

void BuildFurnitureModels(ModelAssets&, const game::FurnitureCatalog&, std::vector<std::string>&) {}

void RegisterBuiltinItemModels(ModelAssets&, const game::CropBook&, std::vector<std::string>&) {}

void CreateModelGpuResources(ModelAssets& assets, IRenderDevice& device)
{
    assets.library.UploadPending(&device);
}

void ReleaseModelGpuResources(ModelAssets& assets, IRenderDevice* device)
{
    for (ModelRecord& record : assets.library.records) {
        if (device != nullptr) {
            device->DestroyMesh(record.mesh);
            device->DestroyMesh(record.mirroredMesh);
        }
        record.mesh = GpuMesh{};
        record.mirroredMesh = GpuMesh{};
        record.meshUploaded = false;
        record.mirroredUploaded = false;
    }
    assets.library.uploadedPages = 0;
}
