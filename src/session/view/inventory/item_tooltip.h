// The tooltip of the stack under the mouse while the inventory is open, and the upgrade
// preview of a stack pointed at with another on the cursor: the lines, where the box goes,
// and the drawing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "content/inventory.h"
#include "content/item_definition.h"
#include "content/item_stack.h"
#include "rules/equipment_sets.h"

namespace game {
struct MerchantRules;
struct MiningRules;
struct RarityRules;
}  // namespace game
struct UiBatch;

// Where the mouse points when the tooltip is built.
enum class TooltipSource : std::uint8_t {
    kOther = 0,      // a container slot or a trade offer
    kPlayerSlot,     // the player's grid or hotbar row
    kEquipmentSlot,  // the player's equipment column
    kRecipeOutput,   // the crafting window's recipe
};

// What the lines read besides the stack and its definition; a missing table leaves its lines out.
struct TooltipFacts {
    const game::RarityRules* rarity = nullptr;
    const game::MerchantRules* merchants = nullptr;  // the zone level table
    const game::MiningRules* mining = nullptr;       // the block hardness grades
    const std::vector<game::EquipmentSet>* sets = nullptr;
    const std::array<game::ItemStack, game::kEquipmentPositions>* equipment = nullptr;
    const game::ItemRegistry* items = nullptr;  // for the worn set pieces
    std::uint8_t itemZone = 0;                  // the danger zone the item is found in
    std::int32_t playerLevel = 1;
    std::int32_t branchMatches = 0;  // the player's branches that the item's branch matches
    std::string useKeyName;          // the key of the secondary action; empty: the right button
    TooltipSource source = TooltipSource::kOther;
};

struct ItemTooltip {
    std::string title;
    std::uint32_t titleColour = 0;
    std::vector<std::string> lines;  // Spanish; translated as drawn
    std::int32_t afterAffixes = 0;   // the first line after the rarity and affix lines
    std::int32_t levelLine = -1;     // -1: no level requirement
    bool levelUnmet = false;
    bool shiftHintLast = false;
    std::uint8_t rarity = 0;
};

ItemTooltip BuildItemTooltip(const game::ItemDefinition& definition, const game::ItemStack& stack,
                             const TooltipFacts& facts);

// The colour of each line as drawn.
std::uint32_t TooltipLineColour(const ItemTooltip& tooltip, const game::RarityRules* rarity, std::size_t line);

struct TooltipBox {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};
// Above and right of the mouse; below it (mouse y + 20) when that would leave the screen's top.
TooltipBox PlaceItemTooltip(float mouseX, float mouseY, float width, float height, float screenWidth,
                            float screenHeight);
// Below and right of the mouse, kept inside the screen.
TooltipBox PlaceUpgradePreview(float mouseX, float mouseY, float width, float height, float screenWidth,
                               float screenHeight);

// At the mouse (PlaceItemTooltip).
void DrawItemTooltip(UiBatch& batch, const ItemTooltip& tooltip, const game::RarityRules* rarity, float mouseX,
                     float mouseY, float screenWidth, float screenHeight);
// Over a whole column of a panel, a few pixels past its edges: every text of the column is then
// hidden whole, never cut in part. The lines wrap to the column's width and the box grows down
// past the column when they need more room.
void DrawItemTooltipOver(UiBatch& batch, const ItemTooltip& tooltip, const game::RarityRules* rarity,
                         const TooltipBox& column);
// Nothing for no lines; the first line is the heading.
void DrawUpgradePreview(UiBatch& batch, const std::vector<std::string>& lines, float mouseX, float mouseY,
                        float screenWidth, float screenHeight);
