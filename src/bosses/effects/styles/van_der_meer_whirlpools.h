// Where the pirate captain's whirlpools rise: how many the entry asks for and the point on the
// circle round the captain each one starts from. The spawn and the swirl that foretells it
// both read these, so the swirl forms where each whirlpool will appear.
#pragma once

#include <cstdint>

#include "core/vector_math.h"

namespace game {

struct BossAttack;

// The entry's `count` held to 1..5; 3 without an entry.
std::int32_t WhirlpoolCount(const BossAttack* entry);

// Whirlpool i of n on the 4.5-block circle round the position, starting from the yaw.
Vector3 WhirlpoolPoint(const Vector3& position, float yaw, std::int32_t i, std::int32_t n);
// Its angle on that circle (radians).
float WhirlpoolAngle(float yaw, std::int32_t i, std::int32_t n);

}  // namespace game
