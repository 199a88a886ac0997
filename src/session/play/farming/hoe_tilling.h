// The hoe's use: the soil around the aimed block turned into farmland. Touches only the
// farming world.
#pragma once

struct BlockRayHit;
struct FarmingWorld;

namespace game {
struct ItemDefinition;
}

// The hoe's use: the square of `till` cells around the aimed soil becomes farmland
// where the block above is air or a land plant (which goes). Touches only the farming world.
void TillWithHoe(FarmingWorld& farm, const game::ItemDefinition& hoe, const BlockRayHit& hit);
