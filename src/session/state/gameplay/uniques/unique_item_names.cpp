/*
 * Resolves id texts against the item registry and finds a display name that never comes back
 * empty-handed: when nothing matches, the text itself is returned.
 */
#include "session/state/gameplay/uniques/unique_item_names.h"

#include "content/item_registry.h"
#include "world/block_ids.h"

namespace game {

std::uint16_t UniqueItemId(const ItemRegistry& items, std::string_view id) { return items.FindByName(id); }

std::string UniqueThingName(const ItemRegistry& items, std::string_view name)
{
    if (const ItemDefinition* item = items.Get(items.FindByName(name)))
        return item->name;
    // Reached only when no item has this id text, so an item wins over a block of the same name.
    if (const std::optional<BlockId> block = LookupBlockName(name)) {
        if (const ItemDefinition* item = items.Get(items.ItemForBlock(*block)))
            return item->name;
    }
    return std::string(name);
}

}  // namespace game
