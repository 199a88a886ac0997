// The den's haze over a world that holds a real guarida: full along the blizzard's stretch of
// the valley, easing out over eight blocks at each end, nothing beyond the valley's sides, and
// nothing at all once the pack has fallen (stage bit 0).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "colossal/colossal_code.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/colossal_runtime.h"
#include "world/world.h"
#include "worldgen/world_column_source.h"

// The den's planner: its own header brings the carving frame's column type, whose name the
// world's streaming uses for another.
std::shared_ptr<const DungeonPlan> PlanGuarida(WorldGenerator& generator, const ColossalDefinition& definition,
                                               std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                               std::int32_t siteZ, std::uint32_t rollState);

namespace {

TEST(DenHaze, FullInTheBlizzardEasingAtItsEndsAndGoneOnceThePackFalls)
{
    std::vector<ColossalDefinition> definitions(1);
    ColossalDefinition& d = definitions.front();
    d.id = "guarida";
    d.shape = kShapeGuarida;
    d.site = kSiteBioma;
    d.priority = 16;
    d.footprintRadius = 216;
    d.chance = 0;  // no region plans one of its own: only the plan handed to the generator
    GeneratorInputs inputs;
    inputs.colossal = MakeColossalCode(definitions);
    GenerationParams params;
    params.seed = 2024;
    World world;
    auto source = std::make_unique<WorldColumnSource>(params, inputs);
    WorldGenerator& generator = source->Generator();
    const auto plan = PlanGuarida(generator, d, 0, 0, 1700, 2900, ColossalRollState(params.seed));
    generator.colossalPlanCache[ColossalStructureKey(0, 0, d.priority)] = plan;
    world.generator = std::move(source);
    const ColossalPlan& frame = *plan->colossal;
    const float y = static_cast<float>(frame.baseY - 63 + 64);  // structure height baseY - 63

    // World point of local (u, v): the inverse of the frame's turn.
    const auto at = [&frame, y](float u, float v) {
        const float ox = static_cast<float>(frame.originX);
        const float oz = static_cast<float>(frame.originZ);
        switch (frame.facing & 3) {
        case 0: return Vector3(ox + u, y, oz + v);
        case 1: return Vector3(ox - v, y, oz + u);
        case 2: return Vector3(ox - u, y, oz - v);
        default: return Vector3(ox + v, y, oz - u);
        }
    };
    struct Case {
        float u, v, haze;
    };
    for (const Case c : {Case{0, -55, 1.0f}, Case{0, -13, 0.125f}, Case{0, -11, 0.0f}, Case{101, -55, 0.0f},
                         Case{-101, -55, 0.0f}, Case{99, -55, 1.0f}, Case{0, -94, 0.5f}})
        EXPECT_NEAR(DenHazeAt(world, at(c.u, c.v)), c.haze, 1e-4f) << c.u << " " << c.v;
    const Vector3 high = at(0, -55);
    EXPECT_EQ(DenHazeAt(world, {high.x, y + 141.0f, high.z}), 0.0f) << "far above the valley";

    SetColossalPlanStage(world, plan, 1);
    ASSERT_EQ(world.ColossalStage(plan->siteKey), 1);
    EXPECT_EQ(DenHazeAt(world, at(0, -55)), 0.0f) << "the blizzard calms once the pack has fallen";
}

}  // namespace
