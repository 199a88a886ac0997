// The models' whole load for a test, both halves on the calling thread, as start-up makes them
// with the data read on its worker and the meshes made on the main thread.
#pragma once

#include <string>
#include <vector>

#include "app/content_loading.h"

inline void LoadAndUploadModels(ModelAssets& models, const ContentRecords& content, const std::string& dataFolder,
                                IRenderDevice& device, ModelUse use, StartupProgress& progress,
                                std::vector<std::string>& problems)
{
    LoadModelFiles(models, content, dataFolder, use, progress, problems);
    UploadModels(models, device, progress);
}
