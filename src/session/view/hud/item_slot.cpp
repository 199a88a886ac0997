/*
 * Paints an item slot back to front, so the order of calls in DrawItemSlot decides which layer
 * covers which. The tables in ItemSlotLook are only read, and a null one skips just the steps that
 * need it. Nothing is remembered between calls: the glow's pulse comes wholly from the clock
 * passed in. The two colour lookups are open to other callers, so text elsewhere can match the
 * slot's colours.
 */
#include "session/view/hud/item_slot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "content/item_registry.h"
#include "content/item_stack.h"
#include "core/vector_math.h"
#include "models/item_icons.h"
#include "render/ui_batch.h"
#include "render/world_palette.h"
#include "rules/rarity_rules.h"
#include "session/view/hud/interface_palette.h"
#include "session/state/shared_records.h"

namespace {

constexpr std::uint32_t kWearBack = PackRgba(30, 20, 20, 200);
constexpr std::uint32_t kWearFill = PackRgba(225, 70, 50, 235);
constexpr std::uint32_t kFlatIconEdge = PackRgba(0, 0, 0, 160);

constexpr std::uint8_t kRarityTintAlpha = 38;
constexpr std::uint8_t kRarityEdgeAlpha = 220;
constexpr std::uint8_t kFirstGlowLevel = 7;
constexpr float kGlowPulsePerSecond = 4.0f;
constexpr float kIconSize = 36.0f;
constexpr float kIconInset = 4.0f;
constexpr float kWearBarWidth = 38.0f;
constexpr float kWearBarHeight = 3.0f;
constexpr float kMaxWear = 8.0f;
constexpr float kLevelTextScale = 0.85f;
constexpr float kCountRightX = 40.0f;

// Bands must stay in ascending order of lastLevel, since the lookup takes the first that fits. The
// last one ends at 255, so every level finds a colour.
struct LevelColourBand {
    std::uint8_t lastLevel;
    std::uint32_t colour;
};

// By the highest level each colour stands for.
constexpr std::array<LevelColourBand, 7> kLevelColours = {{
    {6, PackRgba(220, 230, 245, 255)},
    {8, PackRgba(255, 215, 64, 255)},
    {10, PackRgba(64, 230, 255, 255)},
    {12, PackRgba(210, 80, 255, 255)},
    {14, PackRgba(255, 90, 40, 255)},
    {15, PackRgba(255, 250, 180, 255)},
    {255, PackRgba(255, 120, 230, 255)},
}};

// Takes red from bits 16 to 23, green from 8 to 15 and blue from the lowest byte; whatever the top
// byte holds is dropped in favour of alpha.
std::uint32_t WithAlpha(std::uint32_t rgb, std::uint8_t alpha)
{
    return PackRgba(static_cast<int>(rgb >> 16 & 0xFFu), static_cast<int>(rgb >> 8 & 0xFFu),
                    static_cast<int>(rgb & 0xFFu), alpha);
}

// Expects 0 to 1; a value outside it would not fit the byte.
std::uint8_t Channel(float value) { return static_cast<std::uint8_t>(std::lround(value * 255.0f)); }

// An item without a model icon: a square in the colour of its block, smaller for what is no block.
void DrawFlatIcon(UiBatch& batch, const game::ItemDefinition& item, float x, float y)
{
    // Grey stays for an item whose colour id is outside the palette's range; the check also keeps
    // the index below in bounds.
    PaletteColor colour{0.6f, 0.6f, 0.6f};
    if (item.color >= kFirstColoredId && item.color <= kLastColoredId)
        colour = kBlockPaletteColors[item.color - kFirstColoredId];
    // A block gets a 28-unit square (36 - 2 * 4), anything else one of 18 (36 - 2 * 9), both
    // centred in the icon's area.
    const float inset = item.category == game::ItemCategory::kBlock ? 4.0f : 9.0f;
    const float side = kIconSize - 2.0f * inset;
    batch.FillRect(x + inset, y + inset, side, side, PackRgba(Channel(colour.r), Channel(colour.g), Channel(colour.b), 255));
    batch.DrawRectOutline(x + inset, y + inset, side, side, 1.0f, kFlatIconEdge);
}

}  // namespace

std::uint32_t UpgradeLevelColour(std::uint8_t level)
{
    // Without this, level 0 would fall into the first band, which is not pure white.
    if (level == 0)
        return PackRgba(255, 255, 255, 255);
    // Level 9 passes over the bands ending at 6 and 8 and takes the one ending at 10.
    for (const LevelColourBand& band : kLevelColours) {
        if (level <= band.lastLevel)
            return band.colour;
    }
    return kLevelColours.back().colour;
}

// On false, colour is left as it was, so callers must test the result before using it.
bool RarityColour(const game::RarityRules& rules, std::uint8_t rarity, std::uint8_t alpha, std::uint32_t& colour)
{
    if (rarity == 0 || rarity >= rules.rarities.size())
        return false;
    const game::RarityColor& c = rules.rarities[rarity].color;
    colour = PackRgba(c.red, c.green, c.blue, alpha);
    return true;
}

void DrawItemSlot(UiBatch& batch, const ItemSlotLook& look, float x, float y, const game::ItemStack& stack,
                  bool marked)
{
    batch.FillRect(x, y, kItemSlotSize, kItemSlotSize, palette::kDarkBox);
    if (marked)
        batch.DrawRectOutline(x, y, kItemSlotSize, kItemSlotSize, 2.0f, palette::kLime);
    else
        batch.DrawRectOutline(x, y, kItemSlotSize, kItemSlotSize, 1.0f, palette::kOutline);
    // An empty stack still shows its box and outline, marked or not.
    if (stack.IsEmpty())
        return;

    std::uint32_t rarity = 0;
    if (look.rarity != nullptr && RarityColour(*look.rarity, stack.rarity, kRarityTintAlpha, rarity)) {
        batch.FillRect(x + 1.0f, y + 1.0f, 42.0f, 42.0f, rarity);
        // Same rarity and table as the call just tested, so the result needs no second check; only
        // the alpha differs.
        RarityColour(*look.rarity, stack.rarity, kRarityEdgeAlpha, rarity);
        batch.DrawRectOutline(x + 2.0f, y + 2.0f, 40.0f, 40.0f, 2.0f, rarity);
    }
    if (stack.level >= kFirstGlowLevel) {
        // The pulse runs from 0.4 to 1.0, which gives an alpha from 80 to 200, about once every
        // 1.6 seconds.
        const float pulse = 0.7f + 0.3f * std::sin(kGlowPulsePerSecond * look.clockSeconds);
        const auto alpha = static_cast<std::uint8_t>(std::lround(std::clamp(pulse, 0.0f, 1.0f) * 200.0f));
        // Lies one unit outside the slot on each side, so it frames the outline and the rarity
        // edge.
        batch.DrawRectOutline(x - 1.0f, y - 1.0f, 46.0f, 46.0f, 2.0f,
                              WithAlpha(UpgradeGlowColour(stack.level, look.clockSeconds), alpha));
    }

    const game::ItemDefinition* item = look.items != nullptr ? look.items->Get(stack.item) : nullptr;
    const bool iconDrawn = look.icons != nullptr && DrawItemIcon(*look.icons, batch, stack.item, x + kIconInset,
                                                                 y + kIconInset, kIconSize, 255);
    // The flat square stands in when there is no icon table or no icon was drawn; an item without
    // a definition then shows neither.
    if (!iconDrawn && item != nullptr)
        DrawFlatIcon(batch, *item, x + kIconInset, y + kIconInset);

    if (stack.wear > 0) {
        // Wear of 8 or more fills the bar; wear of 2 gives a share of 0.25, so 9.5 of its 38
        // units.
        const float share = std::min(static_cast<float>(stack.wear), kMaxWear) / kMaxWear;
        batch.FillRect(x + 3.0f, y + 39.0f, kWearBarWidth, kWearBarHeight, kWearBack);
        batch.FillRect(x + 3.0f, y + 39.0f, kWearBarWidth * share, kWearBarHeight, kWearFill);
    }
    char text[16];
    if (stack.level > 0) {
        std::snprintf(text, sizeof(text), "+%u", static_cast<unsigned>(stack.level));
        batch.DrawTextShadowed(x + 3.0f, y + 2.0f, text, UpgradeLevelColour(stack.level), kLevelTextScale);
    }
    // A single item shows no number. The text is measured first because it is aligned by its right
    // edge, 40 units into the slot.
    if (stack.count >= 2) {
        std::snprintf(text, sizeof(text), "%u", static_cast<unsigned>(stack.count));
        const float width = batch.MeasureText(text, 1.0f);
        batch.DrawTextShadowed(x + kCountRightX - width, y + kItemSlotSize - batch.LineAdvance(1.0f), text,
                               palette::kWhite, 1.0f);
    }
}
