// The placed piece the crosshair rests on glows, pulsing, so the player sees what the use
// key will act on. Reads the aimed cell and the world's pieces.
#pragma once

#include <optional>

#include "models/draw/placed_model_drawing.h"

struct World;

// The glow the placed-model pass gives the aimed piece (the use chain's `aimed` cell) for the
// pulse's strength (0..1); none while no closed piece is aimed at, or when it went since it was.
std::optional<PieceGlow> TargetedPieceGlow(const std::optional<Vector3i>& aimed, const World* world, float strength);
