// Items the hand leaves on the ground, handed to the session's list of drops.
#pragma once

#include <cstdint>
#include <vector>

#include "content/item_stack.h"
#include "saves/drops_file.h"

namespace game {
struct ItemRegistry;
}

// Puts one stack on the ground at a point; an empty stack drops nothing.
void SpawnBlockDrop(std::vector<DropRecord>& drops, const Vector3& point, const game::ItemStack& stack);

// The item of a block as one item at (x + 0.5, y + 0.1, z + 0.5); nothing when the
// block has no item.
void DropBlockItem(std::vector<DropRecord>& drops, const game::ItemRegistry* items, const Vector3i& cell,
                   std::uint8_t block);
