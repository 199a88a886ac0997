/*
 * Copies the body's walk, jump and swim speeds into the progression's base movement, then runs the
 * first equipment and player recomputation with that base already in place.
 */
#include "session/frame/progression/progression_wiring.h"

#include "session/frame/game_session.h"
#include "session/frame/progression/equipment_recompute.h"
#include "session/frame/progression/player_refresh.h"

void TakeFirstPlayerStats(GameSession& session)
{
    session.progression.baseMovement.walkSpeed = session.player.playerBody.walkSpeed;
    session.progression.baseMovement.jumpSpeed = session.player.playerBody.jumpSpeed;
    session.progression.baseMovement.swimSpeed = session.player.playerBody.swimSpeed;
    RecomputeEquipment(session);
    RefreshPlayer(session, true, true);
}
