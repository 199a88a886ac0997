#pragma once

struct GameSession;

// The world's effects in the scene: falling sand and gravel and the fires near the camera,
// between the ambient effects and the sculpt view. Their one-block meshes come from the
// scene's voxel mesher.

// Hands the fire its mesher and makes the fire and falling-block meshes on the session's
// device; nothing is made without a device, and a draw makes whatever is missing.
void CreateWorldEffectMeshes(GameSession& session);

// The ambient and storm effects, the falling blocks, the fire, then the sculpt view.
void DrawWorldEffects(GameSession& session);

// Frees the fire and falling-block meshes before the world's meshes go; the next draw
// makes them again, on whatever device is current then.
void ReleaseWorldEffectMeshes(GameSession& session);

// The block-particle system: one fixed step of its particles, and their drawing.
void StepBlockParticles(GameSession& session, float dt);
void DrawBlockParticles(GameSession& session);
