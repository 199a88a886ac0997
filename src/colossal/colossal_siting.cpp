#include "colossal/colossal_siting.h"

#include <cstdio>

// Stand-in until the siting is built: no region gets a structure.
std::shared_ptr<const DungeonPlan> ColossalPlanForRegion(WorldGenerator&, std::int32_t, std::int32_t, std::int32_t,
                                                         bool)
{
    return nullptr;
}

// Stand-in until the siting is built: no plan is near anything.
void CollectColossalsNear(WorldGenerator&, std::int32_t, std::int32_t, std::int32_t,
                          std::vector<std::shared_ptr<const DungeonPlan>>&)
{
}

// Stand-in until the siting is built.
bool ColossalOccupiesArea(WorldGenerator&, std::int32_t, std::int32_t, std::int32_t, std::int32_t) { return false; }

// A region counts with its plan or, lacking one, as one without a site until the siting
// gives the finer reasons.
void CountColossalSiting(WorldGenerator& generator, std::int32_t rx, std::int32_t rz, std::int32_t definitionIndex,
                         ColossalSitingStats& stats)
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
