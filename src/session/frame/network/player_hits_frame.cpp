#include "session/frame/network/player_hits_frame.h"

#include "session/frame/game_session.h"
#include "session/frame/use/use_target.h"
#include "session/play/network/player_hits.h"

namespace {

const game::CombatRules kDefaultCombatRules{};

}  // namespace

// The hits other players dealt this one and their reports of this one's hits; a hit that
// kills closes the inventory panel.
void DrainPlayerHits(GameSession& session)
{
    const PlayerHitsWorld world{session.player,
                                session.combat,
                                session.lanSession,
                                session.app.combatRules != nullptr ? *session.app.combatRules : kDefaultCombatRules,
                                session.rules.tuning.juice,
                                &session.upkeep.particles,
                                session.progression.totals.shield,
                                session.hits.shieldRaised,
                                session.character.hero.level,
                                &session.upkeep.sounds};
    if (ApplyReceivedPvpHits(world, session.lanSession.queues.pvpHits))
        CloseInventoryPanels(session.use.panels);
}
