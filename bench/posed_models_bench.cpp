// One frame of posing and drawing for 200 creatures of every plain body family, with a helmet
// and a held item on the bipeds, on a device that keeps meshes and draws nothing. The
// allocations counter must stay 0.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "models/draw/posed_model_drawing.h"
#include "models/pose/pose_dispatcher.h"
#include "models/pose_fixtures.h"


namespace {

// Two hundred creatures share out over six species by index modulo 6: the biped and the quadruped
// get 34 each, the other four styles 33.
constexpr int kCreatures = 200;
constexpr float kFrameSeconds = 1.0f / 60.0f;

// The state and the pose live here from frame to frame, while the pose parameters are rebuilt for
// each creature in each frame. The species pointer is not owned: it points into the kinds vector,
// which must not grow once creatures hold it.
struct Creature {
    const game::CreatureSpecies* species = nullptr;
    Vector3 position;
    PoseState state;
    ModelPose pose;
};

void BM_PoseAndDrawTwoHundredCreatures(benchmark::State& state)
{
    const std::uint64_t atStart = bench_allocations::count.load(std::memory_order_relaxed);
    ModelLibrary library;
    std::vector<game::CreatureSpecies> kinds;
    const game::CreatureSpecies wolf = pose_test::FixtureWolf(library);
    kinds.push_back(pose_test::FixtureBiped(library));
    for (game::BodyStyle style : {game::BodyStyle::kQuadruped, game::BodyStyle::kHopper, game::BodyStyle::kFlyer,
                                  game::BodyStyle::kInsect, game::BodyStyle::kSwim}) {
        // The five non-biped kinds are copies of one wolf that differ only in style, so the style
        // alone tells their posing apart.
        kinds.push_back(wolf);
        kinds.back().style = style;
    }
    HeldModel pick;
    pick.model = pose_test::Solid(library, "pick", 2, 12, 2, 0xFF20C020u);
    GearAppearance worn;
    worn.helmetModel = pose_test::Solid(library, "helmet", 10, 5, 10, 0xFF20C0C0u);
    MeshTrackingDevice device;
    // Comes after the last fixture and before the timed loop, so that uploading the meshes is
    // charged to neither the frame time nor the allocation count.
    library.UploadPending(&device);

    std::vector<Creature> creatures(kCreatures);
    for (int i = 0; i < kCreatures; ++i) {
        creatures[static_cast<std::size_t>(i)].species = &kinds[static_cast<std::size_t>(i) % kinds.size()];
        // Rows of twenty along x: creature 45 stands at (5, 0, 2) and, as 45 % 6 is 3, is a flyer.
        creatures[static_cast<std::size_t>(i)].position = {float(i % 20), 0.0f, float(i / 20)};
        InitMovementTuning(creatures[static_cast<std::size_t>(i)].state);
    }
    // Made once out here, so the loop builds no blank gear for each creature.
    const HeldModel empty;
    const GearAppearance none;
    // Setting up allocates plenty: the counter is seen to count.
    const std::uint64_t setUp = bench_allocations::count.load(std::memory_order_relaxed) - atStart;
    float clock = 0.0f;
    std::uint64_t allocated = 0;
    // No warm-up frame comes first, so whatever the first frame allocates is in the total as well.
    for (auto _ : state) {
        const std::uint64_t before = bench_allocations::count.load(std::memory_order_relaxed);
        clock += kFrameSeconds;
        for (Creature& creature : creatures) {
            PoseParams params;
            InitPoseParams(params);
            params.facingYaw = std::sin(clock + creature.position.x);
            // A speed of 2 along the facing, whatever the yaw, since the squares of sine and
            // cosine add up to 1.
            params.velocity = {2.0f * std::sin(params.facingYaw), 0.0f, 2.0f * std::cos(params.facingYaw)};
            params.onGround = creature.species->style == game::BodyStyle::kFlyer ? 0 : 1;
            PoseModel(*creature.species, params, kFrameSeconds, creature.state, creature.pose);
            const bool biped = creature.species->style == game::BodyStyle::kBiped;
            // Both sides of each conditional are named objects of one type, so it yields a
            // reference and copies no gear. A temporary on either side would make a copy for each
            // creature and could allocate inside the counted part.
            DrawPosedModel(&device, library, *creature.species, creature.pose, creature.position,
                           biped ? pick : empty, 0, empty, 1.0f, biped ? worn : none);
        }
        allocated += bench_allocations::count.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocations"] = static_cast<double>(allocated);
    state.counters["setup_allocations"] = static_cast<double>(setUp);
    state.counters["creatures"] = kCreatures;
}
BENCHMARK(BM_PoseAndDrawTwoHundredCreatures)->Unit(benchmark::kMicrosecond);

}  // namespace
