// Listing the player's packs, as the Mods screen does after every action: 20 packs of 50 files
// each, with none or all of them active (an active pack's state reads every file of its folder
// and of its game copy). Aim: under 50 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "mods/install_record.h"
#include "mods/mod_list.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPackCount = 20;
constexpr int kFilesPerPack = 50;
constexpr int kFilesPerFolder = 10;
constexpr std::size_t kFileBytes = 2048;

void WriteFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A game folder beside a data folder and mis_mods with the packs; removed when done.
class PackTree {
public:
    explicit PackTree(int activePacks)
    {
        std::random_device device;
        root_ = fs::temp_directory_path() / ("velk_bench_mods_" + std::to_string(device()));
        paths_ = mods::ModsFolders((root_ / "mods").string());
        for (int pack = 0; pack < kPackCount; ++pack)
            MakePack(pack, pack < activePacks);
    }
    ~PackTree()
    {
        std::error_code error;
        fs::remove_all(root_, error);
    }
    const mods::ModPaths& Paths() const { return paths_; }

private:
    void MakePack(int pack, bool active)
    {
        const std::string id = "pack_" + std::to_string(pack);
        const fs::path folder = fs::path(paths_.userModsFolder) / ("Pack " + std::to_string(pack));
        WriteFile(folder / "mod.json", R"({"nombre":"Pack )" + std::to_string(pack) + R"(","autor":"Banco"})");
        mods::InstallRecord record;
        record.id = id;
        record.folder = folder.string();
        for (int file = 0; file < kFilesPerPack; ++file) {
            const std::string relative = "items/" + id + "_" + std::to_string(file / kFilesPerFolder) + "/objeto_" +
                                         std::to_string(file) + ".json";
            const std::string bytes(kFileBytes, static_cast<char>('a' + file % 26));
            WriteFile(folder / "mods" / relative, bytes);
            if (active)
                WriteFile(fs::path(paths_.gameDataFolder) / relative, bytes);
            record.added.push_back(relative);
        }
        if (active)
            mods::WriteInstallRecord(paths_, record);
    }

    fs::path root_;
    mods::ModPaths paths_;
};

void BM_ListMods(benchmark::State& state)
{
    const PackTree tree(static_cast<int>(state.range(0)));
    std::size_t listed = 0;
    for (auto _ : state) {
        const std::vector<mods::ModInfo> mods = mods::ListMods(tree.Paths());
        listed = mods.size();
        benchmark::DoNotOptimize(mods.data());
    }
    state.counters["packs"] = static_cast<double>(listed);
    if (listed != kPackCount)
        state.SkipWithError("the packs were not all listed");
}
BENCHMARK(BM_ListMods)->ArgName("active")->Arg(0)->Arg(kPackCount)->Unit(benchmark::kMillisecond);

}  // namespace
