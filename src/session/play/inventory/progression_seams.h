// What the inventory asks of combat and progression that is its own to answer: whether a
// weapon is bound to its owner, and the reply line to the local player that keeps its least
// form until its room exists. Upgrades, branches, evolution steps and the player model are
// the progression room's (session/play/progression/).
#pragma once

#include <string>

#include "content/item_stack.h"

namespace game {
struct ItemRegistry;
}  // namespace game

// A weapon bound to its owner never leaves the player: the item's own bound flag,
// as the drop key reads it.
bool IsBranchWeapon(const game::ItemRegistry* items, const game::ItemStack& stack);
// Sends a reply line to the local player.
// Sends the reply to a guest once «Multiplayer II: playing together and the dedicated server» lands.
void SendLocalReply(const std::string& text);
