// One frame of the placed-model pass over 10,000 model blocks of a 100 x 100 yard (fence runs,
// rails with switches, crops, furniture, panes, bars, stations and forge pairs), on a device
// that keeps meshes and counts draws. Reports the light cache's hit rate: the share of the
// pass's cell lights taken from the cache rather than sampled from the World.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content/farming.h"
#include "models/draw/placed_model_drawing.h"
#include "models/library_fixtures.h"
#include "models/assets/model_assets.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace {

constexpr std::int32_t kSide = 100;  // cells along x and z
constexpr std::int32_t kY = 40;

class CountingDevice : public MeshTrackingDevice {
public:
    std::uint64_t draws = 0;
    void DrawModel(const GpuMesh&, const Matrix4&, std::uint32_t) override { ++draws; }
};

struct Yard {
    ModelAssets assets;
    World world;
    game::CropBook farming;
    std::vector<PlacedModelRecord> records;
    std::uint32_t colour = 0xFF000001u;

    std::uint16_t Model(const std::string& name, int x, int y, int z)
    {
        return assets.library.AddGenerated(name, library_test::SolidModel(x, y, z, 1, colour++));
    }

    void Place(std::int32_t x, std::int32_t z, BlockId block, std::uint8_t state, std::uint16_t item = 0xFFFF)
    {
        world_testing::PutBlock(world, x, kY, z, block);
        if (state != 0) world.StoreBlockState(x, kY, z, state);
        records.push_back({x, kY, z, block, state, item});
    }
};

void BuildYard(Yard& yard, IRenderDevice& device)
{
    ModelAssets& a = yard.assets;
    a.fencePostModel = yard.Model("fence_post", 4, 16, 4);
    for (std::size_t side = 0; side < 4; ++side) {
        a.fenceArmModels[side] = yard.Model("fence_arm", 6, 2, 2 + int(side));
        a.railTrackModels[side] = yard.Model("track", 16, 1, 16 - int(side));
    }
    a.railSwitchLeverModel = yard.Model("lever", 3, 4, 3);
    a.blockModels[blocks::kGlassPane] = yard.Model("pane", 16, 16, 1);
    a.blockModels[blocks::kIronBars] = yard.Model("bars", 16, 16, 2);
    a.blockModels[blocks::kChest] = yard.Model("chest", 14, 10, 12);
    a.blockModels[blocks::kWorkbench] = yard.Model("workbench", 16, 14, 16);
    a.blockModels[blocks::kForge] = yard.Model("forge", 32, 12, 16);
    constexpr std::uint16_t kTableItem = 500;
    a.furnitureModels[kTableItem] = yard.Model("table", 16, 12, 16);
    game::CropDefinition wheat;
    wheat.phases = 4;
    wheat.minutes = 8.0f;
    yard.farming.crops.push_back(wheat);
    a.farmingCrops = &yard.farming;
    a.cropPhaseModels = {{yard.Model("wheat_0", 10, 3, 10), yard.Model("wheat_1", 10, 6, 10),
                          yard.Model("wheat_2", 10, 9, 10), yard.Model("wheat_3", 10, 12, 10)}};
    a.library.UploadPending(&device);

    for (std::int32_t cx = 0; cx * 32 < kSide; ++cx)
        for (std::int32_t cz = 0; cz * 32 < kSide; ++cz) world_testing::AddColumn(yard.world, cx, cz, nullptr);
    for (std::int32_t z = 0; z < kSide; ++z) {
        for (std::int32_t x = 0; x < kSide; ++x) {
            switch (z % 8) {
                case 0: yard.Place(x, z, blocks::kFence, 0); break;
                case 1: yard.Place(x, z, x % 10 == 5 ? blocks::kRailSwitch : blocks::kRail, 0); break;
                case 2: {
                    yard.Place(x, z, blocks::kCrop, 0);
                    CropRecord crop;
                    crop.growth = static_cast<float>(x % 10);
                    yard.world.marks.cropRecords[MakeBlockPosKey(x, kY, z)] = crop;
                    break;
                }
                case 3: yard.Place(x, z, blocks::kFurniture, static_cast<std::uint8_t>(x & 3), kTableItem); break;
                case 4: yard.Place(x, z, blocks::kGlassPane, 0); break;
                case 5: yard.Place(x, z, blocks::kIronBars, 0); break;
                case 6: yard.Place(x, z, x % 2 == 0 ? blocks::kChest : blocks::kWorkbench, static_cast<std::uint8_t>(x & 3)); break;
                default: yard.Place(x, z, blocks::kForge, x % 2 == 0 ? 0 : 4); break;
            }
        }
    }
    // A rail one level down beside each switch turns it into a junction with its lever.
    for (std::int32_t z = 1; z < kSide; z += 8)
        for (std::int32_t x = 5; x < kSide; x += 10) world_testing::PutBlock(yard.world, x, kY - 1, z + 1, blocks::kRail);
    for (std::int32_t cx = 0; cx * 32 < kSide; ++cx)
        for (std::int32_t cz = 0; cz * 32 < kSide; ++cz)
            ComputeColumnHeights(yard.world.blocks.columns[ColumnKey(cx, cz)]);
    a.world = &yard.world;
}

void BM_PlacedModelPassOverTenThousandRecords(benchmark::State& state)
{
    CountingDevice device;
    Yard yard;
    BuildYard(yard, device);
    // Warm the cache as a running game has it.
    for (int frame = 0; frame < 60; ++frame) DrawPlacedModels(yard.assets, &device, yard.records);
    device.draws = 0;
    std::uint64_t passes = 0;
    std::uint64_t looked = 0;
    std::uint64_t sampled = 0;
    for (auto _ : state) {
        DrawPlacedModels(yard.assets, &device, yard.records);
        ++passes;
        state.PauseTiming();
        // Every record lights its own cell once a pass; an entry stamped this frame was sampled.
        for (const auto& [key, entry] : yard.assets.modelLightCache) {
            ++looked;
            if (entry.stamp == yard.assets.modelFrame) ++sampled;
        }
        state.ResumeTiming();
    }
    state.counters["records"] = static_cast<double>(yard.records.size());
    state.counters["draws_per_pass"] = passes > 0 ? static_cast<double>(device.draws) / double(passes) : 0.0;
    state.counters["light_hit_rate"] = looked > 0 ? 1.0 - static_cast<double>(sampled) / double(looked) : 0.0;
}
BENCHMARK(BM_PlacedModelPassOverTenThousandRecords)->Unit(benchmark::kMicrosecond);

}  // namespace
