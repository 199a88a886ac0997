// The local player's body in one fixed step on foot: the move with its statuses, sneaking
// and sprinting, the stamina, and the dedicated server's parked body.
#pragma once

#include "session/state/pet/mount_motion.h"

struct Camera;
struct PhysicsBody;
struct PlayerStepState;
struct World;

namespace game {
struct CombatStats;
struct VitalsRules;
}  // namespace game

// How the player's state shapes one step of the body on foot.
struct PlayerMotionRules {
    float sneakSpeed = 0.45f;  // the walking speed's factor while sneaking
    MountMotion mount;
};

// One step of the player's body on foot: the input shaped by the slow and root statuses,
// the dodge roll and the flask, sneaking and sprinting; then the body moves through the
// world and its walking and jumping speeds are restored. True when the player sprinted.
bool MovePlayerOnFoot(PhysicsBody& body, PlayerStepState& state, game::CombatStats& combat, bool dead,
                      const Camera& camera, const World& world, const PlayerMotionRules& rules);

// The stamina of one step: sprinting on foot or gliding spends it, rest refills it.
void StepStamina(PlayerStepState& state, const PhysicsBody& body, bool sprinted, const game::VitalsRules& rules);

// The dedicated server's body stays put and stands.
void ParkServerBody(PhysicsBody& body);
