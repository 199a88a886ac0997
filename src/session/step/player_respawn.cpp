/*
 * Picks the place where a dead player comes back and resets the body, combat and step state for
 * the new life. The two functions are independent: the caller passes the chosen position on.
 */
#include "session/step/player_respawn.h"

#include "saves/players_file.h"
#include "session/opening/player_placement.h"
#include "session/opening/session_character.h"
#include "world/world.h"

namespace {

constexpr float kCellCentre = 0.5f;

}  // namespace

Vector3 RespawnPosition(const World& world, const std::optional<Vector3i>& respawnPoint,
                        const std::optional<PlayerWorldRecord>& saved)
{
    // The player stands centred on top of the block: a point at (10, 64, -3) gives (10.5, 65,
    // -2.5).
    if (respawnPoint)
        return {static_cast<float>(respawnPoint->x) + kCellCentre, static_cast<float>(respawnPoint->y) + 1.0f,
                static_cast<float>(respawnPoint->z) + kCellCentre};
    if (saved && saved->hasBed)
        return {static_cast<float>(saved->bedX) + kCellCentre, static_cast<float>(saved->bedY) + 1.0f,
                static_cast<float>(saved->bedZ) + kCellCentre};
    const Vector3 spawn = world.FindSpawnPoint(kSpawnSearchX, kSpawnSearchZ);
    return world.FindSafeSurfaceNear(static_cast<std::int32_t>(spawn.x), static_cast<std::int32_t>(spawn.z));
}

void RespawnPlayer(SessionPlayer& player, const Vector3& position, float graceSeconds)
{
    PhysicsBody& body = player.playerBody;
    body.position = position;
    body.velocity = {};
    body.push = {};
    body.landingSpeed = 0.0f;
    // Moved along with the body, so no distance to the place of death remains between the two
    // positions.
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
    // Healing or damage still waiting from the old life would otherwise carry over into the new
    // one.
    step.pendingHeal = 0.0f;
    step.pendingHit = 0.0f;
}
