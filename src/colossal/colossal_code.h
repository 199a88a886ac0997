// The colossal code a generator is handed: its carver, queries and the definitions.
#pragma once

#include <vector>

#include "colossal/colossal_definitions.h"
#include "worldgen/world_generator.h"

// `definitions` must outlive every generator holding the result.
ColossalCode MakeColossalCode(const std::vector<ColossalDefinition>& definitions);
