// Whether a creature the player meets fights back: the combat music and the shock wave's
// push care only for those that do.
#pragma once

#include <cstdint>
#include <vector>

namespace creatures {
class CreatureWorld;
}
namespace game {
struct CreatureSpecies;
}

// True when the creature's species is defensive or hostile. A negative id is a horde unit,
// a non-negative one a living creature; an id found nowhere, or a species outside the
// table, gives false.
bool IsNonPassiveCreature(const creatures::CreatureWorld& world, const std::vector<game::CreatureSpecies>& species,
                          std::int32_t id);
