#include "colossal/colossal_code.h"

#include "colossal/colossal_carving.h"
#include "colossal/colossal_siting.h"

ColossalCode MakeColossalCode(const std::vector<ColossalDefinition>& definitions)
{
    ColossalCode code;
    code.carveColumn = &CarveColossalsInColumn;
    code.collectNear = &CollectColossalsNear;
    code.occupiesArea = &ColossalOccupiesArea;
    code.collectFootprints = &CollectColossalFootprints;
    code.definitions = &definitions;
    return code;
}
