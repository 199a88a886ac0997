// Which boss holds a caught player and where it keeps him: the tip of its trunk, bandage or
// hook, inside its jaw, in its coils or hanging under its claws.
#pragma once

#include <optional>

#include "core/vector_math.h"
#include "creatures/world/creature_record.h"

namespace creatures {
class CreatureWorld;
}  // namespace creatures

namespace game {

// Where the boss with the id keeps the player it holds now; none when it is gone, asleep or
// not in a holding step.
std::optional<Vector3> HeldPlayerAnchor(const creatures::CreatureWorld& creatures, creatures::EntityId id);

// The awake boss nearest the point (less than 24 blocks) whose running attack grabs; 0 when none.
creatures::EntityId NearestGrabbingCreature(const creatures::CreatureWorld& creatures, const Vector3& point);

}  // namespace game
