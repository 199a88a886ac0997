// The pass after the carvers of a whole column: what the carving left loose (plants over
// holes, floating bits) is cleared, never the structure's own blocks.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"

void CleanUpAfterColossalCarve(WorldGenerator& generator, const std::vector<std::shared_ptr<const DungeonPlan>>& candidates,
                               std::int32_t cx, std::int32_t cz, const ColumnSectionPointers& sections, std::int32_t yMin,
                               std::int32_t yMax, const std::int32_t* heights);

// True when the block is one of the definition's theme blocks.
bool IsColossalThemeBlock(const ColossalDefinition& definition, BlockId block);
