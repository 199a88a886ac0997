// Two forge cells another player placed side by side become one forge; the received block
// events keep the last cell in the session's network record. Touches the world's pieces.
#pragma once

#include "core/vector_math.h"
#include "session/state/network/forge_pairing_state.h"

struct World;

// Two forge cells placed by another player within a second, side by side along the first
// one's facing, make one two-block forge.
// A forge arrived at cell at `realTime` (the block is written after): pairs it with the last
// forge cell, turning it to that cell's facing and marking it the second half, or remembers it.
void PairReceivedForge(ForgePairing& pairing, World& world, const Vector3i& cell, double realTime);
