#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/file_read.h"
#include "models/model_library.h"
#include "render/null_render_device.h"
#include "session/state/gameplay/vehicles/vehicle_definition.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"

// The vehicles' costs: reading the data folder's vehicle files with their part models once
// per session, and the boarding search the session runs every frame over the live vehicles.
// The data folder is the source tree's "mods", found through VELK_SOURCE_DIR (run from the
// source tree when it is unset).

namespace {

constexpr int kLiveVehicles = 200;  // boats and carts left about a well-used world

std::string DataFolder()
{
    const char* source = std::getenv("VELK_SOURCE_DIR");
    return JoinPath(source != nullptr && source[0] != '\0' ? source : ".", "mods");
}

void BM_LoadTheShippedVehicles(benchmark::State& state)
{
    const std::string dataFolder = DataFolder();
    for (auto _ : state) {
        ModelLibrary library;
        library.modelsFolder = dataFolder + "/models";
        VehicleSystem vehicles;
        NullRenderDevice device;
        std::vector<std::string> problems;
        LoadVehicles(vehicles, dataFolder, library, &device, problems);
        if (vehicles.definitions.empty()) {
            state.SkipWithError("no vehicles loaded: set VELK_SOURCE_DIR to the source tree");
            return;
        }
        benchmark::DoNotOptimize(vehicles.definitions.data());
    }
}
BENCHMARK(BM_LoadTheShippedVehicles)->Unit(benchmark::kMillisecond);

void BM_FindTheVehicleToBoard(benchmark::State& state)
{
    VehicleSystem vehicles;
    VehicleDefinition boat;
    boat.id = "boat";
    boat.parts.emplace_back().name = "hull";
    vehicles.definitions.push_back(boat);
    for (int i = 0; i < kLiveVehicles; ++i)
        SpawnVehicle(vehicles, 0, Vector3(static_cast<float>(i % 20) * 6.0f, 64.0f, static_cast<float>(i / 20) * 6.0f),
                     static_cast<float>(i) * 0.3f, nullptr);
    float x = 0.0f;
    for (auto _ : state) {
        x = x > 120.0f ? 0.0f : x + 0.37f;
        benchmark::DoNotOptimize(FindVehicleNear(vehicles, Vector3(x, 64.5f, 30.0f), kBoardingDistance));
    }
}
BENCHMARK(BM_FindTheVehicleToBoard);

}  // namespace
