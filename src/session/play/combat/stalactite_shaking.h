// The stalactites and icicles that blasts and hits shake loose: a whole hanging run breaks
// off as one falling column of the session's cave effects, and every cleared cell reaches
// the other players as a block event. Then the columns fall and land: the impacts hurt the
// creatures and the local player beneath, shake the camera and sound where they land; and the
// thrown flares fly, settle and burn out.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "session/play/combat/combat_context.h"

struct ParticleSystem;
struct SessionWorld;

inline constexpr float kStalactiteHitDistanceAbove = 2.0f;   // the player's feet up to below 2 over the impact
inline constexpr float kStalactiteHitDistanceBelow = -1.0f;  // and down to above 1 under it
inline constexpr const char* kStalactiteHitMessage = "¡Te ha caído una estalactita encima!";

// Breaks the run through the cell when it holds a stalactite or icicle; true when it did.
bool BreakStalactiteAt(SessionWorld& world, const Vector3i& cell);

// Every run with a stalactite or icicle block within the box of the given half size around
// the cell breaks off; gives the number of runs.
std::uint32_t ShakeStalactitesInBox(SessionWorld& world, const Vector3i& centre, std::int32_t halfSize);

// The box reaches the radius rounded up, plus one block, around the point's cell.
std::uint32_t DropStalactitesAround(SessionWorld& world, const Vector3& point, float radius);

// Whether a landing stalactite strikes a body whose feet stand at the point: within the
// radius on x and on z, the feet strictly between 1 below and 2 above the impact.
bool StalactiteStrikesFeet(const Vector3& impact, float radius, const Vector3& feet);

// Each frame, for every role, also while the player is dead: the falling columns move by the
// simulation time, then each landing bursts into chips, sounds, shakes the camera within 24
// blocks and hits what stands under it at the zone level of the place. Then the thrown flares
// fly and the flare blocks burn down; the blocks they write reach the other players.
void StepFallingStalactites(CombatWorld fight, ParticleSystem* particles, float simSeconds);
