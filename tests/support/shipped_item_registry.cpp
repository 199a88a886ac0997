/*
 * Loads the item definitions from mods/items under the source folder when one of the three
 * accessors is first called, and keeps the registry together with its problem lines, so every
 * later lookup reads that same single load.
 */
#include "support/shipped_item_registry.h"

#include "content/item_registry.h"
#include "core/file_read.h"
#include "support/temp_folder.h"

namespace {

struct ShippedItems {
    game::ItemRegistry registry;
    std::vector<std::string> problems;

    ShippedItems()
    {
        const std::string data = (testing_support::SourceFolder() / "mods").string();
        game::LoadItemDefinitions(registry, JoinPath(data, "items"), problems);
    }
};

const ShippedItems& Items()
{
    static const ShippedItems items;
    return items;
}

}  // namespace

const game::ItemRegistry& ShippedItemRegistry() { return Items().registry; }
const std::vector<std::string>& ShippedItemProblems() { return Items().problems; }
std::uint16_t ShippedItemId(std::string_view id) { return Items().registry.FindByName(id); }
