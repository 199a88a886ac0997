// Where a player's blow comes from, seen from the boss it lands on: the horizontal distance
// and the cosine between the boss's facing and the direction to the blow's source.
#pragma once

#include "core/vector_math.h"

namespace creatures {
struct Creature;
}  // namespace creatures

namespace game {

// Closer than this (horizontally) a blow counts as frontal whatever the facing.
inline constexpr float kBlowUnderBody = 0.3f;

struct BlowSource {
    Vector3 point;
    float distance = 0.0f;  // horizontal, boss to source
    float facing = 1.0f;    // cosine of the facing against the direction to the source

    // Frontal past the threshold, or under the body.
    bool FromFront(float threshold) const { return distance < kBlowUnderBody || facing > threshold; }
    // The cosine, or `under` for a source under the body.
    float FacingOr(float under) const { return distance > kBlowUnderBody ? facing : under; }
};

BlowSource BlowSourceOf(const creatures::Creature& boss, const Vector3& point);

// Health over maximum health; 1 when the maximum is not above 0.
float LifeShare(const creatures::Creature& boss);

}  // namespace game
