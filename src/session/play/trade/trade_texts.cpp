/*
 * Builds the strings and packed colours that describe a stack in trade rows and messages.
 */
#include "session/play/trade/trade_texts.h"

#include "rules/item_tooltips.h"
#include "rules/rarity_rolls.h"

std::string ItemNameWithLevel(const game::ItemDefinition& definition, const game::ItemStack& stack)
{
    if (stack.level == 0) return definition.name;
    return definition.name + " +" + std::to_string(stack.level);
}

std::string TradedItemName(const game::ItemRegistry& items, const game::ItemStack& stack)
{
    // An unknown id still gives printable text, so the result can go into a message unchecked.
    const game::ItemDefinition* definition = items.Get(stack.item);
    return definition != nullptr ? ItemNameWithLevel(*definition, stack) : std::string("?");
}

std::string ItemRarityText(const game::RarityRules& rules, const game::ItemDefinition& definition,
                           const game::ItemStack& stack)
{
    std::string text = stack.rarity != 0 ? game::RarityName(rules, stack.rarity) : std::string();
    for (const std::string& line : game::AffixTooltipLines(rules, definition, stack)) {
        // The separator goes in only after existing text, so for a stack of rarity 0 the first
        // affix line starts bare.
        if (!text.empty()) text += " · ";
        text += line;
    }
    return text;
}

std::uint32_t RarityColour(const game::RarityRules& rules, std::uint32_t rarity, std::uint8_t alpha)
{
    // Red ends up in the lowest byte: alpha 255 with red 16, green 32 and blue 48 gives
    // 0xFF302010.
    const std::uint32_t top = static_cast<std::uint32_t>(alpha) << 24;
    // Checked before the table is indexed, as a stack's rarity may lie past its end.
    if (rarity >= rules.rarities.size()) return top | 0xFFFFFFu;
    const game::RarityColor& colour = rules.rarities[rarity].color;
    return top | static_cast<std::uint32_t>(colour.red) | (static_cast<std::uint32_t>(colour.green) << 8) |
           (static_cast<std::uint32_t>(colour.blue) << 16);
}

bool IsBoundItem(const game::ItemRegistry& items, const game::ItemStack& stack)
{
    if (stack.IsEmpty()) return false;
    const game::ItemDefinition* definition = items.Get(stack.item);
    return definition != nullptr && definition->bound;
}
