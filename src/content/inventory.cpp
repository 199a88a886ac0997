#include "content/inventory.h"

namespace game {

void Inventory::SetCoinItems(std::uint16_t, std::uint16_t, std::uint16_t, std::uint64_t) {}
bool Inventory::ConvertCoins()
{
    return false;
}
std::uint32_t Inventory::AddItems(std::uint16_t, std::uint32_t count, const ItemRegistry&)
{
    return count;
}
std::uint32_t Inventory::TopUpPouch(std::uint16_t, std::uint32_t count, std::uint32_t, std::uint32_t)
{
    return count;
}
std::uint32_t Inventory::AddStack(const ItemStack& stack, const ItemRegistry&)
{
    return stack.count;
}
bool Inventory::TakeFromSelectedSlot(std::uint16_t)
{
    return false;
}
std::uint32_t Inventory::CountPlain(std::uint16_t) const
{
    return 0;
}
void Inventory::UpdateBagCapacity(const ItemRegistry&) {}
bool Inventory::IsBagEmptyFrom(std::uint32_t, std::uint32_t) const
{
    return true;
}
void Inventory::ClickSlot(std::uint32_t, ItemStack&, const ItemRegistry&) {}
bool Inventory::ClickEquipment(std::uint32_t, ItemStack&, const ItemRegistry&)
{
    return false;
}
bool Inventory::EquipFromSlot(std::uint32_t, const ItemRegistry&)
{
    return false;
}
bool Inventory::Unequip(std::uint32_t, const ItemRegistry&)
{
    return false;
}
void Inventory::Sort(const ItemRegistry&) {}
void Inventory::SortSlots(const std::vector<std::uint32_t>&, const ItemRegistry&) {}

bool FitsEquipmentSlot(std::uint32_t, const ItemDefinition*)
{
    return false;
}
void PlaceOneOrTakeHalf(ItemStack&, ItemStack&, const ItemRegistry&) {}

}  // namespace game
