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
    // Taken over here, so the caller's record is consumed whatever the outcome.
    ItemDefinition item = std::move(definition);
    if (definitions_.size() >= kMaxItemDefinitions) {
        message = "demasiados objetos registrados";
        return kNoItem;
    }
    if (item.id.empty() || FindByName(item.id) != kNoItem) {
        message = "'" + item.id + "' ya estaba definido";
        return kNoItem;
    }
    if (item.maxStack == 0) {
        item.maxStack = 1;
    }
    definitions_.push_back(std::move(item));
    return static_cast<std::uint16_t>(definitions_.size() - 1);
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
