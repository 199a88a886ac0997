/*
 * Answers two questions about block ids from constant data: which id carries a given name, and
 * which block a placed or shaped variant comes from. The name table is gathered from kBlockTable
 * at compile time, so a name is edited there and not here. Both lookups scan data that does not
 * change, so they need no setup call.
 */
#include "world/block_ids.h"

#include <array>
#include <cstddef>

#include "world/block_table.h"

namespace {

constexpr std::size_t NamedRowCount()
{
    std::size_t count = 0;
    for (const BlockRow& row : kBlockTable) count += row.name.empty() ? 0 : 1;
    return count;
}
static_assert(NamedRowCount() == kBlockNameCount, "the block table names a different number of blocks");

// The name table: the rows of the block table that have a name, ascending by id.
constexpr std::array<BlockNameRow, kBlockNameCount> MakeNameTable()
{
    // Too many named rows would write past this array, and too few would leave trailing rows with
    // an empty name and id 0. The assertion above rules out both.
    std::array<BlockNameRow, kBlockNameCount> names{};
    std::size_t count = 0;
    for (const BlockRow& row : kBlockTable) {
        if (!row.name.empty()) names[count++] = BlockNameRow{row.name, row.id};
    }
    return names;
}

constexpr std::array<BlockNameRow, kBlockNameCount> kNames = MakeNameTable();

struct VariantBase {
    BlockId variant;
    BlockId base;
};

// No base is itself a variant, so one step in BaseBlockOf is enough: 244 gives 40 and stops there.
// Row order is free, since each variant appears once.
constexpr std::array<VariantBase, 21> kVariantBases = {{
    {blocks::kCoralPinkPlaced, blocks::kCoralPink},
    {blocks::kCoralCyanPlaced, blocks::kCoralCyan},
    {blocks::kCoralYellowPlaced, blocks::kCoralYellow},
    {blocks::kCoralPurplePlaced, blocks::kCoralPurple},
    {blocks::kBubbleCoralPlaced, blocks::kBubbleCoral},
    {blocks::kBambooPlaced, blocks::kBamboo},
    {blocks::kGlowCapPlaced, blocks::kGlowCap},
    {blocks::kSpireCrystalVioletPlaced, blocks::kSpireCrystalViolet},
    {blocks::kSpireCrystalCyanPlaced, blocks::kSpireCrystalCyan},
    {blocks::kGlowLichenPlaced, blocks::kGlowLichen},
    {blocks::kGlassPane, blocks::kGlass},
    {blocks::kPlanksSlab, blocks::kPlanks},
    {blocks::kPlanksStairs, blocks::kPlanks},
    {blocks::kCobblestoneSlab, blocks::kCobblestone},
    {blocks::kCobblestoneStairs, blocks::kCobblestone},
    {blocks::kStoneSlab, blocks::kStone},
    {blocks::kStoneStairs, blocks::kStone},
    {blocks::kLimestoneBricksSlab, blocks::kLimestoneBricks},
    {blocks::kLimestoneBricksStairs, blocks::kLimestoneBricks},
    {blocks::kRoofTilesSlab, blocks::kRoofTiles},
    {blocks::kRoofTilesStairs, blocks::kRoofTiles},
}};

}  // namespace

std::span<const BlockNameRow, kBlockNameCount> BlockNameTable() { return kNames; }

std::optional<BlockId> LookupBlockName(std::string_view name)
{
    for (const BlockNameRow& row : kNames) {
        if (row.name == name) return row.id;
    }
    // Id 0 is a real block, so a plain zero could not stand for an unknown name.
    return std::nullopt;
}

BlockId BaseBlockOf(BlockId id)
{
    for (const VariantBase& v : kVariantBases) {
        if (v.variant == id) return v.base;
    }
    return id;
}
