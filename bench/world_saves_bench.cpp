// Saving and loading a world's files: the main-thread part of an autosave (build
// every region's bytes, fingerprint them and queue the writes, then world.json)
// for a world of 200 edited columns, loading that world back, and loading a
// world of 100 region files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/file_write.h"
#include "saves/region_file.h"
#include "saves/world_info.h"

namespace {

constexpr int kEditedColumns = 200;
// Together with kEditedColumns this makes 200 * 400 = 80,000 edits in the world that is saved and
// loaded.
constexpr int kEditsPerColumn = 400;  // a built house or a dug tunnel per column
constexpr int kRegionFiles = 100;
constexpr int kColumnsPerLoadedRegion = 8;

struct ScratchWorld {
    std::filesystem::path path;

    explicit ScratchWorld(const char* name) : path(std::filesystem::temp_directory_path() / name)
    {
        // A run that was cut short never reaches the destructor, so its leftovers are cleared here
        // and each benchmark starts without old region files.
        std::filesystem::remove_all(path);
    }
    ~ScratchWorld() { std::filesystem::remove_all(path); }
    std::string Folder() const { return path.string(); }
};

// Columns spread over both signs of x and z, so they fall in several regions.
EditLists EditedColumns(int columns, int editsPerColumn)
{
    EditLists lists;
    for (int c = 0; c < columns; ++c) {
        // cx runs from -30 to 27 and cz from -15 to 12 in steps of 3, so no two values of c share
        // a column.
        const std::int32_t cx = (c % 20 - 10) * 3;
        const std::int32_t cz = (c / 20 - 5) * 3;
        // The pair e % 32 and e / 32 differs for each e, so no edit overwrites another; e = 33
        // lands at local x 1, y 41, local z 7 with block id 34. Ids stay within 1 to 200.
        for (int e = 0; e < editsPerColumn; ++e)
            RecordBlockEdit(lists, cx * 32 + e % 32, 40 + e / 32, cz * 32 + (e * 7) % 32, static_cast<BlockId>(1 + e % 200));
    }
    return lists;
}

WorldInfo BenchWorldInfo()
{
    WorldInfo info;
    info.name = "Banco";
    info.seed = 12345;
    info.generatorVersion = 125;
    return info;
}

void BM_AutosaveMainThread(benchmark::State& state)
{
    ScratchWorld world("velk_autosave_bench");
    const EditLists lists = EditedColumns(kEditedColumns, kEditsPerColumn);
    const WorldInfo info = BenchWorldInfo();
    const bool allChanged = state.range(0) != 0;
    RegionSaveState kept;
    std::string error;
    // This untimed save fills kept, so the passes with argument 0 find nothing changed.
    SaveWorldJson(world.Folder(), info, lists, kept, error);
    for (auto _ : state) {
        // An empty state makes every region count as changed. It is built in both cases, so both
        // pay the same for it.
        RegionSaveState fresh;
        RegionSaveState& regions = allChanged ? fresh : kept;
        {
            // The inner block ends this scope before the timer pauses, so closing it is part of
            // the measured time.
            DeferredWritesScope deferred;
            benchmark::DoNotOptimize(SaveWorldJson(world.Folder(), info, lists, regions, error));
        }
        state.PauseTiming();
        // Waiting with the timer stopped leaves the disk's time out and keeps one pass's queued
        // writes from running into the next.
        GetDiskWriter().WaitIdle();
        state.ResumeTiming();
    }
    state.SetLabel(allChanged ? "every region queued" : "nothing changed");
}
BENCHMARK(BM_AutosaveMainThread)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_LoadSavedWorld(benchmark::State& state)
{
    ScratchWorld world("velk_load_world_bench");
    const EditLists lists = EditedColumns(kEditedColumns, kEditsPerColumn);
    RegionSaveState regions;
    std::string error;
    SaveWorldJson(world.Folder(), BenchWorldInfo(), lists, regions, error);
    for (auto _ : state) {
        // New objects on each pass make every load start from empty lists; destroying them is
        // timed too.
        WorldInfo info;
        EditLists loaded;
        std::vector<std::string> problems;
        benchmark::DoNotOptimize(LoadWorldJson(world.Folder(), info, error));
        LoadRegions(world.Folder(), loaded, problems, regions);
        benchmark::DoNotOptimize(loaded.size());
    }
}
BENCHMARK(BM_LoadSavedWorld)->Unit(benchmark::kMillisecond);

void BM_LoadRegions100(benchmark::State& state)
{
    ScratchWorld world("velk_load_regions_bench");
    EditLists lists;
    for (int r = 0; r < kRegionFiles; ++r) {
        // rx and rz each run from -5 to 4, giving 100 different pairs; r = 37 gives rx 2, rz -2.
        const std::int32_t rx = r % 10 - 5;
        const std::int32_t rz = r / 10 - 5;
        for (int c = 0; c < kColumnsPerLoadedRegion; ++c) {
            // Regions are spaced 16 columns apart and c stays below 8, so the diagonal of columns
            // never reaches the neighbouring region.
            const std::int32_t cx = rx * 16 + c;
            const std::int32_t cz = rz * 16 + c;
            for (int e = 0; e < 64; ++e)
                RecordBlockEdit(lists, cx * 32 + e % 32, e / 32, cz * 32, 3);
        }
    }
    RegionSaveState regions;
    std::string error;
    // Only region files are written here, as the timed loop never reads world.json.
    WriteChangedRegions(world.Folder(), 125, lists, regions, error);
    for (auto _ : state) {
        EditLists loaded;
        std::vector<std::string> problems;
        LoadRegions(world.Folder(), loaded, problems, regions);
        benchmark::DoNotOptimize(loaded.size());
    }
}
BENCHMARK(BM_LoadRegions100)->Unit(benchmark::kMillisecond);

}  // namespace
