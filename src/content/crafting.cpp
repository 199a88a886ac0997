#include "content/crafting.h"

namespace game {

std::uint32_t TimesCraftable(const Recipe&, const Inventory&)
{
    return 0;
}
bool AddCraftedItems(Inventory&, std::uint16_t, std::uint32_t, const ItemRegistry&, const CraftFinisher&)
{
    return false;
}
bool Craft(const Recipe&, std::uint32_t, Inventory&, const ItemRegistry&, const CraftFinisher&)
{
    return false;
}
bool CraftWithoutMaterials(const Recipe&, std::uint32_t, Inventory&, const ItemRegistry&, const CraftFinisher&)
{
    return false;
}
CraftStatus CheckCraft(const Recipe&, const Inventory&, const ItemRegistry&, std::uint32_t, bool)
{
    return CraftStatus::kNoMaterials;
}
std::uint32_t MaxCraftBatch(const Recipe&, const Inventory&, const ItemRegistry&, std::uint32_t, bool)
{
    return 0;
}

}  // namespace game
