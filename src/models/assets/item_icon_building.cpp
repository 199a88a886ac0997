#include "models/assets/item_icon_building.h"

#include <algorithm>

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
            BuildItemIcon(assets.itemIcons, itemId, *library.GetModel(assets.blockModels[block]), kIconViewThreeQuarter,
                          true);
        } else if (!item.model.empty() && library.GetModel(held) != nullptr && !placed) {
            const VoxelModel& model = *library.GetModel(held);
            const bool longItem = item.category == game::ItemCategory::kTool || item.category == game::ItemCategory::kWeapon;
            BuildItemIcon(assets.itemIcons, itemId, model, longItem ? kIconViewDiagonal : kIconViewAutomatic,
                          GripInLowerHalf(model, item));
        } else if (placed) {
            if (modelBlock || !ReadMaterialFile(dataFolder, item, scratch)) {
                BuildBlockIconModel(block, scratch);
                BuildItemIcon(assets.itemIcons, itemId, scratch, kIconViewThreeQuarter, true);
            } else {
                BuildItemIcon(assets.itemIcons, itemId, scratch, kIconViewAutomatic, true);
            }
        } else if (LoadMaterialModel(dataFolder, item, scratch)) {
            BuildItemIcon(assets.itemIcons, itemId, scratch, kIconViewAutomatic, true);
        } else if (library.GetModel(held) != nullptr) {
            BuildItemIcon(assets.itemIcons, itemId, *library.GetModel(held), kIconViewThreeQuarter, true);
        }
    }
}
