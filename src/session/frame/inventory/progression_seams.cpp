/*
 * Gives callers that hold only the session a short way into the progression functions, by picking
 * out the parts of the session each one needs. Apart from the bound-item test, no rule is decided
 * here.
 */
#include "session/frame/inventory/progression_seams.h"

#include "content/item_definition.h"
#include "session/frame/game_session.h"
#include "session/play/progression/evolution_steps.h"
#include "session/play/progression/player_refresh.h"
#include "session/play/progression/session_upgrades.h"
#include "session/frame/step/room_worlds.h"

// Reads the item's bound flag alone and does not check that it is a weapon. An empty stack, a
// missing registry or an unknown item all count as not bound.
bool IsBranchWeapon(const game::ItemRegistry* items, const game::ItemStack& stack)
{
    if (stack.IsEmpty() || items == nullptr) return false;
    const game::ItemDefinition* definition = items->Get(stack.item);
    return definition != nullptr && definition->bound;
}

// The station mask comes from the caller, so it must describe the stations near the player now.
bool TryUpgradeItem(GameSession& session, game::ItemStack& target, game::ItemStack& cursor,
                    std::uint32_t nearStations)
{
    return TryUpgradeInSession(ProgressionOf(session), CommandsOf(session), target, cursor, nearStations);
}

std::vector<std::string> DescribeUpgradeRequirements(const GameSession& session, const game::ItemStack& stack)
{
    return UpgradeLinesInSession(session.app, session.items, session.rules, session.inventory, stack);
}

std::int32_t CountBranchMatches(const GameSession& session, const game::ItemStack& stack)
{
    return SessionBranchMatches(session.items, session.character, stack);
}

std::int32_t NextEvolutionStep(const GameSession& session)
{
    // The call needs somewhere to write the level, but only the step is returned.
    std::int32_t neededLevel = 0;
    return SessionNextEvolutionStep(session.app, session.character, neededLevel);
}

bool HasEvolvedForm(const GameSession& session) { return SessionHasEvolvedForm(session.app, session.character); }
void SendLocalReply(const std::string& /*text*/) {}
void RefreshPlayerModel(GameSession& session) { RefreshPlayer(ProgressionOf(session), true, true); }
