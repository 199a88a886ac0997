// The structure of one shape that the siting plans nearest the spawn's region, in the 9 x 9
// regions round it: the benches of the player step's questions ask them over a real one.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_siting.h"

inline std::shared_ptr<const DungeonPlan> NearestShippedColossal(WorldGenerator& generator, ColossalShape shape)
{
    const std::vector<ColossalDefinition>& definitions = ColossalDefinitions();
    for (std::int32_t ring = 0; ring <= 4; ++ring)
        for (std::int32_t rz = -ring; rz <= ring; ++rz)
            for (std::int32_t rx = -ring; rx <= ring; ++rx) {
                if (std::max(std::abs(rx), std::abs(rz)) != ring)
                    continue;
                for (std::size_t i = 0; i < definitions.size(); ++i)
                    if (definitions[i].shape == shape)
                        if (auto plan = ColossalPlanForRegion(generator, rx, rz, static_cast<std::int32_t>(i), false))
                            return plan;
            }
    return nullptr;
}
