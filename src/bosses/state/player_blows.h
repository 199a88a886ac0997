// How a boss's blows reach the players: one queued hit, the sweep of a swung arm, the frontal
// cone, and the count of the creatures a boss has called to its side.
#pragma once

#include <cstdint>

#include "bosses/state/boss_step.h"
#include "core/vector_math.h"

namespace game {

// Queues one blow on the player standing at the point, landing between its chest and the
// source (the source itself when the chest is within 0.6 blocks of it).
void BossHitPlayer(const BossStep& step, const Vector3& player, const Vector3& source, float damage,
                   std::uint8_t effectKind, float effectAmount);
// A blow swept from the boss to its attack point: at most one player per attack, the first in
// order; the attack's flag marks the hit. Returns the flag.
bool SweepHitPlayers(const BossStep& step, float damageFactor);
// Every player in the 60-degree half-angle cone in front of the boss within the range, seen
// from its chest.
void ConeHitPlayers(const BossStep& step, float damageFactor, float range);

// The boss's living summoned creatures and those still queued, with the lone elites near it.
std::uint32_t CountBossMinions(const BossStep& step);

}  // namespace game
