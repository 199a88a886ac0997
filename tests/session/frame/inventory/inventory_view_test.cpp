/*
 * The tests draw the inventory into a UiBatch without a screen and then search the recorded texts
 * and rectangles. ViewRig wires up the session, and DrawSessionInventory reads the mouse, the
 * panel flags and the slots from it. BeginFrame empties the batch, so it has to come before a draw
 * whose output is checked on its own.
 */
#include "session/frame/inventory/inventory_view.h"

#include <gtest/gtest.h>

#include "content/item_definition.h"
#include "platform/app_window.h"
#include "render/ui_batch.h"
#include "rules/item_tooltips.h"
#include "saves/key_bindings.h"
#include "session/frame/game_session.h"
#include "session/frame/inventory/inventory_frame.h"
#include "session/view/inventory/inventory_layout.h"
#include "support/recorded_ui.h"

namespace {

// An open inventory at 1280 x 720 with a sword in slot 10 and the mouse where a test puts it.
struct ViewRig {
    // The order of the members matters: the session is built from app and start, and the items,
    // window and batch it points to are declared before it so that they outlive it.
    AppContext app;
    GameStart start;
    game::ItemRegistry items;
    platform::AppWindow window;
    UiBatch batch;
    GameSession session{app, start};
    std::uint16_t sword = 0;

    ViewRig()
    {
        batch.atlasReady = true;
        app.uiBatch = &batch;
        session.items = &items;
        session.window = &window;
        window.uiScale = 1.0f;
        game::ItemDefinition definition;
        definition.id = "sword";
        definition.name = "Espada";
        definition.maxStack = 1;
        std::string message;
        sword = items.Register(definition, message);
        session.character.hero.inventory.slots[10].item = sword;
        session.character.hero.inventory.slots[10].count = 1;
        session.use.panels.inventoryOpen = true;
    }
    // Tells whether a tooltip is drawn with the mouse at this point, by looking for the sword's
    // name among the texts of one fresh draw.
    bool ShowsTitle(float x, float y)
    {
        window.mouseX = static_cast<std::int32_t>(x);
        window.mouseY = static_cast<std::int32_t>(y);
        batch.BeginFrame();
        DrawSessionInventory(session);
        return testing_support::FindText(testing_support::RecordedTexts(batch), "Espada") != nullptr;
    }
};

TEST(InventoryView, ATooltipOnlyOverAStackWithAnEmptyCursor)
{
    ViewRig rig;
    const InventoryLayout layout = SessionInventoryLayout(rig.session);
    // The row at slotsY begins with slot 9 and its cells are 48 apart, so slot 10 is the second
    // cell; the extra 10 puts the mouse inside it.
    const float swordX = layout.gridX + 48.0f + 10.0f;
    const float slotsY = layout.slotsY + 10.0f;
    EXPECT_TRUE(rig.ShowsTitle(swordX, slotsY));
    EXPECT_FALSE(rig.ShowsTitle(layout.gridX + 10.0f, slotsY));                         // an empty slot
    EXPECT_FALSE(rig.ShowsTitle(TrashSlotX(layout) + 10.0f, TrashSlotY(layout) + 10.0f));  // the trash
    // Carrying a stack over another shows no tooltip (and no preview without requirements).
    rig.session.inventory.cursorStack.item = rig.sword;
    rig.session.inventory.cursorStack.count = 1;
    // The sword moves on to slot 11, the third cell at 2 * 48 = 96. Hovering over it would show
    // the title if the cursor were empty.
    rig.session.character.hero.inventory.slots[10].Clear();
    rig.session.character.hero.inventory.slots[11].item = rig.sword;
    rig.session.character.hero.inventory.slots[11].count = 1;
    rig.batch.BeginFrame();
    EXPECT_FALSE(rig.ShowsTitle(layout.gridX + 96.0f + 10.0f, slotsY));
}

TEST(InventoryView, TheVeilAndThePanelAtTheLayoutRectangle)
{
    ViewRig rig;
    rig.batch.BeginFrame();
    DrawSessionInventory(rig.session);
    const InventoryLayout layout = SessionInventoryLayout(rig.session);
    // Exactly one veil: it is translucent, so a second one would darken the world twice.
    EXPECT_EQ(testing_support::CountRects(rig.batch, 0, 0, 1280, 720, PackRgba(0, 0, 0, 110)), 1);
    EXPECT_EQ(testing_support::CountRects(rig.batch, layout.panelX, layout.panelY, 578, layout.panelHeight,
                                          PackRgba(18, 22, 28, 205)),
              1);
    // Closed, nothing is drawn.
    rig.session.use.panels.inventoryOpen = false;
    rig.batch.BeginFrame();
    DrawSessionInventory(rig.session);
    // This only holds because the batch was emptied after the open panel was drawn into it.
    EXPECT_TRUE(rig.batch.vertices.empty());
}

TEST(InventoryView, TheTooltipsNameTheUseKeyBoundThisFrame)
{
    ViewRig rig;
    Settings settings;
    ResetKeyBindings(settings);
    rig.session.settings = &settings;
    // The default bindings have to be set first, as resetting them afterwards would undo this key.
    settings.keys[FindKeyAction("use_item")] = 'F';
    DrawSessionInventory(rig.session);
    EXPECT_EQ(game::UseKeyLabel(), KeyDisplayName('F'));
    // Back on the right mouse button, with the inventory closed: no key to name.
    ResetKeyBindings(settings);
    rig.session.use.panels.inventoryOpen = false;
    DrawSessionInventory(rig.session);
    // The label is kept outside the session, so the draw must refresh it even when the inventory
    // is closed; otherwise the F from above would remain.
    EXPECT_EQ(game::UseKeyLabel(), "");
}

}  // namespace
