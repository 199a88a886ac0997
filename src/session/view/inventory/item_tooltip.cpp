/*
 * Builds an item's tooltip as plain data and paints it in a separate step. BuildItemTooltip
 * appends text lines in a fixed order and notes where the affix lines end, which line states the
 * level and whether the last is a shift hint; TooltipLineColour later derives each colour from
 * those positions alone, so adding or moving a line affects colours too. The drawing functions
 * measure the text, have a box placed near the mouse or over a given column, and share one routine
 * for the body. The upgrade preview takes ready-made lines and shares only the box style. Nothing
 * is kept between calls.
 */
#include "session/view/inventory/item_tooltip.h"

#include <algorithm>
#include <cstdio>

#include "core/vector_math.h"
#include "render/ui_batch.h"
#include "rules/equipment_upgrades.h"
#include "rules/item_tooltips.h"
#include "rules/merchant_rules.h"
#include "rules/mining_rules.h"
#include "rules/rarity_rolls.h"
#include "rules/rarity_rules.h"
#include "session/state/rules/item_levels.h"
#include "session/view/hud/interface_palette.h"
#include "session/view/hud/item_slot.h"

namespace {

constexpr std::uint32_t kLevelMet = PackRgba(200, 205, 215, 255);
constexpr std::uint32_t kFacts = PackRgba(140, 220, 140, 255);
constexpr std::uint32_t kShiftHint = PackRgba(150, 160, 175, 255);
constexpr std::uint32_t kBoxFill = PackRgba(8, 10, 14, 235);
constexpr float kMargin = 4.0f;
// Used on each side horizontally, and once in total vertically: text starts kMargin below the top,
// and heights add kPadding, so 4 remains below the last line. Changing one constant without the
// other makes the top and bottom margins uneven.
constexpr float kPadding = 8.0f;
constexpr char kPetWhistle[] = "pet_whistle";
constexpr char kEquipHint[] = "Mayús+clic: ponérselo";
constexpr char kUnequipHint[] = "Mayús+clic: quitárselo";

// Food counts whatever its category; other items outside weapons and equipment never show a level.
bool AsksForLevel(const game::ItemDefinition& definition)
{
    return definition.category == game::ItemCategory::kWeapon ||
           definition.category == game::ItemCategory::kEquipment || definition.isFood;
}

// Appends the level needed for the item's zone and records its index. Zones below 2 ask for
// nothing, and a zone beyond the merchants' level table gets no line.
void AddLevelLine(ItemTooltip& tooltip, const game::ItemDefinition& definition, const TooltipFacts& facts)
{
    const std::uint32_t zone = facts.itemZone;
    if (!AsksForLevel(definition) || facts.merchants == nullptr || zone < 2 ||
        facts.merchants->zoneLevels.size() < zone)
        return;
    const std::int32_t level = game::LowestLevelAt(*facts.merchants, zone);
    // Compares zones, not levels: the player's level is turned into a zone, and the item is out of
    // reach while that zone is lower than its own.
    tooltip.levelUnmet = game::ZoneForLevel(*facts.merchants, facts.playerLevel) < zone;
    // Taken before the push, so it is the index the new line is about to get.
    tooltip.levelLine = static_cast<std::int32_t>(tooltip.lines.size());
    tooltip.lines.push_back(tooltip.levelUnmet ? "Necesitas nivel " + std::to_string(level) + " para usarlo"
                                               : "Pide nivel " + std::to_string(level));
}

// Appends how many pieces of the item's set are worn, for example "Llevas 2 de 4". Without
// equipment or an item table the count stays 0 and the line is still shown.
void AddSetLines(ItemTooltip& tooltip, const game::ItemDefinition& definition, const TooltipFacts& facts)
{
    if (definition.setId.empty() || facts.sets == nullptr) return;
    for (const game::EquipmentSet& set : *facts.sets) {
        if (set.id != definition.setId) continue;
        std::int32_t worn = 0;
        if (facts.equipment != nullptr && facts.items != nullptr) {
            // Counts occupied positions whose item names this set, so two copies of one piece
            // count twice.
            for (const game::ItemStack& piece : *facts.equipment) {
                const game::ItemDefinition* pieceDefinition = piece.IsEmpty() ? nullptr : facts.items->Get(piece.item);
                if (pieceDefinition != nullptr && pieceDefinition->setId == set.id) ++worn;
            }
        }
        tooltip.lines.push_back("Llevas " + std::to_string(worn) + " de " + std::to_string(set.pieces));
    }
}

// Appends what the item does as a tool or block, each line only when its value applies, so an
// ordinary item adds none.
void AddToolLines(ItemTooltip& tooltip, const game::ItemDefinition& definition, const TooltipFacts& facts)
{
    // One cost above zero is enough for the line, which then shows both; the other may read 0.
    if (definition.manaCost > 0.0f || definition.secondaryManaCost > 0.0f) {
        char line[96];
        std::snprintf(line, sizeof line, "Maná: %.0f (clic) / %.0f (cargado)", definition.manaCost,
                      definition.secondaryManaCost);
        tooltip.lines.push_back(line);
    }
    if (definition.mineInterval > 0.0f)
        tooltip.lines.push_back("Pica hasta el grado " + std::string(game::ToolGradeName(definition.grade)));
    // An area of 1 is a single block and not worth a line; 3 reads "3x3".
    if (definition.area >= 2) {
        const std::string n = std::to_string(definition.area);
        tooltip.lines.push_back("Rompe en área " + n + "x" + n + " lo suyo");
    }
    if (definition.chain > 0)
        tooltip.lines.push_back("Se lleva la veta o el árbol entero (hasta " + std::to_string(definition.chain) +
                                " bloques)");
    if (definition.placesBlock != blocks::kAir && facts.mining != nullptr) {
        const std::uint8_t grade = facts.mining->grade[definition.placesBlock];
        // Grade 0 means there is no hardness to report for the block.
        if (grade > 0) tooltip.lines.push_back("Dureza: grado " + std::string(game::ToolGradeName(grade)));
    }
}

}  // namespace

// Order matters twice: the rarity name and affixes must come before afterAffixes is taken, and the
// shift hint must be the last push. Missing rules leave out their own lines and do not stop the
// rest.
ItemTooltip BuildItemTooltip(const game::ItemDefinition& definition, const game::ItemStack& stack,
                             const TooltipFacts& facts)
{
    ItemTooltip tooltip;
    tooltip.rarity = stack.rarity;
    tooltip.title = definition.name;
    if (stack.level > 0) tooltip.title += " +" + std::to_string(stack.level);
    tooltip.titleColour = stack.level > 0 ? UpgradeLevelColour(stack.level) : palette::kWhite;
    std::uint32_t rarityColour = 0;
    // Rarity wins over the upgrade colour, but only if a colour is found; the separate variable
    // keeps the earlier choice otherwise.
    if (stack.rarity > 0 && facts.rarity != nullptr && RarityColour(*facts.rarity, stack.rarity, 255, rarityColour))
        tooltip.titleColour = rarityColour;

    if (stack.rarity > 0 && facts.rarity != nullptr) {
        tooltip.lines.push_back(game::RarityName(*facts.rarity, stack.rarity));
        for (const std::string& affix : game::AffixTooltipLines(*facts.rarity, definition, stack))
            tooltip.lines.push_back("  " + affix);
    }
    tooltip.afterAffixes = static_cast<std::int32_t>(tooltip.lines.size());
    // Comes right after afterAffixes is taken, so a level line sits directly below the rarity
    // block.
    AddLevelLine(tooltip, definition, facts);
    for (std::string& line : DescribeItemStats(definition, stack.level, facts.sets, facts.rarity, &stack))
        tooltip.lines.push_back(std::move(line));
    if (stack.wear != 0) tooltip.lines.push_back("Desgaste: " + std::to_string(game::WearPercent(stack.wear)) + " %");
    if (definition.jewel != game::JewelKind::kNone)
        tooltip.lines.push_back("Suéltala sobre un arma, una armadura o una herramienta para mejorarla");
    if (!definition.branch.empty()) {
        // Any value of 0 or less counts as a branch other than the player's.
        tooltip.lines.push_back(facts.branchMatches > 0 ? "Arma de tu rama, ligada a ti"
                                                        : "Arma de una rama que no es la tuya");
        if (!definition.branchText.empty()) tooltip.lines.push_back(definition.branchText);
    }
    for (std::string& line : DescribeFoodEffects(definition)) tooltip.lines.push_back(std::move(line));
    if (definition.id == kPetWhistle)
        tooltip.lines.push_back("Con él en la mano, " +
                                (facts.useKeyName.empty() ? std::string("clic derecho") : facts.useKeyName) +
                                ": guarda o saca tu mascota");
    AddSetLines(tooltip, definition, facts);
    AddToolLines(tooltip, definition, facts);
    if (facts.source == TooltipSource::kRecipeOutput && game::HasEquipClass(definition))
        tooltip.lines.push_back("Puede salir con rareza: sus bonificaciones se sortean al fabricar");
    // Only an item that can be worn, seen in the player's slots or in an equipment slot, has a
    // shift action to offer. Keep this block last: the hint's colour is given to whichever line is
    // last once shiftHintLast is set.
    if (definition.slot != game::EquipSlot::kNone &&
        (facts.source == TooltipSource::kPlayerSlot || facts.source == TooltipSource::kEquipmentSlot)) {
        tooltip.lines.push_back(facts.source == TooltipSource::kPlayerSlot ? kEquipHint : kUnequipHint);
        tooltip.shiftHintLast = true;
    }
    return tooltip;
}

std::uint32_t TooltipLineColour(const ItemTooltip& tooltip, const game::RarityRules* rarity, std::size_t line)
{
    if (static_cast<std::int32_t>(line) == tooltip.levelLine) return tooltip.levelUnmet ? palette::kGold : kLevelMet;
    if (static_cast<std::int32_t>(line) >= tooltip.afterAffixes) {
        return tooltip.shiftHintLast && line + 1 == tooltip.lines.size() ? kShiftHint : kFacts;
    }
    std::uint32_t colour = palette::kWhite;
    // Rarity 0 is looked up as 1; without rules the line stays white.
    if (rarity != nullptr) RarityColour(*rarity, std::max<std::uint8_t>(tooltip.rarity, 1), 255, colour);
    return colour;
}

namespace {

// The box, its edge, the title and the lines; wrapped to the box, or one text a line as given.
void DrawTooltipBody(UiBatch& batch, const ItemTooltip& tooltip, const game::RarityRules* rarity,
                     const TooltipBox& box, bool wrapped)
{
    batch.FillRect(box.x, box.y, box.width, box.height, kBoxFill);
    batch.DrawRectOutline(box.x, box.y, box.width, box.height, 1.0f, palette::kOutline);
    const float left = box.x + kPadding;
    const float wrap = box.width - 2.0f * kPadding;
    const float line = batch.LineAdvance(1.0f);
    float y = box.y + kMargin;
    // Draws one text and moves y past it: by the position the wrapping call returns, or by one
    // line height when the text is not wrapped.
    const auto draw = [&](const std::string& text, std::uint32_t colour) {
        if (wrapped) {
            y = batch.DrawWrappedText(left, y, wrap, text.c_str(), colour, 0.0f);
            return;
        }
        batch.DrawTextShadowed(left, y, text.c_str(), colour, 1.0f);
        y += line;
    };
    draw(tooltip.title, tooltip.titleColour);
    for (std::size_t i = 0; i < tooltip.lines.size(); ++i) draw(tooltip.lines[i], TooltipLineColour(tooltip, rarity, i));
}

}  // namespace

// Prefers the space above the pointer and goes below it when the top would be cut off. With a
// height of 72, a mouse at y 300 puts the box at 214; at y 60 it would start at -26, so it goes to
// 80. A box too large for the screen is held to the top or left margin, and the max calls keep the
// limits in the order std::clamp needs.
TooltipBox PlaceItemTooltip(float mouseX, float mouseY, float width, float height, float screenWidth,
                            float screenHeight)
{
    TooltipBox box{0.0f, 0.0f, width, height};
    box.x = std::clamp(mouseX + 10.0f, kMargin, std::max(kMargin, screenWidth - width - kMargin));
    box.y = mouseY - height - 14.0f;
    if (box.y < kMargin) box.y = mouseY + 20.0f;
    box.y = std::clamp(box.y, kMargin, std::max(kMargin, screenHeight - height - kMargin));
    return box;
}

// Sits below the pointer, starting 24 down, while an item tooltip placed above ends 14 up, so the
// two can share a pointer position. It does not flip at the lower edge but slides up: 40 high on a
// screen of 360 with the mouse at 340, it moves from 364 to 316.
TooltipBox PlaceUpgradePreview(float mouseX, float mouseY, float width, float height, float screenWidth,
                               float screenHeight)
{
    return {std::clamp(mouseX + 16.0f, kMargin, std::max(kMargin, screenWidth - width - kMargin)),
            std::clamp(mouseY + 24.0f, kMargin, std::max(kMargin, screenHeight - height - kMargin)), width, height};
}

void DrawItemTooltip(UiBatch& batch, const ItemTooltip& tooltip, const game::RarityRules* rarity, float mouseX,
                     float mouseY, float screenWidth, float screenHeight)
{
    const float line = batch.LineAdvance(1.0f);
    float widest = batch.MeasureText(tooltip.title.c_str(), 1.0f);
    for (const std::string& text : tooltip.lines) widest = std::max(widest, batch.MeasureText(text.c_str(), 1.0f));
    // The extra 1 is the title. Three lines at a line height of 16 need 4 * 16 + 8 = 72.
    const float height = static_cast<float>(tooltip.lines.size() + 1) * line + kPadding;
    const TooltipBox box = PlaceItemTooltip(mouseX, mouseY, widest + 2.0f * kPadding, height, screenWidth, screenHeight);
    DrawTooltipBody(batch, tooltip, rarity, box, false);
}

// Covers a column with the tooltip, spilling 4 over each side, and wraps the text to that width. A
// column of 200 x 120 gives a box of 208 x 128 with 192 for the text; longer text extends it
// downwards only.
void DrawItemTooltipOver(UiBatch& batch, const ItemTooltip& tooltip, const game::RarityRules* rarity,
                         const TooltipBox& column)
{
    TooltipBox box{column.x - kMargin, column.y - kMargin, column.width + 2.0f * kMargin, column.height + 2.0f * kMargin};
    // Has to equal the wrap width DrawTooltipBody works out from the same box, or the measured
    // height would not match the drawn lines.
    const float wrap = box.width - 2.0f * kPadding;
    float height = batch.WrappedTextHeight(wrap, tooltip.title.c_str(), 0.0f) + kPadding;
    for (const std::string& text : tooltip.lines) height += batch.WrappedTextHeight(wrap, text.c_str(), 0.0f);
    box.height = std::max(box.height, height);
    DrawTooltipBody(batch, tooltip, rarity, box, true);
}

// Draws the given lines unwrapped, the first in lime as a heading and the others in gold. An empty
// list draws nothing, not even the box.
void DrawUpgradePreview(UiBatch& batch, const std::vector<std::string>& lines, float mouseX, float mouseY,
                        float screenWidth, float screenHeight)
{
    if (lines.empty()) return;
    const float line = batch.LineAdvance(1.0f);
    float widest = 0.0f;
    for (const std::string& text : lines) widest = std::max(widest, batch.MeasureText(text.c_str(), 1.0f));
    const float height = static_cast<float>(lines.size()) * line + kPadding;
    const TooltipBox box =
        PlaceUpgradePreview(mouseX, mouseY, widest + 2.0f * kPadding, height, screenWidth, screenHeight);
    batch.FillRect(box.x, box.y, box.width, box.height, kBoxFill);
    batch.DrawRectOutline(box.x, box.y, box.width, box.height, 1.0f, palette::kOutline);
    for (std::size_t i = 0; i < lines.size(); ++i)
        batch.DrawTextShadowed(box.x + kPadding, box.y + kMargin + static_cast<float>(i) * line, lines[i].c_str(),
                               i == 0 ? palette::kLime : palette::kGold, 1.0f);
}
