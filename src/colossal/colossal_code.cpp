/*
 * Bundles the carver, the query functions and the address of the caller's definitions into one
 * struct of pointers; the vector itself is not copied here.
 */
#include "colossal/colossal_code.h"

#include "colossal/colossal_carving.h"
#include "colossal/colossal_siting.h"
#include "colossal/colossal_stage_blocks.h"

ColossalCode MakeColossalCode(const std::vector<ColossalDefinition>& definitions)
{
    ColossalCode code;
    code.carveColumn = &CarveColossalsInColumn;
    code.collectNear = &CollectColossalsNear;
    code.occupiesArea = &ColossalOccupiesArea;
    code.collectFootprints = &CollectColossalFootprints;
    code.stageBlock = &ColossalStageBlock;
    code.definitions = &definitions;
    return code;
}
