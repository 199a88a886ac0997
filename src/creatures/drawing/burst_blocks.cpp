/*
 * Averages the colours of a model's filled voxels and finds the block whose table colour has the
 * smallest squared distance to that average. RefreshBurstBlocks stores the result per species and
 * skips the search while the list already has the right length.
 */
#include "creatures/drawing/burst_blocks.h"

#include "models/model_library.h"
#include "world/block_ids.h"
#include "world/block_table.h"

namespace creatures {

namespace {

// The cloud voxel has a colour but names no block.
constexpr std::uint8_t kCloudVoxel = 18;
constexpr double kNoDistance = 1.0e9;

}  // namespace

std::uint8_t BurstBlockOfModel(const ModelLibrary& library, std::uint16_t model)
{
    const VoxelModel* voxels = library.GetModel(model);
    if (voxels == nullptr)
        return 0;
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    std::uint64_t count = 0;
    for (const std::uint8_t index : voxels->voxels) {
        if (index == 0)
            continue;
        // Red sits in the lowest byte of a palette entry, so 0x204080 adds red 128, green 64 and
        // blue 32.
        const std::uint32_t colour = voxels->palette[index];
        red += static_cast<double>(colour & 0xFFu);
        green += static_cast<double>((colour >> 8) & 0xFFu);
        blue += static_cast<double>((colour >> 16) & 0xFFu);
        ++count;
    }
    if (count == 0)
        return 0;
    red /= static_cast<double>(count);
    green /= static_cast<double>(count);
    blue /= static_cast<double>(count);
    std::uint8_t best = 0;
    double bestDistance = kNoDistance;
    for (std::size_t id = 1; id < kBlockRowCount; ++id) {
        if (id == blocks::kWater || id == kCloudVoxel)
            continue;
        const BlockColor& c = kBlockTable[id].color;
        const double dr = 255.0 * c.r - red;
        const double dg = 255.0 * c.g - green;
        const double db = 255.0 * c.b - blue;
        const double distance = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the lowest id when two blocks are equally near.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<std::uint8_t>(id);
        }
    }
    return best;
}

void RefreshBurstBlocks(std::vector<std::uint8_t>& blocks, const std::vector<game::CreatureSpecies>& species,
                        const ModelLibrary& library)
{
    // Length is the whole test: other models in a species list of the same size do not trigger a
    // rebuild.
    if (blocks.size() == species.size())
        return;
    // Species without parts keep this 0.
    blocks.assign(species.size(), 0);
    for (std::size_t i = 0; i < species.size(); ++i)
        if (!species[i].parts.empty())
            blocks[i] = BurstBlockOfModel(library, species[i].parts[0].model);
}

}  // namespace creatures
