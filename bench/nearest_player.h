// The player a bench's boss goes for: the nearest of the players horizontally, as the creature
// tick picks its target.
#pragma once

#include <vector>

#include "core/vector_math.h"

inline Vector3 NearestPlayerTo(const std::vector<Vector3>& players, const Vector3& from)
{
    Vector3 best = players.front();
    float bestSq = 1e30f;
    for (const Vector3& p : players) {
        const float dx = p.x - from.x;
        const float dz = p.z - from.z;
        if (dx * dx + dz * dz < bestSq) {
            bestSq = dx * dx + dz * dz;
            best = p;
        }
    }
    return best;
}
