/*
 * Answers the inventory's questions about bound items, upgrades and evolution. Only IsBranchWeapon
 * looks anything up; the other functions ignore their arguments and return a fixed negative or
 * empty answer, or do nothing.
 */
#include "session/inventory/progression_seams.h"

#include "content/item_definition.h"
#include "session/game_session.h"

bool IsBranchWeapon(const GameSession& session, const game::ItemStack& stack)
{
    // An empty stack, a session without item definitions and an item with no definition all count
    // as not bound.
    if (stack.IsEmpty() || session.items == nullptr) return false;
    const game::ItemDefinition* definition = session.items->Get(stack.item);
    return definition != nullptr && definition->bound;
}

// Refuses every upgrade and leaves both stacks untouched.
bool TryUpgradeItem(GameSession& /*session*/, game::ItemStack& /*target*/, game::ItemStack& /*cursor*/,
                    std::uint32_t /*nearStations*/)
{
    return false;
}

std::vector<std::string> DescribeUpgradeRequirements(const GameSession& /*session*/, const game::ItemStack& /*stack*/)
{
    return {};
}

std::int32_t CountBranchMatches(const GameSession& /*session*/, const game::ItemStack& /*stack*/) { return 0; }
std::int32_t NextEvolutionStep(const GameSession& /*session*/) { return -1; }
bool HasEvolvedForm(const GameSession& /*session*/) { return false; }
void SendLocalReply(GameSession& /*session*/, const std::string& /*text*/) {}
void RefreshPlayerModel(GameSession& /*session*/) {}
void PlayPanelSound(GameSession& /*session*/, const char* /*sound*/, float /*volume*/) {}
