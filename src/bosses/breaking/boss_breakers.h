// The boss block breakers the walking bosses' kinds call in every step: around the body, in
// front of it, and a listed set of blocks. «Late ground bosses and sea bosses» builds them;
// until then no boss breaks a block.
#pragma once

#include <cstdint>
#include <span>

#include "core/vector_math.h"

struct World;

namespace creatures {
class CreatureWorld;
struct Creature;
}  // namespace creatures

namespace game {

struct CreatureSpecies;

// «Late ground bosses and sea bosses»: breaks the blocks around the body while breaking.
void BreakBodyBlocks(creatures::CreatureWorld& creatures, creatures::Creature& boss, const CreatureSpecies& species,
                     const World& world, float dt, bool breaking, float factor);
// «Late ground bosses and sea bosses»: breaks the blocks in front of the body while breaking.
void BreakFrontBlocks(creatures::CreatureWorld& creatures, creatures::Creature& boss, const CreatureSpecies& species,
                      const World& world, float dt, bool breaking, float factor);
// «Late ground bosses and sea bosses»: queues up to `count` of the listed blocks for breaking
// and returns how many; none until then.
std::int32_t BossBreakBlockList(creatures::CreatureWorld& creatures, creatures::Creature& boss,
                                const CreatureSpecies& species, const World& world, std::span<const Vector3i> cells,
                                std::int32_t count, std::int32_t lowestY);

}  // namespace game
