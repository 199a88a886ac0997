/*
 * Answers block class questions from a table built at compile time, and applies the calling
 * thread's leaf colours to tree writes. A tree write first resolves its placeholder through the
 * thread state, then stores the block only if the target cell is replaceable. A tint therefore has
 * to be set before the leaves are written and reset afterwards, or it carries over to later work
 * on the same thread.
 */
#include "worldgen/generation_access.h"

#include <array>

thread_local constinit GenerationThreadState threadGeneration{};

namespace {

constexpr BlockId kGroupAIds[] = {
    blocks::kFlowerRed,     blocks::kFlowerYellow, blocks::kTallGrass,  blocks::kPebbles,    blocks::kMushroomRed,
    blocks::kMushroomBrown, blocks::kDryTallGrass, blocks::kDeadBush,   blocks::kKelp,       blocks::kSeaGrass,
    blocks::kFlowerBlue,    blocks::kFlowerWhite,  blocks::kFlowerPink,
};

constexpr BlockId kGlowingIds[] = {
    blocks::kCrystal,          blocks::kCampfire,           blocks::kLantern,
    blocks::kSeaLantern,       blocks::kSporite,            blocks::kMushroomCapBlue,
    blocks::kMagma,            blocks::kCosmicEther,        blocks::kPrimalMagmaOre,
    blocks::kCelestialFulgurite, blocks::kAlphaStone,       blocks::kToxicSludge,
    blocks::kSpireCrystalViolet, blocks::kSpireCrystalCyan, blocks::kCelestialLeaves,
    blocks::kVoidGlow,         blocks::kMonolith,           blocks::kFurnitureLight,
    blocks::kGlowLichen,       blocks::kGlowCap,            blocks::kBubbleCoral,
    blocks::kMagmaBrick,       blocks::kAstralQuartz,       blocks::kAdamantineSlab,
    blocks::kBubbleCoralPlaced, blocks::kGlowCapPlaced,     blocks::kSpireCrystalVioletPlaced,
    blocks::kSpireCrystalCyanPlaced, blocks::kGlowLichenPlaced,
};

// Separate bits, because classes overlap: kAlphaStone is both in group B and glowing.
constexpr std::uint8_t kGroupA = 1u << 0;
constexpr std::uint8_t kGroupB = 1u << 1;
constexpr std::uint8_t kGlowing = 1u << 2;

constexpr std::array<std::uint8_t, 256> MakeGenerationClasses()
{
    std::array<std::uint8_t, 256> bits{};
    // An id of 256 or more in these lists would fail the build, as the table is evaluated at
    // compile time.
    for (BlockId id : kGroupAIds) bits[id] |= kGroupA;
    bits[blocks::kCoalOre] |= kGroupB;
    bits[blocks::kIronOre] |= kGroupB;
    // The ranges include both ends and rely on the numeric order of the ids: a block numbered
    // between them joins group B without being named here.
    for (int id = blocks::kCopperOre; id <= blocks::kPyrite; ++id) bits[id] |= kGroupB;
    for (int id = blocks::kGoldOre; id <= blocks::kMirageCrystal; ++id) bits[id] |= kGroupB;
    for (int id = blocks::kAdamantite; id <= blocks::kAlphaStone; ++id) bits[id] |= kGroupB;
    for (BlockId id : kGlowingIds) bits[id] |= kGlowing;
    return bits;
}

constexpr std::array<std::uint8_t, 256> kGenerationClasses = MakeGenerationClasses();

}  // namespace

bool IsBlockInGroupA(BlockId id) { return (kGenerationClasses[id] & kGroupA) != 0; }
bool IsBlockInGroupB(BlockId id) { return (kGenerationClasses[id] & kGroupB) != 0; }
bool IsGlowingBlock(BlockId id) { return (kGenerationClasses[id] & kGlowing) != 0; }

// Water is not replaceable, though kelp and sea grass are, through group A.
bool IsTreeReplaceableBlock(BlockId id) { return id == blocks::kAir || IsBlockInGroupA(id); }

BlockId ResolveLeafPlaceholder(BlockId id)
{
    // The substitute is returned as it is, not resolved a second time.
    if (id == blocks::kLeaves) return threadGeneration.leafSubstitute;
    if (id == blocks::kBirchLeaves) return threadGeneration.birchLeafSubstitute;
    return id;
}

void SetTreeBlock(ColumnView column, int x, std::int32_t y, int z, BlockId id)
{
    const BlockId resolved = ResolveLeafPlaceholder(id);
    if (IsTreeReplaceableBlock(GetColumnBlock(column, x, y, z))) {
        SetColumnBlock(column, x, y, z, resolved);
    }
}

void SetLeafTint(BlockId id)
{
    threadGeneration.leafSubstitute = id;
    // Birch leaves turn golden whatever id is passed; the argument colours kLeaves alone.
    threadGeneration.birchLeafSubstitute = blocks::kGoldenLeaves;
}

void ResetLeafTint()
{
    threadGeneration.leafSubstitute = blocks::kLeaves;
    threadGeneration.birchLeafSubstitute = blocks::kBirchLeaves;
}

void ClearSection(ChunkSection& section)
{
    section.blocks.fill(blocks::kAir);
    // The fill bypasses SetColumnBlock, which normally keeps this count in step with the cells, so
    // it is set by hand.
    section.nonAirCount = 0;
    section.dirty = 1;
}
