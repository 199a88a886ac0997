#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/item_stack.h"

struct GameSession;
namespace game {
struct ItemRegistry;
}  // namespace game

// What the inventory asks of combat and progression. Upgrades, branches, evolution steps
// and the player model come from the progression room; experience, replies and sounds
// keep their least form until their rooms exist.

// A weapon bound to its owner never leaves the player: the item's own bound flag,
// as the drop key reads it.
bool IsBranchWeapon(const game::ItemRegistry* items, const game::ItemStack& stack);
// With an upgrade material on the cursor, tries to upgrade `target`; true when the
// click was used.
bool TryUpgradeItem(GameSession& session, game::ItemStack& target, game::ItemStack& cursor,
                    std::uint32_t nearStations);
// The requirement lines of upgrading a stack; the first is the heading.
std::vector<std::string> DescribeUpgradeRequirements(const GameSession& session, const game::ItemStack& stack);
// How many of the player's branches the item's branch matches.
std::int32_t CountBranchMatches(const GameSession& session, const game::ItemStack& stack);
// The next evolution step the character may take; negative when none.
std::int32_t NextEvolutionStep(const GameSession& session);
// Whether the character's evolution path resolves to a form.
bool HasEvolvedForm(const GameSession& session);
// Sends a reply line to the local player.
// Sends the reply to a guest once «Multiplayer II: playing together and the dedicated server» lands.
void SendLocalReply(const std::string& text);
// The player's model drawn again (armour shown or hidden, the skin in the form).
void RefreshPlayerModel(GameSession& session);
