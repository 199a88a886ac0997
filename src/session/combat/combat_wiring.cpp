/*
 * Fills two session callbacks: one turns a thorn's strike into a plain hit on the attacker, the
 * other stores a unique's defeat and writes the table out.
 */
#include "session/combat/combat_wiring.h"

#include "session/combat/combat_context.h"
#include "session/game_session.h"
#include "session/gameplay/uniques/unique_places.h"
#include "session/uniques/unique_defeats.h"

void WireCombatSeams(GameSession& session)
{
    // Both lambdas hold the session by reference, so neither may be called once it is gone.
    session.hits.thornStrike = [&session](std::int32_t attacker, float amount) {
        HitCreatureFromSession(session, attacker, amount, session.character.hero.level,
                               session.player.playerBody.position);
    };
    session.combat.hooks.recordUniqueDefeat = [&session](const std::string& speciesId, std::int32_t cellX,
                                                         std::int32_t cellZ, std::uint32_t day) {
        game::RecordUniqueDefeat(session.rules.uniques.defeats, speciesId, game::UniqueRegion{cellX, cellZ}, day);
        WriteUniqueDefeats(session.rules.uniques, session.world.info);
    };
}
