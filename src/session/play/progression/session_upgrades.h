// The upgrade and repair click in the session: the step on the stacks, then what the
// player sees, hears and, for high upgrades in a network game, what everyone is told.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/item_stack.h"
#include "session/play/commands/session_commands.h"
#include "session/play/progression/progression_world.h"

struct SessionInventory;

inline constexpr float kUpgradeEffectReach = 0.7f;  // the burst sits this far ahead of the eye

// True when the click was an upgrade or repair attempt, whatever came of it.
bool TryUpgradeInSession(const ProgressionWorld& world, const CommandWorld& chat, game::ItemStack& target,
                         game::ItemStack& cursor, std::uint32_t stationMask);
// The tooltip lines of the stack under the pointer with the cursor's stack.
std::vector<std::string> UpgradeLinesInSession(const AppContext& app, const game::ItemRegistry* items,
                                               const SessionRuleState& rules, const SessionInventory& inventory,
                                               const game::ItemStack& target);
