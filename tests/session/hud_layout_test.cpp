// The session's panels as a player sees them at 1280 x 720 and in a smaller window, in
// Spanish and in English: no text leaves the window or its box, and no two texts cross.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/inventory.h"
#include "content/item_registry.h"
#include "content/recipe_book.h"
#include "core/file_read.h"
#include "panels_fixture.h"
#include "render/ui_batch.h"
#include "rules/guide_book.h"
#include "rules/guide_steps.h"
#include "rules/xp_rules.h"
#include "screens/crafting_panel.h"
#include "session/frame/hud/session_hud.h"
#include "session/frame/inventory/inventory_frame.h"
#include "session/frame/inventory/side_panel_calls.h"
#include "session/view/inventory/crafting_side_panel.h"
#include "session/frame/inventory/inventory_view.h"
#include "session/frame/panels/menus_frame.h"
#include "session/frame/panels/pause_menu.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/hud/hud_state.h"
#include "session/view/drawing/debug_overlay.h"
#include "session/view/hud/creature_markers.h"
#include "session/view/hud/hud_status.h"
#include "session/view/hud/hud_vitals.h"
#include "session/view/panels/dialogue_panel.h"
#include "session/view/panels/travel_menu_panel.h"
#include "support/english_interface.h"
#include "support/shipped_item_registry.h"
#include "support/temp_folder.h"
#include "support/text_layout.h"

namespace {

struct Window {
    float width;
    float height;
};
// In interface units: the window the game opens in, and the smallest interface it lays out
// (a smaller window scales the interface down to this, UiScaleOf).
constexpr Window kWindows[] = {{1280.0f, 720.0f}, {1180.0f, 640.0f}};

using PanelDrawing = std::function<void(UiBatch&, const Window&)>;

// A name for the report and the drawing itself. The drawing runs four times, in two languages and
// two windows, so it must give a full picture on each call and not depend on the one before.
struct Panel {
    const char* name;
    PanelDrawing draw;
};

// Every fault of one panel in one window, named for the report.
std::vector<std::string> FaultsOf(const Panel& panel, const Window& window, const char* language)
{
    UiBatch batch;
    // No device is involved: the batch is told its glyphs are ready, and what it records is
    // examined instead of being sent to a screen.
    batch.atlasReady = true;
    batch.BeginFrame();
    panel.draw(batch, window);
    std::vector<std::string> faults;
    for (const std::string& fault : testing_support::TextLayoutFaults(batch, window.width, window.height))
        faults.push_back(std::string(panel.name) + " at " + std::to_string(static_cast<int>(window.width)) + "x" +
                         std::to_string(static_cast<int>(window.height)) + " in " + language + ": " + fault);
    return faults;
}

// Draws each panel in both languages and both window sizes and reports every fault as a failure of
// its own, so one run lists them all.
void ExpectReadable(const std::vector<Panel>& panels)
{
    for (const char* language : {"Spanish", "English"}) {
        // Empty for Spanish, the language of the source texts. For English it holds the shipped
        // files during this round only and lets go of them at its end.
        std::unique_ptr<testing_support::ShippedEnglishFiles> english;
        if (std::string(language) == "English")
            english = std::make_unique<testing_support::ShippedEnglishFiles>();
        for (const Panel& panel : panels) {
            for (const Window& window : kWindows) {
                for (const std::string& fault : FaultsOf(panel, window, language))
                    ADD_FAILURE() << fault;
            }
        }
    }
}

// The shipped first steps, shown as the panel shows them: a few pending at a time.
std::vector<GuidePanelView> ShippedGuidePages()
{
    game::GuideSteps guide;
    game::ProblemList problems;
    game::LoadGuideSteps(JoinPath((testing_support::SourceFolder() / "mods").string(), "guide/guide.json"), guide,
                         problems);
    EXPECT_FALSE(guide.steps.empty());
    std::vector<GuidePanelView> pages;
    // At least 1, since the loop below advances by this number and would never end with 0.
    const std::size_t shown = static_cast<std::size_t>(std::max(1, guide.shown));
    // Seven steps shown three at a time give pages starting at 0, 3 and 6, the last with a single
    // goal.
    for (std::size_t first = 0; first < guide.steps.size(); first += shown) {
        GuidePanelView view;
        for (std::size_t i = first; i < guide.steps.size() && i < first + shown; ++i)
            view.goals.push_back({guide.steps[i].text, guide.steps[i].hint, 3, guide.steps[i].goal.count});
        // The steps before this page count as done, as they would for a player who has come this
        // far.
        view.done = static_cast<std::uint32_t>(first);
        view.total = static_cast<std::uint32_t>(guide.steps.size());
        view.guideKey = "G";
        pages.push_back(view);
    }
    return pages;
}

TEST(HudLayout, FirstStepsPanelFitsBesideTheStatusColumn)
{
    const std::vector<GuidePanelView> pages = ShippedGuidePages();
    std::vector<Panel> panels;
    for (const GuidePanelView& page : pages) {
        panels.push_back({"first steps", [page](UiBatch& batch, const Window& window) {
                              SessionHud hud;
                              // Gives the panel a status column that ends 180 units down, to be
                              // laid out against.
                              hud.statusColumnBottom = 180.0f;
                              DrawGuidePanel(batch, window.width, hud, page);
                          }});
    }
    ExpectReadable(panels);
}

// A solo session drawn as the frame draws its HUD and panels, in a window of the case's size.
struct SessionScene {
    testing_support::PanelsRig rig;
    game::XpRules xp;
    // A copy of the shipped registry, so ids from ShippedItemId are valid in the session too.
    game::ItemRegistry items = ShippedItemRegistry();
    // Not connected to the app by the constructor; a test that needs recipes fills the book and
    // sets app.recipes itself.
    game::RecipeBook recipes;

    SessionScene()
    {
        GameSession& session = *rig.session;
        // The app and the session keep pointers to members of this scene, so it must stay where it
        // was built. The tests hold it in a shared_ptr for that.
        rig.app.xpRules = &xp;
        session.items = &items;
        session.rules.challenge.activeRow.minimap = false;
        session.player.playerCombat.health = 100.0f;
        session.player.playerCombat.maxHealth = 100.0f;
    }
    GameSession& Session() { return *rig.session; }
    // Draws in the order HUD, inventory, end-of-frame screens, so that later parts lie over
    // earlier ones as they do in play.
    void Draw(UiBatch& batch, const Window& window)
    {
        rig.window.width = static_cast<std::uint32_t>(window.width);
        rig.window.height = static_cast<std::uint32_t>(window.height);
        rig.window.uiScale = 1.0f;
        rig.app.uiBatch = &batch;
        DrawSessionHud(Session());
        DrawSessionInventory(Session());
        DrawSessionEndOfFrameScreens(Session());
        // The batch belongs to the caller and is gone after the drawing, so the pointer to it is
        // not kept.
        rig.app.uiBatch = nullptr;
    }
};

// A hero with the long names of the shipped items worn and just picked up, the inventory open.
TEST(HudLayout, InventoryAndThePickUpNotices)
{
    // Shared, because the drawing is stored in a std::function, which needs a copyable closure;
    // the captured copy also keeps the scene alive.
    const auto scene = std::make_shared<SessionScene>();
    GameSession& session = scene->Session();
    game::Inventory& inventory = session.character.hero.inventory;
    inventory.backpackSize = 27;
    std::uint32_t slot = 0;
    for (const char* id : {"dragon_helmet", "dragon_chest", "leather_legs", "dragon_boots", "dragon_shield"}) {
        // The five items go to slots 0 to 4; the index moves on only with the count, after both
        // fields of a slot are written.
        inventory.slots[slot].item = ShippedItemId(id);
        inventory.slots[slot++].count = 1;
    }
    // Four notices are pending together, so their lines are also tested against each other and
    // against the open inventory.
    for (const char* id : {"copper_coin", "winter_vigor_pendant", "adamantite_ingot", "archangel_wings"})
        session.hud.pickupNotices.push_back({ShippedItemId(id), 12, 100.0f, 0});
    session.use.panels.inventoryOpen = true;
    ExpectReadable({{"inventory", [scene](UiBatch& batch, const Window& window) { scene->Draw(batch, window); }}});
}

// The crafting window beside the inventory with the mouse on a recipe, in its list and on its
// materials: the output's tooltip leaves the recipe's title, materials and status readable.
TEST(HudLayout, RecipeTooltipBesideTheCraftingPanel)
{
    const auto scene = std::make_shared<SessionScene>();
    GameSession& session = scene->Session();
    game::RecipeBook& recipes = scene->recipes;
    game::Recipe recipe;
    recipe.id = "winter_vigor_pendant";
    recipe.result = ShippedItemId("winter_vigor_pendant");
    recipe.ingredients = {{ShippedItemId("adamantite_ingot"), 4}, {ShippedItemId("copper_coin"), 12}};
    recipes.recipes.push_back(recipe);
    // The same object is pushed twice with another id and result. The ingredients are left as they
    // were, so both recipes ask for the same materials.
    recipe.id = "dragon_helmet";
    recipe.result = ShippedItemId("dragon_helmet");
    recipes.recipes.push_back(recipe);
    scene->rig.app.recipes = &recipes;
    session.use.panels.inventoryOpen = true;

    std::vector<Panel> panels;
    // Where the mouse points: the first row of the list, and the recipe's materials.
    for (const bool onMaterials : {false, true}) {
        panels.push_back({"recipe tooltip", [scene, onMaterials](UiBatch& batch, const Window& window) {
                              GameSession& s = scene->Session();
                              // The order matters: the panel is placed by the window's size, the
                              // mouse is put on the placed panel, and only then is the scene drawn
                              // with the tooltip that follows from the mouse.
                              scene->rig.window.width = static_cast<std::uint32_t>(window.width);
                              scene->rig.window.height = static_cast<std::uint32_t>(window.height);
                              scene->rig.window.uiScale = 1.0f;
                              s.inventory.craftingPlaced =
                                  PlaceCraftingPanel(CraftingSessionOf(s), SessionInventoryLayout(s));
                              // In a lambda this leaves only the lambda: the failure is recorded
                              // and the remaining windows and languages still run.
                              ASSERT_TRUE(s.inventory.craftingPlaced);
                              const screens::CraftingLayout parts = screens::LayOutCraftingPanel(s.inventory.crafting);
                              const screens::PanelRect& under = onMaterials ? parts.detail : parts.list;
                              scene->rig.window.mouseX = static_cast<std::int32_t>(under.x + 40.0f);
                              // Eight units down is inside the first row of the list; in the
                              // detail part the materials are 70 units below the top.
                              scene->rig.window.mouseY = static_cast<std::int32_t>(under.y + (onMaterials ? 70.0f : 8.0f));
                              scene->Draw(batch, window);
                              // The output's tooltip is there: its box, opaque over what it lies on.
                              const std::vector<testing_support::RecordedQuad> quads =
                                  testing_support::RecordedQuads(batch);
                              // The box is recognised by its colour, which has to match the one
                              // the tooltip is drawn with. Without this check a tooltip that never
                              // appeared would pass, as nothing would overlap.
                              EXPECT_TRUE(std::any_of(quads.begin(), quads.end(), [](const auto& q) {
                                  return q.colour == PackRgba(8, 10, 14, 235);
                              })) << "no tooltip drawn";
                          }});
    }
    ExpectReadable(panels);
}

// The hotbar, the bars and their figures, the notices in the middle and a boss's bar at the top.
TEST(HudLayout, HotbarVitalsMessagesAndTheBossBar)
{
    // Captures nothing and builds its views anew on each call, so no timer or message carries over
    // from one window to the next.
    const auto draw = [](UiBatch& batch, const Window& window) {
        HudVitalsView view;
        view.screenWidth = window.width;
        view.screenHeight = window.height;
        view.slotLook.items = &ShippedItemRegistry();
        view.health = 87.0f;
        view.maxHealth = 120.0f;
        view.mana = 20.0f;
        view.maxMana = 40.0f;
        view.stamina = 30.0f;
        view.maxStamina = 50.0f;
        view.air = 10.0f;
        view.maxAir = 10.0f;
        view.level = 12;
        view.experience = 1234;
        view.experienceToNext = 5000;
        view.title = "Cazador de jabalíes";
        // The held item is chosen for its long name, which has to fit near the hotbar with the
        // bars around it.
        view.heldItem = ShippedItemRegistry().Get(ShippedItemId("winter_vigor_pendant"));
        SessionHud hud;
        // A running timer makes the gain of 250 show beside the experience figures.
        hud.xpGainTimer = 1.0f;
        hud.xpGainShown = 250;
        DrawHotbarAndVitals(batch, view, hud, 0.0f);
        HudMessageList messages;
        // Three long messages at once test both the width of a line and the distance between
        // lines.
        PushHudMessage(messages, "Horda: Jabalíes de las colinas, nivel 9, +12 (12 en pie)");
        PushHudMessage(messages, "Incursión: Tusk King (nivel 9)");
        PushHudMessage(messages, "Has perdido 10 × Moneda de cobre: quedan donde caíste un rato");
        HudMessageLayout layout{window.width, window.height, false};
        DrawHudMessages(messages, layout, batch);
        BossBarView boss;
        boss.name = "Tusk King";
        boss.epithet = "Señor de las colinas";
        boss.level = 9;
        boss.health = 700.0f;
        boss.maxHealth = 1000.0f;
        DrawBossBar(batch, window.width, boss);
        // Both notices of the corner are live together, the second with a text long enough to
        // press against the window's width.
        DrawBottomRightNotices(batch, window.width, window.height, "Captura guardada", 2.0f,
                               "Horda: Jabalíes de las colinas, nivel 9 (tamaño de nivel 300), +12 (12 en pie)", 2.0f);
    };
    ExpectReadable({{"hotbar, notices and boss bar", draw}});
}

// Each shipped guide's conversation: its list of topics over the panel, then each topic's
// first page read.
TEST(HudLayout, GuideConversationsTopicsAndPages)
{
    const auto books = std::make_shared<screens::GuideBooks>();
    game::ProblemList problems;
    screens::LoadGuideBooks((testing_support::SourceFolder() / "mods").string(), *books, problems);
    std::vector<Panel> panels;
    for (std::size_t slot = 0; slot < books->size(); ++slot) {
        // Points into the shared list, so each closure captures the list as well; the list must
        // not change once the panels are made.
        const screens::GuideBook* book = &(*books)[slot];
        if (book->topics.empty())
            continue;
        // Topic -1 is the list of topics itself, so a book with three topics gives four panels.
        // The size is cast to a signed number because -1 compared with an unsigned one would count
        // as huge and end the loop at once.
        for (std::int32_t topic = -1; topic < static_cast<std::int32_t>(book->topics.size()); ++topic) {
            panels.push_back({"guide conversation", [books, book, topic](UiBatch& batch, const Window& window) {
                                  screens::DialoguePanel panel;
                                  panel.book = book;
                                  panel.open = true;
                                  panel.greeting = book->greetings.empty() ? std::string() : book->greetings.front();
                                  panel.reading = topic >= 0;
                                  panel.topic = topic >= 0 ? static_cast<std::uint32_t>(topic) : 0u;
                                  // Far more than a page holds, so the whole text is out at once
                                  // instead of appearing bit by bit.
                                  panel.revealed = 1e9f;
                                  // Every placeholder in the pages is answered with the same short
                                  // key name, so no key bindings are needed.
                                  const screens::PlaceholderResolver resolver = [](std::string_view) {
                                      return std::string("E");
                                  };
                                  // The first frame lays the pages out; the second draws them.
                                  screens::DrawDialoguePanel(panel, batch, window.width, window.height, 0.0f, resolver);
                                  // Drops what the first drawing recorded; otherwise each text
                                  // would be there twice and cross itself.
                                  batch.BeginFrame();
                                  screens::DrawDialoguePanel(panel, batch, window.width, window.height, 0.0f, resolver);
                              }});
        }
    }
    // If no shipped book were found there would be nothing to draw, and the test would pass
    // without having looked at a page.
    ASSERT_FALSE(panels.empty());
    ExpectReadable(panels);
}

// The developer's overlay in a world whose numbers run long.
TEST(HudLayout, DeveloperOverlayHoldsItsLines)
{
    const auto rig = std::make_shared<testing_support::PanelsRig>();
    // The overlay is for developers, so the setting is on before anything is drawn.
    rig->settings.devMode = true;
    GameSession& session = *rig->session;
    // Seven digits, and a minus sign on one axis, make the coordinate line about as long as it
    // gets in far travel.
    session.player.playerBody.position = {-1234567.0f, 318.5f, 7654321.0f};
    ExpectReadable({{"developer overlay", [rig](UiBatch& batch, const Window& window) {
                         GameSession& s = *rig->session;
                         DrawDebugOverlay({s.settings, nullptr, s.timing, s.upkeep, s.ambient, s.player, s.world},
                                          &batch, false, window.width);
                     }}});
}

// A menhir's travel list with long place names, its experience bar and its key line.
TEST(HudLayout, MenhirTravelList)
{
    ExpectReadable({{"menhir travel", [](UiBatch& batch, const Window& window) {
                         MenhirList list;
                         TravelMenu menu;
                         menu.open = true;
                         const char* names[] = {"Bosque", "Lago de las Grullas", "Puerto Viejo del Sur"};
                         // Row 0 is the menhir the hero stands at, with distance and cost 0. Row 2
                         // is the longest: 5000 away at a cost of 250000, with the longest name.
                         for (int i = 0; i < 3; ++i) {
                             TravelDestination row;
                             row.position = {100 * i, 70, -2500 * i};
                             row.name = names[i];
                             row.distance = 2500.0f * static_cast<float>(i);
                             row.cost = 125000u * static_cast<std::uint64_t>(i);
                             row.here = i == 0;
                             menu.rows.push_back(row);
                         }
                         const std::string hero = "Aria";
                         game::XpRules xp;
                         // The experience bar is drawn from these rules, so they are given their
                         // default progression first.
                         game::ResetProgressionDefaults(xp);
                         DrawTravelMenu(batch, window.width, window.height, menu, {list, hero, 12, 1234, xp, 0});
                     }}});
}

// The whole HUD of a session with the pause menu open over it.
TEST(HudLayout, PauseMenuOverTheHud)
{
    const auto scene = std::make_shared<SessionScene>();
    // Built before it is opened, and both happen once; the four drawings then show the same open
    // menu.
    BuildPauseMenu(scene->Session());
    OpenPauseMenu(scene->Session());
    ExpectReadable({{"pause menu", [scene](UiBatch& batch, const Window& window) { scene->Draw(batch, window); }}});
}

}  // namespace
