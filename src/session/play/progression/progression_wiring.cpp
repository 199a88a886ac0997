/*
 * Records the body's speeds as the base movement, then works out the equipment totals and the
 * first refresh. The base must be taken first, because the refresh overwrites the body's speeds; a
 * second call would take modified speeds as the base.
 */
#include "session/play/progression/progression_wiring.h"

#include "session/play/progression/equipment_recompute.h"
#include "session/play/progression/player_refresh.h"
#include "session/state/opening/session_character.h"
#include "session/state/progression/progression_state.h"

void TakeFirstPlayerStats(const ProgressionWorld& world)
{
    world.progression.baseMovement.walkSpeed = world.player.playerBody.walkSpeed;
    world.progression.baseMovement.jumpSpeed = world.player.playerBody.jumpSpeed;
    world.progression.baseMovement.swimSpeed = world.player.playerBody.swimSpeed;
    RecomputeEquipment(world);
    RefreshPlayer(world, true, true);
}
