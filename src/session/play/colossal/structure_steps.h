// Which steps (rooms) of a structure are done, read from the world's saved cleared rooms.
#pragma once

#include <cstdint>
#include <vector>

#include "saves/world_info.h"

// True when the world's saved "dungeonsCleared" lists room `step` under the structure key.
// A plain reading of the save until «Dungeons at play and the early dungeon bosses» brings the
// dungeon runtime's table of done steps, which replaces it.
bool IsStructureStepDone(const std::vector<DungeonRooms>& cleared, std::uint64_t key, std::uint16_t step);
