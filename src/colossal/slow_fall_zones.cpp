/*
 * Decides whether a world point lies in a slow-fall volume of a plan. SlowFallZoneContains turns
 * the point into local u and v, a distance r from the axis and a height h, then the plan's shape
 * picks the one test that applies. The tests only compare against fixed dimensions, and the outer
 * bounds are strict, so a point exactly on an outer face is outside.
 */
#include "colossal/slow_fall_zones.h"

#include <array>
#include <cmath>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"

namespace {

// One dunas chute: its centre along u and the open height range it spans.
struct Chute {
    float u;
    float high;
    float low;
};

// From just above each floor (80 for the first) down to the next (-100 for the last).
constexpr std::array<Chute, 5> kDuneChutes = {{
    {-70.0f, 80.0f, 14.0f},
    {55.0f, 16.0f, -12.0f},
    {-50.0f, -10.0f, -38.0f},
    {45.0f, -36.0f, -64.0f},
    {-25.0f, -62.0f, -100.0f},
}};
constexpr float kChuteRadius = 3.2f;

bool InRobleZone(float r, float h)
{
    // The two cylinders meet at h 30, which belongs to the narrow one, so the slowed fall is not
    // interrupted there.
    return (r < 58.0f && h > 30.0f && h < 170.0f) || (r < 4.7f && h > -5.0f && h <= 30.0f);
}

bool InNidoZone(const LocalPoint& p, float r, float h)
{
    const float du = p.u - 44.0f;
    return (r < 45.0f || std::sqrt(du * du + p.v * p.v) < 16.0f) && h > 3.0f && h < 180.0f;
}

bool InDunasZone(const LocalPoint& p, float h)
{
    for (const Chute& chute : kDuneChutes) {
        const float du = p.u - chute.u;
        if (std::sqrt(du * du + p.v * p.v) < kChuteRadius && h > chute.low && h < chute.high) return true;
    }
    return false;
}

bool InForjaZone(const LocalPoint& p, float h)
{
    return p.u > 48.0f && p.u < 56.0f && std::abs(p.v) < 4.0f && h > -46.0f && h < 6.0f;
}

// The shaft below the dome, else the lower cavern's ellipsoid.
bool InCraterZone(float r, float h)
{
    // The ellipsoid's top lies at -305 + 95 = -210, above the shaft's lower end at -216, so the
    // two overlap and leave no gap.
    if (r < 20.0f && h > -216.0f && h < -79.0f) return true;
    const float across = r / 140.0f;
    const float up = (h + 305.0f) / 95.0f;
    return std::sqrt(across * across + up * up) < 1.0f;
}

}  // namespace

bool SlowFallZoneContains(const DungeonPlan& plan, const Vector3& point)
{
    const ColossalPlan* frame = plan.colossal.get();
    if (frame == nullptr || frame->definition == nullptr) return false;
    const LocalPoint p = frame->WorldToLocal(point.x, point.z);
    const float r = std::sqrt(p.u * p.u + p.v * p.v);
    const float base = static_cast<float>(frame->baseY);
    switch (frame->definition->shape) {
    // The zone's heights are set for a base of 91, and a higher base lifts the zone with it. With
    // baseY 101 and y 174, h is 174 - 64 - 10 = 100.
    case kShapeRoble: return InRobleZone(r, point.y - 64.0f - (base - 91.0f));
    case kShapeNido: return InNidoZone(p, r, point.y - 64.0f);
    case kShapeDunas: return InDunasZone(p, point.y - 64.0f - (base - 104.0f));
    case kShapeForja: return InForjaZone(p, point.y - base);
    case kShapeCrater: return InCraterZone(r, point.y - 64.0f);
    default: return false;
    }
}
