/*
 * Drives the crafting panel without a window: clicks, typing and wheel turns go in, and the
 * panel's fields, the inventory and the recorded text and quads are read back. A PanelWorld holds
 * the panel with its recipes, items and inventory and is built inside the test that needs it, so
 * no state carries over. Click positions come from the panel's own layout, and one test pins that
 * layout to numbers. The pixel sums count on recorded characters being 8 wide.
 */
#include "screens/crafting_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "crafting_fixture.h"
#include "screens/panel_look.h"
#include "screens/recipe_lists.h"
#include "support/recorded_ui.h"

namespace {

using crafting_test::CraftingWorld;
using game::CraftStation;
using testing_support::FindText;

// A station mask has one bit for each station, at the same number as the station's tab: bit 0 is
// the hand, bit 2 the forge. kForgeNear keeps bit 0 set, 1 | 4 = 5, so hand recipes stay within
// reach beside the forge.
constexpr std::uint32_t kHandOnly = 1u;
constexpr std::uint32_t kForgeNear = 1u | (1u << 2);

// The tests that look for text start from this batch, with the atlas marked ready although nothing
// was loaded. The swatch test takes a plain UiBatch, because it reads only quads.
UiBatch TextBatch()
{
    UiBatch batch;
    batch.atlasReady = true;
    return batch;
}

// A forge recipe of an iron sword (two ingots each; a sword to a stack), a hand recipe of four sticks
// and eight hand recipes more for the list; the panel at (100, 50), 560 x 380.
struct PanelWorld : CraftingWorld {
    // Members are initialised in the order of their declaration, after the CraftingWorld base, so
    // the items must stand above the recipes that use their numbers. With swordRecipe moved above
    // iron, Recipe would be handed a value that is not set yet.
    std::uint16_t iron = Item("iron_ingot", "Lingote de hierro");
    std::uint16_t stone = Item("stone", "Piedra", game::ItemCategory::kBlock);
    // The last argument is how many a stack holds. At 1 each sword takes a slot of its own, which
    // is what lets the tests count free slots in swords.
    std::uint16_t sword = Item("iron_sword", "Espada de hierro", game::ItemCategory::kWeapon, 1);
    std::uint16_t stick = Item("stick", "Palo", game::ItemCategory::kMaterial, 64);
    // The returned number is both the index into recipes.recipes and the value panel.selected
    // holds, there as a signed number because -1 means no selection.
    std::uint32_t swordRecipe = Recipe("", sword, CraftStation::kForge, {{iron, 2}});
    std::uint32_t stickRecipe = Recipe("", stick, CraftStation::kHand, {{stone, 1}}, 4);

    // The corner is away from (0, 0) and differs in x and y, so a layout that leaves out the
    // panel's position, or swaps the two, misses the expected numbers.
    PanelWorld()
    {
        panel.x = 100.0f;
        panel.y = 50.0f;
        panel.width = 560.0f;
        panel.height = 380.0f;
    }

    screens::CraftingLayout Layout() const { return screens::LayOutCraftingPanel(panel); }

    // Clicks 2 right of and 2 below the corner of the rectangle; its width and height are not
    // read. A test that aims at an exact height must allow for the 2, as the row test does. The
    // click acts on this world's panel and inventory, so its effects stay for the next one.
    screens::CraftResult ClickOn(const screens::PanelRect& rect, bool shift, std::uint32_t mask)
    {
        return screens::ClickCraftingPanel(panel, rect.x + 2.0f, rect.y + 2.0f, shift, recipes, inventory, items, mask);
    }

    // The default mouse at (0, 0) lies outside the panel, which begins at (100, 50), so no part of
    // it is hovered. Drawing is const here: two draws with different masks show the same panel
    // state.
    UiBatch Draw(std::uint32_t mask, float mouseX = 0.0f, float mouseY = 0.0f) const
    {
        UiBatch batch = TextBatch();
        screens::DrawCraftingPanel(panel, batch, mouseX, mouseY, recipes, inventory, items, mask);
        return batch;
    }

    // Iron for five swords in slot 0 and stone in 32 more slots: three slots stay free.
    void FillAllButThreeSlots()
    {
        // Eleven ingots are enough for five swords, so the three free slots are the limit and not
        // the iron. Three swords use six ingots and leave five, which means slot 0 never empties
        // and gives no fourth place.
        inventory.slots[0] = {};
        inventory.slots[0].item = iron;
        inventory.slots[0].count = 11;
        for (std::uint32_t slot = 1; slot <= 32; ++slot) {
            inventory.slots[slot] = {};
            inventory.slots[slot].item = stone;
            inventory.slots[slot].count = 99;
        }
    }
};

TEST(CraftingPanel, ItStandsBesideTheInventoryWhenThereIsRoom)
{
    struct Case {
        float uiWidth;
        float inventoryY;
        float inventoryHeight;
        bool placed;
        float width;
        float y;
    };
    // The height 380 is centred on the inventory: 100 + (500 - 380) / 2 = 160 and 20 + (376 - 380)
    // / 2 = 18, while 10 + (300 - 380) / 2 = -30 is raised to 12. The width is what the screen
    // leaves after 578 + 36, from 420 up to 560: 1174 - 614 = 560, and 1920 gives no more.
    const Case cases[] = {
        {1033.0f, 100.0f, 500.0f, false, 0.0f, 0.0f},  // 578 + 36 + 420 = 1034 is the least
        {1034.0f, 100.0f, 500.0f, true, 420.0f, 160.0f},
        {1174.0f, 100.0f, 500.0f, true, 560.0f, 160.0f},  // from 1174 on the panel is 560 wide
        {1920.0f, 20.0f, 376.0f, true, 560.0f, 18.0f},
        {1920.0f, 10.0f, 300.0f, true, 560.0f, 12.0f},  // never above 12
    };
    for (const Case& c : cases) {
        screens::CraftingPanel panel;
        // A marker value: when there is no room the call returns false and must leave x as it was.
        panel.x = -1.0f;
        EXPECT_EQ(screens::PlaceCraftingPanel(panel, c.uiWidth, 40.0f, c.inventoryY, c.inventoryHeight), c.placed)
            << c.uiWidth;
        if (!c.placed) {
            EXPECT_FLOAT_EQ(panel.x, -1.0f);
            continue;
        }
        EXPECT_FLOAT_EQ(panel.x, 40.0f + 578.0f + 12.0f);
        EXPECT_FLOAT_EQ(panel.y, c.y);
        EXPECT_FLOAT_EQ(panel.width, c.width);
        EXPECT_FLOAT_EQ(panel.height, 380.0f);
    }
}

TEST(CraftingPanel, TheSessionsRecordDrawsAndAnswersThroughThePanel)
{
    PanelWorld world;
    UiBatch batch = TextBatch();
    const screens::CraftingLayout layout = world.Layout();
    // With no search text the refresh chooses from the open tab, here tab 0, the hand, whose first
    // recipe is the sticks.
    screens::RefreshCraftingSelection(world.panel, world.recipes);
    EXPECT_EQ(world.panel.selected, static_cast<std::int32_t>(world.stickRecipe));
    screens::DrawCraftingPanel(world.panel, batch, 0.0f, 0.0f, world.recipes, world.inventory, world.items, kHandOnly);
    EXPECT_TRUE(FindText(batch, "Palo").has_value());
    EXPECT_EQ(screens::CraftingRecipeAt(world.panel, layout.list.x + 1.0f, layout.list.y + 1.0f, world.recipes),
              static_cast<std::int32_t>(world.stickRecipe));
    // A search looks through all stations: tab 0 is still open, yet the forge's sword is found.
    // The sticks don't match the text, so the selection moves on to the sword.
    screens::TypeIntoCraftingSearch(world.panel, u"espada", world.recipes);
    EXPECT_EQ(world.panel.selected, static_cast<std::int32_t>(world.swordRecipe));
}

TEST(CraftingPanel, LayoutFollowsThePanelRectangle)
{
    PanelWorld world;
    const screens::CraftingLayout layout = world.Layout();
    // The inner area is the panel less 18 on both sides: x from 118 to 642, 524 wide. The search
    // box starts at 100 + 291.2 = 391.2 and ends at that right edge, which makes it 250.8 wide;
    // the long search test depends on this width.
    EXPECT_FLOAT_EQ(layout.search.x, 100.0f + 0.52f * 560.0f);
    EXPECT_FLOAT_EQ(layout.search.x + layout.search.width, 642.0f);
    EXPECT_FLOAT_EQ(layout.clearButton.x, 616.0f);
    EXPECT_FLOAT_EQ(layout.list.x, 118.0f);
    EXPECT_FLOAT_EQ(layout.list.y, 206.0f);
    // List and detail share the 524: the list takes 46 %, 241.04, then comes a gap of 12, and the
    // detail keeps the remaining 270.96.
    EXPECT_FLOAT_EQ(layout.list.width, 524.0f * 0.46f);
    EXPECT_FLOAT_EQ(layout.detail.x, 118.0f + 524.0f * 0.46f + 12.0f);
    EXPECT_FLOAT_EQ(layout.craftButton.y, 378.0f);
    EXPECT_FLOAT_EQ(layout.allButton.x, layout.craftButton.x + layout.craftButton.width + 8.0f);
    EXPECT_EQ(layout.visibleRows, 7);  // (380 - 174) / 26
    // Tabs stand five to a row, since 5 * 100 + 4 * 6 = 524. Number 7 is therefore the third tab
    // of the second row, 34 below the first.
    const screens::PanelRect tab7 = screens::StationTabRect(world.panel, 7);
    EXPECT_FLOAT_EQ(tab7.x, 118.0f + 2.0f * (100.0f + 6.0f));
    EXPECT_FLOAT_EQ(tab7.y, 98.0f + 34.0f);
    EXPECT_FLOAT_EQ(tab7.width, 100.0f);
    // (150 - 174) / 26 is below zero, but the count of rows is held at 1 or more.
    world.panel.height = 150.0f;
    EXPECT_EQ(screens::CraftingVisibleRows(world.panel), 1);
}

TEST(CraftingPanel, ShiftOnFabricarMakesAsManyAsFitAndThePlainClickOne)
{
    struct Case {
        bool onAll;
        bool shift;
        std::uint32_t crafts;
    };
    // All three cases have iron for five swords and room for three. Either "Todas" or Shift on
    // "Fabricar" gives 3, and a plain click on "Fabricar" gives 1.
    const Case cases[] = {{false, true, 3}, {true, false, 3}, {false, false, 1}};
    for (const Case& c : cases) {
        PanelWorld world;
        world.FillAllButThreeSlots();
        world.panel.selected = static_cast<std::int32_t>(world.swordRecipe);
        const screens::CraftingLayout layout = world.Layout();
        const screens::CraftResult made =
            world.ClickOn(c.onAll ? layout.allButton : layout.craftButton, c.shift, kForgeNear);
        EXPECT_EQ(made.item, world.sword);
        EXPECT_EQ(made.crafts, c.crafts);
        EXPECT_EQ(made.count, c.crafts);
        // Two ingots leave for each sword made, so 11 becomes 5 after three crafts and 9 after
        // one. This would catch crafts that are paid for but don't fit.
        EXPECT_EQ(world.inventory.CountPlain(world.iron), 11u - 2u * c.crafts);
        EXPECT_EQ(world.inventory.CountPlain(world.sword), c.crafts);
    }
}

TEST(CraftingPanel, NothingIsMadeAwayFromTheStationOrWithoutMaterials)
{
    PanelWorld world;
    world.Give(world.iron, 1);
    world.panel.selected = static_cast<std::int32_t>(world.swordRecipe);
    const screens::CraftingLayout layout = world.Layout();
    // One ingot is short of the two needed. The first mask also lacks the forge, while the second
    // has it near, so there the material alone stops the craft.
    for (const std::uint32_t mask : {kHandOnly, kForgeNear}) {
        const screens::CraftResult made = world.ClickOn(layout.craftButton, false, mask);
        // A click that makes nothing returns 0xFFFF as its item, so a caller can tell it from a
        // craft without looking at the inventory.
        EXPECT_EQ(made.item, 0xFFFF);
        EXPECT_EQ(made.count, 0u);
    }
    world.Give(world.iron, 1);
    // Now the two ingots are there and only the forge is missing. The count below shows that a
    // refused craft takes no materials.
    EXPECT_EQ(world.ClickOn(layout.allButton, false, kHandOnly).count, 0u);
    EXPECT_EQ(world.inventory.CountPlain(world.iron), 2u);
    // Without a selection the buttons do nothing.
    world.panel.selected = -1;
    // Forge and ingots would both allow a sword here, so the missing selection is the only thing
    // left that can stop the click.
    EXPECT_EQ(world.ClickOn(layout.allButton, false, kForgeNear).count, 0u);
}

TEST(CraftingPanel, CreativeModeFillsOneStackWithoutMaterialsOrStation)
{
    PanelWorld world;
    world.panel.creative = true;
    world.panel.selected = static_cast<std::int32_t>(world.stickRecipe);
    // The mask is 0, without even the hand's bit, and no stone was given: creative mode looks at
    // neither.
    const screens::CraftResult made = world.ClickOn(world.Layout().allButton, false, 0u);
    EXPECT_EQ(made.crafts, 16u);  // 64 sticks, four a craft
    EXPECT_EQ(made.count, 64u);
    EXPECT_EQ(world.inventory.CountPlain(world.stick), 64u);
    world.panel.selected = static_cast<std::int32_t>(world.swordRecipe);
    EXPECT_EQ(world.ClickOn(world.Layout().allButton, false, 0u).crafts, 1u);  // a stack of one: at least one
    const UiBatch batch = world.Draw(0u);
    EXPECT_TRUE(FindText(batch, "Modo creativo: sin estación ni materiales").has_value());
    // In creative mode the stock is of no interest, so no recorded text may contain "tienes",
    // whatever number would follow it.
    for (const auto& text : testing_support::RecordedTexts(batch))
        EXPECT_EQ(text.text.find("tienes"), std::string::npos) << text.text;
}

TEST(CraftingPanel, ATabClickEndsTheSearchAndShowsThatStation)
{
    PanelWorld world;
    world.panel.search = "palo";
    world.panel.scroll = 2;
    world.panel.searchFocused = true;
    // Puts the selection on the sticks first, so that the sword found after the click can only
    // come from the change of tab.
    screens::RefreshCraftingSelection(world.panel, world.recipes);
    EXPECT_EQ(world.panel.selected, static_cast<std::int32_t>(world.stickRecipe));
    // The mask has no forge bit: a station's recipes can be browsed from anywhere, and only
    // crafting asks for the station. The click must also reset the scroll, because the new tab may
    // have fewer rows than the old one was scrolled by.
    world.ClickOn(screens::StationTabRect(world.panel, 2), false, kHandOnly);  // the forge, not near
    EXPECT_EQ(world.panel.stationTab, 2);
    EXPECT_TRUE(world.panel.search.empty());
    EXPECT_FALSE(world.panel.searchFocused);
    EXPECT_EQ(world.panel.scroll, 0);
    EXPECT_EQ(world.panel.selected, static_cast<std::int32_t>(world.swordRecipe));
}

TEST(CraftingPanel, TheSearchBoxTakesTheKeyboardAndItsCrossClearsIt)
{
    PanelWorld world;
    const screens::CraftingLayout layout = world.Layout();
    const auto click = [&](float x, float y) {
        return screens::ClickCraftingPanel(world.panel, x, y, false, world.recipes, world.inventory, world.items,
                                           kHandOnly);
    };
    // searchTookFocus reports the change and not the state: it is true for the click that gives
    // the box the keyboard and false for the next one, although the box still has it.
    EXPECT_TRUE(click(layout.search.x + 4.0f, layout.search.y + 4.0f).searchTookFocus);
    EXPECT_TRUE(world.panel.searchFocused);
    EXPECT_FALSE(click(layout.search.x + 8.0f, layout.search.y + 4.0f).searchTookFocus);  // had it already
    // Without a text the cross is part of the box.
    click(layout.clearButton.x + 4.0f, layout.clearButton.y + 4.0f);
    EXPECT_TRUE(world.panel.searchFocused);
    world.panel.search = "espada";
    world.panel.searchFocused = false;
    // With a text in the box the same spot belongs to the cross, which clears the text and doesn't
    // report a newly taken focus.
    EXPECT_FALSE(click(layout.clearButton.x + 4.0f, layout.clearButton.y + 4.0f).searchTookFocus);
    EXPECT_TRUE(world.panel.search.empty());
    // A click elsewhere in the panel gives the keyboard back.
    world.panel.searchFocused = true;
    // The panel's corner, 4 in from both edges, lies above the tabs and left of the search box, so
    // the click hits no control.
    click(world.panel.x + 4.0f, world.panel.y + 4.0f);
    EXPECT_FALSE(world.panel.searchFocused);
}

TEST(CraftingPanel, SevenRowsShowAtHeight380AndTheEighthComesByTheWheel)
{
    PanelWorld world;
    // Together with the sticks there are nine hand recipes for seven visible rows, so the furthest
    // scroll is 9 - 7 = 2.
    std::vector<std::uint32_t> hand{world.stickRecipe};
    for (int i = 0; i < 8; ++i)
        hand.push_back(world.Recipe("Receta " + std::to_string(i), world.stick, CraftStation::kHand, {{world.stone, 1}}));
    screens::RecipeList list;
    screens::BuildCraftingList(world.panel, world.recipes, list);
    // An ASSERT, because the checks below index hand by row and would mean nothing if the list had
    // another order.
    ASSERT_EQ(list, hand);
    const screens::CraftingLayout layout = world.Layout();
    const float x = layout.list.x + 10.0f;
    // The strip below the seventh row is in the list area but holds no row.
    world.ClickOn({x, layout.list.y + 7.0f * 26.0f - 1.0f, 1.0f, 1.0f}, false, kHandOnly);  // 1 below the row
    EXPECT_EQ(world.panel.selected, -1);
    EXPECT_EQ(screens::CraftingRecipeAt(world.panel, x, layout.list.y + 7.0f * 26.0f + 1.0f, world.recipes), -1);
    // ClickOn adds 2, so this lands 23 into the seventh row, still within its 26. Without
    // scrolling, row 6 counted from 0 is hand[6].
    world.ClickOn({x, layout.list.y + 6.0f * 26.0f + 21.0f, 1.0f, 1.0f}, false, kHandOnly);
    EXPECT_EQ(world.panel.selected, static_cast<std::int32_t>(hand[6]));

    screens::ScrollCraftingList(world.panel, -5.0f, world.recipes);  // down, held at the last page
    EXPECT_EQ(world.panel.scroll, 2);
    // The same row now shows another recipe: scroll 2 + row 6 = hand[8], the last one.
    world.ClickOn({x, layout.list.y + 6.0f * 26.0f + 1.0f, 1.0f, 1.0f}, false, kHandOnly);
    EXPECT_EQ(world.panel.selected, static_cast<std::int32_t>(hand[8]));
    // 1.9 is cut to 1 and not rounded, so the list goes from 2 to 1. A positive wheel value
    // scrolls up, and the 9 that follows is held at 0.
    screens::ScrollCraftingList(world.panel, 1.9f, world.recipes);  // whole notches only
    EXPECT_EQ(world.panel.scroll, 1);
    screens::ScrollCraftingList(world.panel, 9.0f, world.recipes);
    EXPECT_EQ(world.panel.scroll, 0);
    // Over the detail area the selected recipe answers.
    EXPECT_EQ(screens::CraftingRecipeAt(world.panel, layout.detail.x + 1.0f, layout.detail.y + 1.0f, world.recipes),
              static_cast<std::int32_t>(hand[8]));
    EXPECT_EQ(screens::CraftingRecipeAt(world.panel, world.panel.x + 2.0f, world.panel.y + 2.0f, world.recipes), -1);
}

TEST(CraftingPanel, TypingKeepsWholeCharactersWithinFortyBytes)
{
    PanelWorld world;
    world.panel.scroll = 4;
    // One call may carry several characters, and they are taken one after another: the usable ones
    // go in even when a rejected one stands between them. Typing also sends the scroll back to 0.
    screens::TypeIntoCraftingSearch(world.panel, u"pa\x0001\x007F\xD83D\xDE00lo", world.recipes);
    EXPECT_EQ(world.panel.search, "palo");  // control codes and surrogate halves are dropped
    EXPECT_EQ(world.panel.scroll, 0);
    EXPECT_EQ(world.panel.selected, static_cast<std::int32_t>(world.stickRecipe));

    // The limit counts UTF-8 bytes and not characters. From 39 bytes, "ñ" with its two is refused,
    // but a one-byte "b" still fits and fills the box to 40.
    world.panel.search = std::string(39, 'a');
    screens::TypeIntoCraftingSearch(world.panel, u"ñ", world.recipes);
    EXPECT_EQ(world.panel.search.size(), 39u);  // two bytes would make 41: refused whole
    screens::TypeIntoCraftingSearch(world.panel, u"bc", world.recipes);
    EXPECT_EQ(world.panel.search, std::string(39, 'a') + "b");  // the 41st byte is refused

    // Backspace removes a whole character: "ñ" loses both its bytes, where removing one would
    // leave broken UTF-8.
    world.panel.search = "cañ";
    screens::TypeIntoCraftingSearch(world.panel, u"\b", world.recipes);
    EXPECT_EQ(world.panel.search, "ca");
    // "ca€" has three characters in five bytes, so three backspaces empty it. The fourth meets an
    // empty text and must do nothing.
    screens::TypeIntoCraftingSearch(world.panel, u"€\b\b\b\b", world.recipes);
    EXPECT_TRUE(world.panel.search.empty());
}

TEST(CraftingPanel, DeletingTheLastCharacterReturnsToTheTabAndKeepsItsRecipe)
{
    PanelWorld world;
    const std::uint32_t pick = world.Recipe("Pico de piedra", world.stick, CraftStation::kHand, {{world.stone, 3}});
    world.panel.selected = static_cast<std::int32_t>(pick);
    screens::TypeIntoCraftingSearch(world.panel, u"pi", world.recipes);
    EXPECT_EQ(world.panel.selected, static_cast<std::int32_t>(pick));  // first by name, the sticks by their stone
    screens::TypeIntoCraftingSearch(world.panel, u"e", world.recipes);
    EXPECT_EQ(world.panel.selected, static_cast<std::int32_t>(pick));
    // With the text gone the list is the hand tab's again. The pick belongs to it, so it stays
    // selected although the sticks come first there.
    screens::TypeIntoCraftingSearch(world.panel, u"\b\b\b", world.recipes);
    EXPECT_TRUE(world.panel.search.empty());
    EXPECT_EQ(world.panel.stationTab, 0);
    EXPECT_EQ(world.panel.selected, static_cast<std::int32_t>(pick));
    // A selection from another station gives way to the tab's first recipe.
    screens::TypeIntoCraftingSearch(world.panel, u"espada", world.recipes);
    EXPECT_EQ(world.panel.selected, static_cast<std::int32_t>(world.swordRecipe));
    screens::TypeIntoCraftingSearch(world.panel, u"\b\b\b\b\b\b", world.recipes);
    EXPECT_EQ(world.panel.selected, static_cast<std::int32_t>(world.stickRecipe));
}

TEST(CraftingPanel, ButtonLabelsYieldAndStatusLines)
{
    // A yield of 0 reads as 1. "Todas" shows its number only from 2 on, because with 0 or 1 craft
    // it would tell the player nothing more.
    EXPECT_EQ(screens::CraftYieldText(0), "Da 1");
    EXPECT_EQ(screens::CraftYieldText(1), "Da 1");
    EXPECT_EQ(screens::CraftYieldText(4), "Da 4");
    EXPECT_EQ(screens::CraftAllLabel(0), "Todas");
    EXPECT_EQ(screens::CraftAllLabel(1), "Todas");
    EXPECT_EQ(screens::CraftAllLabel(7), "Todas (7)");
    using game::CraftStatus;
    EXPECT_EQ(screens::CraftStatusText(CraftStatus::kNoStation, false, 4),
              "Ponte a menos de 3,5 bloques de un caldero de alquimia");
    // 40 is no station number; the sentence is still completed, with a phrase for no station.
    EXPECT_EQ(screens::CraftStatusText(CraftStatus::kNoStation, false, 40),
              "Ponte a menos de 3,5 bloques de ninguna estación");
    EXPECT_EQ(screens::CraftStatusText(CraftStatus::kNoMaterials, false, 1), "Faltan materiales");
    EXPECT_EQ(screens::CraftStatusText(CraftStatus::kNoRoom, false, 1), "No cabe en el inventario");
    // The hint for a possible craft depends on the mode: creative fills one stack, otherwise Shift
    // makes as many as materials and room allow.
    EXPECT_EQ(screens::CraftStatusText(CraftStatus::kCanCraft, false, 1), "Mayús + clic: todas de una vez");
    EXPECT_EQ(screens::CraftStatusText(CraftStatus::kCanCraft, true, 1), "Mayús + clic: una pila entera");
    // STREQ compares the characters; these names are C strings, and EXPECT_EQ would compare their
    // addresses.
    EXPECT_STREQ(screens::StationShortName(8), "Titán");
    EXPECT_STREQ(screens::StationShortName(14), "A mano");
    EXPECT_STREQ(screens::StationDetailName(13), "Barril de fermentación");
}

TEST(CraftingPanel, TheDetailShowsYieldMaterialsStatusAndButtons)
{
    PanelWorld world;
    // Changes the recipe in place so that the yield line has a number above 1. The 14 ingots allow
    // seven crafts, whose 28 single swords still fit in the free slots.
    world.recipes.recipes[world.swordRecipe].count = 4;
    world.Give(world.iron, 14);
    world.panel.stationTab = 2;
    world.panel.selected = static_cast<std::int32_t>(world.swordRecipe);
    const screens::CraftingLayout layout = world.Layout();
    const float step = 18.0f;

    UiBatch batch = world.Draw(kForgeNear);
    const auto yield = FindText(batch, "Da 4");
    ASSERT_TRUE(yield.has_value());
    EXPECT_FLOAT_EQ(yield->x, layout.detail.x + 54.0f);
    EXPECT_FLOAT_EQ(yield->y, layout.detail.y + 5.0f + step);
    EXPECT_EQ(yield->colour, screens::kTextGrey);
    const auto station = FindText(batch, "Fragua: cerca");
    ASSERT_TRUE(station.has_value());
    EXPECT_FLOAT_EQ(station->y, layout.detail.y + 54.0f);
    EXPECT_EQ(station->colour, screens::kAccentGreen);
    const auto heading = FindText(batch, "Materiales");
    ASSERT_TRUE(heading.has_value());
    EXPECT_FLOAT_EQ(heading->y, layout.detail.y + 54.0f + step + 6.0f);
    const auto have = FindText(batch, "tienes 14");
    ASSERT_TRUE(have.has_value());
    // "tienes 14" has nine characters of 8, so a text that starts 72 before the right edge ends
    // exactly on it.
    EXPECT_FLOAT_EQ(have->x + 9.0f * 8.0f, layout.detail.x + layout.detail.width);  // right-aligned
    EXPECT_EQ(have->colour, screens::kAccentGreen);
    const auto needed = FindText(batch, "2 ×");
    ASSERT_TRUE(needed.has_value());
    EXPECT_FLOAT_EQ(needed->x, layout.detail.x + 26.0f);
    // The name takes what the count and "tienes 14" leave: 270.96 - 26 - 32 - 72 - 8.
    const auto material = FindText(batch, "Lingote de hie..");
    ASSERT_TRUE(material.has_value());
    EXPECT_FLOAT_EQ(material->x, layout.detail.x + 26.0f + 32.0f);
    const auto status = FindText(batch, "Mayús + clic: todas de una vez");
    ASSERT_TRUE(status.has_value());
    EXPECT_FLOAT_EQ(status->y, layout.craftButton.y - step - 8.0f);
    const auto all = FindText(batch, "Todas (7)");
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(all->colour, screens::kPanelWhite);
    EXPECT_TRUE(FindText(batch, "x7").has_value());  // the row's count of crafts

    // Away from the forge: the station line in warning red, "Fabricar" disabled, one "Todas".
    batch = world.Draw(kHandOnly);
    const auto away = FindText(batch, "Fragua: no hay ninguno cerca");
    ASSERT_TRUE(away.has_value());
    EXPECT_EQ(away->colour, screens::kWarningRed);
    const auto hint = FindText(batch, "Ponte a menos de 3,5 bloques de una fragua");
    ASSERT_TRUE(hint.has_value());
    EXPECT_EQ(hint->colour, screens::kWarningRed);
    // "Fabricar" is also the panel's title, and text is recorded with its shadow as well. The
    // height and the colour filter leave the button's label alone, and the count fails the test if
    // the loop finds none.
    int craftLabels = 0;
    for (const auto& text : testing_support::RecordedTexts(batch)) {
        if (text.text == "Fabricar" && text.y > layout.craftButton.y && text.colour != kTextShadowColor) {
            EXPECT_EQ(text.colour, screens::kDimGrey);  // the button's label, not the title
            ++craftLabels;
        }
    }
    EXPECT_EQ(craftLabels, 1);
    const auto none = FindText(batch, "Todas");
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(none->colour, screens::kDimGrey);
}

TEST(CraftingPanel, AnUnknownIngredientShowsAQuestionMarkAndNoIcon)
{
    PanelWorld world;
    const std::uint32_t odd = world.Recipe("Extraño", world.stick, CraftStation::kHand, {{999, 2}});
    world.panel.selected = static_cast<std::int32_t>(odd);
    const UiBatch batch = world.Draw(kHandOnly);
    const auto name = FindText(batch, "?");
    ASSERT_TRUE(name.has_value());
    const screens::CraftingLayout layout = world.Layout();
    EXPECT_FLOAT_EQ(name->x, layout.detail.x + 26.0f + 32.0f);
    const float rowY = layout.detail.y + 54.0f + 18.0f + 4.0f;  // no station line for a hand recipe
    EXPECT_FLOAT_EQ(name->y, rowY);
    // A swatch is made of solid quads, so none may begin in the 20 x 20 box left of the name,
    // which starts 2 above the text row.
    for (const auto& quad : testing_support::RecordedQuads(batch)) {
        const bool inIconBox = quad.solid && quad.x >= layout.detail.x && quad.x < layout.detail.x + 20.0f &&
                               quad.y >= rowY - 2.0f && quad.y < rowY + 18.0f;
        EXPECT_FALSE(inIconBox) << quad.x << " " << quad.y;
    }
    EXPECT_TRUE(FindText(batch, "tienes 0").has_value());
}

TEST(CraftingPanel, EmptyListsSayWhy)
{
    PanelWorld world;
    // No recipe here belongs to station 5. Once a search is typed the message changes, because the
    // tab no longer decides what is listed.
    world.panel.stationTab = 5;
    EXPECT_TRUE(FindText(world.Draw(kHandOnly), "No hay recetas").has_value());
    world.panel.search = "zzz";
    const UiBatch batch = world.Draw(kHandOnly);
    const auto nothing = FindText(batch, "Nada coincide");
    ASSERT_TRUE(nothing.has_value());
    EXPECT_FLOAT_EQ(nothing->x, world.Layout().list.x + 4.0f);
    EXPECT_TRUE(FindText(batch, "Prueba con otra palabra").has_value());
}

TEST(CraftingPanel, ALongSearchScrollsLeftSoItsEndAndTheCaretStayInView)
{
    PanelWorld world;
    world.panel.search = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";  // 40 bytes, 320 wide
    world.panel.searchFocused = true;
    const screens::CraftingLayout layout = world.Layout();
    const UiBatch batch = world.Draw(kHandOnly);
    // The box is 250.8 wide and the text may take 46 less: its last 25 characters show.
    const auto shown = FindText(batch, "pqrstuvwxyz0123456789ABCD");
    ASSERT_TRUE(shown.has_value());
    EXPECT_FLOAT_EQ(shown->x, layout.search.x + 6.0f);
    EXPECT_EQ(shown->colour, screens::kPanelWhite);
    bool caret = false;
    for (const auto& quad : testing_support::RecordedQuads(batch)) {
        // The caret is known by its colour and its size of 2 x 16. It stands 1 after the shown
        // text, which begins at 6 and is 200 wide, so it follows the visible part and not all 40
        // characters.
        if (quad.colour == screens::kAccentGreen && quad.w == 2.0f && quad.h == 16.0f) {
            EXPECT_FLOAT_EQ(quad.x, layout.search.x + 7.0f + 25.0f * 8.0f);
            caret = true;
        }
    }
    EXPECT_TRUE(caret);
}

TEST(CraftingPanel, ASwatchStandsInForAMissingIcon)
{
    PanelWorld world;
    UiBatch batch;
    // Without an icon the swatch is drawn by the item's category: two bars for a weapon, a framed
    // square for a block. The last argument is the opacity, and both bars must carry its 120.
    screens::DrawItemIconOrSwatch(batch, nullptr, world.sword, 10.0f, 20.0f, 20.0f, world.items.Get(world.sword), 120);
    auto quads = testing_support::RecordedQuads(batch);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_FLOAT_EQ(quads[0].x, 10.0f + 0.43f * 20.0f);  // the handle
    EXPECT_FLOAT_EQ(quads[0].h, 12.0f);
    EXPECT_EQ(quads[0].colour, PackRgba(94, 99, 104, 120));
    EXPECT_FLOAT_EQ(quads[1].y, 20.0f + 0.12f * 20.0f);  // the head, in the stone colour
    EXPECT_EQ(quads[1].colour, PackRgba(150, 156, 161, 120));

    batch = UiBatch{};
    screens::DrawItemIconOrSwatch(batch, nullptr, world.stone, 0.0f, 0.0f, 40.0f, world.items.Get(world.stone), 255);
    quads = testing_support::RecordedQuads(batch);
    // One quad fills the square and four make the outline. The square is 70 % of the given size:
    // 0.7 * 40 = 28.
    ASSERT_EQ(quads.size(), 5u);  // a square with its outline
    EXPECT_FLOAT_EQ(quads[0].w, 28.0f);
    EXPECT_EQ(quads[1].colour, PackRgba(0, 0, 0, 90));

    batch = UiBatch{};
    // With no item there is no category to draw by, so the batch must stay empty.
    screens::DrawItemIconOrSwatch(batch, nullptr, 999, 0.0f, 0.0f, 40.0f, nullptr, 255);
    EXPECT_TRUE(batch.vertices.empty());
}

}  // namespace
