#pragma once

#include <cstdint>

struct BlockRayHit;
struct GameSession;

namespace game {
struct ItemDefinition;
}

// Seeds plant their crop into the aimed land plant's cell, else into the cell above
// the aimed block, when the ground below suits the crop. `now` is the wall clock in
// whole seconds, the crop's first update.
void PlantSeeds(GameSession& session, const game::ItemDefinition& seeds, const BlockRayHit& hit, std::int64_t now);
