// The runtime members of the later shapes, apart from their planners and carvers so that the
// world-level queries read them without the carving frame's headers.
#pragma once

#include <cstdint>
#include <vector>

#include "colossal/colossal_query_records.h"
#include "core/vector_math.h"
#include "world/block_ids.h"
#include "worldgen/dungeon_plan.h"

struct ColossalDefinition;

// Stage members, called by ColossalStageBlock: the block a stage imposes, else the block there now.
// True with `out` when the mask imposes a block at local (u, v), centre height c, block height h.
// The atlantida's water surface (structure height) with `stage` pumps lit: 0, -52, -95, -172.

// Runtime members.
