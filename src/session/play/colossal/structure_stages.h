// The stage of a colossal structure as its done rooms give it (the atlantida's pumps, the
// templo's gates and well, the oak's plug, the den's blizzard, the caldera's seals), and the
// log line and notices of a change.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dungeons/runtime/dungeon_runtime.h"
#include "worldgen/dungeon_plan.h"

// The structures whose stage follows their rooms, each with its own list of keys seen.
enum class StageKind : std::uint8_t { kNone, kAtlantis, kTemple, kOakLair, kCaldera };

struct StageReading {
    StageKind kind = StageKind::kNone;
    std::int32_t stage = 0;
};

// The stage the plan's done rooms give; kind kNone for a plan without stages.
StageReading StructureStage(const DungeonPlan& plan, const DungeonRuntime& steps);

struct StageNews {
    std::string logLine;
    std::vector<std::string> notices;  // only for a structure seen before this pass
};

// What a change from `before` to `stage` tells the log and, when seen before, the players.
StageNews DescribeStageChange(const DungeonPlan& plan, std::int32_t before, std::int32_t stage, bool seenBefore);
