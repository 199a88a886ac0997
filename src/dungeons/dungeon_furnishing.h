#pragma once

#include <cstdint>
#include <string_view>

#include "world/block_ids.h"
#include "worldgen/dungeon_plan.h"

// Dresses a laid-out dungeon: appends block boxes and furniture pieces to the plan and
// writes room fields. Every choice follows from the plan, its definition and its site
// key, so one site always gets the same dressing; the world is never consulted.

struct PieceTemplate {
    const char* name = "";
    std::uint8_t sizeX = 1;
    std::uint8_t sizeZ = 1;
    std::uint8_t height = 1;
    std::uint8_t lit = 0;
};

// The dungeon's banner piece by its faction (exact, case-sensitive comparison).
const char* DungeonBannerName(std::string_view faction);
// The sarcophagus piece by the theme's wall block.
const char* DungeonSarcophagusName(BlockId wallBlock);

// The furniture pieces the dressing can name, banners and sarcophagi included.
const PieceTemplate* DungeonPieceCatalogue(std::size_t& count);

// The last step of the layout; the plan must carry its definition.
void FurnishDungeonRooms(DungeonPlan& plan);
