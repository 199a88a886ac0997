// Writes the part of a dungeon plan that falls into one 32 by 32 column: room,
// corridor and shaft shells and insides, mine timbering and rails, arches, boxes,
// secret rooms, traps, room dressing, barred and locked doors, furniture footprints
// and the surface entrance. Every write is clipped to the column and to the height
// window of the thread's range, so columns come out alike in any order.
#pragma once

#include <cstdint>

#include "worldgen/dungeon_plan.h"
#include "worldgen/generation_access.h"

struct WorldGenerator;

void CarveDungeon(const WorldGenerator& generator, const DungeonPlan& plan, std::int32_t x0, std::int32_t z0,
                  ColumnView column, const std::int32_t* surface);
