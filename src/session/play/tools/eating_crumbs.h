// The crumbs of eating: each new bite of the eating animation bursts at the player's mouth.
// Touches the eating record and the particles; reads the player's body and camera.
#pragma once

struct EatingState;
struct ParticleSystem;
struct SessionPlayer;

// One fixed step of `stepSeconds` of the eating animation.
void StepEatingCrumbs(EatingState& eating, const SessionPlayer& player, ParticleSystem& particles, float stepSeconds);
