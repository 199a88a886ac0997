// Seeds' use: a crop planted where the crosshair rests when the ground suits it. Touches
// only the farming world.
#pragma once

#include <cstdint>

struct BlockRayHit;
struct FarmingWorld;

namespace game {
struct ItemDefinition;
}

// Seeds plant their crop into the aimed land plant's cell, else into the cell above
// the aimed block, when the ground below suits the crop. `now` is the wall clock in
// whole seconds, the crop's first update. Touches only the farming world.
void PlantSeeds(FarmingWorld& farm, const game::ItemDefinition& seeds, const BlockRayHit& hit, std::int64_t now);
