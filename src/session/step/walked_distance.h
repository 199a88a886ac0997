#pragma once

struct PhysicsBody;
struct PlayerStepState;

// The ground the player covers on foot, step by step, as the pedometer reads it.

// Faster than this over the ground is being thrown or carried, not walking.
inline constexpr float kWalkingSpeedLimit = 40.0f;  // blocks per second

// Adds this step's horizontal travel to the walked metres while the body is on the ground,
// not flying, the player neither riding nor dead and below the walking speed limit.
void CountWalkedMetres(PlayerStepState& step, const PhysicsBody& body, bool riding, bool dead);
