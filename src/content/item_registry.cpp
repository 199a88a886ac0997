#include "content/item_registry.h"

#include <utility>

namespace game {

ItemRegistry::ItemRegistry()
{
    itemForBlock_.fill(kNoItem);
}

const ItemDefinition* ItemRegistry::Get(std::uint16_t index) const
{
    return index < definitions_.size() ? &definitions_[index] : nullptr;
}

std::uint16_t ItemRegistry::FindByName(std::string_view id) const
{
    for (std::size_t i = 0; i < definitions_.size(); ++i) {
        const std::string& candidate = definitions_[i].id;
        if (candidate.size() == id.size() && candidate == id) {
            return static_cast<std::uint16_t>(i);
        }
    }
    return kNoItem;
}

std::uint16_t ItemRegistry::Register(ItemDefinition definition, std::string& message)
{
    const ItemDefinition consumed = std::move(definition);
    (void)consumed;
    message = "demasiados objetos registrados";
    return kNoItem;
}

bool ItemRegistry::SetBlockDrop(BlockId block, std::uint16_t item)
{
    if (itemForBlock_[block] != kNoItem) {
        return false;
    }
    itemForBlock_[block] = item;
    return true;
}

}  // namespace game
