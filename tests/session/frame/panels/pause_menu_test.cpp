// The pause menu: its entries in solo, --no-save and joined games, saving twice, the
// creative toggle without cheats, and the Esc chain that ends at the menu.
#include "session/frame/panels/pause_menu.h"

#include <gtest/gtest.h>

#include "core/file_write.h"
#include "platform/key_codes.h"
#include "render/ui_batch.h"
#include "session/frame/panels/esc_chain.h"
#include "session/panels_fixture.h"

namespace {

using testing_support::PanelsRig;

TEST(PauseMenu, TheEntriesAndTheirEnablingInSoloNoSaveAndJoinedGames)
{
    // Facts left at their defaults describe a solo game that saves, in which no entry is disabled.
    const auto solo = PauseMenuEntries({});
    ASSERT_EQ(solo.size(), 8u);
    const char* texts[] = {"Continuar", "Guardar", "Opciones", "Modo creativo: no", "Tienda",
                           "Informar de un fallo", "Salir al menú principal", "Salir del juego"};
    // The order is part of the contract: the kPause constants are used as indices into this list,
    // so moving an entry means moving its constant.
    for (std::size_t i = 0; i < solo.size(); ++i) {
        EXPECT_EQ(solo[i].text, texts[i]);
        EXPECT_TRUE(solo[i].enabled) << i;
    }
    EXPECT_EQ(solo[kPauseSave].description, "También se guarda sola cada 5 minutos");
    EXPECT_EQ(solo[kPauseCreative].description, "Fabricar gasta materiales y pide estación");
    EXPECT_EQ(solo[kPauseQuit].description, "Guarda antes de salir");

    PauseMenuFacts noSave;
    noSave.noSave = true;
    const auto unsaved = PauseMenuEntries(noSave);
    EXPECT_FALSE(unsaved[kPauseSave].enabled);
    EXPECT_EQ(unsaved[kPauseSave].description, "Esta sesión no guarda (--no-save)");
    // With nothing to save, the two exit entries must not promise to save first, so their
    // descriptions are empty.
    EXPECT_EQ(unsaved[kPauseLeaveToMenu].description, "");
    EXPECT_EQ(unsaved[kPauseQuit].description, "");

    PauseMenuFacts joined;
    joined.joined = true;
    joined.worldCreative = true;  // the host's world flag does not count for a guest
    const auto guest = PauseMenuEntries(joined);
    // A guest can still save, but only the character, which is why the entry stays enabled with
    // other words.
    EXPECT_TRUE(guest[kPauseSave].enabled);
    EXPECT_EQ(guest[kPauseSave].description, "Tu personaje; el mundo es del anfitrión");
    EXPECT_FALSE(guest[kPauseCreative].enabled);
    EXPECT_EQ(guest[kPauseCreative].text, "Modo creativo: no");
    EXPECT_EQ(guest[kPauseCreative].description, "El mundo es del anfitrión");
    // Being operator turns creative on for this guest alone, so the text changes to "sí" although
    // the world's own flag is still ignored.
    joined.operatorCreative = true;
    EXPECT_EQ(CreativeModeEntry(joined).text, "Modo creativo: sí");
    EXPECT_EQ(CreativeModeEntry(joined).description, "Creativo sólo para ti: eres operador");

    PauseMenuFacts darkVelk;
    darkVelk.darkVelkWorld = true;
    EXPECT_FALSE(CreativeModeEntry(darkVelk).enabled);
    EXPECT_EQ(CreativeModeEntry(darkVelk).description, "Dark Velk no permite el modo creativo");
    // The test cheats outrank the ban of a Dark Velk world, so this one fact enables the entry
    // again.
    darkVelk.testCheatsAllowed = true;
    EXPECT_TRUE(CreativeModeEntry(darkVelk).enabled);
}

TEST(PauseMenu, SavingTwiceSavesTwiceAndTheMenuStaysOpen)
{
    PanelsRig rig;
    GameSession& session = *rig.session;
    BuildPauseMenu(session);
    OpenPauseMenu(session);
    // Placed after the menu is opened, so only lines logged by the two choices are counted.
    const testing_support::LogMarker mark;
    ChoosePauseEntry(session, kPauseSave);
    // The writer works in the background. Waiting here keeps the two saves apart, and the second
    // wait makes sure world.json is on disk before it is looked for.
    GetDiskWriter().WaitIdle();
    ChoosePauseEntry(session, kPauseSave);
    GetDiskWriter().WaitIdle();
    EXPECT_EQ(mark.Count("Guardar: Partida guardada"), 2);
    EXPECT_TRUE(session.panels.pauseMenuOpen);
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(session.world.folder) / "world.json"));
}

TEST(PauseMenu, CreativeWithoutTheWorldsCheatsShowsTheHintAndChangesNothing)
{
    PanelsRig rig;
    GameSession& session = *rig.session;
    BuildPauseMenu(session);
    ChoosePauseEntry(session, kPauseCreative);
    EXPECT_FALSE(session.world.info.creative);
    // Read from the session's built menu and not from a fresh list, so it also covers what the
    // player sees after the choice.
    EXPECT_EQ(session.menus.pauseMenu.entries[kPauseCreative].text, "Modo creativo: no");
    // Stops the test when there is no message, since the next line indexes the first one.
    ASSERT_EQ(session.panels.hudMessages.entries.size(), 1u);
    EXPECT_EQ(session.panels.hudMessages.entries[0].text, "El modo creativo pide los trucos del mundo: /trucos si");

    // Same entry and same session: the cheats flag is the only thing that differs from the refused
    // attempt.
    session.world.info.cheats = true;
    ChoosePauseEntry(session, kPauseCreative);
    EXPECT_TRUE(session.world.info.creative);
    EXPECT_EQ(session.menus.pauseMenu.entries[kPauseCreative].text, "Modo creativo: sí");
    EXPECT_EQ(session.menus.pauseMenu.entries[kPauseCreative].description, "Fabricas sin materiales ni estación");
}

TEST(PauseMenu, TheExitEntriesLeaveToTheMenuOrQuit)
{
    PanelsRig rig;
    ChoosePauseEntry(*rig.session, kPauseLeaveToMenu);
    EXPECT_TRUE(rig.session->flow.leaveRequested);
    EXPECT_FALSE(rig.session->flow.quitRequested);
    // A second rig is needed because the first already has `leaveRequested` set. Quitting must
    // raise both flags by itself: it leaves the session and then ends the program.
    PanelsRig quitting;
    ChoosePauseEntry(*quitting.session, kPauseQuit);
    EXPECT_TRUE(quitting.session->flow.leaveRequested && quitting.session->flow.quitRequested);
}

TEST(EscChain, EscClosesTheFirstOpenThingInOrderThenOpensThePauseMenu)
{
    PanelsRig rig;
    GameSession& session = *rig.session;
    BuildPauseMenu(session);
    // Everything is opened at once and directly in the state, so that only the chain's order
    // decides what a press closes.
    session.forge.forgeOpen = true;
    SessionPanelKeys& keys = session.panelKeys;
    keys.codexOpen = true;
    keys.worldMapOpen = true;
    keys.skillTreeOpen = true;
    session.use.panels.inventoryOpen = true;
    session.use.panels.containerOpen = true;
    session.menus.naming.open = true;
    session.inventory.crafting.searchFocused = true;

    const auto esc = [&] {
        // A press is fed in before each run of the chain, so one call stands for one Esc and may
        // close one step only.
        rig.Press(platform::kVkEscape);
        RunEscChain(session);
    };
    // What each press leaves open, in the chain's order.
    struct Open {
        bool forge, codex, map, naming, skills, search, inventory;
    };
    // Row by row one more flag turns false: the first press closes the forge, the second the
    // codex, and the seventh the inventory. Adding a step to the chain means adding a column and a
    // row.
    const Open after[] = {
        {false, true, true, true, true, true, true},
        {false, false, true, true, true, true, true},
        {false, false, false, true, true, true, true},
        {false, false, false, false, true, true, true},
        {false, false, false, false, false, true, true},
        {false, false, false, false, false, false, true},
        {false, false, false, false, false, false, false},
    };
    for (const Open& expected : after) {
        esc();
        EXPECT_EQ(session.forge.forgeOpen, expected.forge);
        EXPECT_EQ(keys.codexOpen, expected.codex);
        EXPECT_EQ(keys.worldMapOpen, expected.map);
        EXPECT_EQ(session.menus.naming.open, expected.naming);
        EXPECT_EQ(keys.skillTreeOpen, expected.skills);
        EXPECT_EQ(session.inventory.crafting.searchFocused, expected.search);
        EXPECT_EQ(session.use.panels.inventoryOpen, expected.inventory);
        // A press that closed something must not open the pause menu as well.
        EXPECT_FALSE(session.panels.pauseMenuOpen);
    }
    // The container has no row of its own: by the time the inventory is closed it must be closed
    // too, without an eighth press.
    EXPECT_FALSE(session.use.panels.containerOpen);
    // Nothing is left to close, so this press reaches the end of the chain and opens the menu on
    // its first entry.
    esc();
    EXPECT_TRUE(session.panels.pauseMenuOpen);
    EXPECT_EQ(session.menus.pauseMenu.selection, kPauseContinue);
}

}  // namespace

namespace {

TEST(PauseMenu, TheOptionsEntryOpensTheSessionsPanelUntilItSaysClose)
{
    PanelsRig rig;
    int builds = 0;
    bool closeNext = false;
    int frames = 0;
    // The outer function builds the panel and the inner one draws a frame, returning true to
    // close. Both refer to the test's variables, so changing `closeNext` later affects the panel
    // already built.
    rig.app.buildOptionsPanel = [&]() -> std::function<bool(UiBatch&, float, float)> {
        ++builds;
        return [&](UiBatch&, float, float) {
            ++frames;
            return closeNext;
        };
    };
    GameSession& session = *rig.session;
    BuildPauseMenu(session);
    OpenPauseMenu(session);
    ChoosePauseEntry(session, kPauseOptions);
    EXPECT_TRUE(session.panels.optionsOpen);
    EXPECT_TRUE(session.panels.statusText.empty());

    UiBatch batch;
    session.screenLayers.seams.runOptionsPanel(batch, 1280.0f, 720.0f);
    EXPECT_TRUE(session.panels.optionsOpen);
    // The first frame answered false and kept the panel open. This one answers true, which closes
    // the options but must leave the pause menu open beneath them.
    closeNext = true;
    session.screenLayers.seams.runOptionsPanel(batch, 1280.0f, 720.0f);
    EXPECT_FALSE(session.panels.optionsOpen);
    EXPECT_TRUE(session.panels.pauseMenuOpen);
    EXPECT_EQ(frames, 2);

    // The same panel comes back on the next opening.
    ChoosePauseEntry(session, kPauseOptions);
    EXPECT_TRUE(session.panels.optionsOpen);
    // Two openings with a single build: the panel is kept between them, so whatever state it holds
    // survives closing.
    EXPECT_EQ(builds, 1);
}

TEST(PauseMenu, WithoutAnOptionsPanelTheEntryOnlySaysSo)
{
    PanelsRig rig;
    BuildPauseMenu(*rig.session);
    // No panel builder was given to the app, so the choice must leave the options closed and
    // explain it in the status text.
    ChoosePauseEntry(*rig.session, kPauseOptions);
    EXPECT_FALSE(rig.session->panels.optionsOpen);
    EXPECT_EQ(rig.session->panels.statusText, kOptionsNotReachableText);
}

}  // namespace
