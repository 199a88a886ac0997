// The pack check of a small pack against the shipped data folder, beside one plain load of
// that folder: the check loads the game twice, so it should stay within about 2.5 loads.
// The data folder is the source tree's "mods", found through VELK_SOURCE_DIR (run from the
// source tree when it is not set); the pack is written to a fresh temporary folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "content_load/load_content_data.h"
#include "core/file_read.h"
#include "mods/check/check_report.h"
#include "mods/mod_info.h"
#include "mods/mod_paths.h"

namespace {

std::string DataFolder()
{
    const char* source = std::getenv("VELK_SOURCE_DIR");
    return JoinPath(source != nullptr && source[0] != '\0' ? source : ".", "mods");
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// A pack of a new item, a recipe for it and a dungeon, as a first pack might be.
mods::ModInfo WriteSmallPack(const std::filesystem::path& folder)
{
    WriteFile(folder / "mod.json", R"({"name":"Banco de pruebas","author":"banco"})");
    WriteFile(folder / "mods/items/banco_espada.json",
              R"([{"id":"banco_espada","name":"Espada de banco","type":"weapon","damage":7}])");
    WriteFile(folder / "mods/recipes/banco_espada.json",
              R"([{"id":"banco_espada","result":"banco_espada","ingredients":[{"item":"banco_espada","count":1}]}])");
    WriteFile(folder / "mods/lang/en/items/banco_espada.json", R"({"Espada de banco":"Bench sword"})");
    mods::ModInfo pack;
    mods::ReadModInfo(folder.string(), pack);
    return pack;
}

void BM_LoadShippedContent(benchmark::State& state)
{
    const std::string data = DataFolder();
    std::size_t problems = 0;
    for (auto _ : state) {
        const auto content = LoadContentData(data);
        problems = content->problems.size();
        benchmark::DoNotOptimize(content.get());
    }
    state.counters["problems"] = static_cast<double>(problems);
}
BENCHMARK(BM_LoadShippedContent)->Unit(benchmark::kMillisecond);

void BM_CheckSmallPack(benchmark::State& state)
{
    const std::filesystem::path packFolder =
        std::filesystem::temp_directory_path() / ("velk_mods_check_bench_" + std::to_string(std::random_device{}()));
    const mods::ModInfo pack = WriteSmallPack(packFolder);
    const mods::ModPaths paths = mods::ModsFolders(DataFolder());
    std::uint32_t findings = 0;
    for (auto _ : state) {
        const mods::CheckReport report = mods::RunModCheck(paths, pack);
        findings = report.errorCount + report.warningCount + report.noteCount;
        benchmark::DoNotOptimize(report.lines.data());
    }
    state.counters["findings"] = static_cast<double>(findings);
    std::error_code ignored;
    std::filesystem::remove_all(packFolder, ignored);
    if (pack.files.empty())
        state.SkipWithError("the pack could not be read back");
}
BENCHMARK(BM_CheckSmallPack)->Unit(benchmark::kMillisecond);

}  // namespace
