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
BlockId AtlantidaStageBlock(const DungeonPlan& plan, std::uint32_t stage, std::int32_t x, std::int32_t y,
                            std::int32_t z, BlockId block);
BlockId RobleStageBlock(const DungeonPlan& plan, std::uint32_t mask, std::int32_t x, std::int32_t y, std::int32_t z,
                        BlockId current);
// The atlantida's water surface (structure height) with `stage` pumps lit: 0, -52, -95, -172.
float AtlantidaWaterLevel(std::int32_t stage);

// Runtime members.
bool MaelstromCurrent(const DungeonPlan& plan, const Vector3& point, CurrentVector& out);
bool SantuarioLoop(const DungeonPlan& plan, const Vector3& point, const Vector3& view, Vector3& newPosition,
                   std::uint8_t& kind);
