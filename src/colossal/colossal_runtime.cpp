#include "colossal/colossal_runtime.h"

// Stand-ins until the runtime queries are built: nothing answers.
bool MaelstromCurrentAt(World&, const Vector3&, CurrentVector& out)
{
    out = {};
    return false;
}

bool SlowFallZoneAt(World&, const Vector3&) { return false; }

float DenHazeAt(World&, const Vector3&) { return 0.0f; }

bool NestStormAt(World&, const Vector3&, float, NestStormState& out)
{
    out = {};
    return false;
}

bool MagnetPullAt(World&, const Vector3&, PullVector& out)
{
    out = {};
    return false;
}

bool ForgeHazardsAt(World&, const Vector3&, float, ForgeHazardState& out)
{
    out = {};
    return false;
}

void ForgeEventsNear(World&, const Vector3&, float, float, std::vector<ForgeEvent>&) {}

bool SanctuaryLoopAt(World&, const Vector3&, const Vector3&, Vector3&, std::uint8_t&) { return false; }

bool SanctuaryDarkWaterAt(World&, const Vector3&) { return false; }

std::shared_ptr<const DungeonPlan> NearestColossal(World&, float, float) { return nullptr; }

std::string ColossalRegionReport(World&, float, float, std::int32_t) { return {}; }

std::uint32_t ColumnSectionMask(World&, float, float) { return 0; }
