/*
 * Turns the door openings of a dungeon plan into iron bars and back. The room functions pick the
 * plan's doors that name the room and hand each to the opening functions, which test what the
 * world holds in every block at that moment. Barring replaces only sealable blocks and unbarring
 * only iron bars, so a repeated call skips what is already changed and leaves other blocks in the
 * doorway alone. WriteDungeonBlock keeps the world and the caller's change list in step.
 */
#include "dungeons/runtime/dungeon_openings.h"

#include <cmath>

#include "world/world.h"

namespace {

constexpr float kStandHalfWidth = 0.85f;  // a player this close to a block's centre holds it
constexpr float kStandBelow = 1.9f;
constexpr float kStandAbove = 1.0f;

bool IsPlayerIn(const std::vector<Vector3>& players, const Vector3i& block)
{
    for (const Vector3& p : players) {
        if (std::abs(p.x - (static_cast<float>(block.x) + 0.5f)) < kStandHalfWidth &&
            std::abs(p.z - (static_cast<float>(block.z) + 0.5f)) < kStandHalfWidth &&
            p.y > static_cast<float>(block.y) - kStandBelow && p.y < static_cast<float>(block.y) + kStandAbove)
            return true;
    }
    return false;
}

// The two blocks on either side of an opening block lie in the rooms or corridors it joins.
bool HasWaterAcross(const World& world, const DungeonDoor& door, const Vector3i& block)
{
    // A door in an X wall spreads its opening along z, so across it means one block along x. Both
    // blocks lie outside the opening, so what UnbarOpening has already rewritten does not change
    // the answer.
    const std::int32_t dx = door.axis == kDoorInXWall ? 1 : 0;
    const std::int32_t dz = door.axis == kDoorInXWall ? 0 : 1;
    return IsWaterBlock(world.GetBlock(block.x - dx, block.y, block.z - dz)) ||
           IsWaterBlock(world.GetBlock(block.x + dx, block.y, block.z + dz));
}

}  // namespace

void WriteDungeonBlock(World& world, const Vector3i& at, BlockId id, BlockChangeList* changes)
{
    world.SetBlock(at.x, at.y, at.z, id, BlockEditCause::kWorldBreak);
    if (changes != nullptr) changes->push_back({at.x, at.y, at.z, id});
}

void BarOpening(const DungeonDoor& door, World& world, const std::vector<Vector3>& players, BlockChangeList* changes)
{
    ForEachOpeningBlock(door, [&](const Vector3i& block) {
        if (IsSealableBlock(world.GetBlock(block.x, block.y, block.z)) && !IsPlayerIn(players, block))
            WriteDungeonBlock(world, block, blocks::kIronBars, changes);
    });
}

void UnbarOpening(const DungeonDoor& door, World& world, BlockChangeList* changes)
{
    ForEachOpeningBlock(door, [&](const Vector3i& block) {
        if (world.GetBlock(block.x, block.y, block.z) == blocks::kIronBars)
            WriteDungeonBlock(world, block, HasWaterAcross(world, door, block) ? blocks::kWater : blocks::kAir,
                              changes);
    });
}

void BarRoomDoors(const DungeonPlan& plan, std::uint16_t room, World& world, const std::vector<Vector3>& players,
                  BlockChangeList* changes)
{
    for (const DungeonDoor& door : plan.doors)
        if (door.room == room) BarOpening(door, world, players, changes);
}

void UnbarRoomDoors(const DungeonPlan& plan, std::uint16_t room, World& world, BlockChangeList* changes)
{
    for (const DungeonDoor& door : plan.doors)
        if (door.room == room) UnbarOpening(door, world, changes);
}
