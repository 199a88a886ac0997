#pragma once

#include "core/vector_math.h"
#include "world/block_ids.h"

struct GameSession;

namespace game {
struct CropBook;
struct FarmingRules;
}  // namespace game

// What the farming links share of the session.

// The loaded farming rules, or the defaults without a farming definition.
const game::FarmingRules& FarmingRulesOf(const GameSession& session);
// The loaded crops; null without them.
const game::CropBook* CropsOf(const GameSession& session);
// One block written into the world and sent to the peers.
void SetBlockAndSend(GameSession& session, const Vector3i& cell, BlockId block);
