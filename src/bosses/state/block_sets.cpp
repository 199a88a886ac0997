/*
 * Turns three lists of block ids into 256-entry yes/no tables while compiling, so each question
 * about an id costs one array read at run time. The lists are the place to edit: MakeTable builds
 * the tables from them, and the three functions at the end just read the tables. The tables are
 * constant, so calls share no changing state and may come in any order.
 */
#include "bosses/state/block_sets.h"

#include <array>

namespace game {

namespace {

using BlockTable = std::array<bool, 256>;

// Ids that are not listed stay false. A repeated id sets the same entry twice and does no harm. As
// the tables are constexpr, an id past 255 would stop the build.
template <std::size_t N>
constexpr BlockTable MakeTable(const BlockId (&ids)[N])
{
    BlockTable table{};
    for (BlockId id : ids) table[id] = true;
    return table;
}

constexpr BlockId kSoilIds[] = {
    blocks::kGrass,      blocks::kDirt,        blocks::kSand,       blocks::kSnow,       blocks::kGravel,
    blocks::kDryGrass,   blocks::kRedClay,     blocks::kPodzol,     blocks::kSteppeGrass, blocks::kMud,
    blocks::kVolcanicAsh, blocks::kToxicMud,   blocks::kMossGrass,  blocks::kPermafrost, blocks::kPaleGrass,
    blocks::kBlightSoil, blocks::kStarGrass,
};

constexpr BlockId kFoliageIds[] = {
    blocks::kLeaves,        blocks::kBirchLeaves,   blocks::kPineLeaves,     blocks::kBushLeaves,
    blocks::kAcaciaLeaves,  blocks::kJungleLeaves,  blocks::kMapleLeaves,    blocks::kGoldenLeaves,
    blocks::kBambooLeaves,  blocks::kMangroveLeaves, blocks::kDarkLeaves,    blocks::kPalmLeaves,
    blocks::kPrimordialLeaves, blocks::kGiantFern,  blocks::kCelestialLeaves, blocks::kFlowerRed,
    blocks::kFlowerYellow,  blocks::kFlowerBlue,    blocks::kFlowerWhite,    blocks::kFlowerPink,
    blocks::kTallGrass,     blocks::kDryTallGrass,  blocks::kPebbles,        blocks::kMushroomRed,
    blocks::kMushroomBrown, blocks::kDeadBush,      blocks::kKelp,           blocks::kSeaGrass,
};

// The small plants of the foliage list stand here too, but the leaves and the giant fern do not,
// so for those IsFoliageBlock is true and IsNeverBrokenBuiltBlock false.
constexpr BlockId kNeverBrokenIds[] = {
    blocks::kAir,           blocks::kWater,          blocks::kFlowerRed,        blocks::kFlowerYellow,
    blocks::kFlowerBlue,    blocks::kFlowerWhite,    blocks::kFlowerPink,       blocks::kTallGrass,
    blocks::kDryTallGrass,  blocks::kPebbles,        blocks::kMushroomRed,      blocks::kMushroomBrown,
    blocks::kDeadBush,      blocks::kKelp,           blocks::kSeaGrass,         blocks::kLadder,
    blocks::kChest,         blocks::kFurniture,      blocks::kFurnitureLight,   blocks::kCrop,
    blocks::kRail,          blocks::kRailSwitch,     blocks::kSpikes,           blocks::kLockedGate,
    blocks::kFlare,         blocks::kCoralPinkPlaced, blocks::kCoralCyanPlaced, blocks::kCoralYellowPlaced,
    blocks::kCoralPurplePlaced, blocks::kBubbleCoralPlaced, blocks::kGlowCapPlaced, blocks::kGlowLichenPlaced,
    blocks::kFire,
};

constexpr BlockTable kSoil = MakeTable(kSoilIds);
constexpr BlockTable kFoliage = MakeTable(kFoliageIds);
constexpr BlockTable kNeverBroken = MakeTable(kNeverBrokenIds);

}  // namespace

bool IsSoilBlock(BlockId id) { return kSoil[id]; }
bool IsFoliageBlock(BlockId id) { return kFoliage[id]; }
bool IsNeverBrokenBuiltBlock(BlockId id) { return kNeverBroken[id]; }

}  // namespace game
