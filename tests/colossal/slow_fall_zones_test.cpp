// The slow-fall zones of the colossal shapes, at the edges the zones are drawn by, turned every way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/slow_fall_zones.h"

namespace {

constexpr std::int32_t kOriginX = -3000;
constexpr std::int32_t kOriginZ = 4500;

struct Case {
    ColossalShape shape;
    std::int32_t baseY;
    float u, v;
    float y;  // world height
    bool slowed;
};

TEST(SlowFallZones, EachShapeSlowsOnlyInsideItsZones)
{
    // Roble heights are counted from baseY - 91 + 64, dunas from baseY - 104 + 64, forja from baseY.
    const Case cases[] = {
        // Roble (baseY 100: h = y - 73): the trunk above h 30, the plug shaft down to h -5.
        {kShapeRoble, 100, 4.6f, 0.0f, 103.0f, true},    {kShapeRoble, 100, 4.8f, 0.0f, 103.0f, false},
        {kShapeRoble, 100, 50.0f, 0.0f, 103.5f, true},   {kShapeRoble, 100, 57.9f, 0.0f, 242.9f, true},
        {kShapeRoble, 100, 0.0f, 58.1f, 150.0f, false},  {kShapeRoble, 100, 0.0f, 0.0f, 68.0f, false},
        {kShapeRoble, 100, 0.0f, 4.0f, 68.1f, true},     {kShapeRoble, 100, 0.0f, 0.0f, 243.0f, false},
        // Nido (h = y - 64): the tower and its spur at u 44.
        {kShapeNido, 90, 44.9f, 0.0f, 100.0f, true},     {kShapeNido, 90, 59.9f, 0.0f, 100.0f, true},
        {kShapeNido, 90, 60.1f, 0.0f, 100.0f, false},    {kShapeNido, 90, 0.0f, 0.0f, 67.0f, false},
        {kShapeNido, 90, 0.0f, 0.0f, 243.9f, true},      {kShapeNido, 90, 0.0f, 0.0f, 244.0f, false},
        // Dunas (baseY 110: h = y - 70): chute 0 at u -70 from h 14 to 80, chute 4 at u -25 to -100.
        {kShapeDunas, 110, -70.0f, 3.1f, 100.0f, true},  {kShapeDunas, 110, -70.0f, 3.3f, 100.0f, false},
        {kShapeDunas, 110, -70.0f, 0.0f, 84.0f, false},  {kShapeDunas, 110, -70.0f, 0.0f, 149.9f, true},
        {kShapeDunas, 110, 55.0f, 0.0f, 60.0f, true},    {kShapeDunas, 110, 55.0f, 0.0f, 100.0f, false},
        {kShapeDunas, 110, -25.0f, 0.0f, -29.9f, true},  {kShapeDunas, 110, -25.0f, 0.0f, -30.0f, false},
        // Forja (baseY 80: h = y - 80): the drop at u 48..56, |v| < 4, h -46..6.
        {kShapeForja, 80, 52.0f, 3.9f, 50.0f, true},     {kShapeForja, 80, 52.0f, 4.0f, 50.0f, false},
        {kShapeForja, 80, 47.9f, 0.0f, 50.0f, false},    {kShapeForja, 80, 52.0f, 0.0f, 85.9f, true},
        {kShapeForja, 80, 52.0f, 0.0f, 86.0f, false},    {kShapeForja, 80, 52.0f, 0.0f, 34.0f, false},
        // Crater (h = y - 64): the shaft from h -79 down, then the cavern ellipsoid round h -305.
        {kShapeCrater, 90, 0.0f, 0.0f, -15.0f, false},   {kShapeCrater, 90, 0.0f, 0.0f, -16.0f, true},
        {kShapeCrater, 90, 19.9f, 0.0f, -100.0f, true},  {kShapeCrater, 90, 20.1f, 0.0f, -100.0f, false},
        {kShapeCrater, 90, 19.0f, 0.0f, -152.0f, true},  {kShapeCrater, 90, 60.0f, 0.0f, -152.0f, false},
        {kShapeCrater, 90, 139.0f, 0.0f, -241.0f, true}, {kShapeCrater, 90, 0.0f, 0.0f, -335.0f, true}, {kShapeCrater, 90, 0.0f, 0.0f, -336.0f, false},
        // Shapes without zones.
        {kShapeRaiz, 90, 0.0f, 0.0f, 100.0f, false},     {kShapeCaldera, 90, 0.0f, 0.0f, -100.0f, false},
    };
    for (std::uint8_t facing = 0; facing < 4; ++facing) {
        for (const Case& c : cases) {
            ColossalDefinition definition;
            definition.shape = c.shape;
            auto frame = std::make_shared<ColossalPlan>();
            frame->definition = &definition;
            frame->originX = kOriginX;
            frame->originZ = kOriginZ;
            frame->facing = facing;
            frame->baseY = c.baseY;
            DungeonPlan plan;
            plan.colossal = frame;
            float dx = c.u;
            float dz = c.v;
            switch (facing) {
            case 1: dx = -c.v, dz = c.u; break;
            case 2: dx = -c.u, dz = -c.v; break;
            case 3: dx = c.v, dz = -c.u; break;
            default: break;
            }
            const Vector3 point{static_cast<float>(kOriginX) + dx, c.y, static_cast<float>(kOriginZ) + dz};
            EXPECT_EQ(SlowFallZoneContains(plan, point), c.slowed)
                << "shape " << int(c.shape) << " facing " << int(facing) << " u " << c.u << " v " << c.v << " y "
                << c.y;
        }
    }
    DungeonPlan bare;
    EXPECT_FALSE(SlowFallZoneContains(bare, {static_cast<float>(kOriginX), 100.0f, static_cast<float>(kOriginZ)}));
}

}  // namespace
