// The world's block simulations each frame (water, lava, fire, falling blocks), with what
// falling blocks show and play and their harm to the local player.
#pragma once

#include "world/falling_blocks.h"

struct GameSession;

// What falling blocks show and play: dust from the session's block particles where a column
// lands or a plant breaks, and the landing's sound through the audio engine at that point.
FallEffects SessionFallEffects(ParticleSystem& particles);

// Every frame before the fixed steps: the block simulations of the world around the players
// (water and lava on the host only, then fire and falling blocks) and their harm to the
// local player; what they wrote joins the world's edits, which the frame's drain sends.
void RunWorldStep(GameSession& session);
