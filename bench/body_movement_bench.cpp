#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "world/body_movement.h"
#include "world/world.h"

// MoveBody steps per second at 1/60 s on a small hand-built area: walking across flat
// ground, walking into a wall (every step tries the full move, the step-up scan and both
// slides), and swimming in deep water.

namespace {

constexpr float kStep = 1.0f / 60.0f;

void Put(World& world, std::int32_t x, std::int32_t y, std::int32_t z, BlockId id)
{
    ChunkColumn& column = world.blocks.columns[ColumnKey(ColumnOf(x), ColumnOf(z))];
    SectionSlot& slot = column.slots[SlotOfY(y)];
    slot.ready = 1;
    if (!slot.section)
        slot.section = std::make_unique<ChunkSection>(ColumnOf(x), SlotOfY(y) - kSlotOfYZero, ColumnOf(z));
    slot.section->Set(LocalOf(x), LocalOf(y), LocalOf(z), id);
}

// Stone floor at y = 64 over x, z in 0..63; a wall three high at x = 40; water from
// y 65 to 70 over x, z in 0..15.
const World& Area()
{
    static const World* world = [] {
        auto* w = new World;
        for (std::int32_t z = 0; z < 64; ++z) {
            for (std::int32_t x = 0; x < 64; ++x) {
                Put(*w, x, 64, z, blocks::kStone);
                if (x == 40)
                    for (std::int32_t y = 65; y <= 67; ++y) Put(*w, x, y, z, blocks::kStone);
                if (x < 16 && z < 16)
                    for (std::int32_t y = 65; y <= 70; ++y) Put(*w, x, y, z, blocks::kWater);
            }
        }
        return w;
    }();
    return *world;
}

Camera LookingAlongX()
{
    Camera view;
    view.yaw = 1.5707964f;
    view.pitch = 0.0f;
    return view;
}

// Steps one body from `start` with the given input, putting it back every 120 steps so it
// stays in the same situation.
void RunSteps(benchmark::State& state, const Vector3& start, float forward, bool jump)
{
    const World& world = Area();
    const Camera view = LookingAlongX();
    PhysicsBody body;
    body.position = start;
    std::int64_t steps = 0;
    for (auto _ : state) {
        if (steps % 120 == 0) {
            body.position = start;
            body.velocity.Zero();
        }
        MoveBody(body, kStep, forward, 0.0f, jump, false, view, world);
        benchmark::DoNotOptimize(body.position);
        ++steps;
    }
    state.SetItemsProcessed(steps);
}

void BM_MoveBodyWalkingOnFlatGround(benchmark::State& state) { RunSteps(state, {20.5f, 65.0f, 30.5f}, 1.0f, false); }
void BM_MoveBodyPressingIntoAWall(benchmark::State& state) { RunSteps(state, {39.6f, 65.0f, 30.5f}, 1.0f, false); }
void BM_MoveBodySwimming(benchmark::State& state) { RunSteps(state, {4.5f, 67.0f, 8.5f}, 1.0f, true); }

}  // namespace

BENCHMARK(BM_MoveBodyWalkingOnFlatGround);
BENCHMARK(BM_MoveBodyPressingIntoAWall);
BENCHMARK(BM_MoveBodySwimming);
