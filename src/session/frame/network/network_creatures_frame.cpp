/*
 * Keeps creatures in step between host and guests, once a frame. The host applies what its guests
 * did and then sends out the result; a guest takes his kills, follows the host's creatures and
 * then suffers their blows. Both sides read the same receive queues, which are emptied at the end
 * whatever the role.
 */
#include "session/frame/network/network_creatures_frame.h"

#include "creatures/world/creature_world.h"
#include "models/assets/model_assets.h"
#include "platform/frame_pacing.h"
#include "session/frame/game_session.h"
#include "session/frame/loop/combat_world_of.h"
#include "session/play/creatures/horde_share.h"
#include "session/play/network/creature_network.h"
#include "session/state/rules/session_rule_state.h"

namespace {

constexpr std::int64_t kNanosecondsPerMillisecond = 1'000'000;

// The host takes its guests' hits and actions, then sends each guest the creatures and
// horde units near him.
void RunHostCreatures(GameSession& session, creatures::CreatureWorld& world)
{
    NetworkCreaturesState& state = session.network.creatures;
    LanReceiveQueues& queues = session.lanSession.queues;
    // Worked out at the first guest hit and then kept, as the test asks for a value not yet above
    // zero. It is the limit handed to ApplyGuestHits.
    if (!queues.clientHits.empty() && state.largestGuestHit <= 0.0f)
        state.largestGuestHit =
            LargestPossibleHit(session.items, RarityRulesInForce(session.rules, session.items),
                               session.app.combatRules != nullptr ? *session.app.combatRules : game::CombatRules{},
                               session.rules.files.player.stats.damage);
    ApplyGuestHits(CombatWorldOf(session), queues.clientHits, state.largestGuestHit);
    ApplyGuestCreatureActions(CombatWorldOf(session), queues.statusEffects);
    // Steady time in milliseconds, so 5,000,000 ns give 5. The 32 bits wrap after about 49.7 days,
    // so only differences between clocks mean anything.
    const auto clock = static_cast<std::uint32_t>(platform::SteadyNanoseconds() / kNanosecondsPerMillisecond);
    // Sent after the hits and actions, so the guests get the creatures as this frame left them.
    SendCreatureStatesToGuests(world, session.lanSession, state, session.timing.frameDt, clock);
    ShareHordeUnitsWithGuests(session.world, session.lanSession, session.creatures.hordeSyncTimer,
                              session.timing.frameDt);
}

// A guest takes the kills he is credited with, shows the host's creatures and takes the
// blows they dealt him.
void RunGuestCreatures(GameSession& session, creatures::CreatureWorld& world)
{
    LanReceiveQueues& queues = session.lanSession.queues;
    const auto frameSeconds = static_cast<float>(session.timing.frameDt);
    CreditHostKills(CombatWorldOf(session), queues.creatureDeaths, session.network.creatures.seenKillCredits,
                    frameSeconds);
    // Without the models there are no creature definitions to build from, so the following is
    // skipped; kills and blows are still handled.
    if (session.app.models != nullptr)
        FollowHostCreatures(world, session.network.creatures.followed, session.lanSession,
                            session.app.models->creatureDefinitions, frameSeconds);
    // The relayed blows have to be taken into the world before the test below, or they would miss
    // this frame's playerHits.
    TakeRelayedCreatureHits(world, queues.creatureAttacks);
    if (!world.playerHits.empty()) ApplyCreatureHitsToPlayer(PlayerHitWorldOf(session));
}

}  // namespace

void RunCreaturesAcrossNetwork(GameSession& session)
{
    creatures::CreatureWorld* world = session.world.creatureWorld.get();
    // A session that is neither host nor client runs no exchange and only empties the queues.
    const LanRole role = session.lanSession.Role();
    if (world != nullptr && role == LanRole::kHost) RunHostCreatures(session, *world);
    if (world != nullptr && role == LanRole::kClient) RunGuestCreatures(session, *world);
    LanReceiveQueues& queues = session.lanSession.queues;
    // Cleared even without a creature world, so entries nobody took do not pile up and those
    // already used are not applied again in the next frame.
    queues.creatureAttacks.clear();
    queues.creatureDeaths.clear();
    queues.hordeUnitTable.clear();
    queues.clientHits.clear();
    queues.statusEffects.clear();
}
