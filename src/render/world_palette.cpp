/*
 * Fills two lookup tables indexed by block id, with four floats per entry. Both builders write
 * every entry, so earlier contents do not matter.
 */
#include "render/world_palette.h"

#include "render/shader_block_ids.h"

namespace {

void SetEntry(WorldPalette& palette, int index, float r, float g, float b, float a)
{
    palette[index * 4 + 0] = r;
    palette[index * 4 + 1] = g;
    palette[index * 4 + 2] = b;
    palette[index * 4 + 3] = a;
}

}  // namespace

void BuildWorldPalette(WorldPalette& palette)
{
    // Unknown ids show as magenta so a missing colour is obvious; air is transparent black.
    for (int i = 0; i < static_cast<int>(kPaletteColors); ++i) {
        SetEntry(palette, i, 1.0f, 0.0f, 1.0f, 1.0f);
    }
    SetEntry(palette, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    // Must follow the magenta fill, which would otherwise erase these colours. The colour table
    // starts at kFirstColoredId, hence the subtraction.
    for (int id = kFirstColoredId; id <= kLastColoredId; ++id) {
        const PaletteColor& color = kBlockPaletteColors[id - kFirstColoredId];
        SetEntry(palette, id, color.r, color.g, color.b, 1.0f);
    }
}

void BuildBlockTraitTable(BlockTraitTable& table)
{
    using namespace shader_blocks;
    table.fill(0.0f);
    for (std::uint32_t id = 0; id < kPaletteColors; ++id) {
        float* entry = table.data() + id * 4;
        if (id >= kPatternIds.first && id <= kPatternIds.last) {
            const BlockPattern& pattern = kBlockPatterns[id - kPatternIds.first];
            entry[0] = pattern.r;
            entry[1] = pattern.g;
            entry[2] = pattern.b;
        }
        // Every id gets its traits, as a float beside the pattern colour. Ids outside the pattern
        // range keep the zeros of the fill in the first three slots.
        entry[3] = static_cast<float>(BlockTraitsOf(id));
    }
}
