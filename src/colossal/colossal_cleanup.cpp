#include "colossal/colossal_cleanup.h"

// Stand-in until the clean-up is built.
void CleanUpAfterColossalCarve(WorldGenerator&, const std::vector<std::shared_ptr<const DungeonPlan>>&, std::int32_t,
                               std::int32_t, const ColumnSections&, std::int32_t, std::int32_t, const std::int32_t*)
{
}

// Stand-in until the clean-up is built.
bool IsColossalThemeBlock(const ColossalDefinition&, BlockId) { return false; }
