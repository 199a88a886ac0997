/*
 * Tests the generator's type once, when the lookup is made; the returned function then keeps a
 * plain pointer to it and asks it for each cell's underground zone.
 */
#include "dungeons/cave_strata.h"

#include "world/world.h"
#include "worldgen/world_column_source.h"

std::function<std::int32_t(std::int32_t, std::int32_t, std::int32_t)> CaveStratumLookup(const World& world)
{
    auto* source = dynamic_cast<WorldColumnSource*>(world.generator.get());
    if (source == nullptr) return [](std::int32_t, std::int32_t, std::int32_t) { return std::int32_t{-1}; };
    return [source](std::int32_t x, std::int32_t y, std::int32_t z) {
        return static_cast<std::int32_t>(source->Generator().UndergroundZoneAt(x, y, z));
    };
}
