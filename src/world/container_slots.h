#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/hash.h"
#include "world/placed_furniture.h"

// Containers (chests, pieces with storage) keep a list of item stacks at a block
// position. The item stack belongs to the content layer, so the store and the
// two slot rules are written for any stack type with the members `item` and
// `count` (16-bit), `Clear()` and a static `SameItemAs(a, b)`. The largest stack
// of an item comes from a callable: item id -> std::optional<uint16_t>, empty
// when the item is unknown (such an item stacks to 1).

inline constexpr std::uint16_t kEmptyStackItem = 0xFFFF;

template <class Stack>
using ContainerSlotList = std::vector<Stack>;

template <class Stack>
using ContainerMap = std::unordered_map<BlockPosKey, ContainerSlotList<Stack>, Fnv1aKeyHash>;

template <class Stack>
bool IsEmptyStack(const Stack& stack)
{
    return stack.item == kEmptyStackItem || stack.count == 0;
}

// The slot list at a position, created when missing and grown to at least n (never shrunk).
template <class Stack>
ContainerSlotList<Stack>& GetContainerSlots(ContainerMap<Stack>& containers, BlockPosKey position, std::size_t n)
{
    ContainerSlotList<Stack>& slots = containers[position];
    if (slots.size() < n) slots.resize(n);
    return slots;
}

template <class Stack>
ContainerSlotList<Stack>* FindContainer(ContainerMap<Stack>& containers, BlockPosKey position)
{
    auto found = containers.find(position);
    return found == containers.end() ? nullptr : &found->second;
}

// Moves the list out and erases the entry; empty when there was none.
template <class Stack>
ContainerSlotList<Stack> TakeContainer(ContainerMap<Stack>& containers, BlockPosKey position)
{
    ContainerSlotList<Stack> slots;
    auto found = containers.find(position);
    if (found == containers.end()) return slots;
    slots = std::move(found->second);
    containers.erase(found);
    return slots;
}

// Replaces the list at a position; the argument is left empty.
template <class Stack>
void SetContainerSlots(ContainerMap<Stack>& containers, BlockPosKey position, ContainerSlotList<Stack>& slots)
{
    containers[position] = std::move(slots);
    slots.clear();
}

template <class MaxStackOf>
int MaxStackSize(const MaxStackOf& maxStackOf, std::uint16_t item)
{
    const std::optional<std::uint16_t> size = maxStackOf(item);
    return size ? static_cast<int>(*size) : 1;
}

// A click on one slot while holding a stack: take, put, swap or top up.
template <class Stack, class MaxStackOf>
void PutStackIntoSlot(ContainerSlotList<Stack>& slots, std::size_t index, Stack& held, const MaxStackOf& maxStackOf)
{
    if (index >= slots.size()) return;
    Stack& slot = slots[index];
    if (IsEmptyStack(held)) {
        held = slot;
        slot.Clear();
        return;
    }
    if (IsEmptyStack(slot)) {
        slot = held;
        held.Clear();
        return;
    }
    if (!Stack::SameItemAs(slot, held)) {
        std::swap(slot, held);
        return;
    }
    const int room = std::max(MaxStackSize(maxStackOf, held.item) - static_cast<int>(slot.count), 0);
    const int moved = std::min(static_cast<int>(held.count), room);
    slot.count = static_cast<std::uint16_t>(slot.count + moved);
    held.count = static_cast<std::uint16_t>(held.count - moved);
    if (held.count == 0) held.Clear();
}

// Moves a whole stack into a container: partial stacks of the same item first,
// then the first empty slot takes the rest. Returns the number of items moved.
template <class Stack, class MaxStackOf>
std::uint32_t MergeStackIntoSlots(Stack& stack, ContainerSlotList<Stack>& slots, const MaxStackOf& maxStackOf)
{
    if (IsEmptyStack(stack)) return 0;
    const int maxSize = MaxStackSize(maxStackOf, stack.item);
    int remaining = stack.count;
    std::uint32_t moved = 0;
    for (Stack& slot : slots) {
        if (remaining == 0) break;
        if (slot.count == 0 || !Stack::SameItemAs(slot, stack)) continue;
        const int take = std::min(remaining, std::max(maxSize - static_cast<int>(slot.count), 0));
        slot.count = static_cast<std::uint16_t>(slot.count + take);
        remaining -= take;
        moved += static_cast<std::uint32_t>(take);
    }
    if (remaining > 0) {
        for (Stack& slot : slots) {
            if (!IsEmptyStack(slot)) continue;
            slot = stack;
            slot.count = static_cast<std::uint16_t>(remaining);
            moved += static_cast<std::uint32_t>(remaining);
            remaining = 0;
            break;
        }
    }
    if (remaining == 0) {
        stack.Clear();
    } else {
        stack.count = static_cast<std::uint16_t>(remaining);
    }
    return moved;
}
