/*
 * Hands the progression functions to the panel keys and menus as callbacks, then records the base
 * speeds and runs the first recompute and refresh. The callbacks hold the session by reference, so
 * it must outlive them.
 */
#include "session/progression/progression_wiring.h"

#include "session/game_session.h"
#include "session/progression/branch_weapons.h"
#include "session/progression/equipment_recompute.h"
#include "session/progression/evolution_steps.h"
#include "session/progression/player_refresh.h"

void WireProgression(GameSession& session)
{
    PanelKeySeams& keys = session.panelKeys.seams;
    keys.refreshEquipment = [&session] { RecomputeEquipment(session); };
    keys.refreshPlayerModel = [&session] {
        session.progression.evolutionEffect.active = false;
        RefreshPlayer(session, true, true);
    };
    keys.applyEvolutionBranch = [&session] { ApplyEvolutionBranch(session); };
    session.menus.seams.undoEvolutionSteps = [&session](bool all) { UndoEvolutionSteps(session, all); };
    // Copied before the first recompute and refresh, so these are the body's speeds as they stood
    // before either call.
    session.progression.baseMovement.walkSpeed = session.player.playerBody.walkSpeed;
    session.progression.baseMovement.jumpSpeed = session.player.playerBody.jumpSpeed;
    session.progression.baseMovement.swimSpeed = session.player.playerBody.swimSpeed;
    RecomputeEquipment(session);
    RefreshPlayer(session, true, true);
}
