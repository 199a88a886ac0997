#pragma once

struct GameSession;

// The creatures' melee and ranged hits on players of one fixed step, resolved for the
// local player: a host hands a hit to a nearer guest; then the Dark Velk parry, the
// shield, the dodge, the damage with the attacker's armour pierce and the ranged guard,
// the attacker's on-hit effects, thorns, the feedback, the attack's side effect and death.
// The hit list is empty afterwards.

inline constexpr float kHitReachSquared = 256.0f;  // a blow from 16 blocks or more is ignored

void ApplyCreatureHitsToPlayer(GameSession& session);

// The creatures' hits, then the thieves and the timers the hits set, once per fixed step.
void RunCreatureHitsStep(GameSession& session);
