/*
 * Shared helpers of the farming links: rules that are there even without a crop book, block edits
 * and hints.
 */
#include "session/play/farming/farming_world.h"

#include "content/farming.h"
#include "session/play/use/use_messages.h"
#include "world/world.h"

const game::FarmingRules& FarmingRulesOf(const game::CropBook* crops)
{
    // Static, so the returned reference stays valid after the call.
    static const game::FarmingRules kDefaultRules{};
    return crops != nullptr ? crops->rules : kDefaultRules;
}

void SetBlockAndSend(World& world, const Vector3i& cell, BlockId block)
{
    // The player's edit: the frame's drain sends it to the peers.
    world.SetBlock(cell.x, cell.y, cell.z, block, BlockEditCause::kHand);
}

void PushFarmingHint(FarmingWorld& farm, const std::string& text) { PushUseHint(farm.messages, farm.hand, text); }
