/*
 * Swaps the caller's record for a default one; folder, registry and problem list go unused.
 */
#include "content/farming_definitions.h"

void LoadFarming(FarmingDefinitions& farming, const std::string&, const game::ItemRegistry&,
                 std::vector<std::string>&)
{
    farming = FarmingDefinitions{};
}
