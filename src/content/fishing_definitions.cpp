/*
 * An empty loader: the record and problem list keep what they held.
 */
#include "content/fishing_definitions.h"

void LoadFishing(FishingDefinitions&, const std::string&, const game::ItemRegistry&, std::vector<std::string>&) {}
