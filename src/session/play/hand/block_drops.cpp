#include "session/play/hand/block_drops.h"

#include "content/stack_values.h"
#include "content/item_registry.h"
#include "session/state/world_objects/ground_drops.h"

void SpawnBlockDrop(std::vector<DropRecord>& drops, const Vector3& point, const game::ItemStack& stack)
{
    if (stack.item == 0xFFFF || stack.count == 0) return;
    DropRecord drop;
    drop.x = point.x;
    drop.y = point.y;
    drop.z = point.z;
    drop.stack = stack;
    // It waits in the saved list until the next step makes it a live drop: with the
    // lifetime of any new drop, not the shortest a saved one may keep.
    drop.seconds = kDropLifetimeSeconds;
    drops.push_back(drop);
}

void DropBlockItem(std::vector<DropRecord>& drops, const game::ItemRegistry* items, const Vector3i& cell,
                   std::uint8_t block)
{
    if (items == nullptr) return;
    const std::uint16_t item = items->ItemForBlock(block);
    if (item == 0xFFFF || items->Get(item) == nullptr) return;
    game::ItemStack stack = game::EmptyItemStack();
    stack.item = item;
    stack.count = 1;
    SpawnBlockDrop(drops, {static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.1f,
                           static_cast<float>(cell.z) + 0.5f},
                   stack);
}
