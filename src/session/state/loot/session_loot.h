#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/vector_math.h"

// What the session keeps for the world's loot: the loot generator's draw state, the
// dungeon treasures already claimed, and the questions about where a generated chest
// stands. Left empty, those questions go to the world generator's own dungeon plans and
// village buildings; tests put their own answers in.

// What the dungeon plans near a chest say of it.
struct DungeonChestSite {
    enum class Kind : std::uint8_t {
        kNone,   // no room of any plan holds it
        kTrap,   // it stands on a trap's trigger: never filled
        kCrypt,  // a crypt room: filled only when its arena is won
        kRoom,   // any other room
    };
    Kind kind = Kind::kNone;
    std::int32_t level = 1;       // the plan's zone level (1 without a definition)
    std::uint64_t planKey = 0;
    std::string dungeonId;        // the plan's dungeon definition id
};

// The village building whose footprint holds a chest.
struct VillageChestSite {
    std::string structureName;
    std::string faction;
};

// Where a chest stands: its dungeon site and, outside dungeons, its village building.
struct ChestPlace {
    DungeonChestSite dungeon;
    std::optional<VillageChestSite> village;
};

struct SessionLoot {
    std::uint32_t random = 0;  // the draw state of every loot roll
};
