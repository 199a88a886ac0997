// The santuario in a new world of the shipped content: the world-level queries of the player
// step find it where the siting put it, its ink pool turns the water dark only between its
// floor and its surface, and its corridor moves a body walking forwards, not one backing.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/colossal_runtime.h"
#include "colossal/colossal_siting.h"
#include "colossal/generation_inputs.h"
#include "support/shipped_colossals.h"
#include "support/shipped_world_content.h"
#include "world/world.h"
#include "worldgen/world_column_source.h"

namespace {

constexpr std::int32_t kSeed = 1234;  // a santuario stands in region (0, 0) of this seed today

struct ShippedWorld {
    std::unique_ptr<World> world;
    std::shared_ptr<const DungeonPlan> plan;

    ShippedWorld()
    {
        WorldBindings bindings;
        bindings.makeColumnSource =
            MakeWorldColumnSourceFactory(MakeGeneratorInputs(ShippedWorldContent(), ShippedColossals()));
        bindings.dangerBands = &ShippedWorldContent().danger;
        bindings.workerThreads = 0;
        bindings.drawn = false;
        world = std::make_unique<World>(kSeed, 0, std::move(bindings));
        world->SetFurnitureNameLookup([](std::string_view) { return std::uint16_t{0}; });
        auto* source = dynamic_cast<WorldColumnSource*>(world->generator.get());
        if (source == nullptr) return;
        // The nearest region that holds one, so that tuning the shipped chances moves the test along.
        for (std::int32_t ring = 0; ring <= 2 && plan == nullptr; ++ring)
            for (std::int32_t rz = -ring; rz <= ring && plan == nullptr; ++rz)
                for (std::int32_t rx = -ring; rx <= ring && plan == nullptr; ++rx)
                    for (std::size_t index = 0; index < ShippedColossals().size() && plan == nullptr; ++index)
                        if (ShippedColossals()[index].shape == kShapeSantuario)
                            plan = ColossalPlanForRegion(source->Generator(), rx, rz, static_cast<std::int32_t>(index), false);
    }
    Vector3 At(float X, float G, float v) const
    {
        const ColossalPlan& frame = *plan->colossal;
        const float u = X - 40.0f;
        switch (frame.facing & 3) {
        case 0: return {frame.originX + u, v + 64.0f, frame.originZ + G};
        case 1: return {frame.originX - G, v + 64.0f, frame.originZ + u};
        case 2: return {frame.originX - u, v + 64.0f, frame.originZ - G};
        default: return {frame.originX + G, v + 64.0f, frame.originZ - u};
        }
    }
};

TEST(SantuarioInTheWorld, TheInkPoolIsDarkFromItsFloorToItsSurface)
{
    ShippedWorld shipped;
    ASSERT_NE(shipped.plan, nullptr);
    struct Case {
        float X, G, v;
        bool dark;
    };
    const Case cases[] = {{110.0f, 0.0f, -47.8f, true},  {110.0f, 0.0f, -56.0f, false}, {110.0f, 0.0f, -55.9f, true},
                          {110.0f, 0.0f, -47.7f, false}, {110.0f, 21.9f, -50.0f, true}, {110.0f, 22.1f, -50.0f, false}};
    for (const Case& c : cases)
        EXPECT_EQ(SanctuaryDarkWaterAt(*shipped.world, shipped.At(c.X, c.G, c.v)), c.dark) << c.G << " " << c.v;
}

TEST(SantuarioInTheWorld, TheCorridorMovesABodyWalkingForwardsBy30)
{
    ShippedWorld shipped;
    ASSERT_NE(shipped.plan, nullptr);
    const Vector3 point = shipped.At(80.7f, 0.0f, -36.0f);
    const Vector3 forwards = shipped.At(84.7f, 0.0f, -36.0f) - point;  // 4 blocks a second along the corridor
    Vector3 moved;
    std::uint8_t kind = 9;
    ASSERT_TRUE(SanctuaryLoopAt(*shipped.world, point, forwards, moved, kind));
    EXPECT_EQ(kind, 1);
    const Vector3 want = shipped.At(50.7f, 0.0f, -36.0f);
    EXPECT_NEAR(moved.x, want.x, 1e-3f);
    EXPECT_NEAR(moved.z, want.z, 1e-3f);
    EXPECT_FALSE(SanctuaryLoopAt(*shipped.world, point, Vector3() - forwards, moved, kind)) << "backing never wraps";
}

}  // namespace
