/*
 * Passes three calls on to the function pointers in the generator's `colossal` member, each tested
 * for null by itself, so a table filled only in part still serves the entries it has.
 */
#include "worldgen/colossal_queries.h"

void GeneratorCarveColossals(WorldGenerator& generator, std::int32_t cx, std::int32_t cz,
                             const std::array<ChunkSection*, kColumnSlotCount>& sections, std::int32_t yFrom,
                             std::int32_t yTo, const std::int32_t* surfaceHeights)
{
    if (generator.colossal.carveColumn != nullptr)
        generator.colossal.carveColumn(generator, cx, cz, sections, yFrom, yTo, surfaceHeights);
}

bool GeneratorColossalOccupiesArea(WorldGenerator& generator, std::int32_t x0, std::int32_t z0, std::int32_t x1,
                                   std::int32_t z1)
{
    // The null test has to stay on the left, so that && stops before calling an unset pointer.
    return generator.colossal.occupiesArea != nullptr && generator.colossal.occupiesArea(generator, x0, z0, x1, z1);
}

void GeneratorColossalsNear(WorldGenerator& generator, std::int32_t x, std::int32_t z, std::int32_t radius,
                            std::vector<std::shared_ptr<const DungeonPlan>>& out)
{
    if (generator.colossal.collectNear != nullptr)
        generator.colossal.collectNear(generator, x, z, radius, out);
}
