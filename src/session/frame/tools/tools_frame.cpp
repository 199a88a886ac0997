#include "session/frame/tools/tools_frame.h"

#include "session/state/fishing/fishing_state.h"
#include "session/frame/game_session.h"
#include "session/frame/input/held_item.h"
#include "session/frame/input/play_input.h"
#include "session/frame/tools/session_eating.h"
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
    StepEatingCrumbs(session);
    if (usePressed && !IsPanelOpen(session) && !session.player.playerDead && tools.fishing.state == kFishingIdle)
        RunUsePress(session);
    RunFishingLine(session, attackHeld, useHeld);
    return IsRod(HeldItem(session));
}
