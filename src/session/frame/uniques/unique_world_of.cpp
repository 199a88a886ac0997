/*
 * Packs the parts of the session that unique monsters need into one UniqueWorld, adding values
 * worked out at the call: the precipitation, whether a server configuration exists and whether
 * some dungeon encounter has a non-zero arena. These are a snapshot, so gather it anew for each
 * use.
 */
#include "session/frame/uniques/unique_world_of.h"

#include <algorithm>

#include "session/frame/game_session.h"
#include "session/play/use/weather_seams.h"

UniqueWorld UniqueWorldOf(GameSession& session)
{
    // The values are matched by position, so their order must follow UniqueWorld's members.
    return UniqueWorld{session.uniques,
                       session.rules,
                       session.world,
                       session.player,
                       session.lanSession,
                       session.panels.hudMessages,
                       session.app.models,
                       session.timing.realTime,
                       WeatherPrecipitation(session.world.sky),
                       session.server.config != nullptr,
                       std::any_of(session.dungeons.encounters.begin(), session.dungeons.encounters.end(),
                                   [](const DungeonEncounter& encounter) { return encounter.arena != 0; }),
                       &session.upkeep.sounds};
}
