#include "session/frame/uniques/unique_world_of.h"

#include "session/frame/game_session.h"
#include "session/play/use/weather_seams.h"

UniqueWorld UniqueWorldOf(GameSession& session)
{
    return UniqueWorld{session.uniques,
                       session.rules,
                       session.world,
                       session.player,
                       session.lanSession,
                       session.panels.hudMessages,
                       session.app.models,
                       session.timing.realTime,
                       WeatherPrecipitation(session.world.sky),
                       session.server.config != nullptr};
}
