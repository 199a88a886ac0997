/*
 * Checks the inventory panel and the item tooltips by drawing into a UiBatch and reading back the
 * recorded texts and rectangles, or by calling the helpers that split coins, pick labels and place
 * boxes. The panel tests share a rig that ties an inventory, its state and a layout to one view.
 * The layout is computed from the inventory, so bag sizes are set first, then the layout is
 * redone, then the panel is drawn. The tooltip tests build their lines from an item definition, a
 * stack and a set of facts, and change one fact at a time to see which line follows.
 */
#include "session/view/inventory/inventory_panel_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "render/ui_batch.h"
#include "rules/merchant_rules.h"
#include "session/view/inventory/item_tooltip.h"
#include "support/recorded_ui.h"

namespace {

using testing_support::FindText;
using testing_support::RecordedTexts;

// Both layers with nothing between them, as with no side panel.
void DrawBothLayers(UiBatch& batch, const InventoryPanelView& view)
{
    DrawInventoryPanelBack(batch, view);
    DrawInventoryPanelFront(batch, view);
}

// The view points at the inventory and state beside it. A copied rig would still point into the
// first one, so use each rig where it was made.
struct PanelRig {
    game::Inventory inventory;
    SessionInventory state;
    InventoryPanelView view;

    explicit PanelRig(float height = 720.0f)
    {
        view.inventory = &inventory;
        view.state = &state;
        Relayout(height);
    }
    // Call this after changing a bag size, the tab or the scroll. The height falls back to 720
    // when left out, so a rig built at another height must pass it again.
    void Relayout(float height = 720.0f)
    {
        view.layout = ComputeInventoryLayout(1280.0f, height, inventory, state.bagTab, state.bagScroll);
    }
    // Draws into a new batch on each call, so texts from an earlier state never mix with the
    // current ones.
    std::vector<testing_support::RecordedText> Texts() const
    {
        UiBatch batch;
        batch.atlasReady = true;
        DrawBothLayers(batch, view);
        return RecordedTexts(batch);
    }
};

TEST(InventoryPanelDrawing, APurseOf12345CopperAtRatio100Shows1And23And45)
{
    // With ratio 100 a gold coin is worth 100 * 100 copper: 12345 = 1 * 10000 + 23 * 100 + 45.
    const PurseCoins coins = SplitPurse(12345, 100);
    EXPECT_EQ(coins.gold, 1u);
    EXPECT_EQ(coins.silver, 23u);
    EXPECT_EQ(coins.copper, 45u);
    // A ratio of 1 is raised to 2, so 7 splits as 1 * 4 + 1 * 2 + 1, which gives one silver.
    EXPECT_EQ(SplitPurse(7, 1).silver, 1u);  // the base is at least 2

    PanelRig rig;
    // Both the coin items and the view's ratio are set here. The bare rig further down has
    // neither.
    rig.inventory.SetCoinItems(1, 2, 3, 100);
    rig.inventory.purse = 12345;
    rig.view.coinRatio = 100;
    // Kept in a named list because the pointers found in it are read further down.
    const auto texts = rig.Texts();
    const auto* gold = FindText(texts, "1");
    const auto* silver = FindText(texts, "23");
    const auto* copper = FindText(texts, "45");
    ASSERT_TRUE(gold != nullptr && silver != nullptr && copper != nullptr);
    EXPECT_LT(gold->x, silver->x);
    EXPECT_LT(silver->x, copper->x);
    // Without a coin setup there is no purse row.
    PanelRig bare;
    // The same value as above, so the missing row comes from the absent coin setup and not from an
    // empty purse.
    bare.inventory.purse = 12345;
    EXPECT_EQ(FindText(bare.Texts(), "23"), nullptr);
}

TEST(InventoryPanelDrawing, BagTabsNameTheBagsAndTheirSlots)
{
    PanelRig pouch;
    pouch.inventory.pouchSize = 27;
    pouch.Relayout();
    // A pouch on its own gets the long title that explains it. With a backpack beside it, as
    // below, each bag has a short label with its slot count.
    EXPECT_NE(FindText(pouch.Texts(), "Bolsa de minerales (27): lo que picas entra solo"), nullptr);

    PanelRig both;
    both.inventory.backpackSize = 18;
    both.inventory.pouchSize = 27;
    both.Relayout();
    const auto texts = both.Texts();
    EXPECT_NE(FindText(texts, "Mochila (18)"), nullptr);
    EXPECT_NE(FindText(texts, "Bolsa de minerales (27)"), nullptr);
}

TEST(InventoryPanelDrawing, WithAllArmourHiddenTheButtonOffersToShowItWhateverTheForm)
{
    struct Case {
        bool allHidden;
        bool form;
        const char* label;
    };
    // The four cases cover each combination of the two flags. Hidden armour is decided first, so
    // the form changes the label only while some armour is still shown.
    for (const Case c : {Case{true, false, "Mostrar la armadura"}, Case{true, true, "Mostrar la armadura"},
                         Case{false, true, "Mostrar mi evolución"}, Case{false, false, "Ocultar la armadura"}})
        EXPECT_STREQ(ShowArmourButtonLabel(c.allHidden, c.form), c.label) << c.allHidden << c.form;
}

TEST(InventoryPanelDrawing, A54SlotBackpackAtHeight700HasNoScrollBar)
{
    PanelRig rig(700.0f);
    rig.inventory.backpackSize = 54;
    rig.Relayout(700.0f);
    UiBatch batch;
    DrawBothLayers(batch, rig.view);
    // Nine slots of 44 with eight gaps of 4 make the grid 428 wide, and the track stands 4 further
    // right. The 54 slots fill six rows of nine.
    const float trackX = rig.view.layout.gridX + 428.0f + 4.0f;
    for (const auto& quad : testing_support::RecordedQuads(batch)) EXPECT_NE(quad.x, trackX);
    // Two visible rows of six draw the track and its lime thumb.
    PanelRig low(480.0f);
    low.inventory.backpackSize = 54;
    low.Relayout(480.0f);
    UiBatch scrolled;
    DrawBothLayers(scrolled, low.view);
    // Two rows of 44 and the gap between them make a track 92 high. The thumb takes two sixths of
    // it, about 30.7, and sits at the top.
    const float track = 2 * 44.0f + 4.0f;
    // trackX comes from the taller rig, so this also relies on the grid starting at the same x at
    // both heights.
    EXPECT_EQ(testing_support::CountRects(scrolled, trackX, low.view.layout.bagGridY, 4.0f, track,
                                          PackRgba(32, 40, 54, 200)),
              1);
    EXPECT_EQ(testing_support::CountRects(scrolled, trackX, low.view.layout.bagGridY, 4.0f, track * 2 / 6,
                                          PackRgba(124, 255, 0, 255)),
              1);
}

TEST(ItemTooltipBox, NearTheTopItFlipsBelowTheMouseAndNearTheRightItStaysInside)
{
    struct Case {
        float mouseX, mouseY;
        float x, y;
    };
    // The usual place is 10 right of the mouse with the box's bottom edge 14 above it. At mouse y
    // 40 the top would be 40 - 60 - 14 = -34, so the box goes 20 below instead. At mouse x 1250 it
    // would end at 1460, so it is pushed back to 1076, leaving a margin of 4. The last case shows
    // that a low mouse needs no change.
    const Case cases[] = {
        {100.0f, 300.0f, 110.0f, 300.0f - 60.0f - 14.0f},
        {100.0f, 40.0f, 110.0f, 40.0f + 20.0f},           // flipped below
        {1250.0f, 300.0f, 1280.0f - 200.0f - 4.0f, 226.0f},  // pushed left
        {100.0f, 710.0f, 110.0f, 636.0f},
    };
    for (const Case& c : cases) {
        const TooltipBox box = PlaceItemTooltip(c.mouseX, c.mouseY, 200.0f, 60.0f, 1280.0f, 720.0f);
        EXPECT_FLOAT_EQ(box.x, c.x) << c.mouseX << "," << c.mouseY;
        EXPECT_FLOAT_EQ(box.y, c.y) << c.mouseX << "," << c.mouseY;
    }
    // The preview opens below and to the right of the mouse, so in this corner both axes are
    // pulled back to leave a margin of 4.
    const TooltipBox preview = PlaceUpgradePreview(1270.0f, 710.0f, 100.0f, 40.0f, 1280.0f, 720.0f);
    EXPECT_FLOAT_EQ(preview.x, 1280.0f - 104.0f);
    EXPECT_FLOAT_EQ(preview.y, 720.0f - 44.0f);
}

TEST(ItemTooltip, TheLevelOfAZoneThreeItemIsTheTablesThirdEntry)
{
    game::MerchantRules merchants;  // zone levels 1, 12, 45, 110, 220, 380
    game::ItemDefinition sword;
    sword.name = "Espada";
    sword.category = game::ItemCategory::kWeapon;
    // Differs from the zone's level on purpose: the tooltip must say 45, from the table, and not
    // 50.
    sword.level = 50;
    game::ItemStack stack;
    stack.item = 1;
    stack.count = 1;
    TooltipFacts facts;
    facts.merchants = &merchants;
    facts.itemZone = 3;
    facts.playerLevel = 20;  // zone 2
    const ItemTooltip unmet = BuildItemTooltip(sword, stack, facts);
    // levelLine is -1 when there is no such line, and cast to an unsigned index that would reach
    // far outside the list.
    ASSERT_GE(unmet.levelLine, 0);
    EXPECT_EQ(unmet.lines[static_cast<std::size_t>(unmet.levelLine)], "Necesitas nivel 45 para usarlo");
    EXPECT_EQ(TooltipLineColour(unmet, nullptr, static_cast<std::size_t>(unmet.levelLine)), PackRgba(240, 200, 40, 255));

    // Exactly the required level already counts as met, and the wording changes with it.
    facts.playerLevel = 45;
    const ItemTooltip met = BuildItemTooltip(sword, stack, facts);
    EXPECT_EQ(met.lines[static_cast<std::size_t>(met.levelLine)], "Pide nivel 45");

    game::ItemDefinition ore;
    ore.name = "Mena";
    // The facts still name zone 3, so it is the item itself that decides whether a level line
    // appears.
    EXPECT_EQ(BuildItemTooltip(ore, stack, facts).levelLine, -1);
}

TEST(ItemTooltip, ARecipeOutputWithAffixPoolsMentionsRarityAndOwnSlotsOfferTheShiftClick)
{
    game::ItemDefinition ring;
    ring.name = "Anillo";
    ring.slot = game::EquipSlot::kRing;
    game::ItemStack stack;
    stack.item = 1;
    stack.count = 1;
    const std::string rarityLine = "Puede salir con rareza: sus bonificaciones se sortean al fabricar";
    TooltipFacts facts;
    facts.source = TooltipSource::kRecipeOutput;
    // Bonuses are rolled on crafting, so the rarity line belongs to a recipe's output. The same
    // ring in a slot drops it and ends with the shift-click hint.
    const ItemTooltip recipe = BuildItemTooltip(ring, stack, facts);
    EXPECT_NE(std::find(recipe.lines.begin(), recipe.lines.end(), rarityLine), recipe.lines.end());
    EXPECT_FALSE(recipe.shiftHintLast);

    facts.source = TooltipSource::kPlayerSlot;
    const ItemTooltip held = BuildItemTooltip(ring, stack, facts);
    EXPECT_EQ(std::find(held.lines.begin(), held.lines.end(), rarityLine), held.lines.end());
    ASSERT_FALSE(held.lines.empty());
    EXPECT_EQ(held.lines.back(), "Mayús+clic: ponérselo");
    // The hint is the last line, and its grey is looked up by that index.
    EXPECT_EQ(TooltipLineColour(held, nullptr, held.lines.size() - 1), PackRgba(150, 160, 175, 255));
    facts.source = TooltipSource::kEquipmentSlot;
    EXPECT_EQ(BuildItemTooltip(ring, stack, facts).lines.back(), "Mayús+clic: quitárselo");
    stack.level = 3;
    EXPECT_EQ(BuildItemTooltip(ring, stack, facts).title, "Anillo +3");
}

TEST(ItemTooltip, TheUpgradePreviewHasALimeHeadingAndGoldLinesAndNothingWithoutLines)
{
    UiBatch none;
    none.atlasReady = true;
    // An empty list must leave the batch untouched, without even a background box.
    DrawUpgradePreview(none, {}, 100.0f, 100.0f, 1280.0f, 720.0f);
    EXPECT_TRUE(none.vertices.empty());
    UiBatch batch;
    batch.atlasReady = true;
    DrawUpgradePreview(batch, {"Mejora a +1", "Oro"}, 100.0f, 100.0f, 1280.0f, 720.0f);
    const auto texts = RecordedTexts(batch);
    const auto* heading = FindText(texts, "Mejora a +1");
    const auto* line = FindText(texts, "Oro");
    ASSERT_TRUE(heading != nullptr && line != nullptr);
    EXPECT_EQ(heading->colour, PackRgba(124, 255, 0, 255));
    EXPECT_EQ(line->colour, PackRgba(240, 200, 40, 255));
    // The box opens at the mouse plus 16 and 24, which gives 116 and 124, and the heading is inset
    // by 8 and 4.
    EXPECT_FLOAT_EQ(heading->x, 116.0f + 8.0f);
    EXPECT_FLOAT_EQ(heading->y, 124.0f + 4.0f);
}

}  // namespace
