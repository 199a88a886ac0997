/*
 * Steps the incursion once a frame and turns what it reports into reactions. A joined client stops
 * after the shake and the received notices; the host or a lone player goes on through the saved
 * incursion, the probe, the grace hold and the pick. Those steps share incursions.state, so their
 * order matters. ReactionWorldOf gathers what the reactions may touch, and FocusOf gives the pick
 * its place, shelter and clock. A kill comes in by another path, through player.killer, and ends
 * in the same reactions.
 */
#include "session/frame/events/session_incursions_frame.h"

#include <optional>

#include "core/log.h"
#include "models/assets/model_assets.h"
#include "net/incursion_sends.h"
#include "session/frame/game_session.h"
#include "session/play/gameplay/events/incursion_reactions.h"
#include "session/play/gameplay/events/incursion_shelter.h"
#include "session/play/gameplay/events/incursion_step.h"
#include "session/play/gameplay/events/saved_incursion.h"
#include "session/play/gameplay/uniques/unique_calendar.h"
#include "session/frame/uniques/unique_world_of.h"
#include "session/play/uniques/unique_appearance.h"
#include "session/play/uniques/unique_place_context.h"
#include "session/play/use/weather_seams.h"
#include "session/play/world_objects/session_ground_objects.h"

namespace {

constexpr float kHeadHeight = 1.6f;
// Sky light below this at head height counts as indoors: 12 is sheltered, 13 is open sky.
constexpr std::int32_t kOpenSkyLight = 13;

const creatures::SpeciesList& SessionSpecies(const GameSession& session)
{
    // Static because the function returns a reference, which has to stay valid after the call when
    // no models are loaded.
    static const creatures::SpeciesList kNone;
    return session.app.models != nullptr ? Species(*session.app.models) : kNone;
}

// The local player (when there is one and he is alive) and the guests.
std::vector<Vector3> CountedPlayers(const GameSession& session)
{
    // A copy, so adding the local player leaves the creature world's own list as it was.
    std::vector<Vector3> players = session.world.creatureWorld->remotePlayers;
    if (session.server.config == nullptr && !session.player.playerDead)
        players.push_back(session.player.playerBody.position);
    return players;
}

IncursionReactionWorld ReactionWorldOf(GameSession& session, const std::vector<Vector3>& players)
{
    return IncursionReactionWorld{session.world.incursions,
                                  session.world,
                                  session.rules,
                                  SessionSpecies(session),
                                  session.items,
                                  session.loot,
                                  session.character,
                                  session.panels.hudMessages,
                                  session.player.shake,
                                  session.lanSession,
                                  SharedLinkOf(session.lanSession, session.server),
                                  players,
                                  session.lanSession.Role() == LanRole::kHost,
                                  &session.upkeep.sounds};
}

// Once per run of the program, at the first session that reaches this step and only when the
// world it opened held no saved incursion, the probe forces one start.
void ForceStartUnderProbe(IncursionProbeRun& probe, SessionIncursions& incursions)
{
    if (!game::IsIncursionProbeSet() || probe.forced)
        return;
    // The first reading is kept for the whole run. HoldBackInGrace also sets suspended, so a
    // reading taken on a later frame would mistake the grace for a saved boss.
    if (!probe.savedHeldBoss.has_value())
        probe.savedHeldBoss = incursions.state.suspended;
    // An active incursion leaves probe.forced unset, so the probe tries again on later frames; a
    // saved boss rules it out for the whole run.
    if (*probe.savedHeldBoss || incursions.state.IsActive())
        return;
    probe.forced = true;
    incursions.state.forced = true;
    LogPrintf("SONDA incursión: forzada (VELK_SONDA_INCURSION)");
}

// No incursion starts in the grace a new session gives before the uniques wake, so a new hero
// is not met at the spawn by a boss; the probe's forced start still comes.
void HoldBackInGrace(SessionIncursions& incursions, double elapsedSeconds, const game::UniqueRules& rules)
{
    if (!incursions.state.forced && game::InUniqueGrace(elapsedSeconds, rules))
        incursions.state.suspended = true;
}

// Gathers what the pick needs to know about one point: the event focus when it is valid, else the
// local player's position.
game::IncursionFocus FocusOf(const GameSession& session)
{
    const Vector3 point = session.server.eventFocusValid ? session.server.eventFocus : session.player.playerBody.position;
    const SessionWorld& world = session.world;
    game::IncursionFocus focus;
    focus.player = point;
    focus.place = BuildUniqueSpawnContext(world, session.rules.uniqueRules, WeatherPrecipitation(world.sky), point,
                                          session.uniques.cosmicStorm);
    const bool indoors = world.world->SkyLightAt({point.x, point.y + kHeadHeight, point.z}) < kOpenSkyLight;
    // A dedicated server counts as sheltered whatever the light at the focus says.
    focus.sheltered = session.server.config != nullptr || indoors || InsideDungeonOrColossal(*world.world, point);
    // Despite its name this holds hours: day 2 at hour 6 gives 54, and with 1200 seconds per day
    // the next line makes that 2700 world seconds.
    const double day = static_cast<double>(world.clock.Day()) * 24.0 + static_cast<double>(world.clock.Hour());
    focus.worldSeconds = day * static_cast<double>(world.clock.SecondsPerDay()) / 24.0;
    focus.seed = world.info.seed;
    return focus;
}

}  // namespace

std::vector<game::IncursionNotice> ReceivedIncursionNotices(LanSession& lan)
{
    std::vector<game::IncursionNotice> notices;
    // Bytes that do not decode are dropped; the rest keep the order they were taken in.
    for (const auto& bytes : TakeReceivedIncursionNotices(lan))
        if (const std::optional<game::IncursionNotice> notice = game::DecodeIncursionNotice(bytes)) notices.push_back(*notice);
    return notices;
}

void RunSessionIncursions(GameSession& session)
{
    SessionWorld& world = session.world;
    if (world.world == nullptr || world.creatureWorld == nullptr)
        return;
    SessionIncursions& incursions = world.incursions;
    const float frameSeconds = static_cast<float>(session.timing.frameDt);
    // Runs before the client's return, so the shake fades on joined clients too, by frame time and
    // not simulation time.
    UpdateIncursionShake(incursions, session.player.shake, session.rules.tuning.juice, frameSeconds);

    const std::vector<Vector3> players = CountedPlayers(session);
    const IncursionReactionWorld where = ReactionWorldOf(session, players);
    if (session.flow.joinedAsClient) {
        const std::vector<game::IncursionNotice> notices = ReceivedIncursionNotices(session.lanSession);
        HandleIncursionNotices(where, notices, session.player.playerBody.position, frameSeconds);
        // A client stops here: it reacts to the host's notices and never steps the incursion state
        // itself.
        return;
    }

    const float simSeconds = static_cast<float>(session.timing.simDt);
    TakeSavedIncursion(incursions, session.uniques.waitingFoes);
    StepSavedIncursion(where, *world.world, session.rules.incursions, session.player.playerBody.position, simSeconds);
    // Comes after the saved incursion has been taken, so the probe sees its suspension, and before
    // the grace hold, which skips a forced start.
    ForceStartUnderProbe(session.app.incursionProbe, incursions);
    HoldBackInGrace(incursions, session.timing.realTime, session.rules.uniqueRules);
    if (!session.player.playerDead) {
        // Cleared before each pick, so no event from an earlier frame is left in it.
        incursions.lastEvent = game::IncursionEvent{};
        const game::IncursionWorld step{*world.world, *world.creatureWorld, SessionSpecies(session)};
        if (game::PickIncursionCreature(incursions.state, simSeconds, session.rules.incursions, step, FocusOf(session),
                                        session.rules.uniques.defeats, session.rules.uniqueRules, incursions.lastEvent))
            ReactToIncursionEvent(where, incursions.lastEvent);
    }
    // Outside the check above: a running incursion is followed even while the local player is
    // dead.
    FollowRunningIncursion(where, frameSeconds);
}

void EndTheKillersHunt(GameSession& session)
{
    const std::int32_t killer = session.player.killer;
    // Cleared before any return, so one death is handled once, even on a client, where nothing
    // else happens.
    session.player.killer = 0;
    SessionWorld& world = session.world;
    if (killer == 0 || session.flow.joinedAsClient || world.creatureWorld == nullptr)
        return;
    SessionIncursions& incursions = world.incursions;
    game::IncursionEvent event;
    if (game::RetreatAfterKill(incursions.state, *world.creatureWorld, killer, event)) {
        LogPrintf("Incursión: %s se retira tras matar al jugador", event.name.c_str());
        const std::vector<Vector3> players = CountedPlayers(session);
        ReactToIncursionEvent(ReactionWorldOf(session, players), event);
        return;
    }
    // Reached when the killer was no part of the incursion; the id is then tried among the
    // uniques.
    SendKillingUniqueAway(UniqueWorldOf(session), killer);
}
