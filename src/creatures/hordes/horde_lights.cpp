/*
 * Scans the whole unit list once, skips units marked gone or out of reach, and appends one glow
 * per remaining unit, leaving the horde untouched.
 */
#include "creatures/hordes/horde_lights.h"

#include <algorithm>

#include "creatures/hordes/horde_system.h"

namespace creatures {

namespace {

constexpr float kEyeReach = 48.0f;
constexpr float kEyeHeightShare = 0.85f;
constexpr std::uint32_t kEyeColour = 0xFF3020;
constexpr float kEyeSizeShare = 0.6f;
constexpr float kEyeIntensity = 0.45f;

}  // namespace

void CollectHordeLights(const HordeSystem& hordes, const Vector3& camera, std::vector<GlowLight>& lights)
{
    if (hordes.livingCount == 0) return;
    // A smaller draw distance wins: 30 gives a reach of 30, 96 stays at 48.
    const float reach = std::min(kEyeReach, hordes.rules.drawDistance);
    for (const HordeUnit& unit : hordes.units) {
        if (unit.gone != 0) continue;
        const Vector3 d = unit.position - camera;
        if (d.x * d.x + d.y * d.y + d.z * d.z > reach * reach) continue;
        GlowLight light;
        light.posX = unit.position.x;
        light.posY = unit.position.y + unit.height * kEyeHeightShare;
        light.posZ = unit.position.z;
        light.colour = kEyeColour;
        // The larger body side sets the glow: 1 wide and 2 high gives a radius of 1.2.
        light.radius = std::max(unit.width, unit.height) * kEyeSizeShare;
        light.intensity = kEyeIntensity;
        lights.push_back(light);
    }
}

}  // namespace creatures
