/*
 * Gives the farming code its rules, crops and block writes from the session.
 */
#include "session/frame/farming/farming_world.h"

#include "content/farming.h"
#include "net/lan_sends.h"
#include "session/frame/game_session.h"
#include "world/world.h"

const game::FarmingRules& FarmingRulesOf(const GameSession& session)
{
    // Static, so the returned reference stays valid after the call.
    static const game::FarmingRules kDefaultRules{};
    return session.app.farming != nullptr ? session.app.farming->rules : kDefaultRules;
}

const game::CropBook* CropsOf(const GameSession& session) { return session.app.farming; }

// Needs an open world: the pointer is not checked. The kHand cause marks the edit as the player's.
void SetBlockAndSend(GameSession& session, const Vector3i& cell, BlockId block)
{
    // The player's edit: the frame's drain sends it to the peers.
    session.world.world->SetBlock(cell.x, cell.y, cell.z, block, BlockEditCause::kHand);
}
