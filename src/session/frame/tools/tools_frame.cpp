/*
 * Runs the hand's tools once a frame and gathers what the HUD needs for its crosshair hints.
 * RunToolsAndFishing turns the held use key into a single press, steps the eating crumbs, hands
 * the press to RunUsePress while no line is out, and then steps the fishing line with the raw held
 * keys. The previous frame's key state lives in the session's tools, so the function has to run
 * each frame for the press to be found correctly. ToolHintsViewOf only assembles a view from
 * session records.
 */
#include "session/frame/tools/tools_frame.h"

#include "saves/settings.h"
#include "session/state/fishing/fishing_state.h"
#include "session/frame/game_session.h"
#include "session/frame/input/held_item.h"
#include "session/frame/input/play_input.h"
#include "session/frame/loop/combat_world_of.h"
#include "session/frame/step/room_worlds.h"
#include "session/view/drawing/character_frame.h"
#include "session/play/tools/eating_crumbs.h"
#include "session/play/tools/session_fishing.h"
#include "session/play/tools/vehicle_hint_facts.h"
#include "session/play/pet/pet_step.h"
#include "session/frame/tools/use_key_press.h"

namespace {

// The line starts at the rod's tip as last drawn, else this far ahead of the eye.
constexpr float kLineStartAhead = 0.8f;

// Gathers the line's surroundings anew on each call, so the panel state, the rod's tip and the
// step time are those of the current frame.
FishingWorld FishingWorldOf(GameSession& session)
{
    return FishingWorld{session.tools,
                        CombatWorldOf(session),
                        HandOverOf(session),
                        session.upkeep.particles,
                        session.ambient,
                        session.settings,
                        IsPanelOpen(session),
                        LocalHeldItemTip(session.app.models, session.player, kLineStartAhead),
                        static_cast<float>(session.timing.simDt),
                        session.timing.realTime};
}

}  // namespace

bool RunToolsAndFishing(GameSession& session)
{
    // Leaving here keeps useHeldBefore as it was and reports that no rod claims the attack key.
    if (session.world.world == nullptr || session.window == nullptr) return false;
    SessionTools& tools = session.tools;
    // The hand's controls of the frame: nothing while a panel, a dialog or the pause menu
    // has the pointer, so the rod does not cast from a drag in the inventory.
    const bool useHeld = session.hand.input.useHeld;
    const bool attackHeld = session.hand.input.attackHeld;
    // Only the change from up to down counts: a key held for frames 1 to 3 gives a press on frame
    // 1 alone.
    const bool usePressed = useHeld && !tools.useHeldBefore;
    // Stored before the panel check below, so a key still held when a panel closes is not taken
    // for a new press.
    tools.useHeldBefore = useHeld;
    StepEatingCrumbs(tools.eating, session.player, session.upkeep.particles,
                     static_cast<float>(session.timing.simDt));
    // Once the line has left idle, the use key belongs to RunFishingLine and no lever, bucket or
    // food reacts to it.
    if (usePressed && !IsPanelOpen(session) && !session.player.playerDead && tools.fishing.state == kFishingIdle)
        RunUsePress(session);
    RunFishingLine(FishingWorldOf(session), attackHeld, useHeld);
    return IsRod(HeldItem(session));
}

ToolHintsView ToolHintsViewOf(GameSession& session)
{
    const SessionPanelKeys& keys = session.panelKeys;
    // An open panel in this list turns off the block names only; the rest of the view is filled in
    // as usual.
    const bool hidden = keys.codexOpen || keys.skillTreeOpen || keys.worldMapOpen || session.forge.forgeOpen ||
                        session.panels.pauseMenuOpen;
    const AimedNameWorld aimed{static_cast<float>(session.timing.frameDt),
                               session.settings != nullptr && session.settings->blockNames && !hidden,
                               session.items,
                               session.app.dataFolder,
                               session.player,
                               session.world.world.get()};
    const VehicleHintWorld vehicles{session.rules.vehicles,
                                    session.rules.balloon,
                                    session.rules.carriage,
                                    session.player.ride,
                                    session.player.playerBody.position,
                                    HeldItem(session),
                                    IsRidingPet(session.pet),
                                    session.rules.tuning.transportFares,
                                    session.rules.files.economy.prices};
    return ToolHintsView{session.tools,           aimed,       session.app.fishing,       session.settings,
                         session.timing.realTime, session.use, session.hits.dodgeFlash, VehicleHintFactsOf(vehicles)};
}
