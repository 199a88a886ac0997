// What the forge styles' effects (vulcanus, morrigan, vorgrath, leviatan) share: the running
// attack's entry and its values with their fallbacks, and the ground block under a point.
#pragma once

#include <cstdint>
#include <optional>

#include "bosses/effects/later_attack_effects.h"
#include "models/definitions/boss_section.h"

struct World;

namespace creatures {
struct Creature;
}  // namespace creatures

namespace game {

// The species' entry of the running attack; none between attacks or without one.
const BossAttack* RunningAttackEntry(const CreatureEffects& effects);

// The entry's value, or the fallback without an entry.
float EntryValueOr(const BossAttack* entry, float BossAttack::*field, float fallback);
std::uint32_t EntryCountOr(const BossAttack* entry, std::uint32_t fallback);

// The height of the ground block under the point: the first block that is not thin from one
// above the point's block down to five below it; none in a column without one.
std::optional<std::int32_t> GroundBlockUnder(const World& world, float x, float y, float z);

// The horizontal speed of the creature, blocks per second.
float HorizontalSpeed(const creatures::Creature& creature);

// The creature's id taken modulo m, never negative: it turns each boss's patterns its own way.
std::int32_t IdTurn(std::int32_t id, std::int32_t m);

}  // namespace game
