/*
 * Draws an inventory slot into a recorded batch and compares the rectangles, texts and colours
 * that come out with exact screen values. A rig supplies one registered block and two rarities,
 * and a helper draws a 44-unit slot at (100, 200), so the coordinates expected below are offsets
 * from that corner. Tests vary the stack or the look between draws, and each draw fills a fresh
 * batch. The upgrade colour lookup is checked on its own, without drawing.
 */
#include "session/view/hud/item_slot.h"

#include <gtest/gtest.h>

#include <string>

#include "content/item_registry.h"
#include "content/item_stack.h"
#include "core/vector_math.h"
#include "render/ui_batch.h"
#include "rules/rarity_rules.h"
#include "support/recorded_ui.h"

namespace {

using testing_support::CountRects;
using testing_support::FindText;
using testing_support::RecordedTexts;

constexpr std::uint32_t kFill = PackRgba(12, 15, 20, 200);
constexpr std::uint32_t kOutline = PackRgba(120, 136, 152, 230);
constexpr std::uint32_t kLime = PackRgba(124, 255, 0, 255);

// The look points at this object's own registry and rarity table. A copied rig would still point
// into the one it was copied from, so build it in place and pass it by reference.
struct SlotRig {
    game::ItemRegistry items;
    game::RarityRules rarity;
    ItemSlotLook look;
    std::uint16_t stone = 0;

    SlotRig()
    {
        game::ItemDefinition definition;
        definition.id = "piedra";
        definition.category = game::ItemCategory::kBlock;
        std::string message;
        stone = items.Register(definition, message);
        // Two entries make 0 and 1 the only valid rarities. Only entry 1 gets a colour here, and a
        // larger index stands for an unknown rarity.
        rarity.rarities.resize(2);
        rarity.rarities[1].color = {40, 120, 250};
        look.items = &items;
        look.rarity = &rarity;
    }
    game::ItemStack Stack(std::uint16_t count) const
    {
        game::ItemStack stack;
        stack.item = stone;
        stack.count = count;
        return stack;
    }
};

UiBatch Drawn(const SlotRig& rig, const game::ItemStack& stack, bool marked)
{
    UiBatch batch;
    batch.atlasReady = true;
    DrawItemSlot(batch, rig.look, 100.0f, 200.0f, stack, marked);
    return batch;
}

TEST(ItemSlot, TheBoxAndItsOutlineMarkedOrNot)
{
    SlotRig rig;
    const UiBatch plain = Drawn(rig, game::ItemStack{}, false);
    EXPECT_EQ(plain.vertices.size(), 5u * 4u);  // the box and four bands, nothing for an empty slot
    EXPECT_EQ(CountRects(plain, 100, 200, 44, 44, kFill), 1);
    EXPECT_EQ(CountRects(plain, 100, 200, 44, 1, kOutline), 1);
    EXPECT_EQ(CountRects(plain, 100, 243, 44, 1, kOutline), 1);

    const UiBatch marked = Drawn(rig, game::ItemStack{}, true);
    EXPECT_EQ(CountRects(marked, 100, 200, 44, 2, kLime), 1);
    // The side band fits between the top and bottom ones: x is 100 + 44 - 2 = 142, and its height
    // is 44 - 2 - 2 = 40.
    EXPECT_EQ(CountRects(marked, 142, 202, 2, 40, kLime), 1);
    // The lime frame replaces the thin outline rather than being drawn over it.
    EXPECT_EQ(CountRects(marked, 100, 200, 44, 1, kOutline), 0);
}

TEST(ItemSlot, CountLevelAndWearMarks)
{
    SlotRig rig;
    struct Case {
        std::uint16_t count;
        std::uint8_t level;
        std::uint8_t wear;
        const char* countText;  // null: none drawn
        float wearWidth;        // 0: no bar
    };
    // The bar grows in proportion to wear on a track 38 wide: wear 4 gives 19 and wear 8 fills it.
    const Case cases[] = {
        {1, 0, 0, nullptr, 0.0f},
        {2, 0, 0, "2", 0.0f},
        {64, 3, 4, "64", 19.0f},
        {1, 0, 8, nullptr, 38.0f},
    };
    for (const Case& c : cases) {
        game::ItemStack stack = rig.Stack(c.count);
        stack.level = c.level;
        stack.wear = c.wear;
        const UiBatch batch = Drawn(rig, stack, false);
        const auto texts = RecordedTexts(batch);
        const auto* count = c.countText != nullptr ? FindText(texts, c.countText) : nullptr;
        if (c.countText == nullptr) {
            EXPECT_TRUE(texts.empty() || c.level > 0) << c.count;
        } else {
            // This has to be an assertion that ends the test, because the pointer is dereferenced
            // just below.
            ASSERT_NE(count, nullptr) << c.count;
            // Right-aligned at x + 40 on the slot's bottom line.
            EXPECT_FLOAT_EQ(count->x + batch.MeasureText(c.countText, 1.0f), 140.0f);
            EXPECT_FLOAT_EQ(count->y, 244.0f - batch.LineAdvance(1.0f));
            EXPECT_EQ(count->colour, PackRgba(255, 255, 255, 255));
        }
        // At level 0 this looks for "+0", so the check below also proves that no such label is
        // drawn.
        const auto* level = FindText(texts, "+" + std::to_string(c.level));
        EXPECT_EQ(level != nullptr, c.level > 0) << c.count;
        if (level != nullptr) {
            EXPECT_FLOAT_EQ(level->x, 103.0f);
            EXPECT_FLOAT_EQ(level->y, 202.0f);
            EXPECT_EQ(level->colour, PackRgba(220, 230, 245, 255));
        }
        // The track appears only with some wear. It starts 3 in from the slot's left edge and ends
        // 3 short of its right one, 103 + 38 = 141.
        EXPECT_EQ(CountRects(batch, 103, 239, 38, 3, PackRgba(30, 20, 20, 200)), c.wearWidth > 0 ? 1 : 0);
        if (c.wearWidth > 0) {
            EXPECT_EQ(CountRects(batch, 103, 239, c.wearWidth, 3, PackRgba(225, 70, 50, 235)), 1) << c.count;
        }
    }
}

TEST(ItemSlot, RarityTintAndHighUpgradeGlow)
{
    SlotRig rig;
    game::ItemStack stack = rig.Stack(1);
    stack.rarity = 1;
    UiBatch rare = Drawn(rig, stack, false);
    EXPECT_EQ(CountRects(rare, 101, 201, 42, 42, PackRgba(40, 120, 250, 38)), 1);
    EXPECT_EQ(CountRects(rare, 102, 202, 40, 2, PackRgba(40, 120, 250, 220)), 1);
    stack.rarity = 9;  // unknown: no tint
    // Index 9 lies past the two-entry table, so the draw must cope with a rarity it has no colour
    // for.
    EXPECT_EQ(CountRects(Drawn(rig, stack, false), 101, 201, 42, 42, PackRgba(40, 120, 250, 38)), 0);

    stack.rarity = 0;
    stack.level = 7;
    rig.look.clockSeconds = 0.0f;  // sin 0: alpha 0.7 of 200
    const UiBatch glowing = Drawn(rig, stack, false);
    // The glow starts one unit outside the slot, so its top band is 44 + 2 = 46 wide. Level 7 is
    // the first to have it, as the level 6 draw below shows.
    EXPECT_EQ(CountRects(glowing, 99, 199, 46, 2, PackRgba(255, 215, 0, 140)), 1);
    stack.level = 6;
    EXPECT_EQ(CountRects(Drawn(rig, stack, false), 99, 199, 46, 2, PackRgba(255, 215, 0, 140)), 0);
}

TEST(ItemSlot, UpgradeColoursByPairsOfLevels)
{
    struct Case {
        std::uint8_t level;
        std::uint32_t colour;
    };
    const Case cases[] = {
        {0, PackRgba(255, 255, 255, 255)},  {1, PackRgba(220, 230, 245, 255)},  {6, PackRgba(220, 230, 245, 255)},
        {7, PackRgba(255, 215, 64, 255)},   {10, PackRgba(64, 230, 255, 255)},  {12, PackRgba(210, 80, 255, 255)},
        {13, PackRgba(255, 90, 40, 255)},   {15, PackRgba(255, 250, 180, 255)}, {16, PackRgba(255, 120, 230, 255)},
        {200, PackRgba(255, 120, 230, 255)},
    };
    // Level 200 expects the same colour as 16, so levels far past the last step must keep its
    // colour. The cast prints the level as a number, since a std::uint8_t would be streamed as a
    // character.
    for (const Case& c : cases)
        EXPECT_EQ(UpgradeLevelColour(c.level), c.colour) << int(c.level);
}

}  // namespace
