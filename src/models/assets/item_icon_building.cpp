#include "models/assets/item_icon_building.h"

#include <algorithm>
#include <future>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include "content/item_registry.h"
#include "core/file_read.h"
#include "models/assets/block_icon_model.h"
#include "models/assets/block_model_names.h"
#include "models/assets/model_assets.h"
#include "models/builtin_models.h"
#include "models/vox_file.h"
#include "scene/mesh_block_classes.h"

namespace {


bool HasFilledVoxel(const VoxelModel& model)
{
    return std::any_of(model.voxels.begin(), model.voxels.end(), [](std::uint8_t v) { return v != 0; });
}

// The material file of the item read and holding a voxel; false, silently, otherwise.
bool ReadMaterialFile(const std::string& dataFolder, const game::ItemDefinition& item, VoxelModel& model)
{
    if (dataFolder.empty())
        return false;
    std::string bytes;
    if (!ReadTextFile(JoinPath(dataFolder, "models/materials/" + item.id + ".vox"), bytes, kMaterialFileCapBytes))
        return false;
    std::string error;
    VoxelModel read;
    if (!ReadVoxFile(bytes, read, error, kModelMaxSide) || !HasFilledVoxel(read))
        return false;
    model = std::move(read);
    return true;
}

// Which end of the longest axis faces the viewer: the one away from the grip.
bool GripInLowerHalf(const VoxelModel& model, const game::ItemDefinition& item)
{
    const int sx = model.sizeX;
    const int sy = model.sizeY;
    const int sz = model.sizeZ;
    const std::size_t axis = sz >= sy && sz >= sx ? 2 : sy >= sx ? 1 : 0;
    const int size = axis == 2 ? sz : axis == 1 ? sy : sx;
    return static_cast<float>(size) * 0.5f >= item.grip[axis];
}

// One item's icon still to rasterise: a model of the library, or one made for the icon alone.
struct IconJob {
    std::uint16_t itemId = 0;
    const VoxelModel* model = nullptr;
    std::unique_ptr<VoxelModel> kept;
    std::uint8_t viewMode = kIconViewAutomatic;
    bool tipUp = true;

    static IconJob Shown(std::uint16_t itemId, const VoxelModel& model, std::uint8_t viewMode, bool tipUp)
    {
        IconJob job;
        job.itemId = itemId;
        job.model = &model;
        job.viewMode = viewMode;
        job.tipUp = tipUp;
        return job;
    }

    static IconJob Kept(std::uint16_t itemId, VoxelModel&& model, std::uint8_t viewMode)
    {
        IconJob job;
        job.itemId = itemId;
        job.kept = std::make_unique<VoxelModel>(std::move(model));
        job.model = job.kept.get();
        job.viewMode = viewMode;
        return job;
    }
};

constexpr unsigned kIconWorkers = 4;

// The jobs' icons on up to four threads, job n on thread n mod count; the table is sized first,
// so each thread writes only its own items' entries.
void RasterizeIconJobs(const std::vector<IconJob>& jobs, ItemIconTable& table)
{
    std::uint16_t highest = 0;
    for (const IconJob& job : jobs)
        highest = std::max(highest, job.itemId);
    if (jobs.empty())
        return;
    table.icons.resize(static_cast<std::size_t>(highest) + 1);
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, kIconWorkers);
    const auto rasterize = [&jobs, &table, workers](unsigned first) {
        for (std::size_t n = first; n < jobs.size(); n += workers)
            BuildItemIcon(table, jobs[n].itemId, *jobs[n].model, jobs[n].viewMode, jobs[n].tipUp);
    };
    std::vector<std::future<void>> helpers;
    for (unsigned w = 1; w < workers; ++w) {
        try {
            helpers.push_back(std::async(std::launch::async, rasterize, w));
        } catch (const std::system_error&) {
            rasterize(w);  // no thread to spare: made here
        }
    }
    rasterize(0);
    for (std::future<void>& helper : helpers)
        helper.wait();
}

}  // namespace

bool LoadMaterialModel(const std::string& dataFolder, const game::ItemDefinition& item, VoxelModel& model)
{
    if (ReadMaterialFile(dataFolder, item, model))
        return true;
    return BuildBuiltinModel("materials/" + item.id, model);
}

void BuildItemIcons(ModelAssets& assets, const std::string& dataFolder, const game::ItemRegistry& registry)
{
    assets.itemIcons.icons.clear();
    const ModelLibrary& library = assets.library;
    // Which model each item's icon shows is chosen in item order (the files are read here);
    // the models are then rasterised side by side, each into its own entry of the table.
    std::vector<IconJob> jobs;
    VoxelModel scratch;
    for (std::size_t index = 0; index < registry.Count(); ++index) {
        CountLoadingPulse();
        const auto itemId = static_cast<std::uint16_t>(index);
        const game::ItemDefinition& item = *registry.Get(itemId);
        const std::uint16_t held = index < assets.heldModels.size() ? assets.heldModels[index].model : kNoModel;
        const BlockId block = item.placesBlock;
        const bool placed = IsPlaceableBlock(block);
        const bool modelBlock = placed && IsBlockDrawnAsModel(block);
        if (modelBlock && library.GetModel(assets.blockModels[block]) != nullptr) {
            jobs.push_back(IconJob::Shown(itemId, *library.GetModel(assets.blockModels[block]), kIconViewThreeQuarter, true));
        } else if (!item.model.empty() && library.GetModel(held) != nullptr && !placed) {
            const VoxelModel& model = *library.GetModel(held);
            const bool longItem = item.category == game::ItemCategory::kTool || item.category == game::ItemCategory::kWeapon;
            jobs.push_back(IconJob::Shown(itemId, model, longItem ? kIconViewDiagonal : kIconViewAutomatic,
                                          GripInLowerHalf(model, item)));
        } else if (placed) {
            if (modelBlock || !ReadMaterialFile(dataFolder, item, scratch)) {
                BuildBlockIconModel(block, scratch);
                jobs.push_back(IconJob::Kept(itemId, std::move(scratch), kIconViewThreeQuarter));
            } else {
                jobs.push_back(IconJob::Kept(itemId, std::move(scratch), kIconViewAutomatic));
            }
        } else if (LoadMaterialModel(dataFolder, item, scratch)) {
            jobs.push_back(IconJob::Kept(itemId, std::move(scratch), kIconViewAutomatic));
        } else if (library.GetModel(held) != nullptr) {
            jobs.push_back(IconJob::Shown(itemId, *library.GetModel(held), kIconViewThreeQuarter, true));
        }
        scratch = VoxelModel{};
    }
    RasterizeIconJobs(jobs, assets.itemIcons);
}
