// An item stack as one compact JSON object in a save file. Items are named by
// their id text, so a save stays valid when packs register items in another
// order; an entry whose item no longer exists can be kept whole and written
// back, so the item returns with its pack.
//
// Members: "slot" (slot arrays only), "item", "count", "level", then the
// optional "sculpt", "wear", "rarity" and "affixes" (a compact array of
// {"stat", "roll"}). The caller opens the object and writes its own members first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "content/item_stack.h"

namespace data {
class JsonValue;
struct JsonTextWriter;
}  // namespace data

namespace game {
struct ItemRegistry;
}

// Reads one object without "slot". False when "item" names no registered item;
// the stack is then untouched.
bool ReadItemStack(const data::JsonValue& object, const game::ItemRegistry& registry, game::ItemStack& stack);
// Reads an array of objects with "slot" (0 to 63) into `stacks`, growing it as
// needed. Each entry of an unregistered item adds 1 to `missingItems` and, when
// `keptEntries` is given, a copy of it lands there; a repeated slot is emptied
// before it is filled again.
void ReadItemStackSlots(const data::JsonValue& array, const game::ItemRegistry& registry,
                        std::vector<game::ItemStack>& stacks, int& missingItems,
                        std::vector<data::JsonValue>* keptEntries);
// Reads "wear", "sculpt", "rarity" and "affixes" into a stack whose item is set;
// returns how many rarity and affix values could not be placed.
int ReadItemStackExtras(const data::JsonValue& object, const game::ItemRegistry& registry, game::ItemStack& stack);
// Writes "sculpt", "wear", "rarity" and "affixes" into the writer's open object.
void WriteItemStackExtras(data::JsonTextWriter& writer, const game::ItemStack& stack,
                          const game::ItemRegistry& registry);
// Writes "item", "count", "level" (when not 0) and the extras into the writer's open object;
// the stack's item must be registered.
void WriteItemStackMembers(data::JsonTextWriter& writer, const game::ItemStack& stack,
                           const game::ItemRegistry& registry);
// One compact object of a slot array: "slot", then the stack's members.
void WriteItemStackSlot(data::JsonTextWriter& writer, std::size_t slot, const game::ItemStack& stack,
                        const game::ItemRegistry& registry);
// Writes a parsed value as the writer's next value, containers compact, members in stored order.
void WriteJsonValue(data::JsonTextWriter& writer, const data::JsonValue& value);
