#include "colossal/colossal_names.h"

#include <algorithm>
#include <cmath>

std::int32_t SectionSlotOfHeight(float h)
{
    const std::int32_t whole = static_cast<std::int32_t>(std::floor(h));
    return std::clamp(((whole + 64) >> 5) + 14, 0, 23);
}

// Stand-in until the room names are built.
const char* ColossalRoomName(const DungeonPlan&, float, float, float) { return ""; }

// Stand-in until the section slots are built.
void ColossalSectionSlots(const DungeonPlan&, ColossalSectionSlotPairs& out) { out = {}; }

// Stand-in until the section names are built.
const char* ColossalSectionName(const DungeonPlan&, std::uint32_t) { return ""; }

// Stand-in until the raiz mound is listed.
void RaizMoundBlocks(const DungeonPlan&, std::vector<Vector3i>&) {}
