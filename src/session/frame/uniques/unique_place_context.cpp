/*
 * Gathers what a place offers to the rules that pick unique monsters: its biome and danger, the
 * time, the wetness, the height and the region cell. Terrain comes from the open world, the rest
 * from the clock, the sky and the rules. Nothing in the session is changed.
 */
#include "session/frame/uniques/unique_place_context.h"

#include <cmath>
#include <string>

#include "rules/biome_table.h"
#include "session/frame/game_session.h"
#include "session/play/use/weather_seams.h"
#include "world/world.h"

bool UniquePlaceIsWet(const GameSession& session, const Vector3& /*point*/)
{
    // Wetness follows the sky's precipitation for the whole world, so the point has no effect.
    return WeatherPrecipitation(session.world.sky) > kWetPrecipitation;
}

game::UniqueSpawnContext BuildUniqueSpawnContext(const GameSession& session, const Vector3& point, bool cosmic)
{
    game::UniqueSpawnContext context;
    const World* world = session.world.world.get();
    // With no world open, both biome names and the danger keep their defaults.
    if (world != nullptr) {
        TerrainSample sample;
        // Floor rather than a plain cast, so that x = -0.5 falls in column -1 and not 0.
        world->SampleColumn(static_cast<std::int32_t>(std::floor(point.x)),
                            static_cast<std::int32_t>(std::floor(point.z)), sample);
        context.biome = std::string(game::BiomeIdName(sample.biome));
        context.baseBiome = std::string(game::BiomeIdName(sample.baseBiome));
        context.danger = world->ZoneLevelAtPosition(point, false);
    }
    context.hour = session.world.clock.Hour();
    context.day = session.world.clock.Day();
    context.wet = UniquePlaceIsWet(session, point);
    context.y = point.y;
    context.cell = game::UniqueRegionCell(point.x, point.z, session.rules.uniqueRules);
    context.cosmic = cosmic;
    return context;
}
