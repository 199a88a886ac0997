/*
 * Chooses one model per item and turns the choices into icons in two phases. The first runs on the
 * calling thread, reads the material files and queues a job per item; a job either names a library
 * model or owns one made for it. The second spreads the jobs over a few threads that only read the
 * library and write separate table entries. Block and held models must be loaded beforehand,
 * because the choice looks them up.
 */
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

constexpr unsigned kIconWorkers = 4;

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
    // Reading into a local keeps the caller's model untouched when the file is bad or has no
    // filled voxel, so the caller can go on to its next source.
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
    // Ties go to z, then y. A 3x16x3 model picks y: half of 16 is 8, so a grip at y 2 is in the
    // lower half and gives true.
    const std::size_t axis = sz >= sy && sz >= sx ? 2 : sy >= sx ? 1 : 0;
    const int size = axis == 2 ? sz : axis == 1 ? sy : sx;
    return static_cast<float>(size) * 0.5f >= item.grip[axis];
}

}  // namespace

bool LoadMaterialModel(const std::string& dataFolder, const game::ItemDefinition& item, VoxelModel& model)
{
    if (ReadMaterialFile(dataFolder, item, model))
        return true;
    return BuildBuiltinModel("materials/" + item.id, model);
}

IconJob IconJob::Shown(std::uint16_t itemId, std::uint16_t libraryModel, std::uint8_t viewMode, bool tipUp)
{
    return IconJob{itemId, libraryModel, nullptr, viewMode, tipUp};
}

IconJob IconJob::Kept(std::uint16_t itemId, VoxelModel&& model, std::uint8_t viewMode)
{
    // The job takes the model over on the heap, so it lives until the job list is cleared, and the
    // caller's variable is left moved-from.
    return IconJob{itemId, kNoModel, std::make_unique<VoxelModel>(std::move(model)), viewMode, true};
}

void RasterizeIconJobs(std::vector<IconJob>& jobs, const ModelLibrary& library, ItemIconTable& table)
{
    // The last job of an item is the one its icon shows; earlier ones are left out, so no two
    // threads write one entry.
    std::vector<const IconJob*> last;
    for (const IconJob& job : jobs) {
        // The list is indexed by item id and grows on demand; ids without a job stay null and are
        // dropped below. It holds pointers into jobs, so jobs must not change before the threads
        // are done.
        if (last.size() <= job.itemId)
            last.resize(static_cast<std::size_t>(job.itemId) + 1, nullptr);
        last[job.itemId] = &job;
    }
    std::vector<const IconJob*> kept;
    for (const IconJob* job : last) {
        const VoxelModel* model = job == nullptr ? nullptr : job->kept ? job->kept.get() : library.GetModel(job->libraryModel);
        if (model != nullptr)
            kept.push_back(job);
    }
    if (kept.empty())
        return;
    // Grown before a thread starts: resizing later could move entries that others are writing. It
    // never shrinks, which keeps the icons of items without a job.
    if (table.icons.size() < last.size())
        table.icons.resize(last.size());
    // hardware_concurrency may return 0 when the count is unknown; the clamp then leaves one
    // worker.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, kIconWorkers);
    const auto rasterize = [&kept, &library, &table, workers](unsigned first) {
        // Workers take turns through the list: with 4 workers and 10 jobs, worker 1 makes jobs 1,
        // 5 and 9. No job is done twice and no lock is needed.
        for (std::size_t n = first; n < kept.size(); n += workers) {
            const IconJob& job = *kept[n];
            const VoxelModel& model = job.kept ? *job.kept : *library.GetModel(job.libraryModel);
            BuildItemIcon(table, job.itemId, model, job.viewMode, job.tipUp);
        }
    };
    std::vector<std::future<void>> helpers;
    for (unsigned w = 1; w < workers; ++w) {
        try {
            helpers.push_back(std::async(std::launch::async, rasterize, w));
        } catch (const std::system_error&) {
            rasterize(w);  // no thread to spare: made here
        }
    }
    // The calling thread does share 0 itself, so one worker means no extra thread at all.
    rasterize(0);
    // The helpers use the jobs and locals of this function by reference, so they must finish
    // before the list is emptied.
    for (std::future<void>& helper : helpers)
        helper.wait();
    jobs.clear();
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
        // A block's own model comes first, but only if it really loaded; otherwise the item falls
        // to the placed branch further down.
        if (modelBlock && library.GetModel(assets.blockModels[block]) != nullptr) {
            jobs.push_back(IconJob::Shown(itemId, assets.blockModels[block], kIconViewThreeQuarter, true));
        } else if (!item.model.empty() && library.GetModel(held) != nullptr && !placed) {
            const VoxelModel& model = *library.GetModel(held);
            // Tools and weapons are laid diagonally, and the grip decides which end points up.
            const bool longItem = item.category == game::ItemCategory::kTool || item.category == game::ItemCategory::kWeapon;
            jobs.push_back(IconJob::Shown(itemId, held, longItem ? kIconViewDiagonal : kIconViewAutomatic,
                                          GripInLowerHalf(model, item)));
        } else if (placed) {
            // A block meant to be drawn as a model gets here when that model is absent; it goes
            // straight to the generated block icon without trying a material file.
            if (modelBlock || !ReadMaterialFile(dataFolder, item, scratch)) {
                BuildBlockIconModel(block, scratch);
                jobs.push_back(IconJob::Kept(itemId, std::move(scratch), kIconViewThreeQuarter));
            } else {
                jobs.push_back(IconJob::Kept(itemId, std::move(scratch), kIconViewAutomatic));
            }
        } else if (LoadMaterialModel(dataFolder, item, scratch)) {
            jobs.push_back(IconJob::Kept(itemId, std::move(scratch), kIconViewAutomatic));
        } else if (library.GetModel(held) != nullptr) {
            // The item has no model of its own here, so the held model is a substitute chosen
            // while held models were loaded.
            jobs.push_back(IconJob::Shown(itemId, held, kIconViewThreeQuarter, true));
        }
        // The model may have been moved out above, so each item starts from a fresh one.
        scratch = VoxelModel{};
    }
    RasterizeIconJobs(jobs, library, assets.itemIcons);
}
