// The dungeon room a boss guards: the first boss room of a dungeon or colossal plan near it
// whose boss is its species and which holds it. Looked for once per boss and kept in it, with
// the box its body may break and whether the dungeon floods.
#pragma once

#include <cstdint>

#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"

struct World;

namespace game {

// The room's floor rectangle (each maximum at least the minimum + 1) and the wider box its
// walls may be broken in, both ends inclusive.
struct BossRoomBounds {
    std::int32_t minX = 0;
    std::int32_t minZ = 0;
    std::int32_t maxX = 0;
    std::int32_t maxZ = 0;
    std::int32_t breakMinX = 0;
    std::int32_t breakMaxX = 0;
    std::int32_t breakMinY = 0;
    std::int32_t breakMaxY = 0;
    std::int32_t breakMinZ = 0;
    std::int32_t breakMaxZ = 0;
};

// True when the boss's room is known; the first call looks for it (round the centre of its
// confinement box, at the box's floor, when it is confined, else its spawn point) and stores
// the answer in the boss.
bool FindBossRoom(creatures::Creature& boss, const CreatureSpecies& species, const World& world);
// The bounds stored by the search; meaningful while the search found the room.
BossRoomBounds BossRoomOf(const creatures::Creature& boss);

}  // namespace game
