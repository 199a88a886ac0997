#pragma once

struct BlockRayHit;
struct GameSession;

namespace game {
struct ItemDefinition;
}

// The hoe's use: the square of `till` cells around the aimed soil becomes farmland
// where the block above is air or a land plant (which goes).
void TillWithHoe(GameSession& session, const game::ItemDefinition& hoe, const BlockRayHit& hit);
