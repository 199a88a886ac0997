/*
 * Keeps two flags in SessionUniques, the crimson moon and the cosmic storm, and posts a message
 * when they change. The moon is worked out afresh on each call, while the storm is judged only
 * when a countdown runs out and holds its last value in between. The session forms merely supply
 * clock, danger and weather to the plain ones.
 */
#include "session/play/uniques/unique_sky.h"

#include "core/translation.h"
#include "session/play/gameplay/uniques/unique_calendar.h"
#include "session/play/uniques/unique_place_context.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/opening/session_world.h"
#include "session/state/uniques/session_uniques.h"
#include "world/world.h"

void UpdateCrimsonMoonFlag(SessionUniques& uniques, std::uint32_t day, float hour, const game::UniqueRules& rules,
                           HudMessageList& messages)
{
    uniques.crimsonMoon = game::IsCrimsonNight(day, hour, rules);
    // Compared with the state last announced, so a whole night of calls yields a single message.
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
    // Restarts at the full second and drops any overshoot. With steps of 0.25 s, every fourth step
    // checks.
    uniques.cosmicCheckSeconds = kCosmicCheckSeconds;
    const bool was = uniques.cosmicStorm;
    uniques.cosmicStorm = game::IsCosmicStormPeriod(day, hour, danger, wet, rules);
    // Only the outbreak is announced; the storm's end clears the flag silently.
    if (uniques.cosmicStorm && !was)
        PushHudMessage(messages, TranslateString(kCosmicStormText));
}

void UpdateSessionCrimsonMoon(const UniqueSkyRecords& records)
{
    const WorldClock& clock = records.world.clock;
    UpdateCrimsonMoonFlag(records.uniques, clock.Day(), clock.Hour(), records.rules, records.messages);
}

void StepSessionCosmicStorm(const UniqueSkyRecords& records, const Vector3& player, float precipitation,
                            float stepSeconds)
{
    // Without a world there is no danger level to read, so the countdown and the flag both stand
    // still.
    if (records.world.world == nullptr)
        return;
    const WorldClock& clock = records.world.clock;
    StepCosmicStormCheck(records.uniques, stepSeconds, clock.Day(), clock.Hour(),
                         records.world.world->ZoneLevelAtPosition(player, false), UniquePlaceIsWet(precipitation),
                         records.rules, records.messages);
}

bool IsCrimsonMoonUp(const SessionUniques& uniques) { return uniques.crimsonMoon; }
