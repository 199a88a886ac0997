// Character model sets: one model id per part of a race row, from its skin, its skin
// stretched onto an evolved form, or its part models recoloured with the player's
// appearance choices. Sets go into the record's modelSets and are cached by their inputs.
#pragma once

#include <cstdint>
#include <vector>

#include "models/assets/held_model.h"
#include "models/races/race_records.h"
#include "models/voxel_model.h"

struct ModelAssets;
class IRenderDevice;

namespace game {

// The local character and the heroes screen: picks the row's skin, then BuildModelSet.
std::int32_t BuildRaceModelSet(ModelAssets& assets, IRenderDevice* device, std::int32_t row,
                               const std::vector<std::uint8_t>& choices);

// The set index for the inputs (0: the race's own part models), kept for the run.
std::int32_t BuildModelSet(ModelAssets& assets, IRenderDevice* device, std::int32_t row,
                           const std::vector<std::uint8_t>& choices, const SkinEntry* skin);

// The same for a remote slot, which character drawing calls when the slot's race row or
// skin changed: the slot keeps one set, and the set it held before is released (its index
// reused later) when no other slot and no kept set share it.
std::int32_t BuildSlotModelSet(ModelAssets& assets, IRenderDevice* device, std::int32_t slot, std::int32_t row,
                               const std::vector<std::uint8_t>& choices, const SkinEntry* skin);
// Releases the slot's set, as when its player leaves.
void ReleaseSlotModelSet(ModelAssets& assets, std::int32_t slot);

// The skin model widened to the target model's size where that is larger; cached.
std::uint16_t FitSkinModel(ModelAssets& assets, std::uint16_t skinModel, std::uint16_t targetModel);

// A copy of the model n voxels longer along the axis (0 x, 1 y, 2 z), its middle slices
// repeated; n of 0 or less gives a plain copy.
VoxelModel StretchModel(const VoxelModel& model, int axis, int n);

// A copy of how the item sits in a hand; an id past the table gives the empty entry.
HeldModel HeldItemModel(const ModelAssets& assets, std::uint16_t itemId);

}  // namespace game
