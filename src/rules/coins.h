// Money in copper: coin items in the slots and the purse, paying and receiving with
// change in the largest coins, the text of an amount and what a merchant pays.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "content/inventory.h"
#include "content/item_registry.h"
#include "content/item_stack.h"
#include "rules/price_book.h"
#include "rules/price_rules.h"

namespace game {

// The copper held in the purse and the coin stacks of the 117 slots; saturates at 2^64 - 1.
std::uint64_t CoinsHeld(const Inventory& inventory, const PriceRules& rules);
// Pays `amount`; false, and nothing paid, when the character cannot.
bool SpendCoins(Inventory& inventory, std::uint64_t amount, const PriceRules& rules, const ItemRegistry& registry);
// Gives `amount`; returns the copper that found no place (0 when all of it was given).
std::uint64_t GiveCoins(Inventory& inventory, std::uint64_t amount, const PriceRules& rules,
                        const ItemRegistry& registry);
// Empties every slot holding a coin.
void ClearCoinStacks(std::array<ItemStack, kInventorySlots>& slots, const PriceRules& rules);
// Lays `amount` as gold, silver and copper coins into the purse or the slots; returns
// the copper that did not fit.
std::uint64_t LayCoins(Inventory& inventory, std::uint64_t amount, const PriceRules& rules,
                       const ItemRegistry& registry);
// The coin stacks that make up `amount`, largest coins first.
std::vector<ItemStack> MakeCoinStacks(std::uint64_t amount, const PriceRules& rules, const ItemRegistry& registry);
// "1 de oro, 23 de plata y 45 de cobre"; "0 de cobre" for nothing.
std::string CoinText(std::uint64_t amount, const PriceRules& rules);
// The copper a merchant pays for one item of the stack; coins sell for nothing.
std::int64_t SellPrice(const PriceBook& book, const ItemStack& stack);

// The nearest whole number, ties to the even one, clamped to the 64-bit range (NaN gives 0).
std::int64_t RoundHalfEven(double value);

}  // namespace game
