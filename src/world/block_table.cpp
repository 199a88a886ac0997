// The drawing kit lies below the world and cannot read the block table, so it keeps its own
// copies of the block colours and of the ids its programs know. These checks fail the build
// when a copy disagrees with the table.

#include "world/block_table.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "render/shader_block_ids.h"
#include "render/world_palette.h"

namespace {

constexpr bool PaletteMatchesTheTable()
{
    if (kLastColoredId != static_cast<int>(kBlockTable.size()) - 1) return false;
    for (int id = kFirstColoredId; id <= kLastColoredId; ++id) {
        const BlockColor& table = kBlockTable[static_cast<std::size_t>(id)].color;
        const PaletteColor& palette = kBlockPaletteColors[static_cast<std::size_t>(id - kFirstColoredId)];
        if (table.r != palette.r || table.g != palette.g || table.b != palette.b) return false;
    }
    return true;
}
static_assert(PaletteMatchesTheTable(), "the world palette's colours are the block table's, ids 1 to 249");

static_assert(shader_blocks::kGrass == blocks::kGrass);
static_assert(shader_blocks::kStone == blocks::kStone);
static_assert(shader_blocks::kWater == blocks::kWater);
static_assert(shader_blocks::kTallGrass == blocks::kTallGrass);
static_assert(shader_blocks::kGlass == blocks::kGlass);
static_assert(shader_blocks::kMagma == blocks::kMagma);

static_assert(std::ranges::equal(shader_blocks::kLeafColorIds, block_class::kLeavesIds),
              "the programs' leaf colours are the leaves blocks");

constexpr bool ShadingMatchesThePrograms()
{
    for (std::uint32_t id = 0; id < 256; ++id) {
        const BlockShading shading = id < kBlockTable.size() ? kBlockTable[id].shading : BlockShading::kPlain;
        const bool patterned = id >= shader_blocks::kPatternIds.first && id <= shader_blocks::kPatternIds.last;
        if (shader_blocks::IsVeinOreId(id) != (shading == BlockShading::kVeinOre)) return false;
        if (patterned != (shading == BlockShading::kPattern)) return false;
    }
    return true;
}
static_assert(ShadingMatchesThePrograms(), "the programs' vein ores and patterned blocks are the block table's");

}  // namespace
