/*
 * Times ComputeModsPrint over a folder of small JSON files written just for the run. The folder is
 * built before the timed loop, read again by each pass and deleted by its destructor when the
 * benchmark returns.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "core/mods_print.h"

namespace {

constexpr int kFolderCount = 20;
constexpr int kFilesPerFolder = 100;  // 2,000 files in all
constexpr std::size_t kFileBytes = 2048;

// A generated data folder of small JSON files, removed when the benchmark ends.
struct GeneratedDataFolder {
    std::filesystem::path root;

    GeneratedDataFolder()
    {
        std::random_device device;
        std::error_code error;
        root = std::filesystem::temp_directory_path(error) / ("velk_bench_mods_" + std::to_string(device()));
        const std::string padding(kFileBytes, 'x');
        for (int folder = 0; folder < kFolderCount; ++folder) {
            const auto dir = root / ("folder" + std::to_string(folder));
            std::filesystem::create_directories(dir, error);
            for (int file = 0; file < kFilesPerFolder; ++file) {
                // Ids stay unique while a folder has at most 1,000 files: folder 3, file 7 gives
                // 3007.
                const std::string id = std::to_string(folder * 1000 + file);
                // Binary mode keeps each \r\n as written on every platform. The temporary stream
                // closes at the end of the statement, so the file is complete before timing
                // starts.
                std::ofstream(dir / ("item" + id + ".json"), std::ios::binary)
                    << "{\"id\": " << id << ",\r\n \"pad\": \"" << padding << "\"}\r\n";
            }
        }
    }
    ~GeneratedDataFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(root, error);
    }
};

void BM_ModsPrintOf2000Files(benchmark::State& state)
{
    const GeneratedDataFolder folder;
    const std::string path = folder.root.string();
    for (auto _ : state) {
        const data::ModsPrint print = data::ComputeModsPrint(path);
        benchmark::DoNotOptimize(print.contentHash);
    }
    // Each pass counts as 20 x 100 files, so the reported rate is files per second.
    state.SetItemsProcessed(state.iterations() * kFolderCount * kFilesPerFolder);
}
BENCHMARK(BM_ModsPrintOf2000Files)->Unit(benchmark::kMillisecond);

}  // namespace
