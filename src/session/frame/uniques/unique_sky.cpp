/*
 * Tracks two states of the sky, the crimson moon and the cosmic storm, in the session's
 * SessionUniques record and tells the player when they change. The rule functions work on plain
 * values, and the session wrappers feed them from the clock, the world and the player's position.
 * IsCrimsonMoonUp returns the stored flag, so it is as fresh as the last UpdateSessionCrimsonMoon.
 */
#include "session/frame/uniques/unique_sky.h"

#include "core/translation.h"
#include "session/frame/game_session.h"
#include "session/play/gameplay/uniques/unique_calendar.h"
#include "session/state/hud/hud_messages.h"
#include "session/frame/uniques/unique_place_context.h"
#include "world/world.h"

void UpdateCrimsonMoonFlag(SessionUniques& uniques, std::uint32_t day, float hour, const game::UniqueRules& rules,
                           HudMessageList& messages)
{
    uniques.crimsonMoon = game::IsCrimsonNight(day, hour, rules);
    // The flag is refreshed on each call, but a message needs a difference from the state last
    // shown, so one night gives one rise and one set.
    if (uniques.crimsonMoon == uniques.crimsonMoonShown)
        return;
    uniques.crimsonMoonShown = uniques.crimsonMoon;
    PushHudMessage(messages, TranslateString(uniques.crimsonMoon ? kCrimsonMoonRisesText : kCrimsonMoonSetsText));
}

void StepCosmicStormCheck(SessionUniques& uniques, float stepSeconds, std::uint32_t day, float hour,
                          std::int32_t danger, bool wet, const game::UniqueRules& rules, HudMessageList& messages)
{
    uniques.cosmicCheckSeconds -= stepSeconds;
    if (uniques.cosmicCheckSeconds > 0.0f)
        return;
    // The wait restarts in full, and any time past zero is dropped.
    uniques.cosmicCheckSeconds = kCosmicCheckSeconds;
    const bool was = uniques.cosmicStorm;
    uniques.cosmicStorm = game::IsCosmicStormPeriod(day, hour, danger, wet, rules);
    // The start of a storm is announced; its end clears the flag silently.
    if (uniques.cosmicStorm && !was)
        PushHudMessage(messages, TranslateString(kCosmicStormText));
}

void UpdateSessionCrimsonMoon(GameSession& session)
{
    const WorldClock& clock = session.world.clock;
    UpdateCrimsonMoonFlag(session.uniques, clock.Day(), clock.Hour(), session.rules.uniqueRules,
                          session.panels.hudMessages);
}

void StepSessionCosmicStorm(GameSession& session)
{
    // The danger level below is read from the world, so without one the countdown stands still.
    if (session.world.world == nullptr)
        return;
    const Vector3 player = session.player.playerBody.position;
    const WorldClock& clock = session.world.clock;
    StepCosmicStormCheck(session.uniques, static_cast<float>(session.timing.stepLength), clock.Day(), clock.Hour(),
                         session.world.world->ZoneLevelAtPosition(player, false), UniquePlaceIsWet(session, player),
                         session.rules.uniqueRules, session.panels.hudMessages);
}

bool IsCrimsonMoonUp(const GameSession& session) { return session.uniques.crimsonMoon; }
