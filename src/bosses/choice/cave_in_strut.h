// The strut a dungeon boss knocks out to bring the ceiling down: the nearest tree trunk or
// planks block round the boss, at its feet or up to two blocks above them.
#pragma once

#include "core/vector_math.h"

struct World;

namespace game {

// The centre of the strut nearest the boss horizontally within `reach` blocks (columns whose
// centre lies closer than `reach`, scanned x then z, the lowest strut block of a column);
// false when there is none.
bool FindCaveInStrut(const World& world, const Vector3& position, float reach, Vector3& strut);

}  // namespace game
