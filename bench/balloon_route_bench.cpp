#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "session/play/gameplay/vehicles/goblin_balloon.h"
#include "world/world.h"
#include "world/world_fixture.h"
#include "worldgen/structure_definitions.h"

// The goblin balloon's route search as a player far from the last search triggers it: a well
// in every 160-block cell over 6,000 blocks square (about 1,400 village wells, as a settled
// land would list them) on rolling hills, the nearest station, its partner, both docks and
// the cruise height over the land between them, one search per iteration (target: under 2 ms).

namespace {

constexpr std::int32_t kCellBlocks = 160;
constexpr std::int32_t kHalfSpan = 3000;

class WellLandSource : public world_testing::FakeColumnSource {
public:
    std::vector<StructurePlacement> sites;
    void FindVillagesNear(std::int32_t x, std::int32_t z, std::int32_t radius,
                          std::vector<StructurePlacement>& out) override
    {
        for (const StructurePlacement& site : sites)
            if (std::abs(site.x0 - x) <= radius && std::abs(site.z0 - z) <= radius) out.push_back(site);
    }
};

void BM_PlanBalloonRoute(benchmark::State& state)
{
    StructureDefinition well;
    well.id = "well";
    auto source = std::make_unique<WellLandSource>();
    source->sample = [](std::int32_t x, std::int32_t z) {
        TerrainSample sample;
        sample.surfaceHeight = 70 + static_cast<std::int32_t>(18.0f * std::sin(x * 0.011f) * std::cos(z * 0.013f));
        return sample;
    };
    std::uint32_t hash = 0x9E3779B9u;
    for (std::int32_t cx = -kHalfSpan; cx < kHalfSpan; cx += kCellBlocks)
        for (std::int32_t cz = -kHalfSpan; cz < kHalfSpan; cz += kCellBlocks) {
            hash = hash * 1664525u + 1013904223u;
            StructurePlacement site;
            site.definition = &well;
            site.x0 = cx + static_cast<std::int32_t>(hash % 120u);
            site.z0 = cz + static_cast<std::int32_t>((hash >> 8) % 120u);
            site.width = site.depth = 5;
            site.y = 72;
            site.key = 0x100u + hash % 4096u;
            source->sites.push_back(site);
        }
    World world;
    world.generator = std::move(source);
    BalloonState balloon;
    float walk = 0.0f;
    for (auto _ : state) {
        walk += 37.0f;
        const Vector3 player(std::fmod(walk, 1800.0f) - 900.0f, 80.0f, 250.0f);
        const BalloonRoute route = PlanBalloonRoute(balloon, world, player);
        benchmark::DoNotOptimize(route);
    }
}
BENCHMARK(BM_PlanBalloonRoute)->Unit(benchmark::kMillisecond);

}  // namespace
