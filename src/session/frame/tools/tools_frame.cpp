#include "session/frame/tools/tools_frame.h"

#include "saves/settings.h"
#include "session/state/fishing/fishing_state.h"
#include "session/frame/game_session.h"
#include "session/frame/input/held_item.h"
#include "session/frame/input/play_input.h"
#include "session/play/tools/eating_crumbs.h"
#include "session/frame/tools/session_fishing.h"
#include "session/frame/tools/use_key_press.h"

bool RunToolsAndFishing(GameSession& session)
{
    if (session.world.world == nullptr || session.window == nullptr) return false;
    SessionTools& tools = session.tools;
    // The hand's controls of the frame: nothing while a panel, a dialog or the pause menu
    // has the pointer, so the rod does not cast from a drag in the inventory.
    const bool useHeld = session.hand.input.useHeld;
    const bool attackHeld = session.hand.input.attackHeld;
    const bool usePressed = useHeld && !tools.useHeldBefore;
    tools.useHeldBefore = useHeld;
    StepEatingCrumbs(tools.eating, session.player, session.upkeep.particles,
                     static_cast<float>(session.timing.simDt));
    if (usePressed && !IsPanelOpen(session) && !session.player.playerDead && tools.fishing.state == kFishingIdle)
        RunUsePress(session);
    RunFishingLine(session, attackHeld, useHeld);
    return IsRod(HeldItem(session));
}

ToolHintsView ToolHintsViewOf(GameSession& session)
{
    const SessionPanelKeys& keys = session.panelKeys;
    const bool hidden = keys.codexOpen || keys.skillTreeOpen || keys.worldMapOpen || session.forge.forgeOpen ||
                        session.panels.pauseMenuOpen;
    const AimedNameWorld aimed{static_cast<float>(session.timing.frameDt),
                               session.settings != nullptr && session.settings->blockNames && !hidden,
                               session.items,
                               session.app.dataFolder,
                               session.player,
                               session.world.world.get()};
    return ToolHintsView{session.tools,           aimed,       session.app.fishing, session.settings,
                         session.timing.realTime, session.use, session.hits.dodgeFlash};
}
