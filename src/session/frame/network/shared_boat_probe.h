// A probe for vehicle sharing: with VELK_SONDA_BARCA set, once another player is in the game
// a rowing boat is set down beside the player, circles as if driven, and is taken away, so
// the other instance can be watched spawning, gliding and removing it.
#pragma once

#include <cstdint>

struct GameSession;

// Moves the probe's boat and returns it as the vehicle this player drives (0 when none).
std::int32_t StepSharedBoatProbe(GameSession& session, float frameSeconds);
