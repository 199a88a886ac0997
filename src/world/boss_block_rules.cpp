// Which blocks a boss's body may tear out of the world, and which it may open so that the
// water it holds back pours into a flooded dungeon.
#include "world/boss_block_rules.h"

#include <array>

#include "world/block_ids.h"
#include "world/column_cursor.h"
#include "world/placed_furniture.h"
#include "world/world.h"
#include "world/world_coords.h"

namespace {

// Compared with <=, so the lowest layer of the world is itself refused and breaking starts one
// block above it.
constexpr std::int32_t kHighestUnbreakableY = kMinBlockY;
// Every id from here up is refused without being listed in the switch below.
constexpr BlockId kFirstUnbreakableId = 250;

constexpr std::array<std::array<std::int32_t, 3>, 6> kFaces{
    {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};

// Refusals shared by both rules. Passable and partial blocks count as never broken, so a new block
// of either kind needs no entry in the switch; a full block that must survive does.
bool IsNeverBroken(BlockId id)
{
    if (IsBossWetBlock(id) || id == blocks::kAir || id >= kFirstUnbreakableId || IsPassableBlock(id) || IsPartialBlock(id))
        return true;
    switch (id) {
    case blocks::kFurniture: case blocks::kFurnitureLight: case blocks::kRail: case blocks::kRailSwitch:
    case blocks::kSpikes: case blocks::kCrackedFloor: case blocks::kPressurePlate: case blocks::kDartLauncher:
    case blocks::kPoisonVent: case blocks::kCrackedWall: case blocks::kStalactiteStone:
    case blocks::kStalactiteStoneTip: case blocks::kStalactiteLime: case blocks::kStalactiteLimeTip:
    case blocks::kIcicle: case blocks::kIcicleTip: case blocks::kChest: case blocks::kLockedGate:
    case blocks::kIronBars: case blocks::kMagma:
        return true;
    default:
        return false;
    }
}

}  // namespace

bool IsBossWetBlock(BlockId id) { return id == blocks::kWater || id == blocks::kKelp || id == blocks::kSeaGrass; }

bool IsBossTrenchOpenBlock(BlockId id)
{
    if (id >= blocks::kFire || IsAirOrLandPlant(id)) return true;
    switch (id) {
    case blocks::kLadder: case blocks::kCrop: case blocks::kRail: case blocks::kRailSwitch: case blocks::kSpikes:
    case blocks::kFlare: case blocks::kCoralPinkPlaced: case blocks::kCoralCyanPlaced:
    case blocks::kCoralYellowPlaced: case blocks::kCoralPurplePlaced: case blocks::kBubbleCoralPlaced:
    case blocks::kGlowCapPlaced: case blocks::kGlowLichenPlaced:
        return true;
    default:
        return false;
    }
}

// Refuses a block with a wet cell on any of its six faces, since removing it would let that water
// into the room.
bool BossMayBreakBlockAt(ColumnCursor& blocks, std::int32_t x, std::int32_t y, std::int32_t z)
{
    if (y <= kHighestUnbreakableY || IsNeverBroken(BlockAt(blocks, x, y, z))) return false;
    for (const std::array<std::int32_t, 3>& d : kFaces) {
        if (IsBossWetBlock(BlockAt(blocks, x + d[0], y + d[1], z + d[2]))) return false;
    }
    return true;
}

bool World::BossMayBreakBlock(std::int32_t x, std::int32_t y, std::int32_t z) const
{
    ColumnCursor cursor{blocks};
    return BossMayBreakBlockAt(cursor, x, y, z);
}

// Wants the opposite of the breaking rule: at least one wet face, and no face through which the
// water would escape. With water above and closed blocks on the other five sides it returns true;
// put air on one side and it returns false.
bool World::BossMayOpenTrench(std::int32_t x, std::int32_t y, std::int32_t z) const
{
    if (y <= kHighestUnbreakableY || IsNeverBroken(GetBlock(x, y, z))) return false;
    // A cell belonging to a placed furniture piece is refused whatever block id it holds.
    if (FindPieceAt(marks.pieceStore, x, y, z) != nullptr) return false;
    bool wet = false;
    for (const std::array<std::int32_t, 3>& d : kFaces) {
        const BlockId id = GetBlock(x + d[0], y + d[1], z + d[2]);
        if (IsBossTrenchOpenBlock(id)) return false;
        wet = wet || IsBossWetBlock(id);
    }
    return wet;
}
