// The bosses' attacks the local player feels each step without a blow: the shake of the stomps,
// blows and blasts near him, and a gaze that turns him to stone when he looks into it.
#pragma once

#include "session/play/hits/creature_hits.h"

// Shakes the camera upward by the strongest shake at the player, and turns a living player
// of a game with a player of its own to stone for the gaze that caught him.
void FeelBossAttacks(PlayerHitWorld& world);
