// What the forge styles' effects (vulcanus, morrigan, vorgrath, leviatan) share: the ground
// block under a point and the turn its id gives a pattern.
#pragma once

#include <cstdint>
#include <optional>

struct World;

namespace creatures {
struct Creature;
}  // namespace creatures

namespace game {

// The height of the ground block under the point: the first block that is not thin from one
// above the point's block down to five below it; none in a column without one.
std::optional<std::int32_t> GroundBlockUnder(const World& world, float x, float y, float z);

// The creature's id taken modulo m, never negative: it turns each boss's patterns its own way.
std::int32_t IdTurn(std::int32_t id, std::int32_t m);

}  // namespace game
