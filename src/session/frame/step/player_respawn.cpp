#include "session/frame/step/player_respawn.h"

#include "session/state/opening/session_character.h"

void RespawnPlayer(SessionPlayer& player, const Vector3& position, float graceSeconds)
{
    PhysicsBody& body = player.playerBody;
    body.position = position;
    body.velocity = {};
    body.push = {};
    body.landingSpeed = 0.0f;
    player.previousStepPosition = position;

    game::CombatStats& combat = player.playerCombat;
    combat.health = combat.maxHealth;
    combat.dotDps = 0.0f;
    combat.dotSeconds = 0.0f;
    combat.graceTimer = graceSeconds;
    player.playerDead = false;

    PlayerStepState& step = player.step;
    step.breath = BreathState{};
    step.lavaTickTimer = 0.0f;
    step.pendingHeal = 0.0f;
    step.pendingHit = 0.0f;
}
