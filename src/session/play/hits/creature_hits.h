// The creatures' melee and ranged hits on players of one fixed step, resolved for the
// local player: a host hands a hit to a nearer guest; then the Dark Velk parry, the
// shield, the dodge, the damage with the attacker's armour pierce and the ranged guard,
// the attacker's on-hit effects, thorns, the feedback, the attack's side effect and death.
// The hit list is empty afterwards.
#pragma once

#include <cstdint>

#include "session/play/combat/combat_context.h"

struct AttackHintCounts;
struct SessionForces;
struct SessionHits;

inline constexpr float kHitReachSquared = 256.0f;  // a blow from 16 blocks or more is ignored

// What the hits on the player, their side effects and the thieves read and change,
// gathered by the frame for one step.
struct PlayerHitWorld {
    CombatWorld fight;  // the player, his character, the world and rules; the thorns hit through it
    SessionHits& hits;
    SessionForces& forces;     // a grab's hold
    AttackHintCounts& hints;   // how often each hint showed in this run
    std::uint32_t& random;     // the session's draw state
    bool seated = false;       // a seated player cannot be grabbed
    bool dedicatedServer = false;  // the server's own body is never hit
    float stepSeconds = 0.0f;
};

void ApplyCreatureHitsToPlayer(PlayerHitWorld world);

// The creatures' hits, the bosses' shakes and gaze, then the thieves and the timers the hits
// set, once per fixed step.
void RunCreatureHitsStep(PlayerHitWorld world);
