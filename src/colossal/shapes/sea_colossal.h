// The room-name and section-slot members the two sea shapes share: the drowned city answers for
// its own plans, the maelstrom for every other.
#pragma once

#include "colossal/colossal_query_records.h"
#include "worldgen/dungeon_plan.h"

// The static name of the room holding world point (x, y, z); "" without a shape record.
const char* SeaColossalRoomName(const DungeonPlan& plan, float x, float y, float z);
// The four sections as slot pairs; all zero without a shape record.
void SeaColossalSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);
