/*
 * Each function returns a reference to its own function-local static list, built empty on the
 * first call.
 */
#include "worldgen/structure_definitions.h"

const std::vector<StructureDefinition>& StructureCatalogue()
{
    static const std::vector<StructureDefinition> empty;
    return empty;
}

const std::vector<DungeonDefinition>& DungeonDefinitions()
{
    static const std::vector<DungeonDefinition> empty;
    return empty;
}
