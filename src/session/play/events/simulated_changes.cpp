/*
 * Judges one block change by its old and new ids alone, and the first matching rule decides, so
 * the water test must stay ahead of the fire test: water replacing fire answers false.
 */
#include "session/play/events/simulated_changes.h"

#include "world/block_ids.h"

namespace {

bool IsSandOrGravel(BlockId id) { return id == blocks::kSand || id == blocks::kGravel; }

}  // namespace

bool IsSimulatedBlockChange(std::uint8_t oldBlock, std::uint8_t newBlock)
{
    if (IsWaterBlock(oldBlock) || IsWaterBlock(newBlock)) return false;
    if (oldBlock == blocks::kFire || newBlock == blocks::kFire) return true;
    if (IsSandOrGravel(oldBlock) && newBlock == blocks::kAir) return true;
    if (IsSandOrGravel(newBlock) && IsFallThroughBlock(oldBlock)) return true;
    return oldBlock != blocks::kAir && IsAirOrLandPlant(oldBlock) && newBlock == blocks::kAir;
}
