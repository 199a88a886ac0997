// The blocks a boss's body breaks: a boss with `breakRoom` tears down the walls of its own
// dungeon room (and, in a flooded dungeon, opens a trench for the water); outside a room it
// breaks natural terrain only. Nothing is written to the world here: the positions go to the
// creature world's room list (`changeRequests.bossBreaks`), terrain list
// (`changeRequests.brokenBlocks`) and trench list (`changeRequests.bossFloods`), which the
// session applies after the creature step. Each list stops growing at 2048 positions.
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

// The most positions any breaker list holds before the session applies it.
inline constexpr std::size_t kMostBrokenPositions = 2048;

// Appends up to `n` of the candidates, in order, to the room list (when the boss's room is
// known: those inside its breakable box) or else to the terrain list (natural terrain at or
// above `floorY` that no player placed or changed), each once, with a burst of its colour.
// Nothing on a joined client, without `breakRoom`, or for a confined boss whose room is unknown.
// The number added.
std::uint32_t BreakBossBlocks(creatures::CreatureWorld& creatures, creatures::Creature& boss,
                              const CreatureSpecies& species, const World& world, std::span<const Vector3i> candidates,
                              std::uint32_t n, std::int32_t floorY);

// A long boss's body (ground and sea scripts, each step): the blocks within reach of its spine
// while `wants` holds, at most 40 per second and 12 per step, the mouth end reaching
// `mouthWidening` (at least 1) times as far; in a flooded room, the sealed walls beside water
// join the trench list. The blocks added to the three lists.
// Bench: a scale-4 `leviatan` in open water (no breakable candidate) measures its worst case.
std::uint32_t BreakBlocksAlongBody(creatures::CreatureWorld& creatures, creatures::Creature& boss,
                                   const CreatureSpecies& species, const World& world, float dt, bool wants,
                                   float mouthWidening);

// A bulky boss (ground script, each step): the wall in front of its body, two rows deep (three
// when `deep`), up to its head, under the same budget. The blocks added.
std::uint32_t BreakBlocksAroundBody(creatures::CreatureWorld& creatures, creatures::Creature& boss,
                                    const CreatureSpecies& species, const World& world, float dt, bool wants,
                                    bool deep);

}  // namespace game
