#pragma once

#include "world/falling_blocks.h"

struct GameSession;

// What falling blocks show and play: dust from the session's block particles where a column
// lands or a plant breaks, and the landing's sound through the audio engine at that point.
FallEffects SessionFallEffects(ParticleSystem& particles);

// Every frame before the fixed steps: the block simulations of the world around the players
// (water and lava on the host only, then fire and falling blocks), what they wrote sent to
// the other players from the host, and their harm to the local player.
void RunWorldStep(GameSession& session);
