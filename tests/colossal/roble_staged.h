// The roble planned on flat ground for the stage round trip, and a carve hook that carves it,
// kept apart from the World's headers, whose column type clashes with the carving frame's.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "world/chunk_section.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/world_generator.h"

std::shared_ptr<const DungeonPlan> StagedRoblePlan();
void CarveStagedRoble(WorldGenerator& generator, std::int32_t cx, std::int32_t cz,
                      const std::array<ChunkSection*, kColumnSlotCount>& sections, std::int32_t yMin, std::int32_t yMax,
                      const std::int32_t* surfaceHeights);
