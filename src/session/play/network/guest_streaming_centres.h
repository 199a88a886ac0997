// The places the host's world streams round besides its own player: where its guests last
// said they stand, so that their terrain, creatures and spawning live on the host too.
#pragma once

#include <vector>

#include "core/vector_math.h"

class LanSession;

// On a host (and the dedicated server) the last positions of the present guests, slots 1
// to 31 in order; alone or on a guest, none: a guest's world streams round itself only.
std::vector<Vector3> GuestStreamingCentres(const LanSession& lan);
