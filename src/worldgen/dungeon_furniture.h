// The furniture the dungeon plans ask for, as the World places it when a column loads.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "world/column_source.h"
#include "worldgen/dungeon_plan.h"

struct WorldGenerator;

// Appends the pieces of `plans` whose origin lies within `radius` (plus one) of (x, z).
void ListDungeonFurniture(const std::vector<std::shared_ptr<const DungeonPlan>>& plans, std::int32_t x,
                          std::int32_t z, std::int32_t radius, std::vector<WorldFurniturePlacement>& out);

// The same for the plans the generator finds around (x, z).
void CollectDungeonFurniture(WorldGenerator& generator, std::int32_t x, std::int32_t z, std::int32_t radius,
                             std::vector<WorldFurniturePlacement>& out);
