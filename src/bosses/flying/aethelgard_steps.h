// The six-winged boss's moves: its flight (clamped to its room), the breaking step of its path,
// its four attacks' steps, and the tests its supernova and star waves make of each player.
#pragma once

#include <cstdint>

#include "bosses/flying/celestial_terms.h"
#include "core/vector_math.h"

namespace game {

// One flight step toward the goal with a clearance of 3 (the move direction is kept for the
// breaking step).
void WingedFlyToward(CelestialStep& call, const Vector3& goal, float speed, float responsiveness);
// Flying to the goal slowly: max(1, 0.3 × its flight speed), responsiveness 3.
void WingedHold(CelestialStep& call, const Vector3& goal);
// Its breaking step: a slab 6 × scale ahead of it, 6 × scale wide, from 2 to 10 × scale up.
void BreakWingedPath(CelestialStep& call);

// A crystal stands in the flare's way from the heart to the chest: it lies between them
// (horizontally), within 1.25 blocks of the line, and the line passes it between 0.2 below its
// foot and 4.5 above it.
bool CrystalShades(const Vector3& heart, const Vector3& chest, const Vector3& crystal);
// How far wave `wave` may travel: its reach, or less where the ring byte the attack-effects
// pass keeps for the wave holds a free distance.
float WaveClearReach(const creatures::Creature& boss, std::uint32_t wave, float reach);

void RunEtherBreath(CelestialStep& call, const BossAttack& entry);
void RunSupernova(CelestialStep& call, const BossAttack& entry);
void RunSixWings(CelestialStep& call, const BossAttack& entry);
void RunDimensionalCollapse(CelestialStep& call, const BossAttack& entry);

}  // namespace game
