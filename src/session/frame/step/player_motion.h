#pragma once

struct Camera;
struct PhysicsBody;
struct PlayerStepState;
struct World;

namespace game {
struct CombatStats;
struct VitalsRules;
}  // namespace game

// What riding the pet does to the rider's body in one step.
struct MountMotion {
    bool mounted = false;
    float speedFactor = 1.0f;  // on the walking and swimming speeds
    float jumpFactor = 1.0f;
    bool flying = false;       // holding jump climbs, letting go sinks slowly
    bool water = false;        // a water mount: its rider breathes under water
    float flyRise = 6.0f;      // climbing speed on a flying mount
    float flyFall = 0.0f;      // largest sinking speed on a flying mount; 0 none
    float heightBonus = 0.0f;  // the saddle's height: added to the body and the eye
    float leastWidth = 0.0f;   // the rider's body is at least this wide
};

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
