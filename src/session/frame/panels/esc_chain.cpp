/*
 * Turns one Esc press into one step back: the first open panel closes, or the pause menu opens
 * when there was none.
 */
#include "session/frame/panels/esc_chain.h"

#include "platform/app_window.h"
#include "platform/key_codes.h"
#include "session/frame/forge/sculpt_forge.h"
#include "session/frame/game_session.h"
#include "session/frame/panels/naming_entry.h"
#include "session/frame/world_objects/menhir_frame.h"
#include "session/frame/panels/pause_menu.h"
#include "session/frame/use/guide_talk.h"
#include "session/frame/use/use_target.h"

namespace {

bool Close(bool& open)
{
    const bool wasOpen = open;
    open = false;
    return wasOpen;
}

}  // namespace

bool CloseNextPanel(GameSession& session)
{
    SessionPanelKeys& keys = session.panelKeys;
    // Each call reports whether it closed something, and || stops at the first that did;
    // reordering the calls changes what Esc closes. Search focus goes before the inventory, so
    // leaving the search box takes a press of its own.
    return CloseGuideConversation(session.guide) || CloseSculptForge(session) || Close(keys.codexOpen) ||
           Close(keys.worldMapOpen) || CloseTravelMenu(session.menhirs.menu) || CloseNamingEntry(session.menus.naming) ||
           Close(keys.skillTreeOpen) || Close(session.inventory.crafting.searchFocused) ||
           CloseInventoryPanels(session.use.panels);
}

void CloseOpenPanels(GameSession& session)
{
    while (CloseNextPanel(session)) {
    }
}

void RunEscChain(GameSession& session)
{
    // The key is asked for last, so a press is not taken here while the menu or a dialog is open.
    if (session.window == nullptr || session.panels.pauseMenuOpen || session.menus.dialog.open ||
        !session.window->TakeTextEntryKeyPress(platform::kVkEscape))
        return;
    if (!CloseNextPanel(session))
        OpenPauseMenu(session);
}
