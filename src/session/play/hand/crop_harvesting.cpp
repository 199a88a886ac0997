/*
 * Carries out the harvest of one crop: it rolls the random numbers, has the plan decided from the
 * crop's record, drops the produce and seeds, then changes the cell and bursts particles. The plan
 * alone decides whether the block is cleared or set back to an earlier growth, and the caller gets
 * that same plan.
 */
#include "session/play/hand/crop_harvesting.h"

#include "content/stack_values.h"
#include "content/farming.h"
#include "core/random.h"
#include "net/lan_sends.h"
#include "session/play/hand/block_drops.h"
#include "world/particle_system.h"
#include "world/world.h"

namespace {

// Height above the cell's floor, a little over the 0.1 of the drops: for a cell at y = 64 the
// burst is at 64.3 and the items at 64.1.
constexpr float kCropParticleRise = 0.3f;

// Without a random source every roll is 0, so a harvest still works and gives the same result each
// time.
float Draw(HandWorld& world) { return world.random != nullptr ? DrawSessionRandom(*world.random) : 0.0f; }

// An empty item or a count of zero is passed on as it is, since SpawnBlockDrop ignores such a
// stack.
void DropCropItems(HandWorld& world, const Vector3i& cell, std::uint16_t item, std::uint16_t count)
{
    game::ItemStack stack = game::EmptyItemStack();
    stack.item = item;
    stack.count = count;
    SpawnBlockDrop(world.drops,
                   {static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.1f,
                    static_cast<float>(cell.z) + 0.5f},
                   stack);
}

void LeaveAtRegrowStage(HandWorld& world, const Vector3i& cell, const CropHarvestPlan& plan)
{
    const auto record = world.world.marks.cropRecords.find(MakeBlockPosKey(cell.x, cell.y, cell.z));
    // Only the growth changes and the block stays. A crop with no record is left as it is, though
    // the peers are still sent the stage.
    if (record != world.world.marks.cropRecords.end()) record->second.growth = plan.regrownGrowth;
    if (world.lan != nullptr) {
        LanSendIntEvent(*world.lan, kLanEventCropReset, cell.x, cell.y, cell.z, static_cast<std::int32_t>(plan.cropIndex),
                        static_cast<std::uint8_t>(plan.regrowStage));
    }
}

void ClearCropCell(HandWorld& world, const Vector3i& cell)
{
    world.world.SetBlock(cell.x, cell.y, cell.z, blocks::kAir, BlockEditCause::kHand);
}

}  // namespace

bool IsCropRipeAt(const HandWorld& world, const Vector3i& cell)
{
    return world.crops != nullptr && IsCropRipe(*world.crops, world.world.marks.cropRecords, cell);
}

CropHarvestPlan HarvestCrop(HandWorld& world, const Vector3i& cell)
{
    // Only a ripe crop rolls its counts, so an unripe one leaves the session's draws alone.
    const bool ripe = IsCropRipeAt(world, cell);
    // Two separate statements keep the order of the draws fixed; as arguments of one call they
    // could be evaluated in either order.
    const float r1 = ripe ? Draw(world) : 0.0f;
    const float r2 = ripe ? Draw(world) : 0.0f;
    // Without definitions the plan's defaults clear the cell and drop nothing.
    const CropHarvestPlan plan = world.crops != nullptr
                                     ? PlanCropHarvest(*world.crops, world.world.marks.cropRecords, cell, r1, r2)
                                     : CropHarvestPlan{};
    // The plan was made before any change to the cell, so these counts come from the growth the
    // crop had when struck.
    DropCropItems(world, cell, plan.produceItem, plan.produceCount);
    DropCropItems(world, cell, plan.seedItem, plan.seedCount);
    if (plan.clearBlock)
        ClearCropCell(world, cell);
    else
        LeaveAtRegrowStage(world, cell, plan);
    if (world.particles != nullptr) {
        world.particles->EmitBurst({static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + kCropParticleRise,
                                    static_cast<float>(cell.z) + 0.5f},
                                   static_cast<BlockId>(kCropParticleBlock), plan.particles, 1.0f);
    }
    return plan;
}
