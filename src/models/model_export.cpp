/*
 * Walks the built-in model table, turns each model into .vox bytes and writes it under its library
 * path, noting kept, written or failed in one line each.
 */
#include "models/model_export.h"

#include <filesystem>
#include <system_error>

#include "core/file_read.h"
#include "models/builtin_models.h"
#include "models/model_library.h"
#include "models/vox_file.h"
#include "platform/file_system.h"

namespace {

// Anything at the path, a dangling link included, keeps its name taken.
bool SomethingExistsAt(const std::string& path)
{
    // symlink_status looks at the link itself, so one whose target is gone still counts.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(std::filesystem::path(path), error);
    return !error && std::filesystem::exists(status);
}

// False when the model cannot be built, cannot be encoded or does not reach the final write stage;
// the caller reports all three with the same line.
bool WriteModelFile(std::string_view name, const std::string& path)
{
    VoxelModel model;
    std::string bytes;
    if (!BuildBuiltinModel(name, model) || !WriteVoxFile(model, bytes))
        return false;
    return platform::WriteNewFileNoReplace(path, bytes.data(), bytes.size()).stage == platform::WriteStage::kDone;
}

}  // namespace

void ExportBuiltinModels(const std::string& modelsFolder, std::vector<std::string>& lines)
{
    // Folder errors are not reported: a missing folder shows as a write error for each file.
    CreateFolders(modelsFolder);
    for (const BuiltinModelEntry& entry : CopyBuiltinModelTable()) {
        const std::string path = ModelFilePath(modelsFolder, entry.name);
        const std::string folder = ParentPath(path);
        if (folder.size() > modelsFolder.size())
            CreateFolders(folder);
        // Checked before building, so a kept file costs no model work.
        if (SomethingExistsAt(path)) {
            lines.push_back(std::string(kKeptLinePrefix) + path);
            continue;
        }
        const bool written = WriteModelFile(entry.name, path);
        lines.push_back(std::string(written ? kExportedLinePrefix : kWriteErrorLinePrefix) + path);
    }
}
