// What the inventory asks of combat and progression that is its own to answer: whether a
// weapon is bound to its owner, and the reply line to the local player. Upgrades, branches,
// evolution steps and the player model are the progression room's (session/play/progression/).
#pragma once

#include <string>

#include "content/item_stack.h"

struct CommandWorld;
namespace game {
struct ItemRegistry;
}  // namespace game

// A weapon bound to its owner never leaves the player: the item's own bound flag,
// as the drop key reads it.
bool IsBranchWeapon(const game::ItemRegistry* items, const game::ItemStack& stack);
// A command reply to the local player: the chat log shows it and the log keeps it.
void SendLocalReply(const CommandWorld& world, const std::string& text);
