// The mod editor's three costly steps: gathering the pickers' ids over the game's own data (once
// per visit), listing a pack of 200 elements (after every return from a sheet, within one frame)
// and saving one item into a 1 MB items file (every accepted value rewrites it). The game's data
// is the source tree's "mods", found through VELK_SOURCE_DIR (run from the source tree when it
// is not set); the packs are written into a temporary folder that is removed afterwards.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "core/file_read.h"
#include "core/json_document.h"
#include "mods/editor/element_files.h"
#include "mods/editor/element_list.h"
#include "mods/editor/pick_ids.h"
#include "mods/mod_info.h"

namespace {

// The counts add up to 100 items + 50 recipes + 5 kinds x 10 files = 200, the figure in the
// listing benchmark's name and error text, so they change together. Recipes may not outnumber
// items, since recipe i gives bench_item_i.
constexpr int kPackItems = 100;
constexpr int kPackRecipes = 50;
constexpr int kPackFilesPerKind = 10;  // mobs, factions, hordes, dungeons and races
// 1,000,000 bytes is 48,576 short of 1 MiB (1,048,576), which leaves room for entries longer than
// the one measured.
constexpr std::size_t kBigItemsFileBytes = 1000 * 1000;

// An unset variable and an empty one both fall back to the working directory. The null test comes
// first because source[0] reads through the pointer.
std::string DataFolder()
{
    const char* source = std::getenv("VELK_SOURCE_DIR");
    return JoinPath(source != nullptr && source[0] != '\0' ? source : ".", "mods");
}

// A pack folder under the temporary folder, removed with everything in it at the end.
class BenchPack {
public:
    BenchPack()
    {
        std::random_device seed;
        // The random number gives each pack its own folder, so files left by a run that was cut
        // short do not turn up in this one's listing.
        folder_ = std::filesystem::temp_directory_path() / ("velk_mod_editor_bench_" + std::to_string(seed()));
        CreateFolders(JoinPath(folder_.string(), "mods"));
    }
    ~BenchPack()
    {
        // With an error_code, a file that cannot be removed is passed over; the other overload
        // would throw out of the destructor and end the program.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    // A copy would hold the same path, and whichever was destroyed first would delete the files
    // the other still uses.
    BenchPack(const BenchPack&) = delete;
    BenchPack& operator=(const BenchPack&) = delete;

    bool Write(const std::string& relative, const data::JsonNode& document) const
    {
        return data::SaveJsonDocument(JoinPath(JoinPath(folder_.string(), "mods"), relative), document);
    }
    // The pack record as the editor holds it after a refresh.
    mods::ModInfo Read() const
    {
        mods::ModInfo mod;
        mods::ReadModInfo(folder_.string(), mod);
        return mod;
    }

private:
    std::filesystem::path folder_;
};

data::JsonNode Entry(const std::string& id, const std::string& name)
{
    data::JsonNode entry = data::JsonNode::MakeObject();
    entry.Member("id") = mods::MakeTextNode(id);
    entry.Member("name") = mods::MakeTextNode(name);
    return entry;
}

data::JsonNode ItemEntry(int index)
{
    data::JsonNode item = Entry("bench_item_" + std::to_string(index), "Espada de prueba " + std::to_string(index));
    item.Member("description") = mods::MakeTextNode("Una espada de hierro forjada para medir lo que tarda el editor.");
    item.Member("category") = mods::MakeTextNode("weapon");
    item.Member("color") = mods::MakeTextNode("iron_ore");
    item.Member("model") = mods::MakeTextNode("items/short_sword_iron");
    item.Member("maxStack") = data::JsonNode::MakeNumber(1);
    data::JsonNode& weapon = item.Member("weapon");
    weapon.Member("type") = mods::MakeTextNode("melee");
    weapon.Member("style") = mods::MakeTextNode("slash");
    // Damage cycles through 10 to 16: index 9 gives 10 + 2 = 12.
    weapon.Member("damage") = data::JsonNode::MakeNumber(10 + index % 7);
    weapon.Member("cooldown") = data::JsonNode::MakeNumber(0.5);
    weapon.Member("range") = data::JsonNode::MakeNumber(2.8);
    weapon.Member("arc") = data::JsonNode::MakeNumber(90);
    return item;
}

void BM_CollectPickIds(benchmark::State& state)
{
    const std::string data = DataFolder();
    const mods::ModInfo noPack;
    std::size_t items = 0;
    for (auto _ : state) {
        const mods::PickLists lists = mods::CollectPickIds(data, noPack);
        items = lists.items.size();
        benchmark::DoNotOptimize(lists.creatures.data());
    }
    state.counters["items"] = static_cast<double>(items);
    // Finding no items means the folder was wrong or empty; the run is then reported as an error,
    // not as a very fast time.
    if (items == 0)
        state.SkipWithError("no items gathered: set VELK_SOURCE_DIR to the source tree");
}
BENCHMARK(BM_CollectPickIds)->Unit(benchmark::kMillisecond);

void BM_ListElementsOf200(benchmark::State& state)
{
    BenchPack pack;
    data::JsonNode items = data::JsonNode::MakeArray();
    for (int i = 0; i < kPackItems; ++i)
        items.elements.push_back(ItemEntry(i));
    data::JsonNode recipes = data::JsonNode::MakeArray();
    for (int i = 0; i < kPackRecipes; ++i) {
        data::JsonNode recipe = Entry("bench_recipe_" + std::to_string(i), "");
        // Entry puts a name on everything it makes, and these recipes carry just an id and a
        // result.
        recipe.Erase("name");
        recipe.Member("result") = mods::MakeTextNode("bench_item_" + std::to_string(i));
        recipes.elements.push_back(std::move(recipe));
    }
    // Items and recipes take one array file each and the other kinds one file per element, so the
    // 200 elements lie in 52 files. After a failed write the && chains skip the rest and written
    // stays false.
    bool written = pack.Write("items/bench.json", items) && pack.Write("recipes/bench.json", recipes);
    for (int i = 0; i < kPackFilesPerKind; ++i) {
        const std::string n = std::to_string(i);
        written = written && pack.Write("mobs/bench_mob_" + n + ".json", Entry("bench_mob_" + n, "Bicho " + n)) &&
                  pack.Write("factions/bench_band_" + n + ".json", Entry("bench_band_" + n, "Banda " + n)) &&
                  pack.Write("horde/hordes/bench_horde_" + n + ".json", Entry("bench_horde_" + n, "Horda " + n)) &&
                  pack.Write("dungeons/bench_dungeon_" + n + ".json", Entry("bench_dungeon_" + n, "Cripta " + n)) &&
                  pack.Write("races/bench_race_" + n + ".json", Entry("bench_race_" + n, "Raza " + n));
    }
    const mods::ModInfo mod = pack.Read();
    std::size_t listed = 0;
    for (auto _ : state) {
        const std::vector<mods::Element> elements = mods::ListElements(mod);
        listed = elements.size();
        benchmark::DoNotOptimize(elements.data());
    }
    state.counters["elements"] = static_cast<double>(listed);
    if (!written || listed != kPackItems + kPackRecipes + 5 * kPackFilesPerKind)
        state.SkipWithError("the 200-element pack could not be written or listed");
}
BENCHMARK(BM_ListElementsOf200)->Unit(benchmark::kMillisecond);

void BM_SaveElementInto1MbItems(benchmark::State& state)
{
    BenchPack pack;
    const std::string file = "items/bench.json";
    // As many entries as bring the file to about 1 MB, under the reader's 1 MiB cap.
    data::JsonNode items = data::JsonNode::MakeArray();
    // One entry is serialised to learn its size, then dropped. If it took 500 bytes, the loop
    // would stop at 1,999 entries, as one more would reach the limit. Higher indexes have more
    // digits in id and name, so the real size differs a little from the sum.
    items.elements.push_back(ItemEntry(0));
    const std::size_t entryBytes = data::SerializeJsonDocument(items).size();
    items.elements.clear();
    for (std::size_t bytes = 0; bytes + entryBytes < kBigItemsFileBytes; bytes += entryBytes)
        items.elements.push_back(ItemEntry(static_cast<int>(items.elements.size())));
    const bool written = pack.Write(file, items);
    const mods::ModInfo mod = pack.Read();

    const int middle = static_cast<int>(items.elements.size() / 2);
    // Entries were numbered by their position, so this id names the one halfway through the array:
    // with 1,999 entries, bench_item_999.
    const mods::Element element{mods::ElementKind::Item, file, "bench_item_" + std::to_string(middle), ""};
    data::JsonNode object = ItemEntry(middle);
    data::JsonNode english = data::JsonNode::MakeObject();
    english.Member("name") = mods::MakeTextNode("Test sword");
    std::string error;
    bool saved = true;
    int damage = 0;
    for (auto _ : state) {
        // The remainder is taken before the 1 is added, so damage runs 2, 3, up to 50, then 1, and
        // round again. Two saves in a row thus never carry the same value.
        object.Member("weapon").Member("damage") = data::JsonNode::MakeNumber(++damage % 50 + 1);
        // SaveElement stands left of the && so that it runs on every pass; the other way round,
        // one failure would leave the remaining passes timing nothing.
        saved = mods::SaveElement(mod, element, object, english, error) && saved;
    }
    std::error_code ignored;
    // The size is read while pack still exists, as its destructor deletes the file. On failure
    // file_size returns the largest uintmax_t instead of throwing, which shows as an absurdly
    // large counter.
    state.counters["file_bytes"] = static_cast<double>(
        std::filesystem::file_size(std::filesystem::path(mods::ModDataPath(mod, file)), ignored));
    if (!written || !saved)
        state.SkipWithError(("the item could not be saved: " + error).c_str());
}
BENCHMARK(BM_SaveElementInto1MbItems)->Unit(benchmark::kMillisecond);

}  // namespace
