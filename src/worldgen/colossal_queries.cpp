#include "worldgen/colossal_queries.h"

#include <cstdio>

// Carves and finds the colossal structures once «Colossal structures I: definitions, siting and the first shapes» lands.
void CarveColossalsInColumn(WorldGenerator&, std::int32_t, std::int32_t, const std::array<ChunkSection*, kColumnSlotCount>&,
                            std::int32_t, std::int32_t, const std::int32_t*)
{
}

// Carves and finds the colossal structures once «Colossal structures I: definitions, siting and the first shapes» lands.
bool ColossalOccupiesArea(WorldGenerator&, std::int32_t, std::int32_t, std::int32_t, std::int32_t) { return false; }

// Carves and finds the colossal structures once «Colossal structures I: definitions, siting and the first shapes» lands.
void CollectColossalsNear(WorldGenerator&, std::int32_t, std::int32_t, std::int32_t,
                          std::vector<std::shared_ptr<const DungeonPlan>>&)
{
}

// Sites no colossal structure until «Colossal structures I: definitions, siting and the first shapes» lands.
std::shared_ptr<const DungeonPlan> ColossalPlanForRegion(WorldGenerator&, std::int32_t, std::int32_t, std::int32_t,
                                                         bool)
{
    return nullptr;
}

// A region counts with its plan or, lacking one, as one without a site; the finer reasons
// (legacy, roll, valley tries) come with the siting of «Colossal structures I: definitions,
// siting and the first shapes».
void ColossalSiteStatsForRegion(WorldGenerator& generator, std::int32_t rx, std::int32_t rz,
                                std::int32_t definitionIndex, ColossalSitingStats& stats)
{
    ++stats.regions;
    if (ColossalPlanForRegion(generator, rx, rz, definitionIndex, false) != nullptr)
        ++stats.withPlan;
    else
        ++stats.noSite;
}

std::string ColossalSiteStats(const ColossalSitingStats& stats)
{
    char text[768];
    std::snprintf(text, sizeof text,
                  "de %u regiones, %u con una, %u ya vistas en este mundo (ahí no sale), %u sin su tirada, %u con "
                  "sitio que pisa otra colosal, %u sin sitio; de %u sitios de valle mirados: %u fuera de su distancia "
                  "(de %.0f a %.0f km del origen), %u sin tierra firme (mar, agua, fosa, lava o grieta), %u con mucha "
                  "cuesta, %u junto a una ciudad o un bastión",
                  stats.regions, stats.withPlan, stats.legacy, stats.noRoll, stats.siteTaken, stats.noSite, stats.tries,
                  stats.outOfRange, static_cast<double>(stats.kmMin), static_cast<double>(stats.kmMax),
                  stats.noFirmGround, stats.tooSteep, stats.nearCity);
    return text;
}
