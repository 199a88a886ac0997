// What the farming links (hoe, seeds, flint) read and change in the session, built by the
// use chain: the world, the crops, the hero's inventory, the HUD hints and the peers.
#pragma once

#include <cstdint>
#include <string>

#include "core/vector_math.h"
#include "world/block_ids.h"

class LanSession;
struct HudMessageList;
struct SessionHand;
struct World;

namespace game {
struct CropBook;
struct FarmingRules;
struct Inventory;
}  // namespace game

struct FarmingWorld {
    World& world;
    const game::CropBook* crops;  // the loaded crops; null without a farming definition
    game::Inventory& inventory;   // the hero's; the selected slot pays for a use
    HudMessageList& messages;
    SessionHand& hand;            // its cool-down spaces the refusal hints
    LanSession& lan;              // where planted crops go to the peers
    std::uint32_t& random;        // the session's draw state
};

// The loaded farming rules, or the defaults without a farming definition.
const game::FarmingRules& FarmingRulesOf(const game::CropBook* crops);
// One block written into the world as the player's edit, which the frame sends to the peers.
void SetBlockAndSend(World& world, const Vector3i& cell, BlockId block);
// A refusal hint of a farming link.
void PushFarmingHint(FarmingWorld& farm, const std::string& text);
