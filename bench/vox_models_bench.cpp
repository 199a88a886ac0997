/*
 * Times four jobs on voxel models: parsing .vox bytes, writing them, building the built-in table
 * and meshing it. The read and write cases start from the same generated file, made before their
 * timed loops. Reading reports bytes per second, and the two built-in cases report models per
 * second.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "models/builtin_models.h"
#include "models/vox_file.h"
#include "models/voxel_model_mesh.h"

// Reading and writing a full 32x32x32 .vox file (every cell filled, coloured, a few
// emissive entries), building every built-in model, and meshing them.

namespace {

std::string FullModelFile()
{
    VoxelModel model;
    model.Allocate(32, 32, 32, kModelMaxSide);
    // The remainder plus one keeps each index in 1 to 255, so no cell gets 0: cell (31, 31, 31)
    // sums to 341, leaves 86 and is stored as 87.
    for (int z = 0; z < 32; ++z)
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) model.SetVoxel(x, y, z, static_cast<std::uint8_t>(1 + (x * 7 + y * 3 + z) % 255));
    for (int k = 1; k < 256; ++k) model.palette[k] = PackRgba(k, 255 - k, k / 2, 255);
    // Sets eight entries: 1, 33, 65 and so on up to 225.
    for (int k = 1; k < 256; k += 32) model.materials[k] = 200;
    std::string bytes;
    WriteVoxFile(model, bytes);
    return bytes;
}

void BM_ReadVoxFile32(benchmark::State& state)
{
    const std::string bytes = FullModelFile();
    VoxelModel model;
    std::string error;
    for (auto _ : state) {
        const bool ok = ReadVoxFile(bytes, model, error, kModelMaxSide);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(model.voxels.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadVoxFile32)->Unit(benchmark::kMicrosecond);

void BM_WriteVoxFile32(benchmark::State& state)
{
    VoxelModel model;
    std::string error;
    // The model to write comes from reading the file back, once and untimed, so the loop measures
    // writing alone.
    ReadVoxFile(FullModelFile(), model, error, kModelMaxSide);
    std::string bytes;
    for (auto _ : state) {
        WriteVoxFile(model, bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_WriteVoxFile32)->Unit(benchmark::kMicrosecond);

void BM_BuildAllBuiltinModels(benchmark::State& state)
{
    VoxelModel model;
    for (auto _ : state) {
        for (const BuiltinModelEntry& entry : CopyBuiltinModelTable()) {
            BuildBuiltinModel(entry.name, model);
            benchmark::DoNotOptimize(model.voxels.data());
        }
    }
    // One iteration builds the whole table, so the iterations are multiplied by its size to give a
    // rate per model.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kBuiltinModelCount);
}
BENCHMARK(BM_BuildAllBuiltinModels)->Unit(benchmark::kMicrosecond);

void BM_MeshAllBuiltinModels(benchmark::State& state)
{
    std::vector<VoxelModel> models(kBuiltinModelCount);
    // Models are built ahead of the loop, which leaves only the meshing in the measured time.
    for (int i = 0; i < kBuiltinModelCount; ++i) BuildBuiltinModel(CopyBuiltinModelTable()[i].name, models[i]);
    for (auto _ : state) {
        for (const VoxelModel& model : models) {
            const MeshData mesh = MeshVoxelModel(model, false);
            benchmark::DoNotOptimize(mesh.indices.data());
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kBuiltinModelCount);
}
BENCHMARK(BM_MeshAllBuiltinModels)->Unit(benchmark::kMillisecond);

}  // namespace
