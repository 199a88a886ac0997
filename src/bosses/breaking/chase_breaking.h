// An angry chasing boss or unique creature smashes the wall in front of it (those whose boss
// block sets `breakRoom` break with their body instead). Called for every creature in every
// creature step; nothing on a joined client or while the creature world's
// `changeRequests.bossesBreakBlocks` is off (a server that keeps its blocks).
// Bench: 64 chasers against a wall, one call each per step.
#pragma once

#include <cstdint>

struct World;

namespace creatures {
class CreatureWorld;
struct Creature;
}  // namespace creatures

namespace game {

struct CreatureSpecies;

// The blocks added to the terrain list this step.
std::uint32_t BreakBlocksWhileChasing(creatures::CreatureWorld& creatures, creatures::Creature& creature,
                                      const CreatureSpecies& species, const World& world, float dt);

}  // namespace game
